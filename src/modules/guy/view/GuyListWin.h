#pragma once

#include <optional>
#include <vector>

#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "runtime/core/Timer.h"
#include "ui/custom/BaseWin.h"
#include "ui/story/GuideTipHold.h"

namespace rt {
struct PointerEvent;
}

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class TextField;
class TextureAtlas;
}  // namespace kesra

namespace kesra::guy {

struct GuyActionVO;
struct MessageVO20216;
struct MessageVO20217;

/// The tavern: every partner on offer, the money and favour, and three ways of buying favour with drinks. The
/// drinking bout picks three guests for the action window; the two banquets are settled by the server at once and
/// played out here, pick by pick.
class GuyListWin : public BasePopWin {
 public:
  GuyListWin();

  void showOn(const rt::Ref<BasicVO>& record) override;
  void init() override;
  void update(const rt::Ref<BasicVO>& record) override;
  void dispose() override;

 private:
  using Positions = std::vector<int>;

  void readSettings();
  void takeWidgets();
  void bindMoney();
  void makeList();
  void requestScene();
  void makeTips();
  void afterEveryShow();
  void onClosed();
  void holdGuideTips(bool held);

  // Entries and their cells
  void requestEntries();
  void takeEntries(const GuyActionVO& action);
  void applyStates(const GuyActionVO& action);
  void showEntries();
  void showPage();
  void drawCell(const rt::Ref<ListPanelItem>& cell);
  void showCellState(const rt::Ref<ListPanelItem>& cell, const PartnerShopExtVO& entry);
  void onCell(const rt::Ref<PartnerShopExtVO>& entry);
  void onToggleOver(rt::PointerEvent& event);
  void onToggleOut(rt::PointerEvent& event);
  void onToggleClick(rt::PointerEvent& event);
  void afterHire();

  // Picks
  void getRandomList();
  int randomFunc() const;
  rt::Ref<ListPanelItem> pickedCell(int pick) const;
  rt::Ref<PartnerShopExtVO> entryOf(const rt::Ref<ListPanelItem>& cell) const;

  // The drinking bout
  void onBout();
  void onBoutReply(const MessageVO20217& reply);
  void onPickTimer();

  // Banquets
  void onSumptuous();
  void onOrdinary();
  void startBanquet(int kind);
  void onBanquetReply(const MessageVO20216& reply);
  void banquetStep();
  void endBanquet();
  void showLiking(const rt::Ref<ListPanelItem>& cell, const PartnerShopExtVO& entry, int favour);
  void addFavour(int favour);
  void addGoldFavour(double gain);
  void withFavourAtlas(rt::Callback<> then);

  void setBusy(bool busy);
  void setControls(bool shown);

  // Settings
  int limitNum = 3, totalTimes = 15;
  int cost_ = 0, payout_ = 0, goldCost_ = 0;
  std::string sceneID_;

  // State
  std::vector<rt::Ref<PartnerShopExtVO>> partnerShoList;
  std::optional<std::vector<rt::Ref<PartnerShopExtVO>>> partnerShoListArr;
  Positions randomList, selectQueue;
  std::vector<std::uint32_t> vList;
  double goldFavour = 0;
  int ci = 0;
  int isOneKeyWin = -1;
  rt::Ref<PartnerShopExtVO> currentPSV;
  rt::Ref<rt::Timer> timer;
  rt::Ref<rt::Timer> timeIntervalId;
  rt::Ref<TextureAtlas> baozhaT;
  bool busy_ = false;
  GuideTipHold tipHold_;

  // Widgets
  rt::Ref<ListPanel> list_;
  rt::Ref<Button> close_, bout_, ordinary_, sumptuous_, left_, right_;
  rt::Ref<TextField> page_, silver_, gold_, favour_, goldFavourText_;
  rt::Ref<rt::Node> container_, pageBg_;
};

}  // namespace kesra::guy
