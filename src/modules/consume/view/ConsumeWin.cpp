/*
 * Runs the spending dialog's window: it finds its widgets once the layout is built, shows the
 * question, and turns clicks and the back key into an answer. OK is dispatched as an event for the
 * mediator, which reads the tick back through checkBoxState(); the other ways out just hide the
 * window. Showing and hiding both pass through setVisible(), which keeps the back key's hold in
 * step.
 */
#include "modules/consume/view/ConsumeWin.h"

#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/consume/view/ConsumeEvent.h"
#include "runtime/display/InputEvents.h"
#include "ui/win/BackKey.h"

namespace kesra::consume {

void ConsumeWin::init() {
  BaseWin::init();
  setMode(true);
  // The confirm box that shares the layout uses both panels; this dialog only the normal one.
  if (const auto big = dic->find("bigPanel")) big->setVisible(false);
  if (const auto normal = dic->find("normalPanel")) normal->setVisible(true);
  const auto panel = dic->sub("normalPanel");
  okBtn_ = panel->get<Button>("okBtn");
  cancelBtn_ = panel->get<Button>("cancelBtn");
  closeBtn_ = panel->get<Button>("closeBtn");
  tipContent_ = panel->get<TextField>("tipContent");
  checkbox_ = panel->get<ToggleButton>("checkbox");
  tipContent_->setWordWrap(true);
  tipContent_->setMultiline(true);
  for (const rt::Ref<rt::Node>& button :
       {okBtn_.as<rt::Node>(), cancelBtn_.as<rt::Node>(), closeBtn_.as<rt::Node>(), checkbox_.as<rt::Node>()}) {
    button->on(rt::Click, {this, &ConsumeWin::onClick});
  }
  centre();
  // Last, because the mediator's start-up writes the question into tipContent_, and txtShow()
  // drops the text while that field is unset.
  if (func_) func_({});
}

void ConsumeWin::txtShow(const std::string& question) {
  if (!question.empty() && tipContent_) tipContent_->setText(question);
}

void ConsumeWin::checkBoxVisible(int ticked) {
  if (!checkbox_) return;
  ticked == 1 ? checkbox_->select() : checkbox_->unselect();
}

bool ConsumeWin::checkBoxState() const { return checkbox_ && checkbox_->isSelected(); }

void ConsumeWin::onClickOk() {
  dispatch(ConsumeEvent(ConsumeEvent::kOk));
  setVisible(false);
}

void ConsumeWin::onClick(rt::Event& event) {
  const auto button = event.currentTarget().as<rt::Node>();
  // The four widgets share this handler; a click on the checkbox matches no branch, so the window
  // stays open.
  if (button == okBtn_) return onClickOk();
  // The box ticks itself.
  if (button == cancelBtn_ || button == closeBtn_) setVisible(false);
}

void ConsumeWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  // The question stands over the window that asked it, off the window stack: the back key answers it as its close.
  if (visible) {
    backkey::hold(*this, {this, &ConsumeWin::onBack});
  } else {
    backkey::release(*this);
  }
  // Before the layout is built there is nothing to fade in, so only the visibility and the back
  // key change.
  if (visible && dic) fadeIn();
}

void ConsumeWin::onBack() { setVisible(false); }

void ConsumeWin::centre() {
  const auto engine = FZObj::getInstance();
  // The window's own size counts: 400 wide on a stage of 1000, it stands at x = 300.
  setPosition((engine->stageWidth - width()) / 2, (engine->stageHeight - height()) / 2);
}

}  // namespace kesra::consume
