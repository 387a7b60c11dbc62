#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "modules/timedevent/model/SiegeMessages.h"
#include "modules/timedevent/view/EventWin.h"

namespace kesra {
class CurrentPlayer;
class MovieClip;
class StateImage;
class TweenChainAnimation;
}  // namespace kesra

namespace kesra::timedevent {

/// One of the island war's two ranking panels: expanded and collapsed, five rows that scroll by one.
struct IslandRankPanel {
  rt::Ref<Graph> root, maxView, minView;
  std::vector<rt::Ref<rt::TextBox>> ranks, names, points, places;
  std::vector<rt::Ref<StateImage>> icons;
  std::vector<IslandRoleRank> entries;
  int offset = 0;

  /// Keeps the entries and draws them; `ownId` finds the player's place.
  void update(std::vector<IslandRoleRank> list, int ownId);
  void draw();
  void scroll(int by);
};

/// The island war's screen: the two sides of the scene with the barrier band, the attack queue and its list, the
/// defending boss, both rankings, the buff icons, the countdowns and the revive panel.
class IslandWin : public EventWin {
 public:
  void init() override;

  void openInterface(bool attacker, const IslandTimes& times);
  void showModel(const IslandTimes& times);
  /// The queue of 20236, with its boss, or of a refusal 20237, without.
  void updataAttackRankInfo(const std::vector<rt::Ref<BaseCharacter>>& queue, const IslandBoss* boss);
  /// The guild ranking; the rows are the guilds with their ids in `roleID`.
  void updataGuildRank(std::vector<IslandRoleRank> guilds);
  void updataRoleRankAndBoss(const Msg20239& ranking);
  void updataMyInfo(const Msg20269& own);
  void updataWinOrLose(int result);
  void jumpScene(int step);
  void joinOrLeaveAttackRank() { inQueue_ = !inQueue_; }
  void buffIconShow(bool shown = false, int otherVIP = -1);
  /// The fight's result comes over the stage: the icons of its two sides go with the fighters under its shade.
  void hideFightIcons();
  /// The fight's stage goes black for a skill, or is lit again: the icons go dark with it and come back after.
  void shadeFightIcons(bool shaded);
  void visibleUI(bool shown);
  void closeInterface();

  bool isAttacker() const { return attacker_; }
  bool isInQueue() const { return inQueue_; }
  int page() const { return page_; }
  int pageCount() const;
  static constexpr int kPageSize = 10;

 private:
  void applyTimes(const IslandTimes& times);
  void showBoss(const IslandBoss& boss);
  void showPage(int page);
  void attack(int target);
  void onReach();
  void onBack();
  void onOpened();
  void prepareBuffIcons();
  /// Where a side's icon stands during a fight, in the icons' own coordinates.
  rt::Point fightPosition(bool left) const;
  rt::Rect ownStrip() const;
  void standTheMembersClearOfTheDefender();
  rt::Ref<CurrentPlayer> player() const;

  rt::Value config_;
  bool attacker_ = true, inQueue_ = false, attackIsClick_ = true, shownOnce_ = false;
  rt::Point defenderPoint_, winPoint_;
  int backNum_ = 0;
  rt::Ref<CountDownHelp> openTime_;
  rt::Ref<Graph> fightMember_, choiceList_, bossBattle_;
  rt::Ref<rt::TextBox> spotpage_, levelText_, textMorale_;
  rt::Ref<MovieClip> bossBloodMC_;
  std::vector<rt::Ref<Button>> attackButtons_;
  std::vector<rt::Ref<rt::TextBox>> levels_, names_;
  std::vector<rt::Ref<BaseCharacter>> queue_;
  int page_ = 1;
  IslandRankPanel guildRank_, roleRank_;
  // Buff icons
  rt::Ref<Graph> ownIcon_, otherIcon_, leftIcon_, rightIcon_;
  rt::Point movePosition_;
  void placeBuffIcons(bool shown, int otherVIP);
  /// While the fight's stage is black: whether each icon (own, other) showed before it went dark.
  std::optional<std::pair<bool, bool>> shadedIcons_;
  rt::Filters otherFilters_;
  rt::Ref<TweenChainAnimation> glow_;
  int attackLevel_ = 0, defenceLevel_ = 0, hpBonus_ = 0;
};

}  // namespace kesra::timedevent
