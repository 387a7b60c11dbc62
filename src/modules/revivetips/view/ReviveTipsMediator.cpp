/*
 * Turns the show, hide and time-change notifications into calls on the panel. The constructor
 * registers one handler for each; the handlers keep no state, and what is shown is held by the
 * dialog behind the panel.
 */
#include "modules/revivetips/view/ReviveTipsMediator.h"

#include "modules/revivetips/model/ReviveTipsRecords.h"
#include "modules/revivetips/view/ReviveTipsPanel.h"

namespace kesra::revivetips {
namespace {

class ReviveTipsShowNotification : public BasicNotification {
 public:
  ReviveTipsShowNotification() : BasicNotification(SHOW) {}
  // The record goes on unchecked; the dialog itself tests its type.
  void execute(const rt::Ref<BasicVO>& record) override { panel()->showOn(record); }
};

class ReviveTipsHideNotification : public BasicNotification {
 public:
  ReviveTipsHideNotification() : BasicNotification(HIDE) {}
  void execute(const rt::Ref<BasicVO>& record) override { panel()->showOff(record); }
};

class ChangeReviveTimeNotification : public BasicNotification {
 public:
  ChangeReviveTimeNotification() : BasicNotification(CHANGE_REVIVE_TIME) {}
  void execute(const rt::Ref<BasicVO>& record) override {
    // An update makes the dialog visible, so a record of another type is stopped before it reaches
    // the panel.
    if (record.as<ReviveTimeVO>()) panel()->update(record);
  }
};

}  // namespace

ReviveTipsMediator::ReviveTipsMediator(const rt::Ref<ReviveTipsPanel>& panel) : BasicMediator(NAME, panel) {
  registerNotification(rt::make<ReviveTipsShowNotification>());
  registerNotification(rt::make<ReviveTipsHideNotification>());
  registerNotification(rt::make<ChangeReviveTimeNotification>());
}

}  // namespace kesra::revivetips
