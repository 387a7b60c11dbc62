#pragma once

#include <vector>

#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class MovieClip;
class PreloadVO;
class StateImage;
}  // namespace kesra

namespace kesra::vipboard {

struct VIPitemVO;

/// The player's VIP level and points, the privileges of the levels 1 to 12 and the daily VIP reward.
class VipBoardWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.VIPWin";
  static constexpr int kTopLevel = 12;

  VipBoardWin() : BaseWin(kLayout) {}

  int canVipReward = 0;
  bool isVipWin = false, lock = true;
  int percent = 0, mcFrames = 0;
  bool mcInit = false;

  void init() override;
  /// Opens the board when it is locked, closes it otherwise.
  void showLogic();
  void refreshData();
  /// After a VIP gift claim: shown and refreshed.
  void showVipBoardWin();
  void callCanVIPreward(int state);
  void presetFetchReward(rt::Callback<> fetch) { fetch_ = std::move(fetch); }
  void presetCheckReward(rt::Callback<> check) { check_ = std::move(check); }
  void presetIOSclean(rt::Callback<> clean) { clean_ = std::move(clean); }
  void setVisible(bool visible) override;
  void dispose() override;

  /// The bar's share of the next level: 0 to 99.
  static int barPercent(double points, double needed);

 private:
  void open();
  void close();
  void onClick(rt::Event& event);
  void attachTips();
  void fillPrivilege(const rt::Ref<ListPanelItem>& cell);
  void onBar(const rt::Ref<PreloadVO>& loaded);
  void showBar();
  void advanceBar();

  rt::Callback<> fetch_, check_, clean_;
  std::vector<rt::Ref<VIPitemVO>> staticRows_;
  rt::Ref<ListPanel> privileges_;
  rt::Ref<MovieClip> bar_;
  bool barAsked_ = false, showing_ = false;
};

}  // namespace kesra::vipboard
