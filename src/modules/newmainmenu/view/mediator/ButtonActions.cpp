/*
 * Carries out the clicks on the menu's buttons: each action reads what it needs from the panel's
 * windows or the shared menu state, then mostly sends a notification or a request for others to
 * handle. Flags on the secondary bar decide whether the online reward and the quiz are open, and
 * EventStateNotifications changes some of what is read here when replies arrive. The actions on
 * another player's card work on the player that ControlNotifications stored, and do nothing when
 * there is none.
 */
#include "modules/newmainmenu/view/mediator/ButtonActions.h"

#include <fmt/core.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/connect/CMD_MSG_Account.h"
#include "data/model/daily/DailyBonusMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/ChatVO.h"
#include "engine/display/ToggleButton.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "modules/newmainmenu/model/NewMainMenuProxy.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/VigourPurchase.h"
#include "modules/newmainmenu/view/mainmenuleft/NewMainMenuLeftWnd.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "modules/passingthrough/model/PassingThroughNote.h"
#include "res/native/PlatInfoManager.h"
#include "runtime/codec/Digest.h"
#include "runtime/codec/Url.h"
#include "runtime/host/Page.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/PlayerSwitches.h"
#include "ui/win/AlertBox.h"
#include "world/scene/role/CMD_MSG_RESTPLAYER_COORD.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::newmainmenu {
namespace {

constexpr char kNotYet[] = "时间未到";
/// The operator whose accounts pay on a web page.
constexpr int kWebPaymentPlatform = 12;

/// Without a hosting page the address goes straight to the browser.
void openLink(const std::string& address) {
  if (rt::page::isAvailable()) return rt::page::call("createa", {address});
  rt::openInBrowser(address);
}

// A confirmation that costs gold. Nothing is cleared here: on OK the box sends the named
// notification, and its receiver does the rest.
struct CooldownSkip {
  const char *title, *question, *flag, *notification;

  void ask(int cost) const {
    // The cost goes directly before the question, so 20 gives "你确定花费20金币来消除竞技场冷却时间吗？". It is fixed
    // when the box opens and does not follow the countdown behind it.
    AlertBoxVO box(title, fmt::format("你确定花费{}{}", cost, question), [](int answer, const rt::Value& name) {
      if (answer == AlertBoxVO::kOk) rt::sendNotification(name.text());
    });
    box.uniqueflag = flag;
    // The callback captures nothing, so it stays independent of this object; the notification's
    // name travels in obj and reaches the callback as its second argument.
    box.obj = notification;
    AlertBox::show(box);
  }
};

constexpr CooldownSkip kArenaSkip{"消除竞技场冷却时间", "金币来消除竞技场冷却时间吗？", "uniqueKeyBatchPvp1",
                                  "PVP_CD_COST"};
constexpr CooldownSkip kStrengtheningSkip{"消除强化冷却时间", "金币来消除强化冷却时间吗？", "uniqueKeyBatchPvp2",
                                          "EQUIP_CD_COST"};

// Holds whatever onCallOtherPlayer stored last, which may be null. The callers copy the reference,
// so their player stays alive even if the card changes meanwhile.
const rt::Ref<CMD_MSG_RESTPLAYER_COORD>& playerOnCard() { return NewMainMenuProxy::state().m_CurrOtherPlayer; }

}  // namespace

std::string topUpAddress(const std::string& page, const CMD_MSG_Account& account, const std::string& signingKey) {
  const std::string upToName = fmt::format("gameId=50&gateWayId=s{}&uid=", account.serverID);
  // Signed text and address share one prefix, so the order of the fields cannot drift apart. For
  // server 3 and the name "a b" the signed text has uid=a b, while the address has uid=a%20b.
  // Signing the encoded name would give a different digest. The key enters only the digest, not
  // the address.
  const std::string sign = rt::md5(upToName + account.accountName + "&" + signingKey);
  return page + "?" + upToName + rt::url::encodeComponent(account.accountName) + "&sign=" + sign;
}

