/*
 * Drives a two-tab workshop window: one tab sets shells into the sockets of a partner's equipment,
 * the other merges shells into a higher one. On the first tab a choice runs downwards, from
 * partner to piece list to detail pane to sockets, and choosing a partner clears the pane below.
 * Handlers carry out no inlay, removal or merge themselves: they raise an EquipActionVO, and reply
 * methods such as embedStoneSuccess and mergeSuccess bring the result back to the screen. Picking
 * a piece, setting a shell and removing a single one switch the window's mouse off first, so some
 * later step has to switch it on again. init must have run before the rest, since it fills the
 * widget members the other methods use.
 */
#include "modules/equip/view/ETelmWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/equip/EquipData.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/equip/model/EquipActionVO.h"
#include "modules/equip/view/EquipEvent.h"
#include "modules/equip/view/PartnerStrip.h"
#include "modules/equip/view/ShellList.h"
#include "modules/equip/view/WorkshopLook.h"
#include "res/preload/PreloadVO.h"
#include "runtime/display/Bitmap.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/icon/QualityImage.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::equip {
namespace {

constexpr char kOneKeyLine[] = "一键合成所有贝类至指定等级,从此不再为贝类过多而发愁！";
// Name given to each icon that addIconCopy adds, and the one by which removeShellIcon finds it
// again.
constexpr char kShellIcon[] = "icon";
// Merge level preselected by show. The label "等级4" is written out separately there and in init, so
// a new start level means changing those texts too.
constexpr int kStartLevel = 4;

// The callers here pass "smallbanner", the toggle on which drawPiece keeps the EquipVO as data and
// its tip as obj. The piece behind a slot is read from that toggle, not from the slot.
rt::Ref<ToggleButton> partOf(const rt::Ref<Graph>& slot, std::string_view name) {
  return slot->getChildByName(name).cast<ToggleButton>();
}

// Loops because a lookup by name yields one child at a time; it ends once no child of that name is
// left, so a holder without an icon is fine.
void removeShellIcon(const rt::Ref<Graph>& holder) {
  while (const auto icon = holder->getChildByName(kShellIcon)) holder->removeChild(icon);
}

/// A copy of a loaded icon, centred in the holder's slot or in the holder, as large as the workshop draws a piece
/// there.
void addIconCopy(const rt::Ref<Graph>& holder, const rt::Ref<rt::Bitmap>& bitmap) {
  // A shell whose icon did not load has no bitmap; the holder then stays without an icon.
  if (!bitmap) return;
  // The same bitmap can appear in several holders at once, as in the merge tab's source slots. A
  // display node sits under one parent only, so every holder gets an Image of its own around the
  // shared bitmap.
  const auto icon = rt::make<Image>();
  icon->setBitmapData(bitmap);
  icon->setName(kShellIcon);
  // Keeps the icon from taking the click, which the holder listens for.
  icon->setMouseEnabled(false);
  holder->addChild(icon);
  WorkshopLook::placeInSlot(holder, icon);
}

// Replaces the holder's goods tip. The old tip is taken off before obj changes, and null goods
// stop there, which makes this the way to clear a tip as well. The tip service may be absent,
// hence the checks; obj is still updated in that case.
void setGoodsTip(const rt::Ref<Graph>& holder, const rt::Ref<GoodDataVO>& goods) {
  const auto tips = WorkshopLook::tips();
  if (tips) tips->removeTip(holder);
  holder->setObj({});
  if (!goods) return;
  const auto tip = rt::make<TipDataVO>(TipKind::kGoods, goods);
  tip->isfinal = true;
  holder->setObj(tip);
  if (tips) tips->showTip(holder);
}

}  // namespace

// ---- Building and showing

