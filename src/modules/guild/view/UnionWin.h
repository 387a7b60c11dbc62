/*
 * Draws the guild window from records that callers push in and sends clicks back out through
 * raise. The row structs bundle the widgets of one list line, and the fill methods copy one record
 * into one such line. The boss, bonus and war methods do nothing until isInit() is true, so a push
 * that comes earlier is dropped, not kept for later. guild_ and ownEntry_ are shared between tabs:
 * the bonus tab reads the level from the one and the contribution from the other, so both have to
 * be set before it can draw its two halves.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/model/guild/UnionRecords.h"
#include "mdata/message/Msg20238.h"
#include "modules/guild/view/UnionEvent.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class ToggleButton;
class TextField;
class StateImage;
class MovieClip;
class MouseScrollbar;
}  // namespace kesra

namespace kesra::guild {

class TouchRows;
class UnionItem;

using MemberRows = std::vector<rt::Ref<UnionMemberInfo>>;

/// The guild window: the browser of all guilds for a player without one, and the guild home with its information
/// panel, seven tabs and two dialogs. It only draws and raises UnionEvents; its mediators answer them.
class UnionWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Guild";

  UnionWin();

  void init() override;
  void dispose() override;
  void setVisible(bool visible) override;
  /// Hides both views and the window, and keeps it.
  void closeView();

  // Only stores the hook, taking it over by move. A second call replaces the first, and an empty
  // function removes it.
  void presetIOSclean(std::function<void()> hook) { cleanHook_ = std::move(hook); }
  void presetIOSclean2(std::function<void()> hook) { cleanHook2_ = std::move(hook); }
  /// Runs the function at once.
  void setCallShackeFn(const std::function<void()>& step) {
    if (step) step();
  }
  void setSendUnionBox(std::function<void(const std::string&, const rt::Value&)> opener) {
    sendUnionBox_ = std::move(opener);
  }
  /// The player's guild, 0 for none.
  void setRoleGuild(int unionID) { guildMark_ = unionID == 0 ? -1 : unionID; }
  int guildMark() const { return guildMark_; }
  bool isInfoVisible() const;
  bool isConditionVisible() const;

  // The browser.
  void initUnionlist(const std::vector<MSG_BASE_UNION>& list, int pages, int page = 1, bool inGuild = false,
                     const std::vector<int>* applied = nullptr);
  void joinUnionHandle(int unionID);
  void initCreatUnionMoneyText(const std::string& text);

  // The information panel.
  void initUnionData(const MSG_GAME_UNION& guild, int memberMax, int nextContribution);
  void parseMyRighthandle(int post, int entries);
  void onModifyHandle(const std::string& notice);
  void setDevoteLimit(int limit) { devoteLimit_ = limit; }

  // Members, applicants and the transfer.
  void initUnionItemlist(const MemberRows& members, int pages, int page = 1);
  void initPositionList(const MemberRows& applicants, int pages, int page = 1);
  void initTransferList(const std::vector<MSG_UNION_MEMBER>& candidates);
  void onOpenTransferList();
  void onCloseTransfer();

  // The warehouse.
  void openWarehouseWin();
  void initWarehouseList(int page, int pages, const MemberRows& members);
  void initUnionGoodsInfo(int page, int pages, const rt::Ref<BattleResultStoreHouseUnionVO>& goods);
  void flipUnionGoodsInfo(int page, int pages, const rt::Ref<BattleResultStoreHouseUnionVO>& goods);
  void sendUnionBoxBack(int count) { callbackUnionBox(count); }
  void clearUnionBox() { clearOutfit(); }
  void cancelAssignStoreBox();
  void onWarehouseCancel();

  // The guild boss and the bonuses.
  void openNightNerlakWin(const rt::Value& state, const rt::Value& bossTable, const rt::Value& rewardTable);
  // Redraws the boss tab without switching to it. openNightNerlakWin switches first and then calls
  // this with the same three values.
  void renderNerlakData(const rt::Value& state, const rt::Value& bossTable, const rt::Value& rewardTable);
  // Sets both the button's text and the mode its click acts on: true challenges the boss, false
  // summons it.
  void changeGuildBossBtn(bool challenge);
  // Also brings the bonus tab forward. Null flags change nothing at all, not even the tab.
  void updateGuildBonus(const rt::Ref<Msg20333>& flags);
  // Takes both flashes down and builds them again, so each call must carry the full state. Passing
  // false and null flags simply removes both.
  void updateFlashBtnEffect(bool newApplicant, const rt::Ref<Msg20333>& flags);

  // The encounter war, which the guild battle drives, and the island war.
  void showUnionBattleApplyBth();
  void hideUnionBattleApplyBth();
  void applyEncounterWarEnd();
  void displayUnionFightWnd();
  // Shows the ranking panel with the report button and, unlike the four other panel switches of
  // this war, keeps the rank lists that are already filled.
  void overBattleWin();
  void clearBattleUnionList();
  void clearBattlePlayerList();
  void updataBattleUnionResult(const std::vector<MSG_INFO_UNION>& rows);
  void updataBattlePlayerResult(const std::vector<MSG_RANKING_ROLE>& rows);
  // Fills the map side from the message and raises ISLAND_RANK for the ranking, which comes in
  // through updateRankList.
  void openIslandWar(const rt::Ref<Msg20272>& island);
  void updateRankList(const rt::Ref<Msg20238>& ranking);

  /// For tests: the glow of the fight panel's enter button, the countdowns, the distribution slots.
  int glowCounter() const { return glowCounter_; }
  bool glowing() const { return glowFlag_; }
  const std::vector<AssignedItem>& assignments() const { return assignments_; }

 private:
  /// The size by which the window stack centres the window.
  rt::Rect frame() const;
  struct GuildRow {
    rt::Ref<rt::Container> box;
    std::vector<rt::Ref<StateImage>> rank;
    rt::Ref<TextField> guildName, president, glevel, number;
    rt::Ref<Button> join, applyFor;
    rt::Ref<ToggleButton> chooseBtn;
    rt::Ref<StateImage> camp;
    int guildId = 0;
  };
  struct MemberRow {
    rt::Ref<rt::Container> box;
    rt::Ref<TextField> member, lvText, textduties, contribution, loginTime;
    rt::Ref<StateImage> onlineIcon;
    rt::Ref<ToggleButton> insidebox;
    int playerID = 0, index = -1;
  };
  struct ApplicantRow {
    rt::Ref<rt::Container> box;
    rt::Ref<TextField> member, lvText, timeNDAS;
    rt::Ref<Button> agree, ignore;
    rt::Ref<ToggleButton> insidebox;
    int playerID = 0;
  };
  // The candidate is empty until the row has been filled, so test it before reading.
  struct CandidateRow {
    rt::Ref<rt::Container> box;
    rt::Ref<TextField> nameText, levelText, devoteText;
    rt::Ref<ToggleButton> insidebox;
    std::optional<MSG_UNION_MEMBER> candidate;
  };
  struct StoreMemberRow {
    rt::Ref<rt::Container> box;
    rt::Ref<TextField> duties, name, alldevote;
    rt::Ref<ToggleButton> memberChoose;
    rt::Ref<UnionMemberInfo> member;
  };
  // Serves the guild list and the player list alike. playerName may be null and streak may be
  // empty where the layout has no such widgets. The rank number needs exactly two images, or it is
  // not drawn.
  struct RankRow {
    rt::Ref<rt::Container> box;
    std::vector<rt::Ref<StateImage>> rank, streak;
    rt::Ref<TextField> playerName, chuanhuiName;
    rt::Ref<StateImage> mark;
  };
  // The widgets of one line of the island ranking. These lines are not scrolled: one without a
  // record is hidden, and a record without a line is not shown.
  struct IslandRow {
    rt::Ref<rt::Container> box;
    rt::Ref<StateImage> rankNumber, mark;
    rt::Ref<TextField> guildName, scores;
  };
  struct Pager {
    rt::Ref<Button> left, right;
    rt::Ref<TextField> text;
  };

  // actionType goes along with the action. The bonus claim passes the kind of bonus in it; the war
  // and boss actions leave it at 0.
  void raise(std::string action, int actionType = 0);
  void raise(UnionEvent& event);
  Pager pager(const std::string& path, int pageType);
  void setPage(const Pager& pager, int page, int pages);

  // Frame and tabs.
  void buildControls();
  void buildTouchLists();
  void buildPeople();
  void buildStore();
  void buildGoodsScroll();
  void buildEvents();
  // tab may be null: callers pass null when tabs_ is too short to hold the index they want.
  void switchView(const rt::Ref<rt::Node>& view, const rt::Ref<ToggleButton>& tab, bool topViews = true);
  void hideTopViews();
  void unselectTabs();
  void hideTabViews();
  void onTab(int menu);
  void onHomeClose();
  void onBrowserClose();
  void runCleanHooks();

  // The browser.
  void fillGuildRow(int row, int item);
  void showCreateDialog();
  void hideCreateDialog(bool empty);
  void onCreateConfirm();
  void onSearch();

  // The information panel.
  void onModify();
  void onDetermine();
  void onDonate();
  void hideDonation();

  // Members and the transfer.
  void fillMemberRow(int row, int item);
  void fillApplicantRow(int row, int item);
  void clearTransfer();
  void pickCandidate(int row);
  void dropPortrait();
  void onTransfer();

  // The warehouse.
  void fillStoreMember(int row, int item);
  void pickStoreMember(int row);
  void drawGoods(const rt::Ref<BattleResultStoreHouseUnionVO>& goods, int first);
  void fillGoodsCell(int cell, int entry);
  void onGoodsCell(const rt::Ref<UnionItem>& cell);
  void callbackUnionBox(int count);
  void addInOutfit();
  void onAssign();
  void clearOutfit();
  void onCancel();
  void onGoodsScroll();

  // The boss, the bonuses and the wars.
  void onStartChallenge();
  // Draws one half of the bonus tab, the guild's when `guild` is true and the player's own
  // otherwise. It leaves the half untouched when its widgets or its source record are absent.
  void drawBonusSection(bool guild, const rt::Ref<Msg20333>& flags);
  /// `which` 0 beside the messages tab, 1 beside the bonus tab.
  void playFlash(const rt::Ref<rt::Node>& beside, rt::Point offset, int which);
  // Panel 0 is the ranking and 1 the fight. An empty `glow` keeps the present glow setting, and
  // `clear` empties both rank lists.
  void encounterView(int panel, bool signUp, bool overMarker, bool fighting, std::optional<bool> glow, bool clear);
  // `row` counts widgets and `item` counts records, because a scrolled list can show a later
  // record in an early row.
  void fillRankRow(int row, int item, bool players);
  void onFrame();

  std::function<void()> cleanHook_, cleanHook2_;
  std::function<void(const std::string&, const rt::Value&)> sendUnionBox_;
  int guildMark_ = -1;
  int devoteLimit_ = 0;

  // Frame.
  rt::Ref<rt::Container> notguild_, joinguild_, leftListInfo_, infoMember_, condition_, contributeTIP_, transferTIP_;
  rt::Ref<rt::Container> depository_, encounterWar_, islandStrive_, moonlightNerlak_, guildBonus_;
  std::vector<rt::Ref<ToggleButton>> tabs_;  ///< In the order of UnionMenu.
  // Each is null while its tab has no flash and also while the flash's art is still loading, so
  // null does not prove that none is on its way.
  rt::Ref<MovieClip> messageFlash_, bonusFlash_;
  // Goes up with each redraw of the flashes. A load that finishes under an older number belongs to
  // a replaced flash and is discarded.
  int flashRound_ = 0;

  // Browser.
  std::vector<GuildRow> guildRows_;
  Pager guildPager_;
  rt::Ref<TextField> searchName_, searchPresident_, newGuildName_, createCost_;
  rt::Ref<Button> createButton_;
  rt::Ref<rt::Container> createDialog_;
  std::vector<MSG_BASE_UNION> guilds_;
  std::vector<int> applied_;
  bool inGuild_ = false;
  rt::Ref<TouchRows> guildScroll_;

  // Information panel.
  rt::Ref<TextField> guildNameText_, levelText_, membersText_, expText_, rankText_, noticeText_, donation_;
  rt::Ref<Button> modification_, determine_, transferGuild_;
  // Empty until guild data has been set. The guild half of the bonus tab is not drawn before that.
  std::optional<MSG_GAME_UNION> guild_;

  // Members, applicants, transfer.
  std::vector<MemberRow> memberRows_;
  std::vector<ApplicantRow> applicantRows_;
  std::vector<CandidateRow> candidateRows_;
  Pager memberPager_, applicantPager_;
  MemberRows members_, applicants_;
  // The player's contribution for the personal bonus is read from here. While it is null, that
  // half of the tab stays as it was.
  rt::Ref<UnionMemberInfo> ownEntry_;
  int memberPage_ = 1, applicantPage_ = 1, selectedMember_ = 0;
  std::optional<MSG_UNION_MEMBER> pick_;
  rt::Ref<TextField> pickName_, pickLevel_, pickContribution_, transferGuildName_;
  rt::Ref<Graph> headIcon_, portrait_;
  /// The plate under the picked candidate's name, shown only while one is picked.
  rt::Ref<rt::Node> pickNameBg_;
  rt::Ref<TouchRows> memberScroll_, applicantScroll_;

  // Warehouse.
  std::vector<StoreMemberRow> storeRows_;
  Pager storePager_, goodsPager_;
  std::vector<rt::Ref<Graph>> goodsBoxes_, slots_;
  std::vector<rt::Ref<UnionItem>> cells_;
  rt::Ref<TextField> nameTarget_;
  rt::Ref<Button> assign_, cancel_;
  MemberRows storeMembers_;
  int storePage_ = 1;
  int receiver_ = 0;
  std::string receiverName_;
  rt::Ref<UnionItem> pending_;
  std::vector<rt::Ref<UnionItem>> picked_;
  std::vector<AssignedItem> assignments_;
  int placed_ = 0;
  rt::Weak<rt::Node> lastTouched_;
  rt::Ref<BattleResultStoreHouseUnionVO> goods_;
  int goodsPage_ = 1, goodsFirst_ = -1;
  rt::Ref<TouchRows> storeScroll_;
  rt::Ref<MouseScrollbar> goodsScroll_;
  double goodsPitch_ = 0, goodsTop_ = 0;

  // Boss and bonuses.
  rt::Ref<Button> startChallenge_;
  rt::Ref<StateImage> callNumber_, threats_;
  rt::Ref<TextField> bossCost_, bossReward_;
  bool challengeMode_ = false;
  // Written by renderNerlakData and never below 0. The challenge click checks it before raising
  // its event.
  int challengesLeft_ = 0;

  // Wars.
  bool glowFlag_ = false;
  // Moves only while the glow is on and keeps its value when the glow stops, so the next glow goes
  // on from there.
  int glowCounter_ = 0;
  std::vector<RankRow> unionRankRows_, playerRankRows_;
  std::vector<MSG_INFO_UNION> unionRanks_;
  std::vector<MSG_RANKING_ROLE> playerRanks_;
  // Null where the list is not scrolled. The update methods pick their way of drawing by this: a
  // count for the scroller, or a direct fill of the fixed rows.
  rt::Ref<TouchRows> unionRankScroll_, playerRankScroll_;
  std::vector<IslandRow> islandRows_;
};

}  // namespace kesra::guild
