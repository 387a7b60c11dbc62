/*
 * Connects the partner window to the rest of the client through one table of notification
 * handlers, built in the constructor. The table names the notifications to listen for and also
 * dispatches them. Requests and server replies go to the proxy whether or not a window is held;
 * the two UPDATE notifications need one. Opening wires the callbacks, asks for the layout, then
 * fills the partner store and announces it; closing undoes this in a fixed order and empties the
 * store.
 */
#include "modules/partnerskill/view/PartnerSkillMediator.h"

#include "data/model/MainType.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/LayOut.h"
#include "data/model/partner/PartnerData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "mdata/MsgID.h"
#include "mdata/SwapNoteStr.h"
#include "modules/partnerskill/model/PartnerSkillNote.h"
#include "modules/partnerskill/model/PartnerSkillProxy.h"
#include "modules/partnerskill/view/PartnerSkillWnd.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/InfoText.h"

namespace kesra::partnerskill {
namespace {

namespace Note = PartnerSkillNote;

constexpr char kLayout[] = "com.quorin.swc.Skill";
constexpr char kAtlas[] = "skill";
constexpr char kLineupCommand[] = "lineup_init_cmd";

}  // namespace

PartnerSkillMediator::PartnerSkillMediator(const rt::Ref<rt::Container>& container,
                                           const rt::Ref<PartnerSkillProxy>& proxy)
    : Mediator(NAME, container), container_(container), proxy_(proxy) {
  // The lambda returned holds `this` and reads `proxy_` at each call, so the table must not
  // outlive the mediator, and `proxy_` must not be null when a reply comes in.
  const auto proxyOf = [this](void (PartnerSkillProxy::*handler)(const rt::Notification&)) {
    return [this, handler](const rt::Notification& note) { (proxy_.get()->*handler)(note); };
  };
  handlers_ = {
      {Note::INIT_WND, [this](const rt::Notification& note) { openWindow(note); }},
      {Note::RELEASE_WND, [this](const rt::Notification&) { closeWindow(); }},
      {Note::SEND_REQUEST_PARTNER,
       [](const rt::Notification& note) {
         PartnerSkillProxy::send_C2F2DBRequestPartnerMessage(rt::toInt(note.body["ID"]));
       }},
      {Note::SEND_GET_FORMATION, [](const rt::Notification&) { PartnerSkillProxy::send_C2F2DBGetFormationMessage(); }},
      {Note::SEND_PARTNER_FIRE,
       [](const rt::Notification& note) {
         PartnerSkillProxy::send_C2F2DBPartnerFireMessage(rt::toInt(note.body["ID"]));
       }},
      {Note::SEND_GIVE_EXP,
       [](const rt::Notification& note) {
         PartnerSkillProxy::send_MSG_C2F2DB_PARTNER_GIVE_EXP(rt::toInt(note.body["giverID"]),
                                                             rt::toInt(note.body["targetID"]));
       }},
      {Note::SEND_RARE_UP,
       [](const rt::Notification& note) {
         PartnerSkillProxy::send_MSG_C2F2DB_PARTNER_RARE_UP(rt::toInt(note.body["ID"]), rt::toText(note.body["str"]));
       }},
      {SwapNoteStr::forMessage(MsgID::CDB2F2CRecievePartnerResultMessage),
       proxyOf(&PartnerSkillProxy::onRecieve_CDB2F2CRecievePartnerResultMessage)},
      {SwapNoteStr::forMessage(MsgID::DB2F2CGetFormationResultMessage),
       proxyOf(&PartnerSkillProxy::onRecieve_DB2F2CGetFormationResultMessage)},
      {SwapNoteStr::forMessage(MsgID::DB2F2CPartnerFireResultMessage),
       proxyOf(&PartnerSkillProxy::onRecieve_DB2F2CPartnerFireResultMessage)},
      {SwapNoteStr::forMessage(MsgID::MSG_DB2F2C_PARTNER_RARE_UP_RESULT),
       proxyOf(&PartnerSkillProxy::onRecieve_MSG_DB2F2C_PARTNER_RARE_UP_RESULT)},
      {SwapNoteStr::forMessage(MsgID::MSG_DB2F2C_PARTNER_GIVE_EXP_RESULT),
       proxyOf(&PartnerSkillProxy::onRecieve_MSG_DB2F2C_PARTNER_GIVE_EXP_RESULT)},
      {Note::UPDATE_PARTNER_LIST,
       [this](const rt::Notification&) {
         // An update can arrive when no window is held. It is then dropped, as the next window
         // reads the store for itself in its `init`.
         if (window_) window_->updatePartnerList();
       }},
      {Note::UPDATE_PARTNER_INFO,
       [this](const rt::Notification&) {
         if (window_) window_->updatePartnerInfo();
       }},
  };
}

// Taken from the table, so a notification added there needs no second list to be kept in step.
std::vector<std::string> PartnerSkillMediator::listNotificationInterests() const {
  std::vector<std::string> names;
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  return names;
}

void PartnerSkillMediator::handleNotification(const rt::Notification& note) {
  const auto handler = handlers_.find(note.name);
  if (handler != handlers_.end()) handler->second(note);
}

// ---- Opening and closing

void PartnerSkillMediator::openWindow(const rt::Notification& note) {
  // A single general is taken to be the main character alone, so there is nobody to manage. A
  // window already held stays as it is.
  if (role()->allGeneralArray().size() == 1) {
    DisplayHelper::showInfoTxt("您还没有伙伴");
    return;
  }
  // A window that the formation button hid is not shown again: it goes now, handlers and all.
  if (window_) release(std::exchange(window_, nullptr));
  using Self = PartnerSkillMediator;
  window_ = rt::make<PartnerSkillWnd>();
  window_->m_GetPartnerInfo = {this, &Self::getPartnerInfo};
  // The record to pick; the window looks for it among its partners in `updatePartnerInfo`. It goes
  // in before `requestLayout`, as do the callbacks, because building the window reads them.
  window_->m_CurrSelectID = rt::toInt(note.body);
  window_->onClick_myskill_rec_inbox_rec_lvstage = {this, &Self::onClickRateUp};
  window_->onClick_myskill_rec_close = {this, &Self::onClickClose};
  window_->onClick_myskill_rec_infopartner_rec_replskill = {this, &Self::onClickLineUp};
  window_->onClick_myskill_rec_infopartner_rec_layoff = {this, &Self::onClickFire};
  window_->onClick_myskill_rec_infopartner_rec_succeed = {this, &Self::onClickInherit};
  if (const auto container = container_.lock()) container->addChild(window_);
  window_->requestLayout(kLayout, kAtlas);
  // Layout and list may be ready in either order: until the layout is there the update sent below
  // does nothing, and `init` later reads the stored list.
  FormationPartnerList list;
  for (const auto& partner : CompanionData::exItemBaseVOList()) {
    const auto record = rt::make<MsgFORMATIONPARTNER>();
    record->readByExVO(*partner);
    list->push_back(record);
  }
  proxy_->partnerData()->updateFormationPartnerList(list);
  rt::sendNotification(Note::UPDATE_PARTNER_LIST);
}

// For a window that is being replaced. Unlike `closeWindow` it leaves the partner store and the
// bag tip alone.
void PartnerSkillMediator::release(const rt::Ref<PartnerSkillWnd>& window) {
  window->hide();
  AutoAddListener::destoryObj(rt::Value(window));
}

void PartnerSkillMediator::closeWindow() {
  // `window_` is emptied first while the local reference keeps the window alive, so a notification
  // sent during the steps below finds no window to update.
  const auto window = std::exchange(window_, nullptr);
  // Off the window stack before it goes, or the back key and the next opening would meet the window that is gone.
  if (window) window->setVisible(false);
  if (window) window->hide();
  proxy_->partnerData()->clearAll();
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->unShowTip();
  if (window) AutoAddListener::destoryObj(rt::Value(window));
}

// Runs behind `m_GetPartnerInfo`. The detail is stored before it is announced, since the
// announcement leads back into `updatePartnerInfo`, the method that asked for it; the window's
// `fetching_` flag keeps the two from looping.
void PartnerSkillMediator::getPartnerInfo(int id) {
  const auto detail = rt::make<MsgCOMMONPARTNER>();
  detail->readFromCompanionVO(CompanionData::backCommonPartnerVO(id));
  proxy_->partnerData()->updateCommonPartner(detail);
  rt::sendNotification(Note::UPDATE_PARTNER_INFO);
}

// ---- Buttons

void PartnerSkillMediator::onClickRateUp(rt::PointerEvent&) {
  const auto selected = window_ ? window_->getCurrSelectInfo() : nullptr;
  if (!selected) return;
  // The top level is tested first, so that a partner with no further growth is not told about a
  // lack of money.
  if (!selected->m_NextGrowthXML) return void(DisplayHelper::showInfoTxt("已满级"));
  if (!selected->m_bCanLevelUp)
    return void(DisplayHelper::showInfoTxt("等级或者" + selected->m_LevelUpMoney + "不够！"));
  PartnerSkillProxy::send_MSG_C2F2DB_PARTNER_RARE_UP(
      selected->m_ID, "花费" + std::to_string(selected->m_LevelUpMoneyNum) + selected->m_LevelUpMoney);
}

void PartnerSkillMediator::onClickClose(rt::PointerEvent&) { closeWindow(); }

void PartnerSkillMediator::onClickFire(rt::PointerEvent&) {
  const auto selected = window_ ? window_->getCurrSelectInfo() : nullptr;
  if (!selected || selected->m_ID == 0) return;
  const auto dismissed = LayOut::getInstance();
  // `m_ID` names the record and goes into the request; `m_PartnerID` is the key of the sheet row
  // with the name. Name and quality are put aside before sending, as the request carries only the
  // ID. Without a row the name is empty.
  const auto temp = XMLHelper::findRow<PartnerTempVO>(selected->m_PartnerID);
  dismissed->personName = temp ? temp->Partner_Name : "";
  dismissed->personQuality = selected->m_Quality;
  PartnerSkillProxy::send_C2F2DBPartnerFireMessage(selected->m_ID);
}

void PartnerSkillMediator::onClickInherit(rt::PointerEvent&) { rt::sendNotification(Note::INIT_INHERIT_WND); }

void PartnerSkillMediator::onClickLineUp(rt::PointerEvent&) {
  // While the lineup command is not registered, the click only asks for its registration and this
  // window stays open. Otherwise the window is hidden but still held in `window_`, until it is
  // closed or the next `openWindow` replaces it.
  if (!rt::facade().hasCommand(kLineupCommand)) {
    return rt::sendNotification(MainType::SCENE_REGISTER, {}, MainType::LINEUP);
  }
  if (window_) window_->hideWin();
  rt::sendNotification(MainType::SHOW, {}, MainType::LINEUP);
}

}  // namespace kesra::partnerskill
