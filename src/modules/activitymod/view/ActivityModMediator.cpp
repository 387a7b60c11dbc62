/*
 * Joins the module's handlers to the server's replies. The constructor registers five notification
 * objects with the mediator, then has the message factory raise five reply types under the one
 * name MESSAGE.
 */
#include "modules/activitymod/view/ActivityModMediator.h"

#include "data/model/activity/ActivityMessages.h"
#include "mdata/MessageFactory.h"
#include "modules/activitymod/model/ActivityModNote.h"
#include "modules/activitymod/view/ActivityModPanel.h"
#include "modules/activitymod/view/mediators/notifications/ActivityNotifications.h"

namespace kesra::activitymod {

ActivityModMediator::ActivityModMediator(const rt::Ref<ActivityModPanel>& panel) : BasicMediator(NAME, panel) {
  registerNotification(rt::make<ActivityActionNotification>());
  registerNotification(rt::make<ActivityMessageNotification>());
  registerNotification(rt::make<ActivityModPanelShowNotification>());
  // Unlike the others, this handler is given the name it answers to.
  registerNotification(rt::make<LoadWinNotification>(ActivityModNote::LOAD_WIN));
  registerNotification(rt::make<ActivitySendNotification>());

  const auto factory = MessageFactory::getInstance();
  // Since the five ids share a notification, its receiver has to tell the replies apart. Class and
  // id must stay paired in each line, as the class is what the reply is parsed into.
  factory->registerMessageCallBack<MessageVO20150>(MessageVO20150::kId, ActivityModNote::MESSAGE);
  factory->registerMessageCallBack<MessageVO20151>(MessageVO20151::kId, ActivityModNote::MESSAGE);
  factory->registerMessageCallBack<MessageVO20152>(MessageVO20152::kId, ActivityModNote::MESSAGE);
  factory->registerMessageCallBack<MessageVO20157>(MessageVO20157::kId, ActivityModNote::MESSAGE);
  factory->registerMessageCallBack<MessageVO30246>(MessageVO30246::kId, ActivityModNote::MESSAGE);
}

}  // namespace kesra::activitymod
