/*
 * Keeps at most one battle window in the root layer: opening ends the old window and builds a new
 * one, closing takes it out and destroys it, and records pass through to the current one.
 */
#include "modules/unionbattle/view/UnionBattlePanel.h"

#include "modules/unionbattle/view/wnd/UnionBattleWnd.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::unionbattle {

void UnionBattlePanel::onMade() {
  BasicPanel::onMade();
  root_ = rt::make<Graph>();
  root_->setVisible(false);
  Graph::addChild(root_);
}

void UnionBattlePanel::showOn(const rt::Ref<BasicVO>& record) {
  // A window left behind would go on counting down and asking the server.
  if (wnd_) showOff(record);
  wnd_ = rt::make<UnionBattleWnd>();
  root_->addChild(wnd_);
  wnd_->initialize(record);
  root_->setVisible(true);
}

void UnionBattlePanel::showOff(const rt::Ref<BasicVO>& record) {
  // Emptied before terminate, so a call that comes back into the panel meanwhile finds no window.
  if (const auto window = std::exchange(wnd_, nullptr)) {
    window->terminate(record);
    AutoAddListener::destoryObj(rt::Value(window));
  }
  root_->setVisible(false);
}

void UnionBattlePanel::updateMsg(const rt::Ref<BasicVO>& record, QelUnionBattleVO& state) {
  if (const auto window = wnd_) window->updateMsg(record, state);
}

}  // namespace kesra::unionbattle
