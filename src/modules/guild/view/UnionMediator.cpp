/*
 * Turns what the player does in the guild window into server requests, and routes numbered server
 * messages to their readers. The constructor subscribes to notifications and onRegister hooks up
 * the window. The first show loads the layout; callBackWin then reads the tables, and
 * analysisUnion asks for the guild's data or, without a guild, for the guild list. onAction checks
 * a window action against the state held here before sending. Nothing waits for an answer: replies
 * arrive later as notifications, possibly when the window is not built.
 */
#include "modules/guild/view/UnionMediator.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/StorySysEvent.h"
#include "data/model/vo/sheetvo/GuildSheets.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "modules/commonmultiuse/model/CommonMultiUseRecords.h"
#include "modules/mail/model/MailNote.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"
#include "ui/utils/Constrant.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/StringHelper.h"
#include "ui/win/AlertBox.h"

namespace kesra::guild {
namespace {

namespace MenuNote = newmainmenu::MenuNote;

// Goes out as the type of a SHOW notification, the same field by which onShow picks out the notes
// meant for the guild.
constexpr char kInteraction[] = "interaction";
constexpr char kActivity[] = "activity";
constexpr int kBossEvent = 2, kIslandEvent = 4;
constexpr int kOfficerMenu = 5, kCommonMenu = 1;

rt::Ref<UnionServe> serve() { return UnionServe::getInstance(); }
void send(const rt::Ref<MessageVO>& request) { wire::send(request); }

}  // namespace

UnionMediator::UnionMediator(std::string_view name, const rt::Ref<UnionPanel>& panel) : ViewMediator(name, panel) {
  listen(MainType::SHOW, {this, &UnionMediator::onShow});
  listen(MainType::HIDE, {this, &UnionMediator::onHide});
  listen(Msg20238::NOTE, {this, &UnionMediator::onRanking});
  listen(UNION_BOX, {this, &UnionMediator::onUnionBox});
  // Ties a message number to its reader by way of the notification name that SwapNoteStr gives for
  // that number.
  const auto reply = [this](int id, void (UnionMediator::*read)(const rt::Notification&)) {
    listen(SwapNoteStr::forMessage(id), {this, read});
  };
  reply(20090, &UnionMediator::readCreate);
  reply(20092, &UnionMediator::readJoin);
  reply(20094, &UnionMediator::readJoinHandle);
  reply(20095, &UnionMediator::readDonation);
  reply(20097, &UnionMediator::readTransfer);
  reply(20098, &UnionMediator::readRemove);
  reply(20100, &UnionMediator::readNotice);
  reply(20102, &UnionMediator::readGuildList);
  reply(20103, &UnionMediator::readGuildData);
  reply(20104, &UnionMediator::readMembers);
  reply(20211, &UnionMediator::readPositions);
  reply(20212, &UnionMediator::readSearch);
  reply(20228, &UnionMediator::readGoods);
  reply(20229, &UnionMediator::readHandOut);
  reply(20257, &UnionMediator::readSummon);
  reply(20261, &UnionMediator::readBossState);
  reply(20268, &UnionMediator::readApplied);
  reply(20272, &UnionMediator::readIsland);
  reply(20333, &UnionMediator::readBonusFlags);
  reply(20334, &UnionMediator::readBonusClaimed);
  reply(30219, &UnionMediator::agreeJoinHandle);
  reply(30248, &UnionMediator::onRecieve_Msg30248);
}

// Registration, showing and hiding

void UnionMediator::onRegister() {
  // This call makes the window if there is none, so the listeners below have something to attach
  // to. Its layout is still loaded only by onShow.
  view()->setCallShakeFn([this] { stopShakeFn(); });
  // Kept by the panel, not the window, so it outlasts a change of window.
  view()->presetFuncIsland([] { send(serve()->sendBattleIslandsGetTeamRankUnion()); });
  window()->on(UnionEvent::UPDATA, {this, &UnionMediator::onAction});
  window()->on(UnionEvent::CLOSE, {this, &UnionMediator::onClose});
  window()->setRoleGuild(role()->unionID());
  view()->sendUnionBox([this](const std::string& note, const rt::Value& body) { sendUnionBoxFn(note, body); });
  view()->presetIOSclean([this] { dispoze(); });
  // The text must stay equal to UnionBattleMediator::REGISTOR_AGAIN. It goes out last, when the
  // panel in its body already has a window with this mediator's hooks.
  rt::sendNotification("UnionBattleMediatorRegistorAgain", view());
}

// Run by the window through the callback set in onRegister; clears the flag here first, then tells
// the main menu that nothing is waiting.
void UnionMediator::stopShakeFn() {
  m_bUnionMsg_ = false;
  redrawFlashes();
  rt::sendNotification(MainType::SHOW, true, MenuNote::NO_NEW_UNION_MSG);
}

void UnionMediator::redrawFlashes() {
  // Flags that change before the window is built are not lost: they stay in the fields, and
  // callBackWin draws them once the layout is there.
  if (built()) window()->updateFlashBtnEffect(m_bUnionMsg_, m_Msg20333_);
}

void UnionMediator::setNewMessage(bool waiting) {
  m_bUnionMsg_ = waiting;
  redrawFlashes();
  // Only the cleared state is passed on to the main menu; a waiting message changes just this
  // window.
  if (!waiting) rt::sendNotification(MainType::SHOW, true, MenuNote::NO_NEW_UNION_MSG);
}

void UnionMediator::onShow(const rt::Notification& note) {
  // SHOW also carries this notice, which updates the flash without opening the window.
  if (note.type == MenuNote::HAS_NEW_UNION_MSG) {
    m_bUnionMsg_ = true;
    return redrawFlashes();
  }
  if (note.type != MainType::UNION) return;
  if (!built()) {
    // The flag is set as it is read, so a second show during loading does not request the layout
    // again.
    if (!std::exchange(layoutAsked_, true)) {
      window()->setCallBack({this, [this](const rt::Value&) { callBackWin(); }});
      window()->requestLayout(UnionWin::kLayout, "guild");
    }
  } else {
    // A built window skips callBackWin and its table reading, and only fetches fresh guild data.
    analysisUnion();
    redrawFlashes();
  }
  // Asked on each show of the guild, even while the layout is still loading.
  send(Msg10333::createMsg());
  // Off while the guild window is up; onHide and onClose turn it back on, so a new way of closing
  // must do so too.
  Constrant::getInstance()->CHAT_FOCUS = false;
}

// Runs when the layout is ready. The tables are read before analysisUnion sends its requests, so
// they are held by the time the replies come.
void UnionMediator::callBackWin() {
  configData_ = XMLHelper::readFirst<UnionConfigTempVO>();
  positionData_ = XMLHelper::readList<UnionPostRightTempVO>();
  offlineData_ = XMLHelper::readList<OfflineConfigVO>();
  const auto& settings = configData_;
  const int devoteLimit = settings ? settings->DevoteLimit : 0;
  window()->setDevoteLimit(devoteLimit);
  // A price of 500 with type 1 reads "创建公会需要花费500沙银". With no settings row, or a price of 0 and
  // another type, only the opening words remain.
  std::string cost = "创建公会需要花费";
  if (settings && settings->Cost_Price != 0) cost += std::to_string(settings->Cost_Price);
  if (settings && settings->CostCash_Type == 1) cost += "沙银";
  if (settings && settings->CostCash_Type == 2) cost += "金币";
  window()->initCreatUnionMoneyText(cost);
  analysisUnion();
  redrawFlashes();
}

void UnionMediator::analysisUnion() {
  window()->setVisible(true);
  Constrant::getInstance()->CHAT_FOCUS = false;
  unionID_ = role()->unionID();
  // An id of 0 or less means no guild: the player's applications and the guild list are asked for,
  // at first places 1 to 50.
  if (unionID_ <= 0) {
    send(serve()->sendApplicantUnion());
    sendCatchUnionList(startNum_, endNum_);
  } else {
    send(serve()->sendCatchUnionData(unionID_));
  }
}

void UnionMediator::onHide(const rt::Notification& note) {
  if (note.type != MainType::UNION) return;
  // window() would make a window just to hide it, hence the check first.
  if (built()) window()->setVisible(false);
  Constrant::getInstance()->CHAT_FOCUS = true;
  refreshBuffs();
}

void UnionMediator::refreshBuffs() {
  rt::sendNotification(MenuNote::SEND_MESSAGE, rt::make<newmainmenu::Msg10285RoleBuffMessageVO>());
}

void UnionMediator::onClose(UnionEvent&) {
  window()->setVisible(false);
  Constrant::getInstance()->CHAT_FOCUS = true;
}

void UnionMediator::dispoze() {
  // Web builds keep their window and listeners.
  if (isWebBuild()) return;
  // Listeners come off before the panel lets go of the window, because window() makes a new one
  // when none is held and the old one would keep its handlers.
  window()->off(UnionEvent::UPDATA, {this, &UnionMediator::onAction});
  window()->off(UnionEvent::CLOSE, {this, &UnionMediator::onClose});
  view()->setUnionWin(nullptr);
  requestReset();
}

void UnionMediator::onRanking(const rt::Notification& note) {
  if (!built()) return;
  if (const auto ranking = note.body.as<Msg20238>()) window()->updateRankList(ranking);
}

void UnionMediator::onUnionBox(const rt::Notification& note) {
  // A body of another type gives null here and is ignored.
  if (const auto answer = note.body.as<commonmultiuse::CommonMultiUseResultVo>()) {
    view()->sendUnionBoxBack(answer->count);
  }
}

// The window's actions

void UnionMediator::onAction(UnionEvent& event) {
  const std::string& action = event.nowType;
  if (action == UnionEvent::MENU_ACTION) {
    switch (event.actionType) {
      case UnionMenu::MEMBER:
        return send(serve()->sendCatchUnionMemberList(unionID_));
      case UnionMenu::MESSAGE:
        // Without the player's own record the post is unknown, so neither the list nor the refusal
        // is shown.
        if (!playerData_) return;
        if (playerPost_ == MSG_UNION_MEMBER::kChief || playerPost_ == MSG_UNION_MEMBER::kOfficer) {
          return send(serve()->sendPositionCatchUnionList(unionID_, UnionServe::kApplicants));
        }
        return void(DisplayHelper::showInfoTxt("您无此权限"));
      case UnionMenu::WAREHOUSE:
        view()->openWarehouseWin();
        send(serve()->sendStoreHouseUnion());
        // The member rows are drawn at once if they are held, without waiting for the reply about
        // the store.
        if (membersHeld_) view()->initWarehouseList(itemNowPage_, itemSumPage_, unionItemList_);
        return;
      case UnionMenu::ISLANDFIGHT:
        return send(Msg10272::createMsg());
      case UnionMenu::NIGHTNERLAK:
        // Set before the request, so it already stands when the reply is read.
        m_bShowUnionBossWnd_ = true;
        return send(Msg10261::createMsg());
      case UnionMenu::GUILDBONUS:
        return send(Msg10333::createMsg());
      default:
        return;  // The encounter war is the guild battle's.
    }
  }
  if (action == UnionEvent::PAGE_LEFT) return turnPage(event.actionType, -1);
  if (action == UnionEvent::PAGE_RIGHT) return turnPage(event.actionType, 1);
  if (action == UnionEvent::CONFIRM_CREAT_GUILD) {
    if (event.name.empty()) return void(DisplayHelper::showInfoTxt("请输入公会名称"));
    // The check returns the blocked word itself, which the hint quotes, or nothing when the name
    // may be sent.
    if (const auto word = StringHelper::getInstance()->stringRegExpReturn(event.name)) {
      return void(DisplayHelper::showInfoTxt("公会名称中包含屏蔽字”" + *word + "” 请更改"));
    }
    return send(serve()->sendCreateUnion(event.name));
  }
  if (action == UnionEvent::SEACH) {
    if (event.name.empty() && event.president.empty()) return sendCatchUnionList(startNum_, endNum_);
    return send(serve()->sendSeachUnion(event.name, event.president));
  }
  if (action == UnionEvent::JOIN) {
    // The story step counts the request itself, so it is raised without waiting for the server's
    // answer.
    StorySysEvent::raiseAction(StoryCondition::kGuildRequest, "", "1");
    return send(serve()->sendJoinUnion(event.actionType));
  }
  if (action == UnionEvent::OPEN_GUILD_LIST) {
    // Both forms of the list are dropped, so nothing held from before mixes with the new replies.
    unionList_.reset();
    touchList_.clear();
    touchFirstReplied_ = true;
    // Web builds go on from the page last shown; the others ask for places 1 to 1000 in one
    // request.
    if (isWebBuild()) return seachList(nowPage_);
    return sendCatchUnionList(1, kTouchGap);
  }
  if (action == UnionEvent::DETERMINE_MODIFY) return send(serve()->sendAmendNotice(event.name));
  if (action == UnionEvent::DONATE) {
    if (event.num == 0) return void(DisplayHelper::showInfoTxt("请输入正确数字"));
    return send(serve()->sendExchangeExploit(event.num));
  }
  if (action == UnionEvent::OUT_UNION) {
    // Nothing is sent yet: the request depends on the answer given to onOutUnion.
    AlertBoxVO question("退出公会", "你确定要退出公会吗？", {this, &UnionMediator::onOutUnion});
    question.uniqueflag = "onOutUnion";
    question.checkBoxFlag = true;
    return AlertBox::show(question);
  }
  if (action == UnionEvent::UNION_MAIL) {
    // Judged from the held member list, so before that list has come the post counts as 0.
    if (ownPost() > MSG_UNION_MEMBER::kMember) return rt::sendNotification(mail::MailNote::GUILD_MAIL_INTERFACE);
    return void(DisplayHelper::showInfoTxt("你的权限不足无法发送"));
  }
  if (action == UnionEvent::TRANSFER_UNION_LIST) {
    if (unionID_ == 0) return void(DisplayHelper::showInfoTxt("公会不存在"));
    return send(serve()->sendPositionCatchUnionList(unionID_, UnionServe::kOfficers));
  }
  if (action == UnionEvent::TRANSFER_UNION) return send(serve()->sendPresidentTransfer(event.actionType));
  if (action == UnionEvent::CLICK_UNION_MEMBER) return onMemberMenu(event);
  if (action == UnionEvent::JOIN_OK) return send(serve()->sendUnionJoinHandle(event.actionType, UnionServe::kAccept));
  if (action == UnionEvent::JOIN_REFUSE) {
    return send(serve()->sendUnionJoinHandle(event.actionType, UnionServe::kRefuse));
  }
  // Refusing everyone names no single applicant, so the id is 0.
  if (action == UnionEvent::JOIN_ALL_REFUSE) return send(serve()->sendUnionJoinHandle(0, UnionServe::kRefuseAll));
  if (action == UnionEvent::ASSIGN_WAREHOUSE) return send(serve()->send10229(event.data));
  if (action == UnionEvent::CANCEL_WAREHOUSE) return view()->cancelAssignStoreBox();
  if (action == UnionEvent::JOIN_NERLAK) return rt::sendNotification(MainType::SHOW, kBossEvent, kActivity);
  if (action == UnionEvent::SUMMON_NERLAK) return send(Msg10257::createMsg());
  if (action == UnionEvent::ENTER_ISLANDS_WAR) {
    // Checked against the role's own data, so a closed war costs no request.
    if (role()->islandsWarState != 1) return void(DisplayHelper::showInfoTxt("岛屿争夺战未开启"));
    rt::sendNotification(MainType::SHOW, kIslandEvent, kActivity);
    // Hiding by notification rather than directly lets onHide restore the chat focus and refresh
    // the buffs.
    return rt::sendNotification(MainType::HIDE, rt::Value(), MainType::UNION);
  }
  if (action == UnionEvent::GET_UNION_BONUS) return send(Msg10334::createMsg(event.actionType));
}

int UnionMediator::ownPost() const {
  for (const auto& entry : memberEntries_) {
    if (entry.baseCharacter.roleId == role()->roleID()) return entry.position;
  }
  return 0;
}

// The event brings only a role id and a point; name and quality are looked up in the held member
// list.
void UnionMediator::onMemberMenu(const UnionEvent& event) {
  const auto found = std::find_if(memberEntries_.begin(), memberEntries_.end(), [&](const MSG_UNION_MEMBER& entry) {
    return entry.baseCharacter.roleId == event.actionType;
  });
  // No menu opens for the player's own row, or for someone who has left the held list since it was
  // drawn.
  if (found == memberEntries_.end() || event.actionType == role()->roleID()) return;
  rt::ValueMap menu;
  menu.set("id", event.actionType);
  menu.set("pt", rt::Value::of(event.point));
  menu.set("name", found->baseCharacter.roleName);
  // The player's own post decides the menu, not that of the member clicked.
  if (ownPost() > MSG_UNION_MEMBER::kMember) {
    menu.set("type", kOfficerMenu);
    menu.set("quality", found->baseCharacter.quality);
  } else {
    menu.set("type", kCommonMenu);
  }
  rt::sendNotification(MainType::SHOW, menu, kInteraction);
}

void UnionMediator::onOutUnion(int answer, const rt::Value&) {
  // Leaving is the removal request with the player's own id; an answer other than OK sends
  // nothing.
  if (answer == AlertBoxVO::kOk) send(serve()->sendRemoveUnion(role()->roleID()));
}

}  // namespace kesra::guild
