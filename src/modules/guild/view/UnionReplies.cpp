// The guild's replies and pushes, and the paging of its lists.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/GuildSheets.h"
#include "data/utils/XMLHelper.h"
#include "modules/guild/view/UnionMediator.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/core/Clock.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/StringHelper.h"

namespace kesra::guild {
namespace {

namespace MenuNote = newmainmenu::MenuNote;

// These tabs are the default for guildChat(); readCreate() passes its own instead.
constexpr char kGuildChatTabs[] = "0,2";

rt::Ref<UnionServe> unionServe() { return UnionServe::getInstance(); }
void sendGuild(const rt::Ref<MessageVO>& request) { wire::send(request); }
rt::Ref<MessageVO> received(const rt::Notification& note) { return note.body.as<MessageVO>(); }

// The first pair whose code equals the result supplies the text, and a code missing from the table
// shows nothing: readTransfer() lists 0 and 1, so a result of 2 there passes in silence.
void guildResult(std::initializer_list<std::pair<int, const char*>> texts, int result) {
  for (const auto& [code, text] : texts) {
    if (code == result) return void(DisplayHelper::showInfoTxt(text));
  }
}

// This rounds up and never returns less than 1, so callers can clamp a page between 1 and the
// result even for an empty list. With 10 rows to a page, 0 and 10 entries give 1 page and 11 give
// 2. perPage must be above 0, as it is the divisor.
int guildPages(std::size_t count, int perPage) {
  return std::max(1, static_cast<int>((count + static_cast<std::size_t>(perPage) - 1) / perPage));
}

// The name is escaped here because it goes into markup, so callers pass it raw; escaping it
// beforehand would show the escapes in the chat.
std::string guildChatName(std::string_view name, int quality) {
  return fmt::format("<font color='#{:x}'>{}</font>", XMLHelper::getColorByQualityByPartner(quality),
                     rt::escapeMarkup(name));
}

// The line is sent as markup without escaping, so each caller escapes the player and guild names
// that it puts in.
void guildChat(const std::string& line, const char* tabs = kGuildChatTabs) {
  rt::sendNotification(MenuNote::SYSTEM_CHAT, line, tabs);
}

}  // namespace

// Guild data and member rows

void UnionMediator::refreshUnionData(const MSG_GAME_UNION& guild) {
  // The role's copy is updated whether or not the window is built; the built() test below holds
  // back just the drawing.
  role()->unionName = guild.name;
  role()->unionLevel = guild.level;
  // Both stay 0 when no row matches. At the highest configured level there is no row for level +
  // 1, so nextContribution remains 0, which initUnionData() shows as "Max".
  int memberMax = 0, nextContribution = 0;
  for (const auto& row : XMLHelper::getUnionUpgradeConfig()) {
    if (row->Union_Lv == guild.level) memberMax = row->PopulationMax;
    if (row->Union_Lv == guild.level + 1) nextContribution = row->Upgrade_Contribution;
  }
  // The notice is filtered in a copy, since the guild passed in is const and may still be used by
  // the caller, as readCreate() does.
  MSG_GAME_UNION shown = guild;
  if (!shown.notice.empty()) shown.notice = StringHelper::getInstance()->stringRegExp(shown.notice);
  if (built()) window()->initUnionData(shown, memberMax, nextContribution);
}

// The loop runs to the end and the last matching row wins, so the rows must stand in rising order
// of Times. With rows at 0, 1000 and 5000 and 3000 ms elapsed, the second row's text is returned.
// A row with Times 0 matches even when lastSeen lies ahead of the clock, and with no match the
// text is empty.
std::string UnionMediator::seachOffline(double lastSeen) const {
  const double elapsed = rt::now().ms - lastSeen;
  std::string text;
  for (const auto& row : offlineData_) {
    if (row->Times == 0 || row->Times <= elapsed) text = row->Desc;
  }
  return text;
}

// Besides building the rows, this remembers the player's own row and post when the list holds
// them. A list without the player leaves the earlier playerData_ in place. readPositions() and the
// paging of applicants do nothing until playerData_ is set.
MemberRows UnionMediator::parseUnionItemList(const std::vector<MSG_UNION_MEMBER>& entries) {
  const auto& posts = positionData_;
  MemberRows rows;
  for (const auto& entry : entries) {
    auto row = rt::make<UnionMemberInfo>();
    row->baseCharacter = entry.baseCharacter;
    row->playerID = entry.baseCharacter.roleId;
    row->uniontID = entry.uniontID;
    // A post that has no row in positionData_ leaves the title unset, but the member is still
    // listed.
    const auto post =
        std::find_if(posts.begin(), posts.end(), [&](const auto& p) { return p->Level == entry.position; });
    if (post != posts.end()) row->position = (*post)->Title;
    row->contribution = entry.contribution;
    row->name = entry.baseCharacter.roleName;
    row->level = entry.baseCharacter.roleLv;
    row->time = seachOffline(entry.time);
    row->VIP = entry.baseCharacter.viplv;
    row->monsterId = entry.baseCharacter.monsterId;
    row->state = entry.state;
    rows.push_back(row);
    if (row->playerID == role()->roleID()) {
      playerData_ = row;
      playerPost_ = entry.position;
    }
  }
  // playerData_ may come from an earlier list, so the player's entry is looked for again in this
  // one. If it is absent, the window's buttons stay as they were. The entry count goes along
  // because a chief can hand over the post just when there is more than one entry.
  if (playerData_ && built()) {
    for (const auto& entry : entries) {
      if (entry.baseCharacter.roleId == role()->roleID()) {
        window()->parseMyRighthandle(entry.position, static_cast<int>(entries.size()));
      }
    }
  }
  return rows;
}

void UnionMediator::leaveGuild() {
  // The role's guild id and the mediator's unionID_ are cleared together. The browser is told that
  // the player has a guild by unionID_ > 0, so a leftover id would keep the join buttons hidden.
  role()->unionID = 0;
  role()->unionLevel = -1;
  role()->unionName = "";
  unionID_ = 0;
  // The mark is kept by the window object, built or not: a window built later shows the browser's close right.
  window()->setRoleGuild(0);
}

// Replies

void UnionMediator::readCreate(const rt::Notification& note) {
  const auto reply = unionServe()->readCreateUnion(received(note));
  if (!reply) return;
  if (reply->result == 0) {
    const int guild = reply->unionInfo.id;
    refreshUnionData(reply->unionInfo);
    // unionID_ is not set here: readMembers() takes it from the member list that the second
    // request asks for.
    sendGuild(unionServe()->sendCatchUnionData(guild));
    sendGuild(unionServe()->sendCatchUnionMemberList(guild));
    // The reply carries the balances after payment, not the price, so they replace the role's
    // values instead of being subtracted.
    role()->gold = reply->RMB;
    role()->silver = reply->money;
    role()->giftGold = reply->giftGold;
    role()->unionID = guild;
    // The mark is set without a built() test, as in leaveGuild(), so that a window built later
    // also knows about the guild.
    window()->setRoleGuild(guild);
  }
  guildResult({{0, "公会创建成功"},
               {1, "当前玩家不存在"},
               {2, "当前玩家等级不够"},
               {3, "当前玩家货币不足"},
               {4, "其它错误"},
               {5, "当前玩家已在公会中 "},
               {6, "公会名称已使用 "},
               {7, "未加入势力，不能创建公会 "}},
              reply->result);
  if (reply->result == 0) {
    guildChat(noteTT + std::string("成功创建公会 ") + rt::escapeMarkup(reply->unionInfo.name) + "</font>", "2");
  }
}

void UnionMediator::readJoin(const rt::Notification& note) {
  const auto reply = unionServe()->readJoinUnion(received(note));
  if (!reply) return;
  // Both 0 and 4 turn the guild's join button into the applied mark; the other results leave the
  // row as it was.
  if ((reply->result == 0 || reply->result == 4) && built()) window()->joinUnionHandle(reply->unionID);
  // A reply that names another player announces an applicant to this player's guild. The menu is
  // told each time, but the applicants are asked for again just while their view shows.
  if (reply->playerID != role()->roleID()) {
    rt::sendNotification(MainType::SHOW, true, MenuNote::HAS_NEW_UNION_MSG);
    if (view()->isConditionVisible()) {
      sendGuild(unionServe()->sendPositionCatchUnionList(unionID_, UnionServe::kApplicants));
    }
  }
  // Until readApplied() has brought a list there is nothing to append to; the window then keeps
  // its own mark, which lasts until initUnionlist() replaces it.
  if (reply->result == 0 && applicantUnionData_) applicantUnionData_->push_back(reply->unionID);
  if (reply->result == 5) DisplayHelper::showInfoTxt("不属于同一阵营，不能申请");
}

void UnionMediator::readJoinHandle(const rt::Notification& note) {
  const auto reply = unionServe()->readUnionJoinHandle(received(note));
  if (!reply) return;
  // Result 4 means that the application no longer exists, so its row is as outdated as one that
  // was just dealt with, and both are removed.
  if (reply->result == 0 || reply->result == 4) {
    std::erase_if(unionPositionList_,
                  [&](const MSG_UNION_MEMBER& entry) { return entry.baseCharacter.roleId == reply->joinID; });
    if (unionPositionList_.empty()) setNewMessage(false);
    // Removing a row can take away the last page, so the count comes first and the page is then
    // clamped to it. With 10 rows to a page, going from 11 applicants to 10 moves page 2 back to
    // page 1.
    positionSumPage_ = guildPages(unionPositionList_.size(), itemPageNum);
    positionNowPage_ = std::clamp(positionNowPage_, 1, positionSumPage_);
    if (built()) {
      window()->initPositionList(parseUnionItemList(unionPositionList_), positionSumPage_, positionNowPage_);
    }
    // The removal above takes out the entries of joinID alone, so after a refusal of everyone the
    // whole list is asked for again.
    if (reply->type == UnionServe::kRefuseAll) {
      setNewMessage(false);
      sendGuild(unionServe()->sendPositionCatchUnionList(unionID_, UnionServe::kApplicants));
    }
  }
  guildResult({{0, "完成"}, {1, "会员人数已满"}, {2, "公会不存在"}, {3, "无权限"}, {4, "记录不存在"}, {5, "其它错误 "}},
              reply->result);
  // The guild's data is requested whatever the result, so the member count on the panel also
  // catches up after a refusal.
  sendGuild(unionServe()->sendCatchUnionData(unionID_));
}

void UnionMediator::readDonation(const rt::Notification& note) {
  const auto reply = unionServe()->readExchangeExploit(received(note));
  if (!reply) return;
  if (reply->result == 0) {
    // The guild's totals are not in this reply, so they are asked for; the role's three balances
    // are, and are overwritten with the new values.
    sendGuild(unionServe()->sendCatchUnionData(unionID_));
    role()->gold = reply->RMB;
    role()->silver = reply->money;
    role()->giftGold = reply->giftGold;
  }
  guildResult(
      {{0, "捐献成功"}, {1, "玩家不存在"}, {2, "公会不存在"}, {3, "您的金币不足"}, {4, "没有权限"}, {5, "无法捐献 "}},
      reply->result);
}

void UnionMediator::readTransfer(const rt::Notification& note) {
  const auto reply = unionServe()->readPresidentTransfer(received(note));
  if (!reply) return;
  // The dialog closes on success alone, so after a refusal the player can still choose someone
  // else in it.
  if (reply->result == 0 && built()) {
    window()->onCloseTransfer();
    analysisUnion();
  }
  guildResult({{0, "转让成功"}, {1, "转让失败"}}, reply->result);
  sendGuild(Msg10261::createMsg());
}

void UnionMediator::readRemove(const rt::Notification& note) {
  const auto reply = unionServe()->readRemoveUnion(received(note));
  if (!reply) return;
  // memberEntries_ and unionItemList_ describe the same members, one raw and one as rows, so both
  // must lose the member together. Without a held list there is nothing to trim.
  if (reply->result == 0 && membersHeld_) {
    std::erase_if(memberEntries_,
                  [&](const MSG_UNION_MEMBER& entry) { return entry.baseCharacter.roleId == reply->revPlayerID; });
    std::erase_if(unionItemList_, [&](const auto& row) { return row->playerID == reply->revPlayerID; });
    itemSumPage_ = guildPages(unionItemList_.size(), itemPageNum);
    itemNowPage_ = std::clamp(itemNowPage_, 1, itemSumPage_);
    // The list is not redrawn when the player is the one who left, because the windows are closed
    // just below.
    if (built() && reply->revPlayerID != role()->roleID()) {
      window()->initUnionItemlist(unionItemList_, itemSumPage_, itemNowPage_);
    }
  }
  // The player's own departure is handled here as well as in agreeJoinHandle(); leaveGuild() just
  // resets values, so running it twice does no harm.
  if (reply->result == 0 && reply->revPlayerID == role()->roleID()) {
    view()->colseAllWin();
    leaveGuild();
  }
  guildResult({{0, "成功"},
               {1, "失败"},
               {2, "没有权限"},
               {3, "没有公会"},
               {4, "被踢出的角色错误"},
               {5, "不能退出，必须先转让职位 "}},
              reply->result);
  if (reply->result == 0) setNewMessage(false);
  sendGuild(Msg10261::createMsg());
  refreshBuffs();
}

void UnionMediator::readNotice(const rt::Notification& note) {
  const auto reply = unionServe()->readAmendNotice(received(note));
  if (!reply) return;
  // The text shown is the one the server sent back, after the same filter that refreshUnionData()
  // applies, not what was typed.
  const std::string notice = StringHelper::getInstance()->stringRegExp(reply->str);
  if (reply->result == 0 && built()) window()->onModifyHandle(notice);
  guildResult({{0, "成功"}, {1, "角色不存在"}, {2, "玩家没有公会"}, {3, "没有权限"}, {4, "其它错误"}}, reply->result);
}

void UnionMediator::readGuildData(const rt::Notification& note) {
  if (const auto reply = unionServe()->readCatchUnionData(received(note))) refreshUnionData(reply->unionInfo);
}

void UnionMediator::readMembers(const rt::Notification& note) {
  const auto reply = unionServe()->readCatchUnionMemberList(received(note));
  // A failed reply leaves the previous list, page and guild id in place.
  if (!reply || reply->result != 0) return;
  unionID_ = reply->unionID;
  memberEntries_ = reply->arr;
  unionItemList_ = parseUnionItemList(reply->arr);
  // Set even for an empty list: it records that an answer came, and readRemove() and turnPage() do
  // nothing with members before that.
  membersHeld_ = true;
  itemSumPage_ = guildPages(unionItemList_.size(), itemPageNum);
  // The page the player was on is kept across a refresh, unless the list has become too short for
  // it.
  itemNowPage_ = std::clamp(itemNowPage_, 1, itemSumPage_);
  if (built()) window()->initUnionItemlist(unionItemList_, itemSumPage_, itemNowPage_);
}

void UnionMediator::readPositions(const rt::Notification& note) {
  // Nothing is stored before the window is built and a list with the player's own row has been
  // read.
  if (!built() || !playerData_) return;
  const auto reply = unionServe()->readPositionCatchUnionList(received(note));
  if (!reply) return;
  unionID_ = reply->unionID;
  unionPositionList_ = reply->arr;
  positionsHeld_ = true;
  // The reply names the kind of list it holds. drawPositions() reads it later, also when a page is
  // turned, so it must be stored along with the entries.
  positionNum_ = reply->position;
  positionSumPage_ = guildPages(unionPositionList_.size(), itemPageNum);
  positionNowPage_ = std::clamp(positionNowPage_, 1, positionSumPage_);
  drawPositions();
}

// One held list serves two views: applicants are drawn as paged rows, while officers go unpaged
// and unconverted to the transfer dialog. Other kinds are kept but not drawn.
void UnionMediator::drawPositions() {
  if (!built()) return;
  if (positionNum_ == UnionServe::kApplicants) {
    window()->initPositionList(parseUnionItemList(unionPositionList_), positionSumPage_, positionNowPage_);
  } else if (positionNum_ == UnionServe::kOfficers) {
    window()->initTransferList(unionPositionList_);
  }
}

void UnionMediator::readSearch(const rt::Notification& note) {
  const auto reply = unionServe()->readSeachUnion(received(note));
  if (!reply) return;
  // Outside the web build the whole result is one page. The lower bound of 1 keeps an empty result
  // from making guildPages() divide by 0.
  const int pageSize = isWebBuild() ? pageNum : std::max<int>(1, static_cast<int>(reply->arr.size()));
  sumPage_ = guildPages(reply->arr.size(), pageSize);
  nowPage_ = std::clamp(nowPage_, 1, sumPage_);
  if (!built()) return;
  // The rows are those of the page that the pager names, as they are for the whole list.
  const auto first = std::min(reply->arr.size(), static_cast<std::size_t>((nowPage_ - 1) * pageSize));
  // Both ends are capped at the result's size, so an empty result gives an empty range. With 23
  // guilds, 10 to a page and page 3, the range runs from 20 to 23 and shows three rows.
  const auto last = std::min(reply->arr.size(), first + static_cast<std::size_t>(pageSize));
  const std::vector<MSG_BASE_UNION> shown(reply->arr.begin() + first, reply->arr.begin() + last);
  window()->initUnionlist(shown, sumPage_, nowPage_, unionID_ > 0, nullptr);
}

void UnionMediator::readGoods(const rt::Notification& note) {
  const auto reply = unionServe()->readBattleResultStoreHouseUnion(received(note));
  if (!reply) return;
  // The reply is kept whole, because turnPage() hands the same object to the view for other pages.
  goodsData_ = reply;
  goodsSumPage_ = guildPages(reply->arr.size(), goodsPageNum);
  goodsNowPage_ = std::clamp(goodsNowPage_, 1, goodsSumPage_);
  view()->initUnionGoodsInfo(goodsNowPage_, goodsSumPage_, goodsData_);
}

void UnionMediator::readHandOut(const rt::Notification& note) {
  // A local named received hides the helper of that name even in its own initialiser, so the cast
  // is written out here.
  const auto received = note.body.as<MessageVO>();
  if (!received) return;
  const Msg20229 reply(wire::body(received));
  // Any result but kDone first cancels the hand-out in the view. Codes 1 to 7, failures included,
  // then show their text and clear the box; a code outside them shows no text and leaves the box
  // alone.
  if (reply.result != Msg20229::kDone) view()->onWarehouseCancel();
  if (reply.result >= 1 && reply.result <= 7) {
    guildResult({{1, "公会仓库宝箱分配成功"},
                 {2, "角色不存在"},
                 {3, "公会不存在"},
                 {4, "你不是会长无此权限"},
                 {5, "物品不足"},
                 {6, "接收者不存在"},
                 {7, "其它错误"}},
                static_cast<int>(reply.result));
    view()->clearUnionBox();
  }
}

void UnionMediator::readSummon(const rt::Notification& note) {
  const auto received = note.body.as<MessageVO>();
  if (!received) return;
  const auto reply = Msg20257::readMsg20257(wire::body(received));
  if (reply->result == Msg20257::kSummoned) {
    role()->silver = reply->yinbi;
    role()->gold = reply->jinbi;
    role()->giftGold = reply->gift;
    BonusResult::showBonusRtips(reply->bonusList);
    // A one-time request to open the boss window, which readBossState() uses up when the next
    // state arrives.
    m_bShowUnionBossWnd_ = true;
    sendGuild(Msg10261::createMsg());
  } else if (reply->result == Msg20257::kAlreadyThere && built()) {
    window()->changeGuildBossBtn(true);
  }
  guildResult({{1, "召唤成功！"},
               {2, "角色不存在！"},
               {3, "不属于公会成员！"},
               {4, "公会等级不足！"},
               {5, "无权限！"},
               {6, "超过召唤次数！"},
               {7, "您的金币不足！"},
               {8, "其他错误！"},
               {9, "公会BOSS已存在"}},
              static_cast<int>(reply->result));
}

void UnionMediator::readBossState(const rt::Notification& note) {
  const auto received = note.body.as<MessageVO>();
  if (!received) return;
  const rt::Value state = Msg20261::readMsg20261(wire::body(received));
  // The flag is read and cleared in one step, so just the first state after a summoning opens the
  // window. Later states are merely passed on by the notification below.
  if (std::exchange(m_bShowUnionBossWnd_, false)) {
    view()->openNightNerlakWin(state, ModelLocator::getInstance()->getVO("UnionSystem_UnionBossConfigTemp"),
                               ModelLocator::getInstance()->getVO("UnionSystem_BossCallBonus"));
  }
  rt::sendNotification(Msg20261::NOTE, state);
}

void UnionMediator::readApplied(const rt::Notification& note) {
  // The reply's list replaces the held one entirely; an unreadable reply leaves the old one.
  if (const auto reply = unionServe()->readApplicantUnion(received(note))) applicantUnionData_ = reply->vector;
}

void UnionMediator::readIsland(const rt::Notification& note) {
  const auto received = note.body.as<MessageVO>();
  if (!received) return;
  view()->openIslandWar(rt::make<Msg20272>(wire::body(received)));
}

void UnionMediator::readBonusFlags(const rt::Notification& note) {
  const auto received = note.body.as<MessageVO>();
  if (!received) return;
  // The flags are stored before the built() test, so they are kept even when there is no window to
  // draw them.
  m_Msg20333_ = rt::make<Msg20333>(wire::body(received));
  if (built()) {
    redrawFlashes();
    window()->updateGuildBonus(m_Msg20333_);
  }
  rt::sendNotification(Msg20333::NOTE, m_Msg20333_);
}

void UnionMediator::readBonusClaimed(const rt::Notification& note) {
  const auto received = note.body.as<MessageVO>();
  if (!received) return;
  const Msg20334 reply(wire::body(received));
  BonusResult::showBonusRtips(reply.m_BonusList);
  // The reply brings the items gained but m_Msg20333_ is not changed here, so a new request
  // follows.
  sendGuild(Msg10333::createMsg());
}

void UnionMediator::agreeJoinHandle(const rt::Notification& note) {
  const auto push = unionServe()->readAgreeJoinUnion(received(note));
  if (!push) return;
  // The push may concern the player or another member, and each state below treats the two
  // differently: the player's own case changes the role's guild or rights, another's is mainly
  // chat.
  const bool me = push->playerID == role()->roleID();
  const std::string guildName = rt::escapeMarkup(push->unionName);
  const std::string name = guildChatName(push->playerName, push->quality);
  // The lambda refers to push by reference, so it must not outlive this call.
  const auto askAgain = [&] {
    sendGuild(unionServe()->sendCatchUnionData(push->unionID));
    sendGuild(unionServe()->sendCatchUnionMemberList(push->unionID));
  };
  switch (push->state) {
    case AgreeJoinUnionVO::kJoined:
      if (me) {
        // Applications made before joining no longer matter, so the list is dropped and the
        // browser is later given none.
        applicantUnionData_.reset();
        askAgain();
        role()->unionID = push->unionID;
        window()->setRoleGuild(push->unionID);
        guildChat(noteTT + std::string("你加入了公会 ") + guildName + "</font>");
      } else {
        // For someone else's change the lists are fetched again just while the member panel shows,
        // which spares requests for a view that nobody is looking at.
        if (view()->isInfoVisible()) askAgain();
        guildChat(noteTT + name + "加入公会</font>");
      }
      break;
    case AgreeJoinUnionVO::kRemoved:
    case AgreeJoinUnionVO::kLeft: {
      // Removal and leaving take the same steps and differ in their texts alone.
      const bool removed = push->state == AgreeJoinUnionVO::kRemoved;
      if (me) {
        leaveGuild();
        view()->colseAllWin();
        guildChat((removed ? std::string("<font color='#cc0000'>你被请出了公会 ")
                           : std::string("<font color='#cc0000'>你离开了公会 ")) +
                  guildName + "</font>");
      } else {
        if (view()->isInfoVisible()) askAgain();
        guildChat("<font color='#cc0000'>" + name + (removed ? "被踢出了公会</font>" : "离开了公会</font>"));
      }
      break;
    }
    case AgreeJoinUnionVO::kNewChief:
      if (me) {
        // The new chief asks again regardless of the open view, because the transfer and notice
        // buttons follow from the post in the member list, through parseMyRighthandle().
        askAgain();
        guildChat("<font color='#FFF799'>你被任命为新一任会长 </font>");
      } else {
        if (view()->isInfoVisible()) askAgain();
        guildChat("<font color='#FFF799'>" + name + "被任命为新一任会长</font>");
      }
      break;
    default:
      break;
  }
  // These two steps run for every push that could be read, even one whose state matches no case.
  sendGuild(Msg10261::createMsg());
  refreshBuffs();
}

void UnionMediator::onRecieve_Msg30248(const rt::Notification& note) {
  const auto received = note.body.as<MessageVO>();
  if (!received) return;
  const Msg30248 push(wire::body(received));
  std::string items;
  for (const Bonus& bonus : push.m_BonusList) {
    // Entries of other types, or with fewer than three values, are passed over. Value 0 is the
    // item's id for the lookup and value 2 its count: a list of 501, 0, 3 shows item 501 "x 3".
    if (bonus.bonusType != 8 || bonus.list.size() < 3) continue;
    const rt::Value item = XMLHelper::findData("ItemSystem_Item", bonus.list[0]);
    if (!item.isMap()) continue;
    // The colour is padded to six digits, so 0xff00 becomes 00ff00 and not the shorter ff00.
    items += fmt::format("<font color='#{:06x}'>{}</font> x {}",
                         XMLHelper::getColorByQuality(rt::toInt(item["Item_Quality"])),
                         rt::escapeMarkup(rt::toText(item["Item_Name"])), bonus.list[2]);
  }
  guildChat("<font color='#FFF799'>【公会】" + guildChatName(push.m_Sender.roleName, push.m_Sender.quality) +
            "分配了物品" + items + "给" + guildChatName(push.m_Reciever.roleName, push.m_Reciever.quality) + "</font>");
}

// Paging

void UnionMediator::sendCatchUnionList(int first, int last) {
  // Outside the web build the arguments are ignored: requests made here start at guild 1, and
  // reach to gap until the first reply has come, then to kTouchGap.
  if (!isWebBuild()) {
    first = 1;
    last = touchFirstReplied_ ? kTouchGap : gap;
  }
  sendGuild(unionServe()->sendCatchUnionList(first, last));
}

// Shows the page if the held range reaches it, or else asks for the neighbouring range.
// showHeldPage() draws nowPage_ and not the argument, so callers set nowPage_ first.
void UnionMediator::seachList(int page) {
  // The count of repeated requests starts over for another page or when no list is held. Calls
  // from readGuildList() meet neither condition, so their count keeps growing toward its limit.
  if (page != nowPage_ || !unionList_) followUps_ = 0;
  if (!unionList_) return sendCatchUnionList(startNum_, endNum_);
  // The page's last guild number decides. With 10 to a page, gap 50 and guilds 1 to 50 held, page
  // 6 ends at 60 and asks for 51 to 100. With 51 to 100 held, page 5 ends at 50 and asks for 1 to
  // 50.
  if (page * pageNum > endNum_) return sendGuild(unionServe()->sendCatchUnionList(endNum_ + 1, endNum_ + gap));
  if (page * pageNum < startNum_) {
    return sendGuild(unionServe()->sendCatchUnionList(startNum_ - gap, startNum_ - 1));
  }
  showHeldPage();
}

void UnionMediator::showHeldPage() {
  if (!built() || !unionList_) return;
  std::vector<MSG_BASE_UNION> shown;
  // Guild numbers count from 1 and the held list starts at startNum_. Page 2 of 10 covers numbers
  // 11 to 20, which are places 10 to 19 when startNum_ is 1. Numbers outside the held range are
  // skipped, so a last page may be short.
  for (int number = (nowPage_ - 1) * pageNum + 1; number <= nowPage_ * pageNum; ++number) {
    const int place = number - startNum_;
    if (place >= 0 && place < static_cast<int>(unionList_->size())) shown.push_back((*unionList_)[place]);
  }
  window()->initUnionlist(shown, sumPage_, nowPage_, unionID_ > 0,
                          applicantUnionData_ ? &*applicantUnionData_ : nullptr);
}

void UnionMediator::readGuildList(const rt::Notification& note) {
  const auto reply = unionServe()->readCatchUnionList(received(note));
  if (!reply) return;
  if (isWebBuild()) {
    unionList_ = reply->arr;
    startNum_ = reply->start;
    endNum_ = reply->end;
    unionSum_ = reply->sum;
    // A negative sum would become a huge count once converted to an unsigned type, so it is raised
    // to 0 first.
    sumPage_ = guildPages(static_cast<std::size_t>(std::max(0, unionSum_)), pageNum);
    if (nowPage_ * pageNum <= endNum_ && nowPage_ * pageNum >= startNum_) return showHeldPage();
    // A range that does not hold the page asks again, but a range that never comes near it is given up.
    if (++followUps_ > kMostFollowUps) return;
    return seachList(nowPage_);
  }
  // The touch builds hold the whole list, guild n at place n - 1; only what came takes room.
  if (!touchFirstReplied_) touchList_.clear();
  for (std::size_t i = 0; i < reply->arr.size(); ++i) {
    // Entries are keyed by place, so a range that arrives twice overwrites itself instead of
    // doubling its guilds. A range starting at 51 puts its first guild at place 50.
    touchList_[static_cast<long long>(reply->start) - 1 + static_cast<long long>(i)] = reply->arr[i];
  }
  touchFirstReplied_ = true;
  sumPage_ = nowPage_ = 1;
  // Each reply asks for the following range until the end reaches the sum, so the whole list comes
  // in a chain. With end 50 and sum 120, the next range starts at 51. An end of 0 stops the chain.
  if (reply->end < reply->sum && reply->end > 0) {
    sendGuild(unionServe()->sendCatchUnionList(reply->end + 1, reply->end + kTouchGap));
  }
  // The list is rebuilt from everything received so far, so the browser fills up while later
  // ranges are still on their way.
  unionList_.emplace();
  for (const auto& [place, guild] : touchList_) unionList_->push_back(guild);
  if (built()) {
    window()->initUnionlist(*unionList_, 1, 1, unionID_ > 0, applicantUnionData_ ? &*applicantUnionData_ : nullptr);
  }
}

// The step is added to the page of the given list and the result is kept within its bounds; each
// list is left alone until its first reply is held.
void UnionMediator::turnPage(int pageType, int step) {
  switch (pageType) {
    case PageType::LIST:
      if (!isWebBuild()) return;
      if (!unionList_) return;
      sumPage_ = guildPages(static_cast<std::size_t>(std::max(0, unionSum_)), pageNum);
      nowPage_ = std::clamp(nowPage_ + step, 1, sumPage_);
      // A turn by the player gives the new page its full allowance of follow-up requests.
      followUps_ = 0;
      return seachList(nowPage_);
    case PageType::Member:
      if (!membersHeld_) return;
      itemSumPage_ = guildPages(unionItemList_.size(), itemPageNum);
      itemNowPage_ = std::clamp(itemNowPage_ + step, 1, itemSumPage_);
      if (built()) window()->initUnionItemlist(unionItemList_, itemSumPage_, itemNowPage_);
      return;
    case PageType::Condition:
      if (!playerData_ || !positionsHeld_) return;
      positionSumPage_ = guildPages(unionPositionList_.size(), itemPageNum);
      positionNowPage_ = std::clamp(positionNowPage_ + step, 1, positionSumPage_);
      return drawPositions();
    case PageType::WarehouseList:
      if (!membersHeld_) return;
      // The warehouse's member list shares its page with the member tab, so turning one moves the
      // other. The lower bound of 1 keeps the clamp's limits in order if the page count is still
      // 0.
      itemNowPage_ = std::clamp(itemNowPage_ + step, 1, std::max(1, itemSumPage_));
      return view()->initWarehouseList(itemNowPage_, itemSumPage_, unionItemList_);
    case PageType::WarehouseItem:
      if (!goodsData_) return;
      // Here just the sign of the step counts, and one page is turned at a time.
      if (step > 0) {
        goodsNowPage_ = std::min(goodsNowPage_ + 1, goodsSumPage_);
        return view()->flipUnionGoodsInfo(goodsNowPage_, goodsSumPage_, goodsData_);
      }
      // Going back from page 1 restores the number and returns without redrawing.
      if (--goodsNowPage_ < 1) {
        goodsNowPage_ = 1;
        return;
      }
      return view()->flipUnionGoodsInfo(goodsNowPage_, goodsSumPage_, goodsData_);
    default:
      return;  // The encounter war's report is the guild battle's.
  }
}

}  // namespace kesra::guild