void ETelmWin::init() {
  BaseWin::init();
  // Created before listen and switchTab, which bind and restart list_.
  list_ = rt::make<ShellList>(*this, *dic);
  setMode(true);
  tabs_ = widgets<ToggleButton>("symbolkz.symbolblue");
  partnerSlots_ = widgets<Graph>("yingyong.labelpartner");
  // The strip reports a chosen partner through the callback to choosePartner. The page-point image
  // is looked up for touch builds only; elsewhere the strip receives null for it.
  partners_ = rt::make<PartnerStrip>(
      partnerSlots_,
      PartnerStrip::TouchList{widget<Graph>("yingyong.partnerList"),
                              isTouchBuild() ? widget<StateImage>("yingyong.pagePoint") : nullptr},
      rt::Callback<void(const rt::Ref<ExItemBaseVO>&)>{this, &ETelmWin::choosePartner});
  pieceSlots_ = widgets<Graph>("yingyong.littleban");
  slotCells_ = widgets<Graph>("yingyong.rgpartdown.showtip");
  pieceHolder_ = widget<Graph>("yingyong.rgpartdown.bagbox");
  pieceName_ = widget<TextField>("yingyong.rgpartdown.mingzi");
  recommendation_ = widget<TextField>("yingyong.rgpartdown.rgmid.qh_bei");
  removeAll_ = widget<Button>("yingyong.rgpartdown.allclear");
  sources_ = widgets<Graph>("hecheng.rightpart.rightup.item_Box2");
  product_ = widget<Graph>("hecheng.rightpart.rightup.item_Box1");
  productName_ = widget<TextField>("hecheng.rightpart.rightup.name");
  countInput_ = widget<TextField>("hecheng.rightpart.rightup.textinput");
  levelLabel_ = widget<TextField>("hecheng.rightpart.rightmid.yiji");
  for (const auto& holder : sources_) WorkshopLook::addFrame(holder);
  WorkshopLook::addFrame(product_);
  WorkshopLook::addFrame(pieceHolder_);
  const auto engine = FZObj::getInstance();
  DisplayHelper::centerGraph(this, {0, 0, double(engine->stageWidth), double(engine->stageHeight)});
  // Both calls work on members looked up above, such as countInput_, sources_ and pieceSlots_, so
  // they must stay below those lookups.
  setUpOneKey();
  listen();
  if (isWebBuild()) countPartnerPages();
  switchTab(0);
  // An empty list hides every piece slot and clears the detail pane, giving a blank start until
  // showPartnerList chooses a partner at the end.
  showEquipList(EquipList());
  levelLabel_->setText("等级4");
  registerAnchors();
  removeAll_->setDisabled(true);
  // Only cells that really are Buttons can be disabled; for the others the cast gives null and
  // nothing happens.
  for (const auto& cell : slotCells_) cell.as<Button>() ? cell.as<Button>()->setDisabled(true) : void();
  if (isTouchBuild()) {
    for (const auto& slot : partnerSlots_) slot->setVisible(false);
    for (const char* key : {"yingyong.rgpartup.rgboxp.bagbox", "hecheng.leftpart.gezi.bagbox"}) {
      for (const auto& cell : widgets(key)) cell->setVisible(false);
    }
    widget("yingyong.pageBox")->setVisible(false);
  }
  showPartnerList();
}

// Wires the merge tab's controls and decides whether merging everything at once is open to this
// player. Both buttons share one layout key: index 0 is the one-key button, index 1 the plain
// merge.
void ETelmWin::setUpOneKey() {
  const auto buttons = widgets<Button>("hecheng.rightpart.rightmid.yijian");
  upLevelBtn = buttons.at(0);
  AddTipsHelp::getInstance()->addTips(upLevelBtn);
  // -1 means no row found yet. The loop keeps the lowest VIP level whose row has Shell_Compose 1,
  // whatever the order of the rows: with such rows at 5 and 3 it ends at 3. A player at VIP 2 then
  // gets a disabled button and a second tip line reading "VIP3级开启".
  int lowest = -1;
  for (const auto& row : XMLHelper::getAllVipConfigVO()) {
    if (row->Shell_Compose == 1 && (lowest < 0 || row->Vip_Lv < lowest)) lowest = row->Vip_Lv;
  }
  // Without a matching row, lowest is still -1 and the required level becomes 0.
  oneKeyVipLevel_ = std::max(lowest, 0);
  const bool open = role()->VIPlevel() >= oneKeyVipLevel_;
  TipsHelper::setTips(upLevelBtn,
                      open ? std::vector<std::string>{kOneKeyLine}
                           : std::vector<std::string>{kOneKeyLine, "VIP" + std::to_string(oneKeyVipLevel_) + "级开启"});
  upLevelBtn->setDisabled(!open);
  upLevelBtn->setName("uplevel");
  buttons.at(1)->setName("merge");
  widget("hecheng.rightpart.rightup.smallbluebtn")->setName("max");
  upLevelBtn->on(rt::Click, {this, &ETelmWin::onOneKey});
  buttons.at(1)->on(rt::Click, {this, &ETelmWin::onMerge});
  widget("hecheng.rightpart.rightup.smallbluebtn")->on(rt::Click, {this, &ETelmWin::onMax});
  DisplayHelper::toggleTxtType(countInput_);
  countInput_->setRestrict("0-9");
  DisplayHelper::replaceOnTap(countInput_);
  countInput_->on(rt::Change, {this, &ETelmWin::onCountEdited});
  for (const auto& holder : sources_) holder->on(rt::Click, {this, &ETelmWin::onSourceSlot});
}

