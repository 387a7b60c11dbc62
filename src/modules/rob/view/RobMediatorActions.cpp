/*
 * Turns the window's operations into requests or fights, and the replies into new counters, lists
 * and messages. onOperation picks the course for an action: ask straight away, put a question to
 * the player through confirmSpending or an AlertBox, or leave town through startFight. Replies
 * come back through onAction, which lets a successful fight start rest until onFightOver brings
 * the outcome, and passes the other actions to onOtherAction. Both sides share identity_, the
 * record of counts and experience against which the limits are checked. Both ways out of a fight,
 * refusal and outcome, have to show the window and go back to town, since startFight hid it.
 */
#include <fmt/format.h>

#include "data/model/MainType.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/GetIdentityVO.h"
#include "data/model/vo/sheetvo/CaptureSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "mdata/WireMessage.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/rob/model/RobRules.h"
#include "modules/rob/view/RobEvents.h"
#include "modules/rob/view/RobMediator.h"
#include "modules/rob/view/RobWin.h"
#include "runtime/core/Text.h"
#include "runtime/io/LocalStore.h"
#include "runtime/mvc/Notification.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"

namespace kesra::rob {
namespace {

constexpr char kInteracting[] = "interacting";

// Puts up a question instead of asking the server: the finished request travels with the text and
// the key, in that order.
void confirmSpending(const std::string& text, const rt::Ref<MessageVO>& request, const char* key) {
  rt::sendNotification(MainType::SHOW, rt::ValueList{text, request, key}, MainType::CONSUME);
}

// An empty text means there is nothing to tell. Callers rely on this: the result chains in
// onOtherAction yield "" for codes without a wording.
void say(std::string_view text) {
  if (!text.empty()) DisplayHelper::showInfoTxt(text);
}

// Overwrites the purse with the totals from a reply, not with differences. Callers pass telm, gold
// and giftCoupons in that order, so telm lands in silver.
void setMoney(double silver, double gold, double giftGold) {
  role()->silver = silver;
  role()->gold = gold;
  role()->giftGold = giftGold;
}

// The actions that lead to a battle. onAction uses this to keep their replies away from
// onOtherAction, which has no case for them.
bool isFight(int action) {
  return action == Action::kCapture || action == Action::kSeize || action == Action::kRescue ||
         action == Action::kResist;
}

}  // namespace

// identity_ must be loaded before a branch that counts or prices runs, as it is read here without
// a test. RobServe hands back a message, which either goes to ask or rides along with a question.
void RobMediator::onOperation(OperationEvent& event) {
  const int target = event.roleId;
  switch (event.actionType) {
    case Action::kCapture:
      if (event.data == kInteracting) return say("互动保护中");
      // Without attempts left the player gets the reason and then the offer to buy one. No fight
      // starts, and HIDE is sent only past this point.
      if (RobRules::attemptsLeft(*identity_) <= 0) {
        say("抓捕次数已用完，继续抓捕请购买次数");
        return offerAttempt(true);
      }
      rt::sendNotification(MainType::HIDE, {}, MainType::CONSUME);
      return startFight(MainType::START_FIGHT_ROB, Action::kCapture, target);
    case Action::kSeize:
      rt::sendNotification(MainType::HIDE, {}, MainType::CONSUME);
      return startFight(MainType::START_FIGHT_ROBQ, Action::kSeize, target);
    case Action::kRescue: {
      // The limit comes from the action's table row and counts only if Whether_ActionLimit is 1;
      // with no row the rescue goes ahead. With a limit of 3 and rescueCount at 3 the player is
      // told so and no fight starts.
      const auto row = XMLHelper::getEnslaveAction(Action::kRescue);
      if (row && row->Whether_ActionLimit == 1 && identity_->rescueCount() == row->Enslave_ActionLimit) {
        return say("解救次数已达上限");
      }
      return startFight(MainType::START_FIGHT_ROBH, Action::kRescue, target);
    }
    case Action::kInteract:
      // With no uses left the press is dropped without a message, and the server is not asked.
      if (RobRules::usesLeft(Action::kInteract, identity_->interactionCount()) <= 0) return;
      return ask(RobServe::sendGetActionState(ownID_, Action::kInteract, target));
    case Action::kRelease:
      return confirmSpending("你确定要释放 " + event.roleName + " 吗？",
                             RobServe::sendGetActionState(ownID_, Action::kRelease, target), "setReleaseMessage");
    case Action::kResist:
      rt::sendNotification(MainType::CLOSE_MAINMENU_ALL_WIN);
      return startFight(MainType::START_FIGHT_ROBF, Action::kResist, target);
    case Action::kRansom:
      return confirmSpending(fmt::format("你确定要花费 {} 金币赎身吗？", RobRules::ransomPrice()),
                             RobServe::sendGetActionState(ownID_, Action::kRansom, target), "sendRansom");
    case Action::kHelp:
      // Kept for the reply: onOtherAction names the stored help mark by this target.
      helpTarget_ = target;
      return ask(RobServe::sendGetActionState(ownID_, Action::kHelp, target));
    case Action::kCollect:
      // At the limit nothing more could be credited, since capExperience cuts the tally back to
      // expLimit_.
      if (identity_->exp() >= expLimit_) return say("经验值达到上限");
      return ask(RobServe::sendGetActionState(ownID_, Action::kCollect, target));
    case Action::kExtract:
    case Action::kPress:
      if (identity_->exp() >= expLimit_) return say("经验值达到上限");
      return offerSqueeze(event);
    case OperationEvent::kRefreshList:
      return confirmSpending(RobRules::refreshOffer(*identity_), RobServe::sendArrestRefresh(ownID_),
                             "setRobResMessageShow");
    case OperationEvent::kBuyAttempt:
      return offerAttempt(false);
    case OperationEvent::kNameLink: {
      // The id before the first comma, the quality after the last, and the name between: a name may hold commas.
      const std::string_view link = event.roleName;
      // For "12,a,b,3" first is 2 and last is 6: id 12, name "a,b", quality 3. No comma gives a
      // negative first, and a single comma makes both equal; either way the link is ignored.
      const int first = rt::text::indexOf(link, ","), last = rt::text::lastIndexOf(link, ",");
      if (first < 0 || last == first) return;
      rt::ValueMap body;
      body.set("id", rt::toInt(rt::text::slice(link, 0, first)));
      body.set("name", rt::text::slice(link, first + 1, last));
      body.set("quality", rt::toInt(rt::text::slice(link, last + 1)));
      body.set("pt", rt::Value::of(event.point));
      body.set("type", 1);
      return rt::sendNotification(MainType::SHOW, body, MainType::INTERACITON);
    }
  }
}

// ranOut only goes into the wording: true after a try to capture or seize with no attempts left,
// false when the player chose to buy.
void RobMediator::offerAttempt(bool ranOut) {
  confirmSpending(RobRules::attemptOffer(*identity_, ranOut),
                  RobServe::sendGetActionState(ownID_, Action::kBuyAttempt, 0), "setRobCapMessageShow");
}

// The limit is tested when the player answers, not when the question goes up, so the counts at
// that moment decide. Action and target are copied into the callback because the event may be gone
// by then.
void RobMediator::offerSqueeze(OperationEvent& event) {
  const int action = event.actionType, target = event.roleId;
  AlertBoxVO question("温馨提示", RobRules::squeezeQuestion(action, *identity_),
                      {this, [this, action, target](int answer, const rt::Value&) {
                         if (answer != AlertBoxVO::kOk) return;
                         if (const auto refusal = RobRules::squeezeLimitText(action, *identity_); !refusal.empty()) {
                           return say(refusal);
                         }
                         ask(RobServe::sendGetActionState(ownID_, action, target));
                       }});
  question.uniqueflag = action == Action::kExtract ? "cost_Extraction" : "cost_Press";
  question.obj = action;
  AlertBox::show(question);
}

// Switches to the fight scene, sends the note with action and target, then hides the window. It is
// hidden, not closed, because onFightOver and onRefusedStart show it again.
void RobMediator::startFight(const char* note, int action, int target) {
  rt::ValueMap body;
  body.set("type", action);
  body.set("ontherId", target);
  toFightScene();
  rt::sendNotification(note, body);
  view()->setVisible(false);
}

// ---- Replies

void RobMediator::onAction(const rt::Notification& note) {
  const auto reply = RobServe::readAction(note.body.cast<MessageVO>());
  if (!reply) return;
  // Compared before updateCharacter stores the new level; afterwards the two would be equal and
  // the task board would not be refreshed.
  if (role()->level() < reply->currentLv) rt::sendNotification(fight::FightNote::REFRESH_QUICK_TASK_BOARD);
  if (!identity_) identity_ = XMLHelper::getRoleIdentity();
  if (!identity_) return;
  // This too must come before role()->exp is overwritten: going from 1200 to 1250 is a gain of 50.
  const int gain = rt::toInt(reply->currentExp - role()->exp());
  // For a fight this reply only tells whether it could start. Success needs nothing more here, as
  // startFight has already switched the scene and onFightOver handles the outcome.
  if (isFight(reply->typeId)) {
    if (reply->resultId != kSuccess) onRefusedStart(*reply);
    return;
  }
  onOtherAction(*reply, gain);
}

// Takes back what startFight did: the window, the town and the main menu return.
void RobMediator::onRefusedStart(const GetActionVO& reply) {
  say(RobRules::refusedStartText(reply.typeId, reply.resultId));
  // Result 7 also brings a fresh list: the calls for help after a seizure, the own captives after
  // a rescue.
  if (reply.resultId == 7 && reply.typeId == Action::kSeize) askList(ListType::kCallsForHelp);
  if (reply.resultId == 7 && reply.typeId == Action::kRescue) askList(ListType::kOwnCaptives);
  view()->setVisible(true);
  backToTown();
  rt::sendNotification(MainType::OPEN_MAINMENU_ALL_WIN);
}

// Stores the reply's totals on the role, while CompanionData is given only the difference. The
// gain must therefore be worked out before this call.
void RobMediator::updateCharacter(const GetActionVO& reply, int gain) {
  role()->exp = reply.currentExp;
  role()->level = reply.currentLv;
  CompanionData::changeGeneralExp(gain);
  CompanionData::showGeneralPower();
}

void RobMediator::onOtherAction(const GetActionVO& reply, int gain) {
  const bool done = reply.resultId == kSuccess;
  // Adding a gain can carry the tally past the limit, so it is cut back before it is shown: with a
  // limit of 500, 480 plus 50 becomes 500, not 530.
  const auto capExperience = [this] {
    if (identity_->exp() > expLimit_) identity_->exp = expLimit_;
    showExperience();
  };
  switch (reply.typeId) {
    case Action::kInteract:
      if (!done) return say("今日互动次数为0");
      // The list to reload depends on the side: a master asks for his captives, anyone else for
      // the master.
      askList(currentIdentity_ == GetIdentityVO::kMaster ? ListType::kOwnCaptives : ListType::kMaster);
      identity_->interactionCount = identity_->interactionCount() + 1;
      say(fmt::format("互动成功,获得了{}经验", gain));
      updateCharacter(reply, gain);
      return capExperience();
    case Action::kRelease:
      if (!done) return say("释放失败");
      // Nothing is edited locally: both lists and the identity are asked for afresh.
      askList(ListType::kCapture);
      askList(ListType::kOwnCaptives);
      ask(RobServe::sendIdentity(ownID_));
      return say("释放成功");
    case Action::kRansom:
      if (!done) return say(reply.resultId == 2 ? "您的货币不足" : reply.resultId == 3 ? "赎身次数已达上限" : "");
      askList(ListType::kCapture);
      askList(ListType::kOwnCaptives);
      identity_->ransomCount = identity_->ransomCount() + 1;
      // The identity is set to free at once, without asking the server for it as release does.
      identity_->identity = GetIdentityVO::kFree;
      setMoney(reply.telm, reply.gold, reply.giftCoupons);
      say("赎身成功");
      return view()->setVisible(true);
    case Action::kHelp:
      if (!done) return say("发出求救失败");
      // The mark is kept per player and target, such as "5_HELP_STATE_9" for player 5 and target
      // 9, so a call to one does not mark another.
      rt::LocalStore::open(fmt::format("{}_HELP_STATE_{}", ownID_, helpTarget_))->set("0", 1);
      ask(RobServe::sendGuildList(ownID_));
      return say("发出求救成功");
    case Action::kCollect:
      if (!done) return say("提取失败");
      askList(ListType::kOwnCaptives);
      ask(RobServe::sendIdentity(ownID_));
      updateCharacter(reply, gain);
      identity_->exp = identity_->exp() + gain;
      if (gain > 0) say(fmt::format("提取成功,获得了{}经验", gain));
      return capExperience();
    case Action::kExtract:
    case Action::kPress: {
      const bool extract = reply.typeId == Action::kExtract;
      if (!done) {
        return say(reply.resultId == 2   ? "您的货币不足"
                   : reply.resultId == 3 ? (extract ? "抽取次数已达上限" : "压榨次数已达上限")
                                         : "");
      }
      askList(ListType::kOwnCaptives);
      ask(RobServe::sendIdentity(ownID_));
      // Both operands are fields, so the increment lands on the chosen counter itself:
      // smokedryCount for extract, pressCount for press.
      ++(extract ? identity_->smokedryCount : identity_->pressCount);
      updateCharacter(reply, gain);
      setMoney(reply.telm, reply.gold, reply.giftCoupons);
      identity_->exp = identity_->exp() + gain;
      if (gain > 0)
        say(extract ? fmt::format("抽取成功,获得了{}经验", gain) : fmt::format("压榨成功,获得{}经验", gain));
      return capExperience();
    }
    case Action::kBuyAttempt:
      if (!done) return say(reply.resultId == 2 ? "您的货币不足" : reply.resultId == 3 ? "购买次数已达上限" : "");
      identity_->captureCount = identity_->captureCount() + 1;
      setMoney(reply.telm, reply.gold, reply.giftCoupons);
      return say("购买成功");
  }
}

// A missing record counts as a defeat. Without identity_ there is no text and no counting, but
// window, menu and town are restored regardless, or the player would be left in the fight scene.
void RobMediator::onFightOver(int action, const rt::Notification& note) {
  const auto record = note.body.as<fight::MsgGameData>();
  const bool won = record && record->m_GameResult == 1;
  if (identity_) {
    switch (action) {
      case Action::kCapture:
        say(won ? "抓捕成功" : "抓捕失败");
        break;
      case Action::kSeize:
        say(won ? "抢夺成功" : "抢夺失败");
        break;
      case Action::kRescue:
        say(won ? "解救成功" : "解救失败");
        // Only a win uses up a rescue, and the same holds for resisting below; a defeat leaves the
        // count alone.
        if (won) identity_->rescueCount = identity_->rescueCount() + 1;
        if (won) askList(ListType::kRescuable);
        break;
      case Action::kResist:
        say(won ? "反抗成功" : "反抗失败");
        if (won) identity_->resistanceCount = identity_->resistanceCount() + 1;
        break;
    }
    if (won) {
      askList(ListType::kCapture);
      askList(ListType::kOwnCaptives);
      ask(RobServe::sendIdentity(ownID_));
    }
  }
  view()->setVisible(true);
  rt::sendNotification(MainType::OPEN_MAINMENU_ALL_WIN);
  backToTown();
}

// A refusal leaves list, purse and counter as they were, and the text is looked up for either
// outcome. The new list comes in the reply itself, so no askList is needed.
void RobMediator::onArrestRefresh(const rt::Notification& note) {
  const auto reply = RobServe::readArrestRefresh(note.body.cast<MessageVO>());
  if (!reply) return;
  if (reply->resultId == kSuccess) {
    if (identity_) identity_->arrestRefreshCount = identity_->arrestRefreshCount() + 1;
    setMoney(reply->telm, reply->gold, reply->giftCoupons);
    captureList_ = reply->arrestArr;
    drawCaptureList();
  }
  say(RobRules::refreshResultText(reply->resultId));
}

// Goes straight into the fight if the target can be seized. The server's result is checked before
// the attempts, so protection is reported first.
void RobMediator::onSeizable(const rt::Notification& note) {
  int target = 0, result = 0;
  wire::read(wire::body(note), wire::skip<4>, target, result);
  if (result != 0) return say("互动保护中");
  if (!identity_ || RobRules::attemptsLeft(*identity_) <= 0) {
    say("抓捕次数已用完，请购买次数");
    // The offer's wording is worked out from identity_, so without it only the message appears.
    if (identity_) offerAttempt(true);
    return;
  }
  startFight(MainType::START_FIGHT_ROBQ, Action::kSeize, target);
}

// ---- Counters

void RobMediator::showAttempts() {
  if (view()->dic) view()->captureTxt(rt::toText(RobRules::attemptsLeft(*identity_)));
}

// Writes the uses left, not the uses made. identity_ must be set; without the window's dic there
// are no fields to fill and the call does nothing.
void RobMediator::showCounters() {
  const auto window = view();
  if (!window->dic) return;
  window->rescueTxt(rt::toText(RobRules::usesLeft(Action::kRescue, identity_->rescueCount())));
  window->interactionTxt(rt::toText(RobRules::usesLeft(Action::kInteract, identity_->interactionCount())));
  window->resistanceTxt(rt::toText(RobRules::usesLeft(Action::kResist, identity_->resistanceCount())));
  window->helpTxt(rt::toText(RobRules::usesLeft(Action::kHelp, identity_->helpCount())));
  showExperience();
}

void RobMediator::showExperience() {
  if (view()->dic) view()->expTxt(RobRules::experienceText(identity_->exp(), expLimit_));
}

}  // namespace kesra::rob
