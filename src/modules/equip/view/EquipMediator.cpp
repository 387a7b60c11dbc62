/*
 * Stands between the workshop's windows and the rest of the client. Notifications open a window,
 * or request its layout when `dic` is still empty. What a window wants comes back as an
 * EquipActionVO through winCallBack, and act turns it into a message, an image load or another
 * window. Replies arrive as notifications named after their message number; their handlers write
 * to the stores and draw only in windows that are built. The shell window's flags isAddTelm and
 * isRemoveStoneBack span a whole exchange: act lowers one, and onStoneIcons or restoreShellWindow
 * raises both.
 */
#include "modules/equip/view/EquipMediator.h"

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/model/equip/EquipData.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/OtherCompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/StorySysEvent.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapNoteStr.h"
#include "modules/equip/model/EquipActionVO.h"
#include "modules/equip/model/EquipMessages.h"
#include "modules/equip/model/EquipNote.h"
#include "modules/equip/model/EquipStores.h"
#include "modules/equip/view/BatchSucciWin.h"
#include "modules/equip/view/ETelmWin.h"
#include "modules/equip/view/EquipPanel.h"
#include "modules/equip/view/EquiptSteWin.h"
#include "modules/equip/view/UpEquipLevelWin.h"
#include "modules/fight/model/FightNote.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "res/request/ResVO.h"
#include "runtime/core/Lookup.h"
#include "runtime/host/Page.h"
#include "ui/utils/InfoText.h"

