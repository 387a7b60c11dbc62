/*
 * Drives the companion roster from notifications, window events and server replies. The first SHOW
 * only loads the four layouts; later ones toggle the roster, which openRoster fills with the
 * player's own partners or requests for another player. That list reply leads to a detail request,
 * whose reply is written into the window. Events of the window and its popups meet in changeWin,
 * which sends requests or notifications. Three fields steer the replies: otherTreasure_ diverts
 * them to the treasure view, isCom_ lets one list fill the roster, and first_ is 0 once a detail
 * has been written.
 */
#include "modules/companion/view/CompanionMediator.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/VOHelper.h"
#include "data/model/equip/EquipData.h"
#include "data/model/event/CompanionEvent.h"
#include "data/model/event/EventHelper.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CommonPartner.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/OtherCompanionData.h"
#include "data/model/partner/PartnerMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "mdata/MsgID.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/bag/model/BagMessages.h"
#include "modules/bag/model/BagStore.h"
#include "modules/companion/model/CompanionMessages.h"
#include "modules/companion/model/CompanionNote.h"
#include "modules/companion/view/ComPopInfoWin.h"
#include "modules/companion/view/ComPopWin.h"
#include "modules/companion/view/ComUsePopWin.h"
#include "modules/companion/view/CompanionPanel.h"
#include "modules/companion/view/CompanionWin.h"
#include "modules/equip/model/EquipNote.h"
#include "runtime/core/Lookup.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/InfoText.h"

