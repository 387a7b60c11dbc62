/*
 * Runs the workshop's main window: a strip of partners, the chosen partner's pieces, and three
 * tabs that work on the piece picked. choosePartner fetches the pieces, drawSlot leaves each in
 * its slot's toggle, and a click reads it back from there and hands it to the open tab.
 * currentEquipVO_ is the selection the tabs share; it outlives a change of tab but not a new list
 * of pieces. The tab objects exist only between init and dispose, so the methods that pass replies
 * on to them need a built window.
 */
#include "modules/equip/view/EquiptSteWin.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/model/equip/EquipData.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/equip/model/EquipMessages.h"
#include "modules/equip/view/EquipEvent.h"
#include "modules/equip/view/InheritTab.h"
#include "modules/equip/view/PartnerStrip.h"
#include "modules/equip/view/RefineTab.h"
#include "modules/equip/view/StrengthenTab.h"
#include "modules/equip/view/WorkshopLook.h"
#include "res/preload/PreloadVO.h"
#include "runtime/display/Bitmap.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/icon/QualityImage.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::equip {
namespace {

rt::Ref<ToggleButton> toggleOf(const rt::Ref<Graph>& slot, std::string_view name) {
  return slot->getChildByName(name).cast<ToggleButton>();
}

/// A failed icon counts as loaded: the piece is drawn bare and can still be chosen.
rt::Ref<rt::Bitmap> loadedPicture(const PreloadVO& load) {
  if (const auto image = load.component.as<Image>()) return image->bitmapData();
  return rt::make<rt::Bitmap>(1, 1);
}

}  // namespace

// ---- Building and showing

void EquiptSteWin::init() {
  BaseWin::init();
  setMode(true);
  UILayoutManager::centerOneWin(this);
  takeWidgets();
  strengthen_ = rt::make<StrengthenTab>(*this, *dic);
  inherit_ = rt::make<InheritTab>(*this, *dic);
  refine_ = rt::make<RefineTab>(*this, *dic);
  listen();
  // Starts from an empty list, which hides all slots and resets the tabs before show() brings in
  // the first partner.
  showEquipList(EquipList());
  switchTab(indexTab);
  strengthen_->clear();
  show();
  registerAnchors();
  strengthen_->dropOptions();
  // Has to follow show(): in the web build showPartnerList ends with resetKinds, and no piece is
  // picked yet.
  refine_->disableKinds();
  if (isTouchBuild()) {
    for (const auto& slot : partnerSlots_) slot->setVisible(false);
    widget("pageBox")->setVisible(false);
  }
}

void EquiptSteWin::takeWidgets() {
  tabs_ = widgets<ToggleButton>("symbolblue");
  // The order must be that of the tab numbers, because switchTab shows the panel whose index
  // equals the tab.
  panels_ = {widget<Graph>("qiangh"), widget<Graph>("jicheng"), widget<Graph>("xilia")};
  partnerSlots_ = widgets<Graph>("labelpartner");
  // The mouse build's marks let presses through to the names, as the touch builds' do.
  for (const auto& slot : partnerSlots_) slot->getChildByName("inBattle")->setMouseEnabled(false);
  partners_ = rt::make<PartnerStrip>(
      partnerSlots_,
      PartnerStrip::TouchList{widget<Graph>("partnerList"), isTouchBuild() ? widget<StateImage>("pagePoint") : nullptr},
      rt::Callback<void(const rt::Ref<ExItemBaseVO>&)>{this, &EquiptSteWin::onPartnerPicked});
  equipSlots_ = widgets<Graph>("littleban");
  for (const auto& slot : equipSlots_) WorkshopLook::addFrame(slot->getChildByName("pagebg").cast<Graph>());
}

void EquiptSteWin::listen() {
  widget<Button>("close")->on(rt::Click, {this, &EquiptSteWin::onClose});
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    // onTabClick reads the tab's number back from this name.
    tabs_[i]->setName("symbolblue_" + std::to_string(i));
    tabs_[i]->on(rt::Click, {this, &EquiptSteWin::onTabClick});
  }
  if (isWebBuild()) {
    widget<Button>("pageBox.leftarrow")->on(rt::Click, {this, &EquiptSteWin::onPage});
    widget<Button>("pageBox.rightarrow")->on(rt::Click, {this, &EquiptSteWin::onPage});
  }
  for (const auto& slot : equipSlots_) slot->on(rt::Click, {this, &EquiptSteWin::onSlotClick});
}

