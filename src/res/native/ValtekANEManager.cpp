/*
 * Puts questions to the player in a native dialog and matches replies to askers through a
 * first-in, first-out queue, since a status does not say which question it belongs to.
 */
#include "res/native/ValtekANEManager.h"

#include "res/native/ValtekANEHelper.h"
#include "runtime/core/App.h"

namespace kesra {

rt::Ref<ValtekANEManager> ValtekANEManager::getInstance() { return &rt::instance<ValtekANEManager>(); }

void ValtekANEManager::showAlert(Answer callback, std::string_view title, std::string_view text,
                                 std::string_view cancelLabel, std::string_view confirmLabel) {
  const auto bridge = ValtekANEHelper::getInstance();
  bridge->ValtekSDK()->showDialog(title, text, cancelLabel, confirmLabel);
  bridge->on(ValtekANEHelper::Status, {this, &ValtekANEManager::onStatus});
  questions_.push_back({callback, callback.owner()});
}

void ValtekANEManager::onStatus(const ANESyncEvent& status) {
  // A channel's login or payment status may arrive while the dialog is open.
  if (status.code != ValtekSDKInterface::kShowDialog || questions_.empty()) return;
  // The question is copied and taken off the queue before it is answered, so the callback may ask
  // again while the copy keeps the asker alive.
  const Question question = questions_.front();
  questions_.pop_front();
  question.answer(status.level, status.code);
}

}  // namespace kesra
