#pragma once

#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/panels/BaseProxy.h"

namespace kesra {
class Button;
class Graph;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::worldmap {

/// The instance mode of a map's entrance: how far the run has come, its difficulty, and the ways to go on or anew.
class EntranceTranProxy : public BaseProxy {
 public:
  static rt::Ref<EntranceTranProxy> getInstance();

  void setUI(const LayoutDic& dic) override;
  /// Every showing asks the server anew.
  void setVisible(bool visible) override;

  /// Takes a difficulty. A run in progress, or a normal instance never cleared, overrules it.
  void selectModel(int type = StageType::kNormal);
  void updateEntranceTranPanel();

  /// The panel's container, at which an automatic route points its arrow.
  const rt::Ref<Graph>& entranceRepeatGraph() const { return entranceRepeatGraph_; }

 private:
  void showProgress();
  void settleDifficulty(const M20274& run);
  /// `only` is the one difficulty that may be chosen, or `kEither`.
  void setToggles(int only, int chosen);
  void updateResetTip(int resetsUsed);

  void onEnter();
  void onIdleFight();
  void onReset();
  void sendReset();

  static constexpr int kEither = 0;

  rt::Ref<Graph> entranceRepeatGraph_;
  rt::Ref<TextField> monstersText_, resetsText_;
  rt::Ref<ToggleButton> normal_, hard_;
  rt::Ref<Button> reset_, enter_, idleFight_;
};

}  // namespace kesra::worldmap
