#pragma once

#include "engine/display/Graph.h"
#include "runtime/core/Callback.h"

namespace kesra::vipboard {

class VipBoardWin;

/// The board's place among the pop-ups. The window is made on first use.
class VipBoardPanel : public Graph {
 public:
  const rt::Ref<VipBoardWin>& vipBoardWin();
  bool hasInit();
  void showLogic();
  void showVipBoardWin();
  void callCanVIPreward(int state);
  void presetFetchReward(rt::Callback<> fetch);
  void presetCheckReward(rt::Callback<> check);
  void presetIOSclean(rt::Callback<> clean);

 private:
  rt::Ref<VipBoardWin> window_;
};

}  // namespace kesra::vipboard