namespace kesra::companion {
namespace {

constexpr char kRosterLayout[] = "com.quorin.swc.Companion";
constexpr char kQuantityLayout[] = "com.quorin.swc.EmployTIP";
constexpr char kMenuLayout[] = "com.quorin.swc.LKeyMenu";
constexpr char kInfoLayout[] = "com.quorin.swc.InfoTIP";
constexpr char kFolder[] = "companion";
constexpr char kBagFolder[] = "bag";
constexpr char kLineupCommand[] = "lineup_init_cmd";
// These two texts are row keys of the main menu table, so they must match it exactly; hasFlagOf
// turns each into a test of the role's flags.
constexpr char kRankUpMenu[] = "伙伴升阶界面中按钮";
constexpr char kFormationMenu[] = "更换技能按钮";

/// The texts of the walking image's refusals, by result.
std::string_view walkingRefusal(int result) {
  switch (result) {
    case 1:
      return "玩家不存在";
    case 2:
      return "形象不存在";
    case 3:
      return "其他错误";
    case 4:
      return "对不起，你的好感度不足，设置行走形象失败！";
    default:
      return "";
  }
}

void hideTip() {
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->unShowTip();
}

bool hasFlagOf(std::string_view menu) {
  const auto row = XMLHelper::getMainMenuTempVO()->get(menu).as<MainMenuTempVO>();
  return row && role() && role()->hasFlag(row->flag_ID);
}

}  // namespace

CompanionMediator::CompanionMediator(std::string_view name, const rt::Ref<CompanionPanel>& panel)
    : ViewMediator(name, panel) {
  using Self = CompanionMediator;
  listen(MainType::SHOW, {this, &Self::onShow});
  listen(SwapNoteStr::forMessage(MsgID::CDB2F2CRecievePartnerResultMessage), {this, &Self::onDetail});
  listen(SwapNoteStr::forMessage(MsgID::DB2F2CGetFormationResultMessage), {this, &Self::onOtherList});
  listen(SwapNoteStr::forMessage(MsgID::DB2F2CPartnerFireResultMessage), {this, &Self::onDismissed});
  listen(SwapNoteStr::forMessage(bag::kUseReply), {this, &Self::onItemUsed});
  listen(SwapNoteStr::forMessage(kWalkingImageReply), {this, &Self::onWalkingImage});
  listen(equip::EquipNote::GET_EQUIP_VO_LIST_BACK, {this, &Self::onOtherEquipment});
  listen(equip::EquipNote::STRONG_EQUIP_SUCC, {this, &Self::onEquipUpgraded});
  listen(CompanionNote::PERSON_INFO, {this, &Self::onPersonInfo});
  listen(CompanionNote::ADD_COMPANION_VO, {this, &Self::onNewPartner});
  listen(CompanionNote::LOCK_OTHER_TREASURE, {this, &Self::onLockOtherTreasure});
}

void CompanionMediator::onRegister() {
  ViewMediator::onRegister();
  // The panel's getters make the four windows here, before onShow asks for their layouts, so the
  // listeners are in place by the time a layout arrives.
  const auto panel = view();
  for (const rt::Ref<rt::EventTarget>& window :
       {rt::Ref<rt::EventTarget>(panel->companionWin()), rt::Ref<rt::EventTarget>(panel->popWin()),
        rt::Ref<rt::EventTarget>(panel->usePopWin()), rt::Ref<rt::EventTarget>(panel->popInfoWin())}) {
    window->on(CompanionEvent::REPLSKILL_COMPANION_EVENT, {this, &CompanionMediator::changeWin});
  }
  // The window stack hides the roster by itself (the back key, or a window that opens over it): its pop-ups and tip
  // go with it, as they do by its close button.
  panel->companionWin()->on(Graph::SHOW_ACTION, {this, &CompanionMediator::hidePopupsOnceHidden});
  EventHelper::getInstance()->on(CompanionEvent::REPLSKILL_COMPANION_EVENT, {this, [this] { isLvstageBtn(); }});
  currentId_ = role() ? role()->roleID() : 0;
  isLvstageBtn();
  CompanionData::showGeneralPower(1);
}

void CompanionMediator::onRemove() {
  EventHelper::getInstance()->offAll(this);
  const auto panel = view();
  for (const rt::Ref<rt::EventTarget>& window :
       {rt::Ref<rt::EventTarget>(panel->companionWin()), rt::Ref<rt::EventTarget>(panel->popWin()),
        rt::Ref<rt::EventTarget>(panel->usePopWin()), rt::Ref<rt::EventTarget>(panel->popInfoWin())}) {
    window->offAll(this);
  }
  ViewMediator::onRemove();
}

void CompanionMediator::isLvstageBtn() {
  const auto window = view()->companionWin();
  window->isLvstage = hasFlagOf(kRankUpMenu);
  window->isChangeSkill = hasFlagOf(kFormationMenu);
}

// ---- Opening and closing

bool CompanionMediator::windowShown() const {
  const auto window = view()->companionWin();
  return window->isInit() && window->visible();
}

// A map names the target by id, name and itemID; any other body means the player's own roster. An
// itemID of 0 is stored as -1, the mark for no particular partner that onOtherList tests. For
// example, id 7 with itemID 0 gives currentId_ 7 and currentItemID_ -1.
void CompanionMediator::takeTarget(const rt::Value& body) {
  const auto character = role();
  if (body.isMap()) {
    currentId_ = rt::toInt(body["id"]);
    currentName_ = rt::toText(body["name"]);
    const int item = rt::toInt(body["itemID"]);
    currentItemID_ = item == 0 ? -1 : item;
  } else {
    currentId_ = character->roleID();
    currentName_ = character->roleName();
    currentItemID_ = -1;
  }
}

// The first request only stores the target and starts the four layouts; it opens nothing. Later
// ones are dropped until the roster is built. After that they close a visible roster without
// reading the body, or open a hidden one for the new target.
void CompanionMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::COMPANION) return;
  const auto panel = view();
  if (zhuceBoolean_ == 0) {
    zhuceBoolean_ = 1;
    takeTarget(note.body);
    panel->companionWin()->requestLayout(kRosterLayout, kFolder);
    panel->popWin()->requestLayout(kQuantityLayout, kBagFolder);
    panel->usePopWin()->requestLayout(kMenuLayout, kBagFolder);
    panel->popInfoWin()->requestLayout(kInfoLayout, kFolder);
    return;
  }
  const auto window = panel->companionWin();
  if (!window->isInit()) return;
  if (window->visible()) return closeRoster();
  isCom_ = true;
  takeTarget(note.body);
  openRoster();
}

void CompanionMediator::openRoster() {
  const auto window = view()->companionWin();
  window->outPersonFun();
  window->unSelect();
  window->currentPage = 1;
  const GoodsList items = CompanionWin::experienceItems();
  // An opening without items empties the grid of the last one, on both builds.
  items.empty() ? window->noGoodsIcon() : window->showGoodsIcon(items);
  window->page(items);
  if (currentId_ != role()->roleID()) {
    window->otherCompanion();
    // Cleared before the request, because a leftover value would send the list and detail replies
    // to the treasure view and not to this roster.
    otherTreasure_ = {};
    wire::send(PartnerMessages::listRequest(currentId_));
  } else {
    window->myCompanion();
  }
  window->setVisible(true);
  window->showThisFromZero();
}

