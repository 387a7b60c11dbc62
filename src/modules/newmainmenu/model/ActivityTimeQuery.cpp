/*
 * Picks the answer for one activity out of an announcement shared by all: the constructor starts
 * observing, ask marks the query as waiting and sends the request, and onReply calls back with the
 * state at the server's present time.
 */
#include "modules/newmainmenu/model/ActivityTimeQuery.h"

#include "data/model/ServerClock.h"
#include "mdata/Core.h"
#include "mdata/Message.h"
#include "mdata/message/M10304.h"
#include "modules/newmainmenu/model/MenuReplies.h"
#include "runtime/mvc/Facade.h"
#include "ui/basic/ReplyCommand.h"

namespace kesra::newmainmenu {

ActivityTimeQuery::ActivityTimeQuery(int activityID, Answer answer)
    : activityID_(activityID), answer_(std::move(answer)) {
  rt::facade().observe(announcementOf<Msg20304ActivityTimeResultMessageVO>(), {this, &ActivityTimeQuery::onReply});
}

void ActivityTimeQuery::ask() {
  waiting_ = true;
  Core::msg().send(M10304::create(activityID_));
}

void ActivityTimeQuery::onReply(const rt::Notification& note) {
  const auto reply = note.body.cast<Msg20304ActivityTimeResultMessageVO>();
  // The id is tested first, so a reply about another activity leaves the query waiting. The flag
  // is cleared before the callback runs, so the callback may ask again, and a repeated reply is
  // ignored.
  if (reply->activityID == activityID_ && std::exchange(waiting_, false)) answer_(reply->isOpenAt(serverNow()));
}

}  // namespace kesra::newmainmenu
