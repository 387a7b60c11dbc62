#pragma once

#include "runtime/display/Container.h"

namespace kesra {

struct ActionVO;
class LoadingBarManager;
class MobileCustomBg;
struct StatusVO;

/// Lies over the whole game and holds the loading background, the loading bar and the status line.
class ResPanel : public rt::Container {
 public:
  void updateLoading(ActionVO& action);
  void show();
  void hide();
  void showStatusTxt(const StatusVO& status);

  /// The first call puts the animated background beneath everything.
  void addBg();
  /// 1 shows the background, anything else hides it.
  void toggleBg(int shown);
  /// Dims the game and takes its input, until `unlockBg`.
  void lockBg();
  void unlockBg() { graphics().clear(); }

  void setIsShowICO(bool shown);
  void setIsShowRepeatButton(bool shown);
  void setIsShowTips(bool shown);

 private:
  void onMade() override;
  void showAt(const std::optional<rt::Point>& point);
  void showFile(const ActionVO& action);
  void showProgress(const ActionVO& action);

  rt::Ref<LoadingBarManager> bar_;
  rt::Ref<MobileCustomBg> background_;
  double homeX_ = 0;
};

}  // namespace kesra