void CompanionMediator::hidePopups() {
  hideTip();
  const auto panel = view();
  for (const rt::Ref<BaseWin>& popup : {rt::Ref<BaseWin>(panel->popWin()), rt::Ref<BaseWin>(panel->usePopWin()),
                                        rt::Ref<BaseWin>(panel->popInfoWin())}) {
    if (popup->popped()) popup->setVisible(false);
  }
}

void CompanionMediator::hidePopupsOnceHidden() {
  const auto window = view()->companionWin();
  if (window->isInit() && !window->visible()) hidePopups();
}

void CompanionMediator::closeRoster() {
  first_ = 1;
  const auto panel = view();
  const auto window = panel->companionWin();
  window->setVisible(false);
  hidePopups();
  // The touch build also gives up the windows. Their listeners go first, so nothing raised while
  // disposing reaches this mediator; then the windows and the cached lists go, and requestReset
  // comes last.
  if (isTouchBuild()) {
    EventHelper::getInstance()->offAll(this);
    for (const rt::Ref<BaseWin>& each : {rt::Ref<BaseWin>(window), rt::Ref<BaseWin>(panel->popWin()),
                                         rt::Ref<BaseWin>(panel->usePopWin()), rt::Ref<BaseWin>(panel->popInfoWin())}) {
      each->offAll(this);
      each->dispose();
    }
    personList_.clear();
    equipInfoArr_ = EquipList();
    requestReset();
  }
  rt::sendNotification(CompanionNote::OPEN_RANK);
}

// ---- The windows' events

void CompanionMediator::changeWin(CompanionEvent& event) {
  const auto panel = view();
  const auto window = panel->companionWin();
  const auto closeAfter = [this] {
    hideTip();
    view()->companionWin()->closeCom();
  };
  switch (event.actionType) {
    case CompanionEvent::kShowWithLineup:
      // SHOW toggles, so a visible roster closes here before the lineup opens.
      rt::sendNotification(MainType::SHOW, {}, MainType::COMPANION);
      // Without its command the lineup cannot be shown yet; its registration is requested instead,
      // and event.personObj does not travel with that notification.
      if (!rt::facade().hasCommand(kLineupCommand)) {
        return rt::sendNotification(MainType::SCENE_REGISTER, {}, MainType::LINEUP);
      }
      return rt::sendNotification(MainType::SHOW, event.personObj, MainType::LINEUP);
    case CompanionEvent::kShow:
      if (!rt::facade().hasCommand(CompanionNote::COMPANION_INIT_CMD)) {
        return rt::sendNotification(MainType::SCENE_REGISTER, {}, MainType::COMPANION);
      }
      return rt::sendNotification(MainType::SHOW, {}, MainType::COMPANION);
    case CompanionEvent::kSetWalkingImage:
      return wire::send(Msg10276::createMsg(event.imageID, event.personID));
    case CompanionEvent::kDismiss:
      // A dismissal shortens the list, so the selection goes back to index 0 before the request
      // leaves. first_ is set again until the next detail has been written.
      first_ = 1;
      window->personNum = 0;
      return wire::send(PartnerMessages::dismissalRequest(role()->roleID(), event.personNumber));
    case CompanionEvent::kOpenSkills:
      rt::sendNotification(CompanionNote::INIT_PARTNER_SKILL_WND, event.personID);
      return closeAfter();
    case CompanionEvent::kOpenInheritance:
      rt::sendNotification(CompanionNote::INIT_INHERIT_WND, event.personID);
      return closeAfter();
    case CompanionEvent::kShowInfo:
      if (const auto partner = event.personObj.as<ExItemBaseVO>()) {
        panel->popInfoWin()->showOnceBuilt({this, [this, partner] {
                                              const auto prompt = view()->popInfoWin();
                                              prompt->setVisible(true);
                                              prompt->showInfo(*partner);
                                            }});
      }
      return;
    case CompanionEvent::kStrengthen:
      return rt::sendNotification(equip::EquipNote::SHOW_EQUIP_UP, event.equipObj);
    case CompanionEvent::kShowAgain: {
      // These are the three keys that takeTarget reads; an itemID of -1 passes through it
      // unchanged, because only 0 is replaced.
      rt::ValueMap target;
      target.set("id", currentId_);
      target.set("name", currentName_);
      target.set("itemID", currentItemID_);
      return rt::sendNotification(MainType::SHOW, rt::Value(std::move(target)), MainType::COMPANION);
    }
    case CompanionEvent::kRequestEquipment:
      return rt::sendNotification(equip::EquipNote::GET_EQUIP_VO_LIST, event.personID, std::to_string(event.rollId));
    case CompanionEvent::kRequestDetail:
      if (const auto partner = event.personObj.as<ExItemBaseVO>()) {
        wire::send(PartnerMessages::detailRequest(currentId_, partner->id));
      }
      return;
    case CompanionEvent::kOfferPartnerItem: {
      // First step of using an item: this opens the menu, whose kOfferItem opens the quantity
      // popup, whose kUseItem sends the request. The chain does not start while the window shows
      // the partner whose id is generalID.
      const auto goods = event.useGoods.as<GoodDataVO>();
      const auto shown = window->currentObj.as<CompanionVO>();
      if (!goods || (shown && shown->id == window->generalID)) return;
      return panel->usePopWin()->pop(goods, event.personExp);
    }
    case CompanionEvent::kOfferItem:
      if (const auto goods = event.useGoods.as<GoodDataVO>()) {
        panel->popWin()->showPop(goods, event.personExp);
      }
      return;
    case CompanionEvent::kOpenTreasures:
      return rt::sendNotification(MainType::SHOW, event.personID, MainType::TREASURE);
    case CompanionEvent::kUseItem:
      if (const auto goods = event.useGoods.as<GoodDataVO>()) sendUseItem(*goods);
      return;
    default:
      return;
  }
}

