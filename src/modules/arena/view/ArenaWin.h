#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/arena/model/ArenaMessages.h"
#include "runtime/core/Value.h"
#include "ui/custom/BaseWin.h"

namespace rt {
class Timer;
class TextBox;
class TextEvent;
class PointerEvent;
}  // namespace rt

namespace kesra {
class Button;
class ListPanel;
class ListPanelItem;
class TextColorChange;
class TextField;
struct PvpBounsDescVO;
}  // namespace kesra

namespace kesra::arena {

/// The arena: the player's figures, the challengers near the player's rank, the challenges left or the cooldown, the
/// hero ranking, the fight log and the daily reward. It sends nothing itself: it raises ArenaEvents.
class ArenaWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Athletics";
  static constexpr char kFolder[] = "athletics";
  static constexpr int kLogSlots = 6;

  ArenaWin() : BaseWin(kLayout) {}

  // What the mediator writes.

  /// The last own-state reply: "playerSerialNum", "playerID", "skip", "countDown", "nowRanking", "pvpCD".
  rt::ValueMap nowPayerData;
  ArenaPlayers arenaData;
  std::vector<rt::Ref<PvpBounsDescVO>> pvpBounsDesc;
  /// Replays asked since the window was last shown: one a showing.
  int lookTimes = 0;
  int nowPage = 1, sumPage = 1;
  /// The log by slot: 0 to 2 the fights for first place, 3 to 5 the player's own. A slot may be empty.
  std::optional<std::vector<rt::Ref<FIGHT_LOG_INFO>>> arrayBBS;
  std::optional<std::vector<std::optional<std::string>>> arrayBBSText;

  void init() override;
  void setVisible(bool visible) override;
  void dispose() override;

  void initNowPlayerData(const rt::ValueMap& data);
  void initFightWinData(int ownID);
  void surpassAllowClick();
  void selectSurpassFight();
  void unSelectSurpassFight();
  void backWinInterfaces();

  /// 1 when the character's value changed (the figure flashes), 2 when it is only written.
  void surplusSumShow(int value, int type);
  void arenaNumShow(int value, int type);
  void maxRankingShow(int value, int type);
  void nowRankingShow(int value, int type);
  void exploitShow(double value, int type);
  void telmShow(double value, int type);
  void goldShow(double value, int type);
  void giftGoldShow(double value, int type);
  void militaryRankShow(int rankID, int type = 0);

  // The ranking and the log.
  void renderHerolist(const ArenaPlayers& players, int pageCount);
  void openHeroList();
  void initUpdataBBS();
  void initBBSIndex();
  void initBBSTextIndex();
  void onClick_copyWeb(std::int64_t fightID);
  void openInteraction(int id, const std::string& name, int quality);

  // The reward panel.
  void chooseBoxColor(unsigned rank);

  /// Milliseconds as a clock time of a UTC day.
  static std::string getTime(double ms);

 private:
  // ArenaWin.cpp
  rt::Ref<rt::Container> challengeArea() const;
  rt::Ref<LayoutDic> area() const;
  rt::Ref<LayoutDic> persInfo() const;
  void wireControls();
  void onAugment();
  void onSurpass();
  void onCancelSurpass();
  void onChallenge(rt::Event& event);
  /// The clear-cooldown question, also the button's tip; it prices what is left of the cooldown.
  std::string clearCooldownText();
  void pvpCDCost(bool fromChallenge);
  void onCooldownTick();
  void showChallengesLeft();
  /// `spacing` is 2 where the large screen spaces the digits twice as far, 1 elsewhere.
  void fillChallenger(const rt::Ref<rt::Container>& slot, const CMD_MSG_ArenaPlayer_Item& player, double spacing,
                      int ownID);
  /// Digits `gap` × `spacing` apart in place of their anchor, which is hidden. With `anchorsPictures` they are drawn
  /// in the pictures of their anchor, which the layout gives that screen's size and spacing; else in the shared ones.
  static rt::Ref<Graph> digitsFor(const rt::Ref<rt::Node>& anchor, int number, std::string_view prefix, double gap,
                                  double spacing, bool anchorsPictures);
  void fillCell(const rt::Ref<ListPanelItem>& cell);
  void buildStrip();
  void showFigure(std::string_view key, const rt::Value& value, int type, bool lowerIsRise, bool noneForZero);
  void showBuyTip();
  void raise(const rt::EventType<struct ArenaEvent>& type);

  // ArenaWinLog.cpp
  void wireRanking();
  void onLookRec();
  void turnPage(int step);
  void writePage();
  void fillHero(const rt::Ref<rt::Container>& row, const CMD_MSG_ArenaPlayer_Item& player, double spacing);
  void nameClick(rt::TextEvent& event);
  void askPage();

  // ArenaWinReward.cpp
  void wireReward();
  void onRewardTip(rt::PointerEvent& event);
  void hideRewardTip();
  void showOwnRank();
  void startRewardClock();
  void onRewardTick();
  /// The reward of a rank for the player's level, and its row's text; none without both rows.
  std::optional<std::string> rankReward(int rank, bool withDesc) const;
  std::string ownRewardText() const;

  int nowFightNum_ = 0;
  int lastCost_ = 0;
  double pvpDown_ = 0;
  int pvpTmpNum_ = 0;
  /// When the cooldown arrived, on the app's clock: the seconds counted are those elapsed since, so that ticks
  /// dropped while the app stalled (a fight loading) do not leave the question asking for minutes already gone.
  double pvpSince_ = 0;
  rt::Ref<rt::Timer> pvpTimer_;
  int allowButton_ = 1;
  bool jumpTipFollows_ = true;
  std::vector<rt::Ref<TextColorChange>> flashers_;
  rt::Ref<ListPanel> playersListPanel_;
  std::vector<rt::Ref<ListPanel>> panelArr_;
  rt::Ref<ListPanel> herosListPanel_;
  double countDown_ = 0;
  int tmpNum_ = 0;
  rt::Ref<rt::Timer> timer_;
};

}  // namespace kesra::arena