namespace kesra::equip {
namespace {

using Action = EquipActionVO;

constexpr char kWorkshopLayout[] = "com.quorin.swc.Equipment";
constexpr char kQualityUpLayout[] = "com.quorin.swc.ItemLvup";
constexpr char kBatchLayout[] = "com.quorin.swc.Batch";
constexpr char kShellLayout[] = "com.quorin.swc.Bei";
/// The guide's condition that the workshop has been opened.
constexpr int kOpenedCondition = 48;

// The text is looked up by reply number and result together, so success has its text too and
// callers need not test the result first.
void showResult(int replyId, int result) { DisplayHelper::showInfoTxt(resultText(replyId, result)); }

void refreshTasks() { rt::sendNotification(fight::FightNote::REFRESH_QUICK_TASK_BOARD); }

/// Joins a piece from a reply with its table row and puts it in place of the stored one.
void storePiece(const rt::Ref<EquipVO>& piece) {
  // The join fills in the reply's own object, so it has to come before the store: what is stored,
  // and what a handler then passes to a window, already carries the table's fields.
  XMLHelper::mergetOneEquipServerAndLocal(piece);
  EquipData::changeOneEquipVO(piece);
}

std::string upgradeChatLine(const EquipVO& piece) {
  return fmt::format("<font color='#FFF799'>装备升阶成功！获得<font color='#{:x}'>{}</font>，战斗力提升！</font>",
                     XMLHelper::getColorByQuality(piece.quality), piece.equipName());
}

}  // namespace

EquipMediator::EquipMediator(const rt::Ref<EquipPanel>& panel)
    : BasicMediator(NAME, panel, Dispatch::BodyAndType), panel_(panel) {
  using Self = EquipMediator;
  registerNotification(newmainmenu::MenuNote::SHOW_EQUIP, {this, &Self::onShowEquip});
  registerNotification(EquipNote::EQUIP_TOGGLE_TAB, {this, &Self::onToggleTab});
  registerNotification(newmainmenu::MenuNote::SHOW_TELM, {this, &Self::onShowTelm});
  registerNotification(EquipNote::STONES_ICONS_BACK, {this, &Self::onStoneIcons});
  registerNotification(EquipNote::NEW_MERGE_ITEMS_BACK, {this, &Self::onMergeIcon});
  registerNotification(EquipNote::SHOW_EQUIP_UP, {this, &Self::onShowEquipUp});
  registerNotification(EquipNote::GET_EQUIP_VO_LIST, {this, &Self::onGetEquipList});
  registerNotification(EquipNote::EQUIP_CD_COST, {this, &Self::onClearCooldown});

  // One row ties a reply's number to its handler. A new reply needs only a row here and a method
  // of the same signature, since the loop below derives the notification's name from the number.
  const struct {
    int id;
    void (Self::*handler)(const rt::Notification&);
  } replies[] = {
      {kStrengthenReply, &Self::onStrengthened},
      {kEquipListReply, &Self::onEquipList},
      {kInheritReply, &Self::onInherited},
      {kRefineReply, &Self::onRefined},
      {kReplaceReply, &Self::onReplaced},
      {kMergeReply, &Self::onMerged},
      {kInlayReply, &Self::onInlaid},
      {kRemoveReply, &Self::onRemoved},
      {kMergeAllReply, &Self::onMergedAll},
      {kClearCooldownReply, &Self::onCooldownCleared},
      {kQualityUpReply, &Self::onQualityUp},
      {kDoubleTimeReply, &Self::onDoubleTime},
  };
  for (const auto& [id, handler] : replies) registerNotification(SwapNoteStr::forMessage(id), {this, handler});
  // Called for its side effect: the workshop's window object exists, and is listened to, before
  // the first opening, though its layout is not requested yet.
  mainWindow();
}

// ---- Openings

rt::Ref<EquiptSteWin> EquipMediator::mainWindow() {
  // The window is asked for anew each time and not kept, because the panel lets go of it when it
  // closes in a touch build. The next one is a new object that needs the listener again.
  const auto window = panel_->equipWin();
  window->on(EquiptSteWin::GET_DOUBLE_BACK, {this, &EquipMediator::onDoubleBack});
  return window;
}

// A window without its layout only gets the callback and the request here. EquiptSteWin::init ends
// up calling show() itself, so this branch must not.
void EquipMediator::onShowEquip() {
  const auto window = mainWindow();
  if (window->dic) {
    window->show();
  } else {
    window->setCallBack({this, &EquipMediator::winCallBack});
    window->requestLayout(kWorkshopLayout, "equipment");
  }
  // Raised on both paths, at the request and not when the window is finally on screen.
  StorySysEvent::raiseAction(kOpenedCondition, "0700");
}

void EquipMediator::onToggleTab() {
  // Has to be set before the opening: EquiptSteWin::show switches to indexTab and then puts it
  // back to the strengthen tab, so the choice holds for one opening.
  mainWindow()->indexTab = EquiptSteWin::kRefine;
  onShowEquip();
}

// The piece is handed over on both paths. For an unbuilt window this happens before the layout is
// requested, so that the piece is already there when the window gets built.
void EquipMediator::openBatch(const rt::Ref<EquipVO>& piece) {
  const auto window = panel_->batchWin();
  if (window->dic) {
    window->setVisible(true);
    return window->setEquipVO(piece);
  }
  window->setCallBack({this, &EquipMediator::winCallBack});
  window->setEquipVO(piece);
  window->requestLayout(kBatchLayout, "batch");
}

void EquipMediator::onShowTelm() {
  const auto window = panel_->telmWin();
  if (window->dic) return window->show();
  window->setCallBack({this, &EquipMediator::winCallBack});
  window->requestLayout(kShellLayout, "telm");
}

// Each file carries its inlay as `data`, which is how onStoneIcons matches pictures to inlays
// without relying on their order. The load names count up, so two slots with the same shell ask
// for Load_EQUIP_STONE_0 and Load_EQUIP_STONE_1 and stay apart.
void EquipMediator::loadStoneIcons(const std::vector<rt::Ref<EquipInlay>>& inlays) {
  const auto request = ResVO::createResLoad(EquipNote::STONES_ICONS);
  request->isNeedShowLoading = false;
  for (std::size_t i = 0; i < inlays.size(); ++i) {
    const auto file = request->addFile(FileType::kImage, ConfigVO::getItemIconPath() + inlays[i]->itemIcon + ".png",
                                       "Load_EQUIP_STONE_" + std::to_string(i));
    file->data = inlays[i];
  }
  rt::sendNotification(EquipNote::RES_DATA_TRANS_MOD, rt::ValueList{request});
}

void EquipMediator::onStoneIcons(const rt::Notification& note) {
  std::vector<rt::Ref<EquipInlay>> inlays;
  for (const auto& file : note.body.cast<ResVO>()->fileList) {
    const auto inlay = file->data.as<EquipInlay>();
    // Files that carry no inlay are left out, so the list for the window can be shorter than the
    // file list.
    if (!inlay) continue;
    inlay->iconBd = file->image();
    inlays.push_back(inlay);
  }
  const auto window = panel_->builtTelmWin();
  if (!window) return;
  window->showStonesOnEquip(inlays);
  // This is where a successful inlay or removal ends for the mediator: onInlaid and onRemoved
  // leave the flags down, and they go up once the piece's icons have arrived.
  window->isAddTelm = window->isRemoveStoneBack = true;
}

// The whole table row travels as the file's `data`, because onMergeIcon needs it again to give the
// window the row and its picture together.
void EquipMediator::loadMergeIcon(const rt::Value& product) {
  const auto request = ResVO::createResLoad(EquipNote::NEW_MERGE_ITEMS);
  request->isNeedShowLoading = true;
  const std::string icon = rt::toText(product["Item_Icon"]);
  request->addFile(FileType::kImage, ConfigVO::getItemIconPath() + icon + ".png", "Load_STONE_" + icon)->data = product;
  rt::sendNotification(EquipNote::RES_DATA_TRANS_MOD, rt::ValueList{request});
}

void EquipMediator::onMergeIcon(const rt::Notification& note) {
  const auto request = note.body.cast<ResVO>();
  // Guards the front() below, which must not be called on an empty list.
  if (request->fileList.empty()) return;
  const auto& file = request->fileList.front();
  // The icon goes with a copy of the row; the table's own stays as it is.
  rt::ValueMap product = file->data.isMap() ? file->data.map() : rt::ValueMap();
  product["iconBd"] = file->image();
  if (const auto window = panel_->builtTelmWin()) window->loadNewMergeIconImagesBack(product);
}

// EquiptSteWin::show emits the event behind this, so the numbers are asked for at every opening;
// onDoubleTime takes the answer.
void EquipMediator::onDoubleBack() { send(rt::make<MessageVO10189>()); }

void EquipMediator::onShowEquipUp(const rt::Notification& note) {
  const auto window = panel_->upEquipLevelWin();
  // Set before the test of `dic`, so a window that is already built shows the new piece, and one
  // still to be built has it waiting.
  window->setEquipVO(note.body.cast<EquipVO>());
  if (window->dic) return window->show();
  window->setCallBack({this, &EquipMediator::winCallBack});
  window->requestLayout(kQualityUpLayout, "itemlvup");
}

void EquipMediator::onGetEquipList(const rt::Notification& note) {
  // The role's id travels as text in the note's type, while the body holds the other number of the
  // request. A type of "0" gives 0, and "1204" gives 1204.
  const int roleId = note.type == "0" ? 0 : rt::toInt(note.type);
  send(wire::message(kEquipListRequest, 0, roleId, rt::toInt(note.body)));
}

// Serves both the EQUIP_CD_COST notification and the windows' own kClearCooldown action, so the
// two send the same request.
void EquipMediator::onClearCooldown() { send(wire::message(kClearCooldownRequest, 0, 0)); }

// ---- What the windows ask for

void EquipMediator::winCallBack(const rt::Value& action) {
  // Anything that is not an EquipActionVO is dropped without a word.
  if (const auto record = action.as<EquipActionVO>()) act(*record);
}

void EquipMediator::act(const EquipActionVO& action) {
  // The windows' check marks, read by position. itemOr covers a list that is shorter than the
  // request expects, so a window may leave out trailing marks.
  const auto flag = [&](std::size_t index) { return rt::itemOr(action.isCheck, static_cast<int>(index)); };
  switch (action.type) {
    case Action::kStrengthen:
      return send(wire::message(kStrengthenRequest, 0, 0, action.partnerId, action.equipId, action.isUpMax, flag(0),
                                flag(1), flag(2)));
    case Action::kInherit:
      return send(wire::message(kInheritRequest, 0, 0, flag(0), flag(1), flag(2), flag(3), action.isHerit));
    case Action::kOpenBatch:
      return openBatch(action.equipVO);
    case Action::kRefine:
    case Action::kBatchRefine:
      // Single and batch refining share one request and differ in its last number, 0 or 1.
      // onRefined makes the same distinction by the reply's isBatch.
      return send(wire::message(kRefineRequest, 0, 0, action.partnerId, action.equipId, action.succiType,
                                action.type == Action::kBatchRefine ? 1 : 0));
    case Action::kReplace:
      return send(wire::message(kReplaceRequest, 0, 0, action.partnerId, action.equipId, action.id, action.batchStyle));
    case Action::kLoadStoneIcons:
      return loadStoneIcons(action.stoneList);
    case Action::kLoadMergeIcon:
      return loadMergeIcon(action.obj);
    case Action::kRemoveStone:
      // Lowered before the request leaves, so no answer can come while the flag still says that
      // nothing is on its way. The inlay case below does the same with isAddTelm.
      if (const auto window = panel_->builtTelmWin()) window->isRemoveStoneBack = false;
      return send(
          wire::message(kRemoveRequest, 0, 0, action.partnerId, action.equipId, action.isRemoveAll, action.cardNotch));
    case Action::kInlayStone:
      if (const auto window = panel_->builtTelmWin()) window->isAddTelm = false;
      return send(wire::message(kInlayRequest, 0, 0, action.partnerId, action.equipId, action.id, action.cardNotch));
    case Action::kMerge:
      return send(wire::message(kMergeRequest, 0, 0, action.num, 1, action.goodDataVO->id, 2));
    case Action::kMergeAll:
      return send(wire::message(kMergeAllRequest, 0, 0, action.selectLevel));
    case Action::kClearCooldown:
      return onClearCooldown();
    case Action::kQualityUp: {
      // Partner and piece are both read from action.equipVO here, not from the action's own
      // partnerId and equipId, so the window must set equipVO for this type.
      const auto request = rt::make<MessageVO10256>();
      request->partnerId = action.equipVO->partnerId;
      request->equipId = action.equipVO->equipId;
      request->isDirect = action.isDirect;
      return send(request);
    }
    default:
      return;
  }
}

// ---- Replies

void EquipMediator::onStrengthened(const rt::Notification& note) {
  // On success the stores come first and the window after them, because getDetailEquipVO reads the
  // partner's pieces back from EquipData. Called before storePiece, it would pick up the old
  // piece.
  const auto reply = wire::reply<Msg20185>(note);
  if (reply.result == 0) {
    EquipStores::updateMoney(reply.silver, reply.gold);
    storePiece(reply.equip);
    CompanionData::changeCompanionVO(reply.partnerId, CompanionChange::Strengthening);
    role()->giftGold = reply.giftGold;
    // Must precede getDetailEquipVO, which copies both times from this object to the stored piece.
    reply.equip->startTime = reply.coolDownStart;
    reply.equip->totalTime = reply.coolDownTotal;
    showCooldown(reply.coolDownStart, reply.coolDownTotal);
    if (const auto window = panel_->builtEquipWin()) {
      window->getDetailEquipVO(reply.equip);
      window->showStrongEffectHandler();
    }
    refreshTasks();
  }
  // Outside the success branch on purpose: the button has to listen again after a refusal as well.
  if (const auto window = panel_->builtEquipWin()) window->toggleStrongBtn(1);
  showResult(kStrengthenReply, reply.result);
  // Tested a second time so that the power display follows the result text and does not come
  // before it.
  if (reply.result == 0) CompanionData::showGeneralPower();
}

void EquipMediator::onEquipList(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20186>(note);
  if (reply.result != 0) return showErrorInfo("失败");
  const EquipList pieces(reply.pieces);
  // The reply holds one cool-down for all its pieces, and each piece gets a copy of it.
  for (const auto& piece : pieces) {
    piece->startTime = reply.coolDownStart;
    piece->totalTime = reply.coolDownTotal;
  }
  XMLHelper::mergeServerDataAndLocalData(*pieces);

  // A list goes to one of three places. The player's own goes into EquipData; another role's goes
  // into OtherCompanionData when that has a companion list; otherwise it is sent round as a
  // notification and drawn by the windows that are visible. The first two return early, so the
  // windows are not drawn from here in those cases.
  if (reply.roleId == role()->roleID()) {
    showCooldown(reply.coolDownStart, reply.coolDownTotal);
    EquipData::addCompanionEquipVO(pieces);
    return;
  }
  const auto others = OtherCompanionData::getInstance();
  if (others->companionList) {
    others->companionEquipData = pieces;
    others->setCompanionVO(reply.partnerId);
    rt::sendNotification(EquipNote::UP_DATA_OTHER_COMPANION);
    return;
  }
  rt::sendNotification(EquipNote::GET_EQUIP_VO_LIST_BACK, rt::Value::of(pieces));
  if (const auto window = panel_->builtEquipWin(); window && window->visible()) window->showEquipList(pieces);
  if (const auto window = panel_->builtTelmWin(); window && window->visible()) window->showEquipList(pieces);
}

void EquipMediator::onDoubleTime(const rt::Notification& note) {
  const auto reply = wire::reply<MessageVO20189>(note);
  if (const auto window = panel_->builtEquipWin()) window->updateDoubleTxt(reply);
}

void EquipMediator::onInherited(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20190>(note);
  if (reply.result == 0) {
    // Both pieces change, and they may belong to different partners, so each is stored and has its
    // own partner refreshed.
    for (const auto& piece : {reply.first, reply.second}) {
      storePiece(piece);
      CompanionData::changeCompanionVO(piece->partnerId, CompanionChange::EquipInheritance);
    }
    for (const auto& goods : reply.goods) {
      // Caught for each stack by itself: one that cannot be added is logged, and the remaining
      // stacks and the window's update still follow.
      try {
        GoodsVO::getInstance()->addGoods(goods);
      } catch (const std::exception& error) {
        ValtekDebug::log("ERROR:", error.what());
      }
    }
    if (const auto window = panel_->builtEquipWin()) window->inheritSuccess(reply.first, reply.second);
  }
  showResult(kInheritReply, reply.result);
  if (reply.result == 0) CompanionData::showGeneralPower();
}

void EquipMediator::onRefined(const rt::Notification& note) {
  auto reply = wire::reply<Msg20191>(note);
  if (reply.result == 0) {
    EquipStores::updateMoney(reply.silver, reply.gold);
    for (const auto& row : reply.rows) XMLHelper::getPropsLabel(row.data);
    // Rows without properties go before a window sees them, and the tests for an empty list below
    // then also cover a reply whose rows were all bare. Of three rows with one bare, two reach the
    // batch window.
    std::erase_if(reply.rows, [](const Msg20191::Row& row) { return row.data.empty(); });
    role()->giftGold = reply.giftGold;
    if (reply.isBatch == 1 && reply.rows.empty()) ValtekDebug::log("没有产生洗练数据");
    if (const auto batch = panel_->builtBatchWin(); batch && reply.isBatch == 1 && !reply.rows.empty()) {
      batch->togglePanel(1);
      batch->showBatchSucciResult(reply.rows);
    }
    // Called even when no row is left, because a weapon-skill roll comes in the reply's skillId
    // and not in its rows.
    if (reply.isBatch == 0) showSingleRefine(reply);
    refreshTasks();
  }
  showResult(kRefineReply, reply.result);
}

void EquipMediator::onReplaced(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20192>(note);
  if (reply.result == 0) {
    // Into the stored piece that the reply names, whichever piece a window shows by now.
    if (const auto piece = EquipStores::storedPiece(reply.partnerId, reply.equipId)) {
      // Type 2 replaces the weapon skill and leaves the attributes alone; any other type replaces
      // the whole attribute list and leaves the skill alone.
      if (reply.replaceType == 2) {
        piece->skillID = reply.skillId;
      } else {
        XMLHelper::getPropsLabel(reply.props);
        piece->attrList = reply.props;
      }
      CompanionData::changeCompanionVO(reply.partnerId, CompanionChange::Refining);
      CompanionData::showGeneralPower();
    }
    // Not tied to the piece being found in the store: the windows draw from the reply itself.
    showReplaced(reply);
    refreshTasks();
  }
  // Runs whatever the result was, so a refused replacement also takes the window out of the
  // pending state that showSingleRefine set.
  if (const auto window = panel_->builtEquipWin()) window->switchShowSuccincBtn(0);
  showResult(kReplaceReply, reply.result);
}

void EquipMediator::showSingleRefine(const Msg20191& reply) const {
  const auto window = panel_->builtEquipWin();
  if (!window) return;
  // The same type number as in showReplaced: 2 looks up the skill's table row by id, and anything
  // else shows the first rolled row, if there is one.
  if (reply.succiType == 2) {
    window->showNewInfo(XMLHelper::findData("Equipmentystem_WeaponSkillTemp", reply.skillId), 1);
  } else if (!reply.rows.empty()) {
    window->showNewInfo(reply.rows.front().data);
  }
  window->switchShowSuccincBtn(1);
  window->currentSucType = reply.succiType;
}

void EquipMediator::showReplaced(const Msg20192& reply) const {
  const auto window = panel_->builtEquipWin();
  // The player may have picked another piece, or closed the window, since the request. If piece 12
  // was replaced while piece 15 is on display, the stored piece 12 changes and the window is left
  // as it is.
  const bool showsIt =
      window && window->visible() && window->currentEquipVO() && window->currentEquipVO()->equipId == reply.equipId;
  if (reply.replaceType == 2) {
    if (showsIt) window->updateAttr(reply.skillId);
    return;
  }
  if (showsIt) window->updateNewAttraAfterReplace(reply.props);
  // Reached only by attribute replacements; a new skill has returned above.
  if (const auto batch = panel_->builtBatchWin()) batch->showBaseAttr(reply.props);
}

void EquipMediator::onMerged(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20110>(note);
  if (reply.result == 0) {
    // What was used up leaves the bag before the products are written, and each product is in the
    // bag before the window hears of it.
    for (const auto& used : reply.used) GoodsVO::getInstance()->removeGoods(used.id, used.count);
    for (const auto& product : reply.products) {
      EquipStores::writeCount(product);
      if (const auto window = panel_->builtTelmWin()) window->mergeSuccess(product);
    }
  }
  showResult(kMergeReply, reply.result);
}

void EquipMediator::onInlaid(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20111>(note);
  if (reply.result == 0) {
    storePiece(reply.equip);
    CompanionData::changeCompanionVO(reply.equip->partnerId, CompanionChange::Shells);
    const auto window = panel_->builtTelmWin();
    // The window takes the changed piece first and the changed stacks after it, each stack once
    // its count is in the bag.
    if (window) window->embedStoneSuccess(reply.equip, reply.goodsId);
    for (const auto& goods : reply.goods) {
      EquipStores::writeCount(goods);
      if (window) window->updateStoneInfo(goods);
    }
  } else {
    // A refusal brings no new icons, so onStoneIcons will not run for it and the window has to be
    // freed here.
    restoreShellWindow();
  }
  showResult(kInlayReply, reply.result);
  if (reply.result == 0) CompanionData::showGeneralPower();
}

void EquipMediator::onRemoved(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20112>(note);
  if (reply.result == 0) {
    storePiece(reply.equip);
    CompanionData::changeCompanionVO(reply.equip->partnerId, CompanionChange::Shells);
    const auto window = panel_->builtTelmWin();
    if (window) window->deleteStoneSuccess(reply.equip);
    for (const auto& goods : reply.goods) {
      GoodsVO::getInstance()->addGoods(goods);
      // A single returned stack is updated by itself. With more, the list is refreshed once after
      // the loop: three stacks cause one refresh(1) and no single updates.
      if (window && reply.goods.size() == 1) window->updateStoneInfo(goods, true);
    }
    if (window) {
      if (reply.goods.size() > 1) window->refresh(1);
      window->showEquipDetailInfo(reply.equip);
      window->refreshEquip(reply.equip);
    }
    CompanionData::showGeneralPower();
  } else {
    restoreShellWindow();
  }
  showResult(kRemoveReply, reply.result);
}

void EquipMediator::onMergedAll(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20113>(note);
  if (reply.result == 0) {
    // The bag's shells are cleared before the reply's stacks go in. The other way round, the
    // stacks just added would be cleared with the old ones.
    EquipStores::emptyShells();
    for (const auto& goods : reply.goods) GoodsVO::getInstance()->addGoods(goods);
    if (const auto window = panel_->builtTelmWin()) window->mergAllTopLevelSuccess();
  }
  // Also after a refusal, so the merge tab does not stay in its waiting state. On success it
  // follows mergAllTopLevelSuccess.
  if (const auto window = panel_->builtTelmWin()) window->resetMerge();
  showResult(kMergeAllReply, reply.result);
}

void EquipMediator::onCooldownCleared(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20255>(note);
  if (reply.result == 0) {
    role()->giftGold = reply.giftGold;
    EquipStores::updateMoney(reply.silver, reply.gold);
    // The times are taken from the reply and not assumed to be zero, so whatever cool-down the
    // server still reports is what gets shown.
    showCooldown(reply.coolDownStart, reply.coolDownTotal);
  }
  showResult(kClearCooldownReply, reply.result);
}

void EquipMediator::onQualityUp(const rt::Notification& note) {
  const auto reply = wire::reply<MessageVO20256>(note);
  if (reply.result == 0) {
    EquipStores::updateMoney(reply.silver, reply.gold);
    role()->giftGold = reply.giftGold;
    for (const auto& goods : reply.goods) GoodsVO::getInstance()->changeGoodsData(goods);
    // The upgraded piece leaves here with the notification for whoever listens; unlike
    // strengthening, this handler makes no storePiece call.
    rt::sendNotification(EquipNote::STRONG_EQUIP_SUCC, reply.equip);
    if (const auto window = panel_->builtUpEquipLevelWin()) window->successAfterUp(reply.equip);
    rt::sendNotification(newmainmenu::MenuNote::SYSTEM_CHAT, upgradeChatLine(*reply.equip), "0");
  }
  showResult(kQualityUpReply, reply.result);
}

// ---- Helpers

void EquipMediator::restoreShellWindow() const {
  const auto window = panel_->builtTelmWin();
  if (!window) return;
  // Both flags go up whichever of the two requests was refused, so inlay and removal can share
  // this.
  window->isAddTelm = window->isRemoveStoneBack = true;
  window->isMouseEnabled(true);
}

// The one way out for this class's messages; image loads go through RES_DATA_TRANS_MOD instead.
void EquipMediator::send(const rt::Ref<MessageVO>& request) const {
  rt::sendNotification(EquipNote::SOCKET_DATA_TRANS_EQUIPT_MOD, request);
}

void EquipMediator::showCooldown(double start, double total) const {
  // Written even when no window is built: EquiptSteWin::show reads the cool-down from the
  // character when it opens.
  EquipStores::updateCooldown(start, total);
  const auto window = panel_->builtEquipWin();
  if (!window) return;
  TimeVO cooldown;
  cooldown.startTime = start;
  cooldown.totalTime = total;
  window->showCountDown(cooldown);
}

void EquipMediator::showErrorInfo(std::string_view text) {
  if (isWebBuild() && rt::page::isAvailable()) return rt::page::call("alert", {std::string(text)});
  ValtekDebug::log(text);
}

}  // namespace kesra::equip
