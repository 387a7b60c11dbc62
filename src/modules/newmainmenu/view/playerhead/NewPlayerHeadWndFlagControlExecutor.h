#pragma once

#include "ui/custom/Executor.h"

namespace rt {
class Node;
}

namespace kesra {
struct SceneButtonVO;
}

namespace kesra::newmainmenu {

class NewPlayerHeadWnd;

/// Decides whether the ship summary and the sailing guide's button show, and pops the summary in.
class NewPlayerHeadWndFlagControlExecutor : public Executor<NewPlayerHeadWnd> {
 public:
  explicit NewPlayerHeadWndFlagControlExecutor(const rt::Ref<NewPlayerHeadWnd>& window);

  void updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag);

 private:
  void start();
  void popIn();

  rt::Ref<rt::Node> ship_;
  /// The summary's place and size in the layout.
  int m_ShipX = 0, m_ShipY = 0, m_ShipWidth = 0, m_ShipHeight = 0;
  double m_StartTime = 0;
};

}  // namespace kesra::newmainmenu