void ETelmWin::listen() {
  widget("close")->on(rt::Click, {this, &ETelmWin::onClose});
  removeAll_->on(rt::Click, {this, &ETelmWin::onRemoveAll});
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    // onTab reads the tab index back out of this name, so the number after the underscore has to
    // match the position in tabs_.
    tabs_[i]->setName("symbolblue_" + std::to_string(i));
    tabs_[i]->on(rt::Click, {this, &ETelmWin::onTab});
  }
  // The page arrows are wired in the web build only; dispose takes them off under the same
  // condition.
  if (isWebBuild()) {
    widget("yingyong.pageBox.leftarrow")->on(rt::Click, {this, &ETelmWin::onPartnerPage});
    widget("yingyong.pageBox.rightarrow")->on(rt::Click, {this, &ETelmWin::onPartnerPage});
  }
  for (const auto& slot : pieceSlots_) {
    WorkshopLook::addFrame(slot->getChildByName("bagbox").cast<Graph>());
    slot->on(rt::Click, {this, &ETelmWin::onPiece});
  }
  for (const auto& cell : slotCells_) cell->on(rt::Click, {this, &ETelmWin::onSlot});
  // A click that reaches the window itself closes the shell list's drop-down.
  on(rt::Click, {list_, &ShellList::hideDropDown});
}

// Publishes widgets in the role's displayList under fixed string keys, by which other code can
// look them up. A key must keep pointing at the same control: "2704", for instance, takes index 1
// of the shared layout key, which is the plain merge button.
void ETelmWin::registerAnchors() {
  const auto anchors = role()->displayList;
  anchors->put("2705", tabs_.at(0));
  anchors->put("2702", tabs_.at(1));
  anchors->put("2703", widget("hecheng.leftpart.gezi.bagbox"));
  anchors->put("2704", widget("hecheng.rightpart.rightmid.yijian", 1));
  anchors->put("2706", pieceSlots_.at(0));
  anchors->put("2707", widget("yingyong.rgpartup.rgboxp.bagbox"));
  anchors->put("2708", widget("close"));
}

// Returns the window to its starting state each time it opens. showPartnerList comes last because
// it chooses the first partner and so fills the piece list that the earlier steps leave cleared.
void ETelmWin::show() {
  // inlay tests the first flag, onSlot and onRemoveAll the second; while one is false its handlers
  // do nothing.
  isAddTelm = isRemoveStoneBack = true;
  setVisible(true);
  switchTab(0);
  if (isWebBuild()) countPartnerPages();
  setMergeLevel(kStartLevel, "等级4");
  for (const auto& slot : pieceSlots_) partOf(slot, "smallbanner")->unselect();
  showEquipDetailInfo(nullptr);
  resetMerge();
  showPartnerList();
}

// The buttons are set before the early return, so a click on the tab already open still leaves it
// selected. A real change swaps the two panels and restarts the shell list, which both tabs share.
void ETelmWin::switchTab(int tab) {
  for (std::size_t i = 0; i < tabs_.size(); ++i) int(i) == tab ? tabs_[i]->select() : tabs_[i]->unselect();
  if (tab == currentTabIndex_) return;
  currentTabIndex_ = tab;
  widget("yingyong")->setVisible(tab == 0);
  widget("hecheng")->setVisible(tab == 1);
  list_->restart();
}

void ETelmWin::onTab(rt::Event& event) {
  const std::string name = event.currentTarget().as<rt::Node>()->name();
  // Takes the text after the underscore: "symbolblue_1" gives "1" and so tab 1.
  switchTab(rt::toInt(name.substr(name.find('_') + 1)));
}

// ---- Partners

void ETelmWin::countPartnerPages() {
  const auto count = static_cast<int>(CompanionData::exItemBaseVOList().size());
  // Rounds up, so a partly filled last page counts: 9 partners at 4 per page give (9 + 3) / 4 = 3.
  // With no partners the result would be 0; max lifts it to 1, which also keeps the range for
  // clamp below valid.
  totalComapnionPage = std::max(1, (count + companionPageSize - 1) / companionPageSize);
  // The number of partners may have dropped since the last count, so the current page is pulled
  // back into range.
  currentCompanionPage = std::clamp(currentCompanionPage, 1, totalComapnionPage);
  widget<TextField>("yingyong.pageBox.textPage")
      ->setText(std::to_string(currentCompanionPage) + "/" + std::to_string(totalComapnionPage));
}

