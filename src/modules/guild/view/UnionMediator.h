/*
 * Holds the guild state that outlives a single message: the player's guild id and post, the lists
 * with their page positions, and the flags behind the flashes. Readers of server messages and the
 * window's actions meet only in these fields, since a request and its reply are separate
 * notifications. The window itself belongs to the panel and is fetched through it at each use, so
 * it can be replaced while this object lives on.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/model/guild/UnionRecords.h"
#include "data/model/vo/sheetvo/GuildSheets.h"
#include "data/utils/XMLHelper.h"
#include "modules/guild/view/UnionPanel.h"
#include "ui/basic/ViewMediator.h"

namespace kesra::guild {

/// Everything a player does with guilds: the window's actions become requests, and the server's replies and pushes
/// become the window's drawing, floating texts, the character's guild fields, chat lines and the main menu's flashes.
class UnionMediator : public ViewMediator<UnionMediator, UnionPanel> {
 public:
  static constexpr char NAME[] = "unionMediator";
  static constexpr char UNION_BOX[] = "UnionBox";
  static constexpr int gap = 50, pageNum = 10, itemPageNum = 12, goodsPageNum = 10;
  // The number of places asked for at once where the build is not a web build, against the 50 of
  // gap.
  static constexpr int kTouchGap = 1000;
  // The font tag is left open, so text built on this has to close it.
  static constexpr char noteTT[] = "<font color='#33CC00'>【公会】";

  UnionMediator(std::string_view name, const rt::Ref<UnionPanel>& panel);

  void onRegister() override;

  // What tests read.
  int unionID() const { return unionID_; }
  bool hasNewUnionMsg() const { return m_bUnionMsg_; }
  int nowPage() const { return nowPage_; }
  int sumPage() const { return sumPage_; }
  int startNum() const { return startNum_; }
  int endNum() const { return endNum_; }
  const std::optional<std::vector<int>>& applied() const { return applicantUnionData_; }
  const MemberRows& members() const { return unionItemList_; }

 private:
  // Makes the window when there is none, so the result is not null but may lack its layout; ask
  // built() before drawing.
  rt::Ref<UnionWin> window() const { return view()->unionWin(); }
  // Does not make a window, unlike window().
  bool built() const { return view()->isInit(); }

  // Notifications.
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onRanking(const rt::Notification& note);
  void onUnionBox(const rt::Notification& note);
  void callBackWin();
  void analysisUnion();
  void stopShakeFn();
  void redrawFlashes();
  void setNewMessage(bool waiting);
  void dispoze();
  void onClose(UnionEvent& event);
  void onAction(UnionEvent& event);
  void onMemberMenu(const UnionEvent& event);
  void onOutUnion(int answer, const rt::Value&);
  void refreshBuffs();
  // The window chooses the notification's name and body; they are passed on unchanged.
  void sendUnionBoxFn(const std::string& note, const rt::Value& body) { rt::sendNotification(note, body); }

  // Replies and pushes.
  void readCreate(const rt::Notification& note);
  void readJoin(const rt::Notification& note);
  void readJoinHandle(const rt::Notification& note);
  void readDonation(const rt::Notification& note);
  void readTransfer(const rt::Notification& note);
  void readRemove(const rt::Notification& note);
  void readNotice(const rt::Notification& note);
  void readGuildList(const rt::Notification& note);
  void readGuildData(const rt::Notification& note);
  void readMembers(const rt::Notification& note);
  void readPositions(const rt::Notification& note);
  void readSearch(const rt::Notification& note);
  void readGoods(const rt::Notification& note);
  void readHandOut(const rt::Notification& note);
  void readSummon(const rt::Notification& note);
  void readBossState(const rt::Notification& note);
  void readApplied(const rt::Notification& note);
  void readIsland(const rt::Notification& note);
  void readBonusFlags(const rt::Notification& note);
  void readBonusClaimed(const rt::Notification& note);
  void agreeJoinHandle(const rt::Notification& note);
  void onRecieve_Msg30248(const rt::Notification& note);

  void refreshUnionData(const MSG_GAME_UNION& guild);
  MemberRows parseUnionItemList(const std::vector<MSG_UNION_MEMBER>& entries);
  std::string seachOffline(double lastSeen) const;
  /// The player's post in the held member list, 0 when not there.
  int ownPost() const;
  void leaveGuild();

  // Paging.
  void seachList(int page);
  // Both ends count: the starting values 1 and 50 cover 50 guilds.
  void sendCatchUnionList(int first, int last);
  void showHeldPage();
  void turnPage(int pageType, int step);
  void drawPositions();

  int unionID_ = 0;
  bool m_bUnionMsg_ = false;
  // Handed to the window together with m_bUnionMsg_ whenever the flashes are redrawn; null until a
  // message has been stored.
  rt::Ref<Msg20333> m_Msg20333_;
  bool m_bShowUnionBossWnd_ = false;
  // Unset means no answer is held, which differs from an answer with no applications.
  std::optional<std::vector<int>> applicantUnionData_;
  // Reset when the player opens the list, so an unset list is one to be fetched and an empty one
  // is a result.
  std::optional<std::vector<MSG_BASE_UNION>> unionList_;
  int unionSum_ = 0;
  /// The touch builds' list by place, holding only what has come.
  std::map<long long, MSG_BASE_UNION> touchList_;
  /// Requests a list reply made by itself since the player last turned the page.
  int followUps_ = 0;
  static constexpr int kMostFollowUps = 2;
  bool touchFirstReplied_ = false;
  // The range sent when the list is asked for without a search.
  int startNum_ = 1, endNum_ = gap;
  int nowPage_ = 1, sumPage_ = 0;
  // The rows as drawn; the warehouse receives these.
  MemberRows unionItemList_;
  // The same members as the server's entries, searched by role id for posts, names and quality.
  std::vector<MSG_UNION_MEMBER> memberEntries_;
  // Tells whether the warehouse can show members at once when it opens.
  bool membersHeld_ = false;
  int itemNowPage_ = 0, itemSumPage_ = 0;
  // Null until the player's record is known; the message tab does nothing before that.
  rt::Ref<UnionMemberInfo> playerData_;
  // Decides who may open the applicants, whereas mail and the member menu use ownPost() on the
  // list.
  int playerPost_ = 0;
  std::vector<MSG_UNION_MEMBER> unionPositionList_;
  bool positionsHeld_ = false;
  int positionNum_ = 0;
  int positionNowPage_ = 0, positionSumPage_ = 0;
  rt::Ref<BattleResultStoreHouseUnionVO> goodsData_;
  int goodsNowPage_ = 0, goodsSumPage_ = 0;
  // Stops a second layout request when the guild is shown again before the window is built.
  bool layoutAsked_ = false;
  // The guild's tables, read when the window is first built.
  rt::Ref<UnionConfigTempVO> configData_;
  XMLHelper::Records<UnionPostRightTempVO> positionData_;
  XMLHelper::Records<OfflineConfigVO> offlineData_;
};

}  // namespace kesra::guild
