#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "ui/basic/IReleasable.h"

namespace rt {
class Picture;
}

namespace kesra::fight {

class FightContainer;
class FightGUIWnd;
class FightTipsWnd;
class LoadingWnd;

/// The root of one fight's display.
class FightMain : public Sprite, public IReleasable {
 public:
  FightMain();

  // From bottom to top.
  const rt::Ref<FightContainer> m_FightMapRoot;
  const rt::Ref<FightTipsWnd> m_FightTips;
  const rt::Ref<FightGUIWnd> m_FightGUI;
  const rt::Ref<rt::Picture> m_BMP;
  const rt::Ref<LoadingWnd> m_Loading;

  void show();
  /// Destroys the battlefield and the windows, hidden ones too.
  void release() override;
  /// Swings the node in from twice its size. It runs on the fight window's frames, so only once that is built.
  void playRotation(const rt::Ref<rt::Node>& node);

 private:
  struct Spin {
    rt::Ref<rt::Node> node;
    double startMs;
  };

  void onMade() override;
  void rotationOnFrame();

  std::vector<Spin> spins_;
};

}  // namespace kesra::fight