// The web build shows one page of partners, other builds the whole list. The first partner shown
// is chosen at once; with none, the pieces on screen stay as they are.
void ETelmWin::showPartnerList() {
  monsterIdArray = isWebBuild() ? CompanionData::backCurrentExItemBaseVOList(currentCompanionPage, companionPageSize)
                                : CompanionData::exItemBaseVOList();
  partners_->show(monsterIdArray);
  if (!monsterIdArray.empty()) choosePartner(monsterIdArray.front());
}

void ETelmWin::onPartnerPage(rt::Event& event) {
  const bool back = event.currentTarget().as<rt::Node>()->name() == "leftarrow";
  // Stops at the first and last page; there is no wrapping round.
  if (back ? currentCompanionPage <= 1 : currentCompanionPage >= totalComapnionPage) return;
  currentCompanionPage += back ? -1 : 1;
  countPartnerPages();
  showPartnerList();
}

void ETelmWin::choosePartner(const rt::Ref<ExItemBaseVO>& partner) {
  currentPartObj = partner;
  const auto row = XMLHelper::getRoleImg(partner->itemid);
  recommendation_->setText(row ? row->Recommend_Cowry : "");
  const EquipList pieces = EquipData::backCompanionEquipVO(partner->id);
  // Dropping the cached icons makes drawPiece load each one anew, and onPiece ignores a piece
  // until its load has been answered.
  for (const auto& piece : pieces) piece->iconBd = nullptr;
  showEquipList(pieces);
}

// ---- Pieces and slots

void ETelmWin::showEquipList(const EquipList& pieces) {
  // Must be set before the loop, because drawPiece reads the qualities of the whole list from it.
  equipVOList = pieces;
  for (std::size_t i = 0; i < pieceSlots_.size(); ++i) {
    if (i < pieces.size()) {
      const auto& piece = pieces.at(i);
      // Gives the piece the itemid of the partner wearing it, matched by partner id among the
      // partners now shown. If the wearer is not among them, the first partner shown stands in;
      // with no partners monsterId is left alone.
      const auto wearer =
          std::ranges::find(monsterIdArray, piece->partnerId, [](const auto& partner) { return partner->id; });
      if (wearer != monsterIdArray.end()) {
        piece->monsterId = (*wearer)->itemid;
      } else if (!monsterIdArray.empty()) {
        piece->monsterId = monsterIdArray.front()->itemid;
      }
      drawPiece(static_cast<int>(i), piece);
      continue;
    }
    // Slots beyond the last piece are hidden and lose their tip data. With 6 slots and 4 pieces,
    // that is slots 4 and 5.
    pieceSlots_[i]->setVisible(false);
    partOf(pieceSlots_[i], "smallbanner")->setObj({});
  }
  for (const auto& slot : pieceSlots_) partOf(slot, "smallbanner")->unselect();
  // Besides clearing the pane, this switches the mouse back on.
  showEquipDetailInfo(nullptr);
  productName_->setText("");
}

void ETelmWin::drawPiece(int index, const rt::Ref<EquipVO>& piece) {
  const auto& slot = pieceSlots_.at(index);
  slot->setVisible(true);
  const auto name = slot->getChildByName("zbword").cast<TextField>();
  name->setText(piece->equipName());
  name->setTextColor(XMLHelper::getColorByQuality(piece->quality));
  slot->getChildByName("level_Text").cast<TextField>()->setText(std::to_string(piece->level));
  const auto toggle = partOf(slot, "smallbanner");
  // The tip comes off before data and obj are replaced and goes back on afterwards, so that it is
  // registered with the new piece.
  if (const auto tips = WorkshopLook::tips()) tips->removeTip(toggle);
  toggle->setData(piece);
  toggle->setObj(rt::make<TipDataVO>(TipKind::kEquipment, piece));
  if (const auto tips = WorkshopLook::tips()) tips->showTip(toggle);
  // Every piece carries the qualities of the full list. It is cleared first because a piece can be
  // drawn more than once and would otherwise collect duplicates.
  piece->equipQualityList.clear();
  for (const auto& each : equipVOList) piece->equipQualityList.push_back(each->quality);
  const auto holder = slot->getChildByName("bagbox").cast<Graph>();
  holder->setObj(piece);
  // The icon box lets clicks through to the slot, where onPiece listens.
  holder->setMouseEnabled(false);
  holder->setMouseChildren(false);
  DisplayHelper::showQualit(holder, piece->quality);
  WorkshopLook::clearIcon(holder);
  if (piece->iconBd) return WorkshopLook::showIcon(holder, *piece);
  // Runs when the load is answered. A failed load leaves a 1 by 1 bitmap, so iconBd is set either
  // way and the piece can still be picked in onPiece; only a real image is placed in the slot.
  const auto loaded = [piece](const rt::Ref<PreloadVO>& load) {
    const auto image = load->component.as<Image>();
    piece->iconBd = image ? image->bitmapData() : rt::make<rt::Bitmap>(1, 1);
    if (!image) return;
    image->setMouseEnabled(false);
    WorkshopLook::placeInSlot(load->g, image);
  };
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(holder, ConfigVO::getEquipIconPath() + piece->iconPath, PreloadVO::kImage, {this, loaded}));
}