void EquiptSteWin::registerAnchors() {
  // at() throws if the layout has fewer slots or tabs than the keys need.
  const auto anchors = role()->displayList;
  anchors->put("0701", toggleOf(equipSlots_.at(0), "smallbanner"));
  anchors->put("0702", tabs_.at(kStrengthen));
  anchors->put("0703", widget("qiangh.blueNormalBtn"));
  anchors->put("0704", tabs_.at(kInherit));
  anchors->put("0705", widget("jicheng.jichengbtn"));
  anchors->put("0706", tabs_.at(kRefine));
  anchors->put("0707", widget("xilia.ptxilian"));
  anchors->put("0708", widget("close"));
}

void EquiptSteWin::show() {
  // Taken from the character, since a cool-down may have begun or changed while this window was
  // not built.
  strengthen_->showCountDown(role()->equipCDstart(), role()->equipCDtime());
  setVisible(true);
  fadeIn();
  emit(GET_DOUBLE_BACK);
  // Before the list, because it brings page_ into range and showPartnerList asks for that page.
  if (isWebBuild()) drawPage();
  showPartnerList();
  strengthen_->enableToMax();
  strengthen_->updateToMaxTip();
  switchTab(indexTab);
  // A preset tab counts for one opening; the next starts on strengthening again.
  indexTab = kStrengthen;
}

// ---- Partners

void EquiptSteWin::showPartnerList() {
  PartnerList list =
      isWebBuild() ? CompanionData::backCurrentExItemBaseVOList(page_, kPageSize) : CompanionData::exItemBaseVOList();
  const auto main = std::ranges::find(list, role()->roleType(), [](const auto& partner) { return partner->itemid; });
  // Brings the player's own character to the front and keeps the others in order: A, B, own, C
  // becomes own, A, B, C. In the web build this happens within the page, so on a page without that
  // character nothing moves.
  if (main != list.end()) std::rotate(list.begin(), main, main + 1);
  partners_->show(list);
  if (list.empty()) return;
  choosePartner(list.front());
  if (isWebBuild()) refine_->resetKinds();
}

void EquiptSteWin::onPartnerPicked(const rt::Ref<ExItemBaseVO>& partner) {
  if (isWebBuild()) refine_->resetKinds();
  choosePartner(partner);
  strengthen_->setToMaxVipTip();
}

void EquiptSteWin::choosePartner(const rt::Ref<ExItemBaseVO>& partner) {
  setVisible(true);
  currentPartObj_ = partner;
  const EquipList pieces = EquipData::backCompanionEquipVO(partner->id);
  // Dropping the pictures makes drawSlot load them again for this window. Until a piece has its
  // picture back, onSlotClick passes over it.
  for (const auto& piece : pieces) piece->iconBd = nullptr;
  showEquipList(pieces);
}

void EquiptSteWin::onPage(rt::Event& event) {
  const bool back = event.currentTarget().as<rt::Node>()->name() == "leftarrow";
  if (back ? page_ <= 1 : page_ >= pageCount_) return;
  page_ += back ? -1 : 1;
  drawPage();
  showPartnerList();
}

void EquiptSteWin::drawPage() {
  const auto count = static_cast<int>(CompanionData::exItemBaseVOList().size());
  // Rounds up: with a page size of 10, 23 partners give (23 + 9) / 10 = 3 pages. No partners would
  // give 0, which max raises to 1 so that the clamp below keeps a valid range.
  pageCount_ = std::max(1, (count + kPageSize - 1) / kPageSize);
  page_ = std::clamp(page_, 1, pageCount_);
  widget<TextField>("pageBox.textPage")->setText(std::to_string(page_) + "/" + std::to_string(pageCount_));
}

// ---- Pieces

void EquiptSteWin::showEquipList(const EquipList& pieces) {
  // Assigned before any slot is drawn, as drawSlot reads the qualities of the whole list.
  equipVOList = pieces;
  for (std::size_t i = 0; i < equipSlots_.size(); ++i) {
    if (i < pieces.size()) {
      drawSlot(static_cast<int>(i), pieces.at(i));
      continue;
    }
    equipSlots_[i]->setVisible(false);
    toggleOf(equipSlots_[i], "smallbanner")->setObj({});
  }
  resetDisplays(/*dropPiece=*/true);
}