void CompanionMediator::sendUseItem(const GoodDataVO& goods) {
  const auto window = view()->companionWin();
  // The receiver is looked up when the player confirms, not when the item was picked, so it is
  // whoever is selected in personArr by then. With no partner at that index nothing is sent. The
  // quantity popup has already filled goods.useGoodsNum.
  const auto partner = rt::itemOr(window->personArr, window->personNum);
  if (!partner) return;
  const int roleID = role()->roleID();
  wire::send(bag::kUseRequest, 0, roleID, roleID, partner->id, goods.id, goods.itemID, goods.useGoodsNum);
}

// ---- Another player's partners

void CompanionMediator::onOtherList(const rt::Notification& note) {
  auto reply = PartnerMessages::read<PartnerMessages::ListReply<ExItemBaseVO>>(note);
  // Only a successful reply about someone else's partners is used; a list of the player's own ends
  // here.
  if (reply.result != 0 || !role() || reply.characterID == role()->roleID()) return;
  PartnerList list = std::move(reply.partners);
  for (const auto& partner : list) partner->roleID = reply.characterID;
  // Ids are compared as text, not as numbers: 95, 200 and 1000 come out as 1000, 200, 95. Equal
  // ids keep the order of the reply.
  std::ranges::stable_sort(list, {}, [](const auto& partner) { return std::to_string(partner->itemid); });
  const auto viewed = OtherCompanionData::getInstance();
  // While a treasure view is pending the list goes to OtherCompanionData for it. Otherwise it
  // stays in this class and the shared list is emptied, so that partners of an earlier treasure
  // view do not linger there.
  if (!otherTreasure_.isNone()) {
    viewed->companionList = list;
  } else {
    viewed->companionList.reset();
    personList_ = list;
  }
  const auto window = view()->companionWin();
  // A wanted partner that the list lacks gives way to the first, so that no index points outside the list.
  const auto wanted = std::ranges::find(list, currentItemID_, &ExItemBaseVO::itemid);
  // With the sorted ids 1000, 200, 95 a wanted 95 gives index 2, while 300 or the mark -1 gives 0.
  // An empty list gives 0 as well, hence the check before list.at below.
  const int picked = currentItemID_ == -1 || wanted == list.end() ? 0 : static_cast<int>(wanted - list.begin());
  if (!list.empty()) {
    window->personNum = picked;
    wire::send(PartnerMessages::detailRequest(currentId_, list.at(picked)->id));
  }
  // isCom_ is set by onShow and onDismissed and used up here, so further lists leave the pages and
  // the selection display alone.
  if (window->isInit() && isCom_) {
    isCom_ = false;
    window->personPageTextFun(list, currentItemID_);
    window->personArrFun(list, &currentName_, false, currentItemID_);
  }
}