void ETelmWin::onPiece(rt::Event& event) {
  const auto slot = event.currentTarget().as<Graph>();
  for (const auto& each : pieceSlots_) partOf(each, "smallbanner")->unselect();
  const auto piece = partOf(slot, "smallbanner")->data().as<EquipVO>();
  // No icon yet means the load is still under way, so the click does nothing further.
  if (!piece || !piece->iconBd) return;
  isMouseEnabled(false);
  partOf(slot, "smallbanner")->select();
  // Replies put new EquipVO objects into the list, and deleteStoneSuccess does not touch the
  // toggle, whose data may thus be older. The list entry with the same equipId is preferred, the
  // toggle's piece being the fallback.
  const auto found = std::ranges::find(*equipVOList, piece->equipId, [](const auto& each) { return each->equipId; });
  showEquipDetailInfo(found == equipVOList.end() ? piece : *found);
}

// Makes the piece current and fills the detail pane, or clears it for null. It draws the sockets
// at once and, where shells are set, asks for their icons; the answer comes to showStonesOnEquip,
// which draws them again.
void ETelmWin::showEquipDetailInfo(const rt::Ref<EquipVO>& piece) {
  removeAll_->setDisabled(!piece);
  // A reply may bring a new object for the same piece without an icon. The one already loaded is
  // carried over, which has to happen before currentEquipVO is overwritten.
  if (piece && currentEquipVO && currentEquipVO->equipId == piece->equipId && !piece->iconBd) {
    piece->iconBd = currentEquipVO->iconBd;
  }
  currentEquipVO = piece;
  if (const auto tips = WorkshopLook::tips()) tips->removeTip(pieceHolder_);
  pieceHolder_->setObj({});
  WorkshopLook::clearIcon(pieceHolder_);
  if (!piece) {
    pieceName_->setText("");
    drawSlots();
    return isMouseEnabled(true);
  }
  WorkshopLook::showIcon(pieceHolder_, *piece);
  pieceName_->setText(piece->equipName());
  pieceHolder_->setObj(rt::make<TipDataVO>(TipKind::kEquipment, piece));
  if (const auto tips = WorkshopLook::tips()) tips->showTip(pieceHolder_);
  drawSlots();
  std::vector<rt::Ref<EquipInlay>> set;
  for (const auto& socket : piece->stoneList) {
    if (socket.equipInlay && socket.equipInlay->hasStone == 1) set.push_back(socket.equipInlay);
  }
  const bool anySet = std::ranges::any_of(piece->stoneList, [](const auto& socket) { return socket.hasStone == 1; });
  // With no shell set there is no icon load to wait for, so the mouse comes back now; otherwise
  // that is left to showStonesOnEquip.
  if (!anySet) isMouseEnabled(true);
  if (set.empty()) return;
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kLoadStoneIcons;
  action->stoneList = set;
  raise(action);
}

// Redraws every cell from the current piece. Old icon, tip and data go first, so repeated calls do
// not pile up. A piece with 3 sockets and 5 cells leaves cells 3 and 4 without data and, if they
// are Buttons, disabled.
void ETelmWin::drawSlots() {
  const std::size_t count = currentEquipVO ? currentEquipVO->stoneList.size() : 0;
  for (std::size_t i = 0; i < slotCells_.size(); ++i) {
    const auto& cell = slotCells_[i];
    removeShellIcon(cell);
    setGoodsTip(cell, nullptr);
    cell->setData({});
    if (const auto button = cell.as<Button>()) button->setDisabled(i >= count);
    if (i >= count) continue;
    const auto& socket = currentEquipVO->stoneList[i];
    // The index into stoneList, which onSlot uses to find the socket; a cell without data has no
    // socket.
    cell->setData(static_cast<int>(i));
    // Before the icons are loaded iconBd is null and the cell stays bare; the second call, from
    // showStonesOnEquip, fills it.
    if (socket.equipInlay && socket.equipInlay->hasStone == 1 && socket.equipInlay->iconBd) {
      addIconCopy(cell, socket.equipInlay->iconBd);
      setGoodsTip(cell, GoodsVO::idTransformationGoods(socket.equipInlay->itemdId));
    }
  }
}

