/*
 * Connects the option panel to the rest of the program. Two notifications open and close its
 * window, and a listener on the panel handles the clicks that come up from inside it. The buttons
 * do not close the window directly: they send the same CLOSE notification that other code can
 * send, so there is one way out. The switches are written to PlayerSwitches and applied only on
 * the cancel button's path.
 */
#include "modules/option/view/OptionMediator.h"

#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "modules/option/model/OptionNote.h"
#include "modules/option/view/OptionPanel.h"
#include "modules/option/view/OptionWnd.h"
#include "runtime/display/InputEvents.h"
#include "ui/basic/BasicEventListener.h"
#include "ui/utils/PlayerSwitches.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::option {
namespace {

class OpenOptionWndNotification : public BasicNotification {
 public:
  OpenOptionWndNotification() : BasicNotification(OptionNote::OPEN) {}
  void execute2(const rt::Value&, const std::string&) override { panel<OptionPanel>()->openWindow(); }
};

class CloseOptionWndNotification : public BasicNotification {
 public:
  CloseOptionWndNotification() : BasicNotification(OptionNote::CLOSE) {}
  void execute2(const rt::Value&, const std::string&) override { panel<OptionPanel>()->closeWindow(); }
};

}  // namespace

OptionMediator::OptionMediator(const rt::Ref<OptionPanel>& panel) : BasicMediator(NAME, panel, Dispatch::BodyAndType) {
  registerNotification(rt::make<OpenOptionWndNotification>());
  registerNotification(rt::make<CloseOptionWndNotification>());
  watch(rt::make<OnMouseClickOptionWndEventListener>(panel));
}

OnMouseClickOptionWndEventListener::OnMouseClickOptionWndEventListener(const rt::Ref<OptionPanel>& panel)
    : BasicEventListener(panel, rt::Click.name) {}

void OnMouseClickOptionWndEventListener::handle(rt::Event& event) {
  // The target is held weakly, and the panel may have no window or one whose layout is not built
  // yet; the click is ignored then.
  const auto panel = m_Target.lock().as<OptionPanel>();
  const auto window = panel ? panel->window() : nullptr;
  const auto target = event.target().as<rt::Node>();
  if (!window || !window->dic || !target) return;
  // A click may land on a child inside a button, so containment is tested and not equality.
  const auto within = [&](const rt::Ref<Button>& button) { return button && button->contains(target); };
  if (within(window->m_tishikuang_cancel)) {
    // The boxes are read before CLOSE goes out, because closing makes the panel destroy the
    // window.
    storeAndApply(window->m_tishikuang_MusiccheckBox->isSelected(), window->m_tishikuang_PingbicheckBox->isSelected());
    return rt::sendNotification(OptionNote::CLOSE);
  }
  if (within(window->m_tishikuang_close) || within(window->m_tishikuang_OK)) rt::sendNotification(OptionNote::CLOSE);
}

void OnMouseClickOptionWndEventListener::storeAndApply(bool soundOn, bool hidesOthers) {
  PlayerSwitches::setSoundOn(soundOn);
  PlayerSwitches::setHidesOtherPlayers(hidesOthers);
  // Runs after the sound switch is stored, so that it works from the new value.
  PlayerSwitches::applySound();
  if (!hidesOthers) {
    if (const auto figures = SceneUtils::sceneRole()) figures->startOSD();
  }
  // Hiding also takes the other players out of the scene.
  BtnStateVO::setHIDEBTNSATE(hidesOthers ? 0 : 1);
}

}  // namespace kesra::option