void CompanionMediator::onDetail(const rt::Notification& note) {
  DataStream& body = wire::body(note);
  int serial = 0, owner = 0, result = 0;
  wire::read(body, serial, owner, result);
  // The record is read only after a result of 0. The body belongs to the notification, so it is
  // rewound on this exit, after a failed read of the record and after a full one; another reader
  // then starts at its beginning.
  if (result != 0) return void(body.setPosition(0));
  auto record = rt::make<CommonPartner>();
  try {
    wire::read(body, *record);
  } catch (...) {
    body.setPosition(0);
    throw;
  }
  body.setPosition(0);
  if (record->imageID == 0) record->imageID = record->monsterID;
  const auto detail = rt::make<OtherPartnerDetail>();
  detail->playerSerialNum = serial;
  detail->roleID = owner;
  detail->result = result;
  detail->record = record;
  // The detail has one destination, tried in this order: a pending treasure view is only notified,
  // without the detail; a hidden roster passes it on as PERSON_TIPS_DATA; a visible roster takes
  // it itself.
  if (!otherTreasure_.isNone()) return rt::sendNotification(CompanionNote::SHOW_OTHER_TREASURE);
  OtherCompanionData::getInstance()->companionData = nullptr;
  if (!windowShown()) return rt::sendNotification(CompanionNote::PERSON_TIPS_DATA, detail);
  view()->companionWin()->currentObj = detail;
  // The first detail to reach a visible roster is only stored in currentObj. Nothing in this class
  // sets the flag back, so each later one goes on to writeCompanion.
  if (firstReadInfo_ == 0) {
    firstReadInfo_ = 1;
    return;
  }
  writeCompanion(detail);
}

void CompanionMediator::writeCompanion(const rt::Ref<OtherPartnerDetail>& detail) {
  const auto window = view()->companionWin();
  const auto row = XMLHelper::getRoleImg(detail->record->monsterID);
  if (!window->isInit() || !row) return;
  detail->talent = row->Talent_Desc;
  detail->talent_desc = row->Talent_Name;
  // Cleared before personDisEvent, so that an equipment reply that follows fills the slots in
  // onOtherEquipment and does not end in its SHOW.
  first_ = 0;
  window->personDisEvent(detail->record->personID);
  window->clickBoolean = true;
}

void CompanionMediator::onOtherEquipment(const rt::Notification& note) {
  if (!windowShown()) return;
  std::vector<rt::Ref<EquipVO>> sorted = *note.body.unbox<EquipList>();
  // The place in this order decides the slot. Ids are again compared as text, and a null piece
  // counts as 0.
  std::ranges::stable_sort(sorted, {},
                           [](const auto& piece) { return std::to_string(piece ? piece->equipItemId : 0); });
  // The sorted pieces go to the slots weapon, accessory, shoes, head, body and leg in this order.
  std::vector<rt::Ref<EquipVO>> slots;
  // Sorted pieces a, b, c, d, e, f become a, f, e, b, c, d. Six slots come out whatever the length
  // of the reply.
  for (const int k : {0, 5, 4, 1, 2, 3}) slots.push_back(rt::itemOr(sorted, k));
  equipInfoArr_ = EquipList(slots);
  const auto window = view()->companionWin();
  window->equipDataArr = equipInfoArr_;
  if (first_ != 0) return rt::sendNotification(MainType::SHOW, {}, MainType::COMPANION);
  window->upBtnObj(equipInfoArr_);
  window->personChoice(window->personNum);
}

// ---- Replies about the player's own partners

void CompanionMediator::onDismissed(const rt::Notification& note) {
  if (!windowShown()) return;
  DataStream& body = wire::body(note);
  const auto info = VOHelper::readDelInfo(body);
  body.setPosition(0);
  if (info.result != 0) return;
  isCom_ = true;
  view()->companionWin()->pDel();
}