// Takes the inlays whose icons were requested and hands each to the socket with the same
// cardNotch, so that drawSlots finds the bitmaps. On the other tab, or with no piece chosen, only
// the mouse is released.
void ETelmWin::showStonesOnEquip(const std::vector<rt::Ref<EquipInlay>>& inlays) {
  if (currentTabIndex_ == 0 && currentEquipVO) {
    for (auto& socket : currentEquipVO->stoneList) {
      const auto loaded =
          std::ranges::find(inlays, socket.cardNotch, [](const auto& inlay) { return inlay->cardNotch; });
      if (loaded != inlays.end()) socket.equipInlay = *loaded;
    }
    drawSlots();
  }
  // Also when an icon failed: every load is answered, and the window must not stay deaf.
  isMouseEnabled(true);
}

// Sets the state rather than asking for it. onPiece, onSlot and inlay pass false before their
// work; showEquipDetailInfo and showStonesOnEquip pass true once nothing is left to wait for.
void ETelmWin::isMouseEnabled(bool enabled) { DisplayHelper::toggleEnableComponent(this, enabled); }

// A click on a filled socket asks for that one shell to be removed. Empty sockets and cells
// without a socket return before the mouse is switched off, as no reply would come to switch it
// on.
void ETelmWin::onSlot(rt::Event& event) {
  const auto cell = event.currentTarget().as<Graph>();
  if (currentTabIndex_ != 0 || !currentEquipVO || !isRemoveStoneBack || cell->data().isNone()) return;
  if (const auto button = cell.as<Button>(); button && button->disabled()) return;
  const auto& socket = currentEquipVO->stoneList.at(rt::toInt(cell->data()));
  if (!socket.equipInlay || socket.equipInlay->hasStone != 1) return;
  isMouseEnabled(false);
  currentSelectEquipInlay = socket.equipInlay;
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kRemoveStone;
  action->partnerId = currentPartObj ? currentPartObj->id : 0;
  action->equipId = currentEquipVO->equipId;
  action->cardNotch = socket.equipInlay->cardNotch;
  action->isRemoveAll = 0;
  raise(action);
}

void ETelmWin::onRemoveAll() {
  if (removeAll_->disabled() || !currentPartObj || !currentEquipVO || !isRemoveStoneBack) return;
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kRemoveStone;
  action->partnerId = currentPartObj->id;
  action->equipId = currentEquipVO->equipId;
  // With isRemoveAll set to 1 no single socket is meant, so cardNotch is 0; onSlot sends the
  // opposite pair, a real cardNotch with 0.
  action->cardNotch = 0;
  action->isRemoveAll = 1;
  raise(action);
}

// The shell list serves both tabs, so the open tab decides whether a clicked stack is set into the
// piece or chosen for merging.
void ETelmWin::onStackClicked(const rt::Ref<GoodDataVO>& stack) {
  if (currentTabIndex_ == 0) return inlay(stack);
  chooseForMerge(stack);
}

void ETelmWin::inlay(const rt::Ref<GoodDataVO>& stack) {
  if (!isAddTelm || !stack || !stack->iconBd) return;
  if (currentTabIndex_ != 0 || !currentEquipVO) {
    DisplayHelper::showInfoTxt("请选择要镶嵌的装备");
    return;
  }
  // Takes the first free socket in list order, one with no inlay or with hasStone 0. If the first
  // two are filled and the third is free, the third one's cardNotch is sent.
  const auto free = std::ranges::find_if(currentEquipVO->stoneList, [](const auto& socket) {
    return !socket.equipInlay || socket.equipInlay->hasStone == 0;
  });
  if (free == currentEquipVO->stoneList.end()) {
    DisplayHelper::showInfoTxt("宝石槽已满");
    return;
  }
  isMouseEnabled(false);
  currentSelectStone = stack;
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kInlayStone;
  action->equipId = currentEquipVO->equipId;
  action->id = stack->id;
  action->cardNotch = free->cardNotch;
  action->partnerId = currentPartObj ? currentPartObj->id : 0;
  raise(action);
}