namespace ButtonActions {

void openActivities(NewMainMenuPanel& menu) {
  // The touch builds have a list of their own and leave the secondary bar as it is.
  if (isTouchBuild()) return rt::sendNotification(MenuNote::OPEN_ACTIVITY_LIST);
  rt::sendNotification(ActivityNote::SHOW_PANEL, rt::make<BtnStateVO>());
  menu.secondaryButtonWnd()->miniAllMenu();
}

void claimRankSalary(NewMainMenuPanel& menu) {
  rt::sendNotification("msg10206");
  rt::sendNotification("msg10207");
  menu.secondaryButtonWnd()->miniAllMenu();
  rt::sendNotification(MenuNote::DAILY_BONUS_DATA, Msg10214::createMsg(role()->roleID()));
}

void claimOnlineReward(NewMainMenuPanel& menu) {
  // The flag is cleared before the request goes out, so a second click gets the notice and not a
  // second request. EventStateNotifications::onOnlineReward sets it again if the claim is refused.
  if (std::exchange(menu.secondaryButtonWnd()->m_bOnlineRewardable, false)) {
    sendRequest<Msg10282OnlineBonusMessageVO>();
  } else {
    DisplayHelper::showInfoTxt(kNotYet);
  }
}

// Only sends the claim. The entry in the stored activity list is marked by
// EventStateNotifications::onActivityClaim, once a reply reports success.
void claimMobileGift(NewMainMenuPanel&) {
  const auto claim = rt::make<MessageVO10151>();
  claim->activityId = ActivityDataVO::kMobileGift;
  rt::sendNotification(ACTIVITY_SEND_MESSAGE, claim);
}

void openQuiz(NewMainMenuPanel& menu) {
  // Unlike the online reward's flag, this one is only read, so the quiz can be opened again while
  // it stays set.
  if (menu.secondaryButtonWnd()->m_bOnlineAnswerable) {
    rt::sendNotification(MainType::SHOW, {}, MainType::ANSWERONLINE);
  } else {
    DisplayHelper::showInfoTxt(kNotYet);
  }
}

void openStageChallenge(NewMainMenuPanel&) {
  rt::sendNotification(passingthrough::PassingThroughNote::OPEN);
  rt::sendNotification(MainType::HIDE, {}, MainType::WARCRAFT_SMALL);
}

void openCrossServerWar(NewMainMenuPanel& menu) {
  // The button's obj serves as the entry flag. EventStateNotifications::showCrossServerStage sets
  // it to false in the closed stage and to true in the others.
  const bool mayEnter = bool(menu.secondaryButtonWnd()->part<Sprite>("CrossServerbtnSp.CrossServerbtn")->obj());
  if (mayEnter) rt::sendNotification(MainType::SHOW, {}, MainType::CROSS_SERVER_WAR_ENTRY);
}

void switchOtherPlayers(NewMainMenuPanel& menu) {
  NewSecondaryButtonWnd& bar = *menu.secondaryButtonWnd();
  // The toggle holds the player's choice, so it is read and stored first, and the button is
  // updated after that.
  PlayerSwitches::setHidesOtherPlayers(bar.part<ToggleButton>("concealBtnSp.concealBtn")->isSelected());
  bar.update_concealBtn();
}

void openForum(NewMainMenuPanel&) { openLink(clientConfig()->bbsUrl); }

void openCustomerService(NewMainMenuPanel&) { openLink(clientConfig()->gmUrl); }

void openHomePage(NewMainMenuPanel&) { openLink(clientConfig()->homePageUrl); }

void skipArenaCooldown(NewMainMenuPanel& menu) { kArenaSkip.ask(menu.mainMenuLeftWnd()->getPVPSkipCDTimeCost()); }

void skipStrengtheningCooldown(NewMainMenuPanel& menu) {
  kStrengtheningSkip.ask(menu.mainMenuLeftWnd()->getEquipSkipCDTimeCost());
}

void switchSound(NewMainMenuPanel& menu) {
  const bool muted = menu.playerHeadWnd()->part<ToggleButton>("playerHead.loudspeaker")->isSelected();
  // A selected loudspeaker means muted, hence the negation. The switch is stored before
  // updateAll(), because the head draws the loudspeaker from what was stored.
  PlayerSwitches::setSoundOn(!muted);
  menu.playerHeadWnd()->updateAll();
}

void topUp(NewMainMenuPanel&) {
  const auto account = ModelLocator::getInstance()->getVO(ModelKey::ACCOUNT_DATA).as<CMD_MSG_Account>();
  // Without account data the payment goes the general way, since the web page's address needs the
  // server and the account name.
  if (account && account->platformID == kWebPaymentPlatform) {
    rt::openInBrowser(topUpAddress(clientConfig()->rechargeUrl, *account, platText("recharge_key")), "_blank");
  } else {
    DataHelper::getInstance()->enterPaymentToAccount();
  }
}

void buyVigour(NewMainMenuPanel& menu) {
  // In the touch builds the head hears this button itself.
  if (isWebBuild()) askToBuyVigour(menu.playerHeadWnd()->getVigorTxt());
}

void toggleWallet(NewMainMenuPanel& menu) {
  // A layout without this part is left alone.
  if (const auto wallet = menu.playerHeadWnd()->part("playerHead.ziJinBtn")) wallet->setVisible(!wallet->visible());
}

void viewPartners(NewMainMenuPanel&) {
  const auto player = playerOnCard();
  if (!player) return;
  const rt::ValueMap whose{{"id", player->roleID}, {"name", player->roleName}};
  rt::sendNotification(MainType::SHOW, whose, MainType::COMPANION);
}

void addFriend(NewMainMenuPanel&) {
  // A friend is added by role ID, whereas writeMail passes the role's name.
  if (const auto player = playerOnCard()) rt::sendNotification("ADD_FRIEND", player->roleID);
}

void writeMail(NewMainMenuPanel&) {
  if (const auto player = playerOnCard()) rt::sendNotification("mailInterface", player->roleName);
}

void whisper(NewMainMenuPanel&) {
  const auto player = playerOnCard();
  if (!player) return;
  // The chat window gets a copy of the fields in its own type, so it does not depend on the card's
  // player afterwards.
  const auto partner = rt::make<PriChatInfoVO>();
  partner->monsterId = player->roleType;
  partner->personId = player->roleID;
  partner->personLv = player->level;
  partner->personName = player->roleName;
  partner->vip = player->VIPlevel;
  partner->imageID = player->imageID;
  rt::sendNotification(MainType::SHOW, partner, MainType::PRICHAT);
}

}  // namespace ButtonActions
}  // namespace kesra::newmainmenu
