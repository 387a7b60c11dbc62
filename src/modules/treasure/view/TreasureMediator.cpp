/*
 * Stands between the treasure panel's two windows and the rest of the program. showModule() shows
 * a built window at once; for an unbuilt one it stores the request in moduleType_, secondType_ and
 * companionId_, and callFromWin() carries it out after the build. Window events then reach
 * onTreasureEvent(), which sends a request or switches windows. Replies come to read20306() and
 * read20305(), which on success change the bag and partner data before they refresh the window,
 * since the refresh reads that data.
 */
#include "modules/treasure/view/TreasureMediator.h"

#include <map>
#include <string>

#include "data/model/MainType.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/OtherCompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/SwapNoteStr.h"
#include "modules/equip/model/EquipNote.h"
#include "modules/treasure/model/TreasureEvent.h"
#include "modules/treasure/model/TreasureMessages.h"
#include "modules/treasure/view/AssistantWin.h"
#include "modules/treasure/view/TreasureHelpers.h"
#include "modules/treasure/view/TreasurePanel.h"
#include "modules/treasure/view/TreasureWin.h"
#include "runtime/core/Lookup.h"
#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Notification.h"
#include "ui/utils/InfoText.h"

namespace kesra::treasure {
namespace {

constexpr char kShowOtherTreasure[] = "ShowOtherTreasure";

// A result code without an entry, such as 9, passes in read20306() without a text.
const std::map<int, std::string> kPutOnTexts{
    {2, "角色不存在"}, {3, "物品不足"}, {4, "未达到开启等级"}, {5, "物品不能放"}};
// Not interchangeable with kPutOnTexts: code 5 there is an item that can't be placed, here an
// activity that isn't open.
const std::map<int, std::string> kCompoundTexts{
    {2, "角色不存在"}, {3, "背包物品不足"}, {4, "物品转换记录不存在"}, {5, "活动未开启"}, {6, "VIP等级不足"}};

/// The partner's stat record; an empty one for the bag or an id that names no partner.
rt::Ref<CompanionVO> statsOf(int partnerID) { return CompanionData::backCommonPartnerVO(partnerID); }

}  // namespace

TreasureMediator::TreasureMediator(const rt::Ref<TreasurePanel>& panel) : Mediator(NAME, panel), panel_(panel) {
  listen(MainType::SHOW, {this, &TreasureMediator::onShow});
  listen(MainType::HIDE, {this, &TreasureMediator::onHide});
  listen(SwapNoteStr::forMessage(kPutOnReply), {this, &TreasureMediator::read20306});
  listen(SwapNoteStr::forMessage(kCompoundReply), {this, &TreasureMediator::read20305});
  // Unlike onShow(), this leaves OtherCompanionData as it is: while that holds a partner list, the
  // window shows the other player's partners.
  listen(kShowOtherTreasure, {this, [this](const rt::Notification&) { showModule(TreasurePanel::kTreasureWin); }});
  // The test keeps treasureWin() from creating a window just to deliver the answer, and
  // updataOtherTreasure() needs the widgets of a built layout.
  listen(equip::EquipNote::UP_DATA_OTHER_COMPANION, {this, [this](const rt::Notification&) {
                                                       if (panel_->loadWinTF(TreasurePanel::kTreasureWin))
                                                         panel_->treasureWin()->updataOtherTreasure();
                                                     }});
}

void TreasureMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::TREASURE) return;
  // Comes before showModule(), because the window looks in OtherCompanionData to decide whose
  // partners it lists.
  OtherCompanionData::getInstance()->clear();
  // Accepts a whole number only: 12 opens at partner record 12, while 12.5 or a body that is no
  // number gives -1.
  const bool whole = note.body.isNumber() && rt::toNumber(note.body) == rt::toInt(note.body);
  showModule(TreasurePanel::kTreasureWin, 0, whole ? rt::toInt(note.body) : -1);
}

void TreasureMediator::onHide(const rt::Notification& note) {
  if (note.type == MainType::TREASURE) closeModule(TreasurePanel::kTreasureWin);
}

void TreasureMediator::showModule(int type, int secondType, int companionId) {
  if (panel_->loadWinTF(type)) return panel_->showModel(type, secondType, companionId);
  moduleType_ = type;
  companionId_ = companionId;
  if (type == TreasurePanel::kAssistantWin) secondType_ = secondType;
  const rt::Callback<void(const rt::Value&)> built{this, [this](const rt::Value&) { callFromWin(); }};
  if (type == TreasurePanel::kTreasureWin) {
    const auto& window = panel_->treasureWin();
    // The callback is set before the layout is requested, so it is in place however soon the build
    // finishes.
    window->setCallBack(built);
    window->requestLayout(TreasureWin::kLayout);
  } else {
    const auto& window = panel_->assistantWin();
    window->setCallBack(built);
    window->requestLayout(AssistantWin::kLayout);
  }
}