void EquiptSteWin::drawSlot(int index, const rt::Ref<EquipVO>& piece) {
  const auto& slot = equipSlots_.at(index);
  slot->setVisible(true);
  const auto name = slot->getChildByName("zbword").cast<TextField>();
  name->setText(piece->equipName());
  name->setTextColor(XMLHelper::getColorByQuality(piece->quality));
  const auto level = slot->getChildByName("level_Text").cast<TextField>();
  level->setText(std::to_string(piece->level));
  level->setMouseEnabled(false);

  const auto toggle = toggleOf(slot, "smallbanner");
  // The old tip is taken off before the toggle's object changes, and the new one is registered
  // after it.
  if (WorkshopLook::tips()) WorkshopLook::tips()->removeTip(toggle);
  toggle->setObj(rt::make<TipDataVO>(TipKind::kEquipment, piece));
  toggle->setData(piece);
  if (WorkshopLook::tips()) WorkshopLook::tips()->showTip(toggle);
  // Each piece carries the qualities of the whole set, itself included: pieces of quality 2, 3 and
  // 3 each get 2, 3, 3. Cleared first, so a redraw does not append them again.
  piece->equipQualityList.clear();
  for (const auto& each : equipVOList) piece->equipQualityList.push_back(each->quality);

  const auto box = slot->getChildByName("pagebg").cast<Graph>();
  box->setObj(piece);
  box->setMouseEnabled(false);
  box->setMouseChildren(false);
  DisplayHelper::showQualit(box, piece->quality);
  if (piece->iconBd) return WorkshopLook::showIcon(box, *piece);
  WorkshopLook::clearIcon(box);
  const auto loaded = [piece](const rt::Ref<PreloadVO>& load) {
    // Set before the test for a component, so a failed load also leaves a picture and the piece
    // can be clicked.
    piece->iconBd = loadedPicture(*load);
    if (!load->component) return;
    load->component->setMouseEnabled(false);
    WorkshopLook::placeInSlot(load->g, load->component);
  };
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(box, ConfigVO::getEquipIconPath() + piece->iconPath, PreloadVO::kImage, {this, loaded}));
}

// Falls back to the first slot when no piece has the type; null comes back only when there are no
// slots at all.
rt::Ref<Graph> EquiptSteWin::slotIconOf(int equipmentType) const {
  for (std::size_t i = 0; i < equipSlots_.size() && i < equipVOList.size(); ++i) {
    if (equipVOList.at(i)->Equipment_Type == equipmentType) {
      return equipSlots_[i]->getChildByName("pagebg").cast<Graph>();
    }
  }
  return equipSlots_.empty() ? nullptr : equipSlots_.front()->getChildByName("pagebg").cast<Graph>();
}

void EquiptSteWin::onSlotClick(rt::Event& event) {
  const auto slot = event.currentTarget().as<Graph>();
  unselectSlots();
  const auto piece = toggleOf(slot, "smallbanner")->data().as<EquipVO>();
  if (piece && piece->iconBd) {
    toggleOf(slot, "smallbanner")->select();
    if (currentTab_ != kInherit) {
      currentEquipVO_ = piece;
      // The inherit tab decides for itself whether it takes the piece. If it does not, no piece
      // counts as picked.
      showOnTab(piece);
    } else if (!inherit_->choose(piece)) {
      currentEquipVO_ = nullptr;
    }
    strengthen_->drawCost();
  }
  strengthen_->updateToMaxTip();
}

void EquiptSteWin::showOnTab(const rt::Ref<EquipVO>& piece) {
  if (currentTab_ == kStrengthen) strengthen_->showPiece(piece);
  if (currentTab_ == kRefine) refine_->showPiece(piece);
}

void EquiptSteWin::unselectSlots() {
  for (const auto& slot : equipSlots_) toggleOf(slot, "smallbanner")->unselect();
}

// ---- Tabs

void EquiptSteWin::onTabClick(rt::Event& event) {
  const std::string name = event.currentTarget().as<rt::Node>()->name();
  switchTab(rt::toInt(name.substr(name.find('_') + 1)));
}

void EquiptSteWin::switchTab(int tab) {
  // Done before the early return, so a click on the tab that is already open leaves its button
  // selected.
  for (std::size_t i = 0; i < tabs_.size(); ++i) int(i) == tab ? tabs_[i]->select() : tabs_[i]->unselect();
  if (tab == currentTab_) return;
  // Runs while currentTab_ still names the old tab. Leaving the inherit tab, it therefore spares
  // the boxes, and the emptyBoxes call below clears them.
  resetDisplays(/*dropPiece=*/false);
  currentTab_ = tab;
  for (std::size_t i = 0; i < panels_.size(); ++i) panels_[i]->setVisible(int(i) == tab);
  if (tab != kInherit) inherit_->emptyBoxes();
  if (!currentEquipVO_) return;
  // The piece picked on another tab comes along: the inherit tab takes it into a box, as a click would.
  if (tab != kInherit) return showOnTab(currentEquipVO_);
  if (!inherit_->choose(currentEquipVO_)) currentEquipVO_ = nullptr;
  strengthen_->drawCost();
}

