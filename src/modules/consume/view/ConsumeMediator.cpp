#include "modules/consume/view/ConsumeMediator.h"

#include "data/model/MainType.h"
#include "modules/consume/view/ConsumeEvent.h"
#include "modules/consume/view/ConsumePanel.h"
#include "modules/consume/view/ConsumeWin.h"
#include "runtime/display/Container.h"

namespace kesra::consume {

ConsumeMediator::ConsumeMediator(const rt::Ref<ConsumePanel>& panel)
    : Mediator(NAME, panel->consumeWin()), panel_(panel) {
  listen(MainType::SHOW, {this, &ConsumeMediator::onShow});
  listen(MainType::HIDE, {this, &ConsumeMediator::onHide});
  window()->on(ConsumeEvent::CONSUME_EVENT, {this, &ConsumeMediator::onConsume});
}

rt::Ref<ConsumeWin> ConsumeMediator::window() const { return panel_->consumeWin(); }

void ConsumeMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::CONSUME) return;
  pending_ = ConsumeRequest::from(note.body);
  pendingDone_ = false;
  const auto dialog = window();
  if (!dialog->dic) return firstRequest();
  if (choiceHolds(pending_.key)) {
    // The question on show is no longer the pending one: an OK would send this request a second time.
    dialog->setVisible(false);
    return confirm(pending_);
  }
  dialog->txtShow(pending_.question);
  dialog->checkBoxVisible(0);
  // A window shown since the last question may lie above the dialog's place; the question comes on top.
  if (const auto container = panel_->parent(); container && !dialog->visible()) container->addChild(panel_);
  dialog->setVisible(!dialog->visible());
}

/// Until the layout is built. The newest request is the one that the start-up shows.
void ConsumeMediator::firstRequest() {
  const auto dialog = window();
  if (!std::exchange(layoutAsked_, true)) {
    dialog->setCallBack({this, &ConsumeMediator::onStartUp});
    dialog->requestLayout(ConsumeWin::kLayout, ConsumeWin::kFolder);
    if (const auto container = panel_->parent()) container->addChild(panel_);
  }
  dialog->setVisible(false);
  if (choiceHolds(pending_.key)) {
    pendingDone_ = true;
    confirm(pending_);
  }
}

void ConsumeMediator::onStartUp() {
  const auto dialog = window();
  dialog->txtShow(pending_.question);
  dialog->setVisible(!pendingDone_);
}

void ConsumeMediator::onHide() {
  // Also before the layout is built: the start-up must not bring the request back.
  pendingDone_ = true;
  if (window()->visible()) window()->setVisible(false);
}

void ConsumeMediator::onConsume(ConsumeEvent& event) {
  if (event.actionType != ConsumeEvent::kOk) return;
  saveChoice(pending_.key, window()->checkBoxState());
  confirm(pending_);
}

}  // namespace kesra::consume