// ---- Replies of the inlay tab

void ETelmWin::embedStoneSuccess(const rt::Ref<EquipVO>& piece, int) {
  currentSelectStone = nullptr;
  if (currentEquipVO && !piece->iconBd) piece->iconBd = currentEquipVO->iconBd;
  showEquipDetailInfo(piece);
  refreshEquip(piece);
  for (auto& each : *equipVOList) {
    if (each->equipId == piece->equipId) each = piece;
  }
}

// Swaps the new object into the list only. The pane and the toggles keep the former one until
// showEquipDetailInfo or refreshEquip is given the new piece.
void ETelmWin::deleteStoneSuccess(const rt::Ref<EquipVO>& piece) {
  if (currentEquipVO && currentEquipVO->equipId == piece->equipId && !piece->iconBd) {
    piece->iconBd = currentEquipVO->iconBd;
  }
  for (auto& each : *equipVOList) {
    if (each->equipId == piece->equipId) each = piece;
  }
}

void ETelmWin::refreshEquip(const rt::Ref<EquipVO>& piece) {
  if (const auto tips = WorkshopLook::tips()) tips->unEqTips();
  for (const auto& slot : pieceSlots_) {
    const auto toggle = partOf(slot, "smallbanner");
    const auto shown = toggle->data().as<EquipVO>();
    if (!shown || shown->equipId != piece->equipId) continue;
    toggle->setData(piece);
    // The tip object from drawPiece stays registered; only the piece inside it changes.
    if (const auto tip = toggle->obj().as<TipDataVO>()) tip->data = piece;
  }
}

void ETelmWin::updateStoneInfo(const rt::Ref<GoodDataVO>& goods, bool isRefresh) {
  list_->updateStoneInfo(goods, isRefresh);
}

void ETelmWin::refresh(int kind) { list_->refresh(kind); }

// ---- The merge tab

void ETelmWin::chooseForMerge(const rt::Ref<GoodDataVO>& stack) {
  // Merging uses up two shells per product, so a stack of one cannot be chosen; neither can one
  // whose icon is not loaded.
  if (!stack || !stack->iconBd || stack->maxNum <= 1) return;
  countInput_->setText("1");
  const rt::Value product = XMLHelper::getMergeLaterItem(stack->itemID);
  if (product.isNone()) {
    DisplayHelper::showInfoTxt("贝等级已升级到最高");
    return;
  }
  // The product icon is requested only when the product differs from the one already held in
  // merNewItem.
  if (merNewItem.isNone() || rt::toInt(merNewItem["Item_Id"]) != rt::toInt(product["Item_Id"])) {
    merNewItem = product;
    const auto action = rt::make<EquipActionVO>();
    action->type = EquipActionVO::kLoadMergeIcon;
    action->obj = product;
    raise(action);
  }
  currenSelectForMergeGoodsVO = stack;
}

// Answer to the icon request: fills the product slot from the table row and shows the chosen stack
// in every source slot. If the bitmap is missing, the product keeps its name, frame and tip but
// gets no icon.
void ETelmWin::loadNewMergeIconImagesBack(const rt::Value& product) {
  productName_->setText(rt::toText(product["Item_Name"]));
  removeShellIcon(product_);
  const auto bitmap = product["iconBd"].as<rt::Bitmap>();
  addIconCopy(product_, bitmap);
  product_->setData(product);
  DisplayHelper::showQualit(product_, rt::toInt(product["Item_Quality"]));
  setGoodsTip(product_, GoodsVO::readGoodsExcel(rt::make<GoodDataVO>(), product));
  for (const auto& source : sources_) drawMergeSlot(source, currenSelectForMergeGoodsVO);
}

void ETelmWin::drawMergeSlot(const rt::Ref<Graph>& slot, const rt::Ref<GoodDataVO>& goods) {
  removeShellIcon(slot);
  slot->setData(goods);
  if (!goods) {
    // An emptied slot keeps no shell's quality on its frame, or it would look filled still.
    DisplayHelper::showQualit(slot, 1);
    return setGoodsTip(slot, nullptr);
  }
  addIconCopy(slot, goods->iconBd);
  DisplayHelper::showQualit(slot, goods->quality);
  setGoodsTip(slot, goods);
}

