/*
 * Connects the loading panel to the rest of the client by two routes. Notifications arrive through
 * the listeners set up in the constructor, while `onRegister` hands out two direct functions for
 * the status line. Both routes end in the same panel.
 */
#include "res/loading/ResMediator.h"

#include "res/UiServices.h"
#include "res/loading/ResPanel.h"
#include "res/loading/StatusVO.h"
#include "res/request/ActionVO.h"
#include "res/shared/ResourceVO.h"

namespace kesra {

ResMediator::ResMediator(const rt::Ref<ResPanel>& panel) : Mediator(NAME, panel), panel_(panel) {
  using Note = const rt::Notification&;
  listen(TOGGLE_LOADING, {this, [this](Note note) { updateLoadingInfo(note.body.cast<ActionVO>()); }});
  listen(GET_LOADING_BG, {panel, &ResPanel::addBg});
  listen(HIDDEN_BIG_BG, {this, [this](Note note) { panel_->toggleBg(rt::toInt(note.body)); }});
  listen(LOCK_LOADING_BG, {panel, &ResPanel::lockBg});
  listen(UNLOCK_LOADING_BG, {panel, &ResPanel::unlockBg});
  listenToSwitch(SHOW_LOADING_ICO, HIDE_LOADING_ICO, &ResPanel::setIsShowICO);
  listenToSwitch(SHOW_LOADING_REPEAT_BUTTON, HIDE_LOADING_REPEAT_BUTTON, &ResPanel::setIsShowRepeatButton);
  listenToSwitch(SHOW_LOADING_TIPS, HIDE_LOADING_TIPS, &ResPanel::setIsShowTips);
}

void ResMediator::onRegister() {
  // The first function takes a flag and a text and wraps them in a `StatusVO`; the second takes a
  // ready one.
  uiServices().showStatusInfoFunc = {
      this, [this](bool isShow, const std::string& text) { panel_->showStatusTxt(StatusVO(isShow, text)); }};
  uiServices().showStatusFunc = {panel_, &ResPanel::showStatusTxt};
  // Without this resource the panel starts with no background, and GET_LOADING_BG can still add
  // one.
  if (resources()->LOADING_BG) panel_->addBg();
}

void ResMediator::updateLoadingInfo(const rt::Ref<ActionVO>& action) {
  panel_->updateLoading(*action);
  rt::sendNotification(UPDATE_LOADING_INFO, action);
}

void ResMediator::listenToSwitch(std::string_view on, std::string_view off, void (ResPanel::*set)(bool)) {
  // `set` is captured by value, because the handler runs long after this call has returned.
  listen(on, {this, [this, set] { (*panel_.*set)(true); }});
  listen(off, {this, [this, set] { (*panel_.*set)(false); }});
}

}  // namespace kesra
