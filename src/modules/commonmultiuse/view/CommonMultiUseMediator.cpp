/*
 * Routes the show and hide notifications to the panel given to the mediator. Each handler is bound
 * to one name and passes its record on.
 */
#include "modules/commonmultiuse/view/CommonMultiUseMediator.h"

#include "modules/commonmultiuse/model/CommonMultiUseNote.h"
#include "modules/commonmultiuse/view/CommonMultiUsePanel.h"

namespace kesra::commonmultiuse {
namespace {

class CommonMultiUseShowNotification : public BasicNotification {
 public:
  CommonMultiUseShowNotification() : BasicNotification(CommonMultiUseNote::SHOW) {}
  // The record goes on unchecked; the window tests its type, and shows its previous request again
  // when it doesn't fit.
  void execute(const rt::Ref<BasicVO>& record) override { panel()->showOn(record); }
};

class CommonMultiUseHideNotification : public BasicNotification {
 public:
  CommonMultiUseHideNotification() : BasicNotification(CommonMultiUseNote::HIDE) {}
  void execute(const rt::Ref<BasicVO>& record) override { panel()->showOff(record); }
};

}  // namespace

CommonMultiUseMediator::CommonMultiUseMediator(const rt::Ref<CommonMultiUsePanel>& panel) : BasicMediator(NAME, panel) {
  registerNotification(rt::make<CommonMultiUseShowNotification>());
  registerNotification(rt::make<CommonMultiUseHideNotification>());
}

}  // namespace kesra::commonmultiuse