void ETelmWin::emptyMergeSlots() {
  for (const auto& source : sources_) drawMergeSlot(source, nullptr);
  removeShellIcon(product_);
  DisplayHelper::showQualit(product_, 1);
  setGoodsTip(product_, nullptr);
  product_->setData({});
  currenSelectForMergeGoodsVO = nullptr;
  // Has to be cleared with the slots. Otherwise choosing the same kind of shell again would find
  // an unchanged product, request nothing and leave the slots empty.
  merNewItem = {};
  countInput_->setText("1");
}

// The source slots all show one stack, so a click on any of them empties the whole merge.
void ETelmWin::onSourceSlot() {
  if (!currenSelectForMergeGoodsVO) return;
  if (const auto tips = WorkshopLook::tips()) tips->unEqTips();
  emptyMergeSlots();
}

void ETelmWin::onCountEdited() {
  if (!currenSelectForMergeGoodsVO) return countInput_->setText("0");
  // Two shells make one product, so the limit is half the stack, rounded down: 7 shells allow 3,
  // and a typed 5 becomes 3.
  const int most = currenSelectForMergeGoodsVO->maxNum / 2;
  if (rt::toInt(countInput_->text()) > most) countInput_->setText(std::to_string(most));
}

void ETelmWin::onMax() {
  countInput_->setText(currenSelectForMergeGoodsVO ? std::to_string(currenSelectForMergeGoodsVO->maxNum / 2) : "1");
}

void ETelmWin::onMerge() {
  if (!currenSelectForMergeGoodsVO) {
    DisplayHelper::showInfoTxt("请放入想合成的贝");
    return;
  }
  const int count = rt::toInt(countInput_->text());
  // A count of zero or less is only logged; the player sees no message.
  if (count <= 0) return ValtekDebug::log("合成Num小于等于0");
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kMerge;
  action->num = count;
  action->goodDataVO = currenSelectForMergeGoodsVO;
  raise(action);
}

void ETelmWin::onOneKey() {
  // Tested here as well, so a click that still arrives at the disabled button raises nothing.
  if (upLevelBtn->disabled()) return;
  if (currentSelectLevel <= 1) {
    DisplayHelper::showInfoTxt("请选择合成级别，必须大于1级");
    return;
  }
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kMergeAll;
  action->selectLevel = currentSelectLevel;
  raise(action);
}

// Level and label are stored separately and not derived from each other, so callers must pass a
// matching pair.
void ETelmWin::setMergeLevel(int level, const std::string& label) {
  currentSelectLevel = level;
  levelLabel_->setText(label);
}

void ETelmWin::mergeSuccess(const rt::Ref<GoodDataVO>&) {
  // The module has put the product into the bag already.
  emptyMergeSlots();
  list_->reloadAllItems();
}

void ETelmWin::mergAllTopLevelSuccess() { list_->reloadAllItems(); }

// emptyMergeSlots leaves the product name standing, so it still shows after a merge; a full reset
// clears it too.
void ETelmWin::resetMerge() {
  emptyMergeSlots();
  productName_->setText("");
}

// ---- Closing

void ETelmWin::onClose() {
  // Also switches the mouse on, so a window closed in the middle of a request does not reopen
  // deaf.
  showEquipDetailInfo(nullptr);
  removeAll_->setDisabled(true);
  setVisible(false);
  list_->hideDropDown();
  // No tab has this index, so switchTab(0) in the next show gets past its early return, sets the
  // panels and restarts the shell list.
  currentTabIndex_ = -1;
  currentCompanionPage = 1;
  merNewItem = {};
  recommendation_->setText("");
  if (isTouchBuild()) dispatch(EquipEvent(EquipEvent::kShells));
}

void ETelmWin::dispose() {
  if (isWebBuild() && dic) {
    widget("yingyong.pageBox.leftarrow")->off(rt::Click, {this, &ETelmWin::onPartnerPage});
    widget("yingyong.pageBox.rightarrow")->off(rt::Click, {this, &ETelmWin::onPartnerPage});
  }
  // The member is null before the object's own dispose runs, so a repeated call skips it; the
  // partner strip is handled the same way.
  if (list_) std::exchange(list_, nullptr)->dispose();
  if (partners_) std::exchange(partners_, nullptr)->dispose();
  tabs_.clear();
  partnerSlots_.clear();
  pieceSlots_.clear();
  slotCells_.clear();
  sources_.clear();
  currentEquipVO = nullptr;
  currentPartObj = nullptr;
  currenSelectForMergeGoodsVO = nullptr;
  BaseWin::dispose();
}

}  // namespace kesra::equip