void TreasureMediator::callFromWin() {
  // std::exchange sets the flag and returns the old one, so the listener is added on the first
  // build and not again. It must be in place before showModel() below, which for another player's
  // partner already raises kAskOtherPartner.
  if (moduleType_ == TreasurePanel::kTreasureWin && !std::exchange(treasureHeard_, true)) {
    panel_->treasureWin()->on(TreasureEvent::TREASURE_EVENT, {this, &TreasureMediator::onTreasureEvent});
  }
  if (moduleType_ == TreasurePanel::kAssistantWin && !std::exchange(assistantHeard_, true)) {
    panel_->assistantWin()->on(TreasureEvent::TREASURE_EVENT, {this, &TreasureMediator::onTreasureEvent});
  }
  panel_->showModel(moduleType_, secondType_, companionId_);
}

void TreasureMediator::closeModule(int type) {
  // An unbuilt window has no widgets for closeModel() to work on, so the call is dropped.
  if (panel_->loadWinTF(type)) panel_->closeModule(type);
}

void TreasureMediator::onTreasureEvent(TreasureEvent& event) {
  const auto& treasure = event.treasureVO;
  switch (event.actionType) {
    case TreasureEvent::kPutOn:
      if (treasure) sendPutOn(event.personID, treasure->slotID, treasure->itemID);
      return;
    case TreasureEvent::kTakeOff:
      // Taking off is sent as a put-on of item 0 into the same slot.
      if (treasure) sendPutOn(event.personID, treasure->slotID, 0);
      return;
    case TreasureEvent::kLevelUpJump:
    case TreasureEvent::kConvertJump:
    case TreasureEvent::kAdvanceJump:
      // The tab is the action's distance from kLevelUpJump plus one, so kLevelUpJump opens tab 1
      // and the numbering of the other two jump actions decides theirs.
      return showModule(TreasurePanel::kAssistantWin, event.actionType - TreasureEvent::kLevelUpJump + 1,
                        event.personID);
    case TreasureEvent::kBack:
      return showModule(TreasurePanel::kTreasureWin);
    case TreasureEvent::kCompound:
      return sendCompound(event.personID, treasure ? treasure->slotID : 0, event.changeID);
    case TreasureEvent::kAskOtherPartner:
      // The window has switched its input off by now; UP_DATA_OTHER_COMPANION brings it back
      // through updataOtherTreasure().
      return rt::sendNotification(equip::EquipNote::GET_EQUIP_VO_LIST, event.personID, std::to_string(event.roleID));
    default:
      return;
  }
}

void TreasureMediator::read20306(const rt::Notification& note) {
  const auto reply = rt::make<Msg20306>();
  reply->readMsg20306(wire::body(note));
  if (reply->result == Msg20306::kSuccess) {
    applyChangedGoods(reply->changGoodsList);
    CompanionData::changeCompanionTreasureArr(reply->personID, reply->slotID, reply->itemID);
    panel_->updataTreasureWin(statsOf(reply->personID));
    CompanionData::showGeneralPower();
  } else if (const auto text = kPutOnTexts.find(reply->result); text != kPutOnTexts.end()) {
    DisplayHelper::showInfoTxt(text->second);
  }
  // Runs after success and refusal alike: the window ignores slot clicks while isClick is set.
  if (panel_->loadWinTF(TreasurePanel::kTreasureWin)) panel_->treasureWin()->isClick = false;
}

void TreasureMediator::read20305(const rt::Notification& note) {
  const auto reply = rt::make<Msg20305>();
  reply->readMsg20305(wire::body(note));
  if (reply->result == Msg20305::kSuccess) {
    const auto character = role();
    // The amounts replace the old ones, so the reply has to carry totals, not differences.
    character->silver = reply->yinbi;
    character->gold = reply->jinbi;
    character->giftGold = reply->lijin;
    applyChangedGoods(reply->changGoodsList);
    // With an id that names no partner there is no slot to change; the refresh below still runs,
    // on the empty record from statsOf().
    if (CompanionData::getExItemBaseVOByID(reply->personID)) {
      CompanionData::changeCompanionTreasureArr(reply->personID, reply->slotID, reply->itemID);
    }
    panel_->updataAssistantWin(statsOf(reply->personID), reply);
    CompanionData::showGeneralPower();
    DisplayHelper::showInfoTxt("成功");
    return;
  }
  if (const auto text = kCompoundTexts.find(reply->result); text != kCompoundTexts.end()) {
    DisplayHelper::showInfoTxt(text->second);
  }
  if (panel_->loadWinTF(TreasurePanel::kAssistantWin)) panel_->assistantWin()->isClick = false;
}

}  // namespace kesra::treasure
