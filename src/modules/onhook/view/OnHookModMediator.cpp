/*
 * Connects the idle-fight notifications to the objects that carry them out. Each class here binds
 * one notification name in its constructor and does its work in execute, and the mediator
 * registers one of each when it is made. The window is reached through the panel, which may not be
 * there yet.
 */
#include "modules/onhook/view/OnHookModMediator.h"

#include "data/model/MainType.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/onhook/model/OnHookMessages.h"
#include "modules/onhook/view/OnHookModePanel.h"
#include "modules/worldmap/model/WorldmapNote.h"
#include "runtime/mvc/Notification.h"
#include "world/screen/SceneEventType.h"

namespace kesra::onhook {
namespace {

/// Opens the window for a stage or an instance.
class OnHookPanelShowNotification : public BasicNotification {
 public:
  OnHookPanelShowNotification() : BasicNotification(worldmap::WorldmapNote::ON_HOOK_PANEL_SHOW) {}

  void execute(const rt::Ref<BasicVO>& record) override {
    const auto view = panel<OnHookModePanel>();
    // A request to open without a panel is logged and ends here.
    if (!view) return ValtekDebug::log("ERROR!!onhook panel");
    view->showOn(record);
  }
};

/// Hands a parsed reply to the window.
class OnHookMessageNotification : public BasicNotification {
 public:
  OnHookMessageNotification() : BasicNotification(OnHookNote::MESSAGE) {}

  void execute(const rt::Ref<BasicVO>& record) override {
    // A reply that finds no panel is dropped without a log entry.
    if (const auto view = panel<OnHookModePanel>()) view->update(record);
  }
};

/// Asks the server whether an idle fight still runs.
class CheckOnHookNoteAfterLogin : public BasicNotification {
 public:
  CheckOnHookNoteAfterLogin() : BasicNotification(SceneEventType::CHECK_ON_HOOK_AFTER_LOGIN) {}

  void execute(const rt::Ref<BasicVO>&) override {
    // This only sends the request and keeps no state of its own about the answer.
    rt::sendNotification(OnHookNote::SEND_MESSAGE, rt::make<MessageVO10148>());
  }
};

/// Type 1 opens the world map.
class ActionHookNote : public BasicNotification {
 public:
  ActionHookNote() : BasicNotification(OnHookNote::ACTION) {}

  void execute(const rt::Ref<BasicVO>& record) override {
    const auto action = record.as<HookActionVO>();
    // A record of another kind casts to null and is ignored, as are types other than 1.
    if (action && action->type == 1) rt::sendNotification(MainType::SHOW, {}, MainType::WORLD_MAP);
  }
};

}  // namespace

OnHookModMediator::OnHookModMediator(const rt::Ref<OnHookModePanel>& panel) : BasicMediator(NAME, panel) {
  registerNotification(rt::make<LoadWinNotification>(OnHookNote::LOAD_WIN));
  registerNotification(rt::make<SendMessageNotification>(OnHookNote::SEND_MESSAGE));
  registerNotification(rt::make<OnHookPanelShowNotification>());
  registerNotification(rt::make<OnHookMessageNotification>());
  registerNotification(rt::make<CheckOnHookNoteAfterLogin>());
  registerNotification(rt::make<ActionHookNote>());
  // The name must be the one OnHookMessageNotification is bound to, or replies would not reach the
  // window.
  registerReplies(OnHookNote::MESSAGE);
}

}  // namespace kesra::onhook
