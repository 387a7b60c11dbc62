#pragma once

#include "ui/basic/BasicPanel.h"

namespace kesra::unionbattle {

struct QelUnionBattleVO;
class UnionBattleWnd;

/// The module's view: a root layer, hidden while no battle window is shown, which holds the current window.
class UnionBattlePanel : public BasicPanel {
 public:
  /// Empty while the battle is closed.
  const rt::Ref<UnionBattleWnd>& wnd() const { return wnd_; }
  /// A new window for every opening; one that is still shown is ended first.
  void showOn(const rt::Ref<BasicVO>& record = {}) override;
  void showOff(const rt::Ref<BasicVO>& record = {}) override;
  /// Hands a turn or report record to the window; nothing without one.
  void updateMsg(const rt::Ref<BasicVO>& record, QelUnionBattleVO& state);
  const rt::Ref<Graph>& rootLayer() const { return root_; }

 protected:
  void onMade() override;

 private:
  rt::Ref<Graph> root_;
  rt::Ref<UnionBattleWnd> wnd_;
};

}  // namespace kesra::unionbattle