void CompanionMediator::onItemUsed(const rt::Notification& note) {
  const auto reply = PartnerMessages::read<bag::UseReply>(note);
  // A use from the bag is the bag's.
  if (reply.targetPartner == 0) return;
  // Experience is added reward by reward before the result is looked at, and the general power is
  // shown again after each. The item counts wait for kDone.
  for (const auto& reward : reply.rewards) {
    if (reward->bonusType != BonusType::kExperience) continue;
    CompanionData::changeCompanionVO(reply.targetPartner, CompanionChange::Experience, reward->exp);
    CompanionData::showGeneralPower();
  }
  if (reply.result != bag::UseReply::kDone) return;
  reply.changed.fillFromTable();
  // The stacks change whether the roster is still open or not; an emptied one leaves every list of the bag.
  for (const auto& changed : reply.changed.records) bag::BagStore::writeCount(*changed);
  if (!windowShown()) return;
  const auto window = view()->companionWin();
  window->goodsUseFun(reply);
  window->myCompanion(1);
}

void CompanionMediator::onWalkingImage(const rt::Notification& note) {
  const auto reply = PartnerMessages::read<Msg20276>(note);
  if (reply.result != Msg20276::kDone) {
    if (windowShown() && !walkingRefusal(reply.result).empty())
      DisplayHelper::showInfoTxt(walkingRefusal(reply.result));
    return;
  }
  const auto character = role();
  // Taken before favour is overwritten: 500 held and 420 in the reply give 80 spent. The reply
  // carries new balances, not differences, so the fields below are set and not reduced.
  const double spent = character->favour() - reply.haogan;
  character->imageID = reply.imageID;
  character->silver = reply.yinbi;
  character->gold = reply.jinbi;
  character->giftGold = reply.lijin;
  character->favour = reply.haogan;
  if (!windowShown()) return;
  const auto window = view()->companionWin();
  // The amount spent picks the message: with no favour used up, the text speaks of the main
  // character. In the other case a missing partner or sheet row leaves the name empty.
  if (spent > 0) {
    const auto partner = window->currentObj.as<CompanionVO>();
    const auto row = partner ? XMLHelper::getRoleImg(partner->itemID) : nullptr;
    const std::string name = rt::inColor(XMLHelper::getColorByQualityByPartner(partner ? partner->quality : 0),
                                         rt::escapeMarkup(row ? row->Partner_Name : ""));
    DisplayHelper::showInfoTxt("您消耗了" + rt::toText(rt::Value(spent)) + "点好感度，将" + name + "设置为行走形象！");
  } else {
    DisplayHelper::showInfoTxt("您将主角设置为场景中的行走形象！");
  }
  window->updataReItemBtn();
}

void CompanionMediator::onEquipUpgraded(const rt::Notification& note) {
  const auto piece = note.body.as<EquipVO>();
  if (!piece) return;
  // The new piece is stored before the partner is changed, because changeCompanionVO gets only the
  // partner's id and not the piece.
  EquipData::changeOneEquipVO(piece);
  CompanionData::changeCompanionVO(piece->partnerId, CompanionChange::EquipUpgrade);
  CompanionData::showGeneralPower();
  const auto window = view()->companionWin();
  if (window->isInit()) window->myCompanion(1, piece->partnerId);
}

// ---- Requests for other modules

void CompanionMediator::onPersonInfo(const rt::Notification& note) {
  // The answer comes back through onDetail, which passes it on as PERSON_TIPS_DATA when the roster
  // is hidden and no treasure view is pending.
  wire::send(PartnerMessages::detailRequest(rt::toInt(note.body["personRoleID"]), rt::toInt(note.body["id"])));
}

void CompanionMediator::onNewPartner(const rt::Notification& note) {
  if (const auto partner = note.body.as<ExItemBaseVO>())
    wire::send(kEquipmentRequest, 0, role()->roleID(), partner->id);
}

void CompanionMediator::onLockOtherTreasure(const rt::Notification& note) {
  // Set before the request, since onOtherList and onDetail both test it to route their replies to
  // the treasure view. It stays set until openRoster shows another player.
  otherTreasure_ = note.body;
  currentId_ = rt::toInt(note.body["id"]);
  OtherCompanionData::getInstance()->roleName = rt::toText(note.body["name"]);
  // Keeps the coming list from refilling the roster's pages.
  isCom_ = false;
  wire::send(PartnerMessages::listRequest(currentId_));
}

}  // namespace kesra::companion