void EquiptSteWin::resetDisplays(bool dropPiece) {
  // Without a layout the tab objects do not exist yet.
  if (!dic) return;
  strengthen_->clear();
  refine_->drawPrices(0);
  refine_->clear();
  // While the inherit tab is open its boxes survive a reset. A piece already put in a box thus
  // stays when another partner's pieces are drawn, and the second piece can come from that
  // partner.
  if (currentTab_ != kInherit || !visible()) inherit_->emptyBoxes();
  unselectSlots();
  if (!dropPiece) return;
  currentEquipVO_ = nullptr;
  strengthen_->dropOptions();
  // Without a piece the weapon-skill kind has nothing to roll: its row goes, and the other kinds wait for a piece.
  refine_->resetKinds();
  refine_->disableKinds();
}

// ---- Replies of strengthening

void EquiptSteWin::updateDoubleTxt(const MessageVO20189& times) { strengthen_->updateDoubleTxt(times); }

void EquiptSteWin::showCountDown(const TimeVO& cooldown) {
  strengthen_->showCountDown(cooldown.startTime, cooldown.totalTime);
}

void EquiptSteWin::getDetailEquipVO(const rt::Ref<EquipVO>& strengthened) {
  // Read again from the store for the piece's own partner; the reply's values are then copied onto
  // the stored object, which becomes the selection. If the piece is not found, the selection and
  // the slots stay as they are.
  equipVOList = EquipData::backCompanionEquipVO(strengthened->partnerId);
  const auto found = std::ranges::find(*equipVOList, strengthened->equipId, [](const auto& e) { return e->equipId; });
  if (found == equipVOList.end()) return;
  const auto& piece = *found;
  piece->attrList = strengthened->attrList;
  piece->startTime = strengthened->startTime;
  piece->totalTime = strengthened->totalTime;
  piece->level = strengthened->level;
  piece->needMoneyType = -1;
  currentEquipVO_ = piece;
  showOnTab(piece);
  drawSlot(static_cast<int>(found - equipVOList.begin()), piece);
  strengthen_->updateToMaxTip();
}

void EquiptSteWin::redrawSlot(int index) {
  // An index outside the current list is ignored.
  if (index >= 0 && index < std::ssize(*equipVOList)) drawSlot(index, equipVOList.at(index));
}

void EquiptSteWin::inheritSuccess(const rt::Ref<EquipVO>& first, const rt::Ref<EquipVO>& second) {
  inherit_->inheritSuccess(first, second);
}

void EquiptSteWin::showNewInfo(const Properties& rolled) { refine_->showNewAttributes(rolled); }

// The unnamed number is not used; it only sets this overload apart from the one for attributes.
void EquiptSteWin::showNewInfo(const rt::Value& skillRow, int) { refine_->showNewSkill(skillRow); }

void EquiptSteWin::switchShowSuccincBtn(int pending) { refine_->switchShowSuccincBtn(pending); }

void EquiptSteWin::updateAttr(int skillId) { refine_->updateAttr(skillId); }

void EquiptSteWin::updateNewAttraAfterReplace(const Properties& replaced) {
  refine_->updateNewAttraAfterReplace(replaced);
}

void EquiptSteWin::showStrongEffectHandler() { strengthen_->playEffect(); }

void EquiptSteWin::toggleStrongBtn(int listening) { strengthen_->toggleStrongBtn(listening); }

// ---- Closing

void EquiptSteWin::onClose() {
  // With the inherit tab open this spares its boxes; the switch to the strengthen tab that follows
  // empties them.
  resetDisplays(/*dropPiece=*/true);
  switchTab(kStrengthen);
  strengthen_->removeEffect();
  hide();
}

void EquiptSteWin::hide() {
  setVisible(false);
  page_ = 1;
  // In a touch build the panel answers this by disposing of the window, so it has to stay the last
  // step. Otherwise the window stays built, and the next opening only calls show().
  if (isTouchBuild()) dispatch(EquipEvent(EquipEvent::kWorkshop));
}

void EquiptSteWin::dispose() {
  // The tests allow for a window that is disposed before init made its parts. Each member is
  // emptied before its object is disposed, so nothing reaches a half-closed part through it.
  if (strengthen_) std::exchange(strengthen_, nullptr)->dispose();
  inherit_ = nullptr;
  refine_ = nullptr;
  if (partners_) std::exchange(partners_, nullptr)->dispose();
  tabs_.clear();
  panels_.clear();
  partnerSlots_.clear();
  equipSlots_.clear();
  currentEquipVO_ = nullptr;
  currentPartObj_ = nullptr;
  BaseWin::dispose();
}

}  // namespace kesra::equip
