// The treasure window's frame: the partner list, the chosen partner's figure, slots and bonuses, and the take-off.

#include "modules/treasure/view/TreasureWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/OtherCompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/treasure/model/TreasureEvent.h"
#include "modules/treasure/view/TreasureHelpers.h"
#include "runtime/core/Lookup.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/TextColorChange.h"
#include "ui/win/UILayoutKey.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::treasure {
namespace {

constexpr char kOpenRank[] = "OpenRank";
// nameOf() gives another player's partner with an itemid below this, such as 1006, that player's
// role name; from 1007 on the partner keeps its personName.
constexpr int kFirstMainCharacter = 1007;
// In the order of the kinds 1 to 4 that backTreasureProp() takes, so kind 4 is entry 3. The field
// arrays in showBonuses() and flashBonuses() follow the same order.
constexpr std::array<const char*, 4> kAttributeNames{"力量", "技巧", "敏捷", "生命"};

rt::Ref<BagTipsWin> tipWindow() { return TipsVO::getInstance()->bagTipsWin; }

}  // namespace

// An empty list still counts as another player's view; what matters is that a list is set.
bool TreasureWin::isOtherView() const { return OtherCompanionData::getInstance()->companionList.has_value(); }

PartnerList TreasureWin::shownPartners() const {
  const auto other = OtherCompanionData::getInstance();
  return other->companionList ? *other->companionList : CompanionData::exItemBaseVOList();
}

void TreasureWin::raise(TreasureEvent& event) { dispatch(event); }

void TreasureWin::hideTip() {
  if (const auto tips = tipWindow()) tips->unVisible();
}

// ---- Building

void TreasureWin::init() {
  BaseWin::init();
  setMode(true);
  stackArea_ = {0, 0, width(), height()};
  // Calls the base version directly, because the override would also register anchors for widgets
  // that takeWidgets() has yet to fetch.
  BaseWin::setVisible(false);
  typeList_ = XMLHelper::getTreasureTypeList();
  rankList_ = XMLHelper::getTreasureQualityList();
  takeWidgets();
  for (const auto& text : {llValue_, lqValue_, mjValue_, smValue_}) text->setText("");
  for (auto& flash : flashes_) flash = rt::make<TextColorChange>();
  // The figure, the decoration and the slot texts must not catch clicks meant for what lies under
  // them. takeInput() has to repeat this for the figure, since it switches the window's children
  // on as a group.
  roleLocation_->setMouseEnabled(false);
  roleLocation_->setMouseChildren(false);
  if (const auto decoration = dic->find("jtImages")) decoration->setMouseEnabled(false);
  for (auto& slot : slots_) {
    slot.level->setMouseEnabled(false);
    if (slot.ring) slot.ring->setMouseEnabled(false);
    // The resting place is noted before anything moves: onFrame() swings the icon around it and
    // resetSlots() puts the icon back there.
    slot.home = slot.icon->position();
  }
  // The web build pages through fixed labels with two buttons. Other builds hide those and show
  // the partners in a strip that showModel() makes on first use.
  if (isWebBuild()) {
    for (const auto& label : labels_) {
      // The handler keeps the label's root and looks the label up at click time, so it finds the
      // partner the label holds then, and finds nothing once dispose() has cleared labels_.
      label.root->on(rt::Click, {this, [this, root = label.root] {
                                   for (const auto& each : labels_) {
                                     if (each.root == root) return selectLabel(each);
                                   }
                                 }});
    }
    partnerDots_->setVisible(false);
    bagDots_->setVisible(false);
  } else {
    for (const auto& label : labels_) label.root->setVisible(false);
    partnerBack_->parent()->setVisible(false);
  }
  setUpBag();
  close_->on(rt::Click, {this, [this] { closeModel(); }});
  partnerBack_->on(rt::Click, {this, [this] { turnPartnerPage(-1); }});
  partnerNext_->on(rt::Click, {this, [this] { turnPartnerPage(1); }});
  for (int slot = 0; slot < kSlots; ++slot) {
    slots_[slot].root->on(rt::Click, {this, [this, slot] { onSlotClick(slot); }});
  }
  on(rt::Click, {this, &TreasureWin::closeFilter});
  on(rt::EnterFrame, {this, &TreasureWin::onFrame});
  // Called last, since the callback may show the window right away and that needs the widgets,
  // filters and handlers set up above.
  if (func_) func_(rt::Value());
}

void TreasureWin::takeWidgets() {
  close_ = widget<Button>("close");
  mycompanion_ = widget<Graph>("mycompanion");
  const auto partners = dic->sub("mycompanion");
  const auto labelRoots = partners->all<Graph>("labelpartner");
  for (std::size_t i = 0; i < labelRoots.size() && i < kPartnersPerPage; ++i) {
    const auto parts = partners->sub("labelpartner", static_cast<int>(i));
    // The partner stays null until fillLabels() assigns one, and selectLabel() ignores a label
    // without a partner.
    labels_.push_back({labelRoots[i], parts->get<ToggleButton>("package"), parts->get("inBattle"), nullptr});
  }
  partnerBack_ = partners->get<Button>("pageBox.backPage");
  partnerNext_ = partners->get<Button>("pageBox.nextPage");
  partnerPageText_ = partners->get<TextField>("pageBox.spotpage");
  partnerDots_ = partners->get<StateImage>("pagePoint");
  roleLocation_ = widget<Graph>("roleLocation");
  roleffect_ = widget<MovieClip>("roleffect");
  const auto bonuses = dic->sub("rolePPT");
  llValue_ = bonuses->get<TextField>("llValue");
  lqValue_ = bonuses->get<TextField>("lqValue");
  mjValue_ = bonuses->get<TextField>("mjValue");
  smValue_ = bonuses->get<TextField>("smValue");
  const auto slotRoots = widgets<Graph>("iconName");
  for (int i = 0; i < kSlots; ++i) {
    const auto parts = dic->sub("iconName", i);
    slots_[i].root = slotRoots.at(i);
    slots_[i].icon = parts->get<Graph>("itemIcon");
    slots_[i].name = parts->get<TextField>("nameTxt");
    slots_[i].level = parts->get<TextField>("spotpage");
    // The ring is optional in the layout, so it is tested before use, unlike the slot's other
    // parts.
    slots_[i].ring = parts->find("quan");
    slots_[i].effect = parts->get<MovieClip>("mcEffect");
  }
  rightBF_ = widget<Graph>("rightBF");
  const auto right = dic->sub("rightBF");
  levelupBtn_ = right->get<Button>("levelupBtn");
  zhuanHuanBtn_ = right->get<Button>("zhuanHuanBtn");
  shengjieBtn_ = right->get<Button>("shengjieBtn");
  bagBack_ = right->get<Button>("pageBox.backPage");
  bagNext_ = right->get<Button>("pageBox.nextPage");
  bagPageText_ = right->get<TextField>("pageBox.spotpage");
  typeButton_ = right->get<Button>("oneXLK");
  typeText_ = right->get<TextField>("onexz");
  rankButton_ = right->get<Button>("twoXLK");
  rankText_ = right->get<TextField>("twoxz");
  bagDots_ = right->get<StateImage>("pagePoint");
  comboBox_ = right->get<Graph>("comboBox");
  entries_ = right->get<Graph>("comboBox.renwuxnk.tasknew");
  entryTemplate_ = right->get<Button>("comboBox.renwuxnk.chosBtn");
  downArrow_ = right->get<Button>("comboBox.renwuxnk.downarrow");
  listBackground_ = right->get("comboBox.btnlistbg");
  verticalLine_ = right->get("comboBox.vertical_Line");
}

void TreasureWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  // Before the layout is built there are no widgets to register, so only the base state changes.
  if (!isInit()) return;
  followStack(UILayoutKey::TREASURE_KEY, stackArea_);
  visible ? registerAnchors() : removeAnchors();
}

void TreasureWin::registerAnchors() {
  const auto& anchors = role()->displayList;
  constexpr std::array kLabelKeys{"3501", "3502", "3503"};
  // Takes the first three labels, or fewer if the layout has fewer. A key added here also has to
  // go into removeAnchors().
  for (std::size_t i = 0; i < kLabelKeys.size() && i < labels_.size(); ++i)
    anchors->put(kLabelKeys[i], labels_[i].root);
  anchors->put("3504", levelupBtn_);
  anchors->put("3505", zhuanHuanBtn_);
  anchors->put("3506", close_);
}

void TreasureWin::removeAnchors() {
  if (!role()) return;
  for (const char* key : {"3501", "3502", "3503", "3504", "3505", "3506"}) role()->displayList->remove(key);
}

void TreasureWin::dispose() {
  removeAnchors();
  off(rt::EnterFrame, {this, &TreasureWin::onFrame});
  if (roleLocation_) roleLocation_->removeChildren();
  // The braces hold copies of the two references, so the members themselves are cleared in a
  // separate step below.
  for (const auto& list : {partnerList_, bagList_}) {
    if (list) list->dispose();
  }
  partnerList_ = bagList_ = nullptr;
  labels_.clear();
  bagCells_.clear();
  slots_ = {};
  BaseWin::dispose();
}

// ---- Showing and closing

void TreasureWin::showModel(int companionID) {
  setJumpButtons();
  companionList_ = shownPartners();
  partnerPages_ = pagesOf(companionList_.size(), kPartnersPerPage);
  // The page is kept between calls and may lie past the end of a list that has shrunk: page 3 of
  // 17 partners becomes page 2 when 9 are left.
  partnerPage_ = std::min(partnerPage_, partnerPages_);
  if (companionID != -1) {
    const auto found = std::ranges::find(companionList_, companionID, &ExItemBaseVO::id);
    if (found != companionList_.end()) {
      // The ninth partner has index 8, and 8 / 8 + 1 gives page 2. An id that isn't in the list
      // leaves the page as it was.
      partnerPage_ = static_cast<int>(found - companionList_.begin()) / kPartnersPerPage + 1;
    }
  }
  partnerPageText_->setText(std::to_string(partnerPage_) + "/" + std::to_string(partnerPages_));
  if (isWebBuild()) {
    fillLabels(companionID);
  } else {
    if (!partnerList_) {
      partnerList_ =
          partnerStrip(labels_.at(0).root, *mycompanion_, partnerDots_, {this, &TreasureWin::fillPartnerCell});
    }
    partnerList_->setData(companionList_);
    if (isOtherView()) {
      showCompanionData(companionID);
    } else if (!companionList_.empty()) {
      selected_ = nullptr;
      choosePartner(companionList_.front());
    }
  }
  fillBag();
  roleffect_->play();
  // The juggler advances the clip while the window is open; closeModel() takes it out again.
  juggler().add(roleffect_);
  setVisible(true);
  fadeIn();
}

void TreasureWin::closeModel() {
  // The lock is freed here too, as the window may close before the reply to a take-off has come.
  isClick = false;
  partnerPage_ = bagPage_ = 1;
  if (const auto tips = tipWindow()) tips->currentCompanionID = 0;
  selected_ = nullptr;
  juggler().remove(roleffect_);
  // Closing may happen while another player's partner is still awaited. Without this the window
  // would open again with its input switched off.
  takeInput(true);
  closeFilter();
  setVisible(false);
  rt::sendNotification(kOpenRank);
}

// ---- Partners

std::string TreasureWin::nameOf(const ExItemBaseVO& partner, bool touchCell) const {
  if (isOtherView() && partner.itemid < kFirstMainCharacter) return OtherCompanionData::getInstance()->roleName;
  // In the strip the player's own main character, whose itemid equals the role type, goes by the
  // role name. The web labels pass false for touchCell and keep personName.
  if (touchCell && !isOtherView() && partner.itemid == role()->roleType) return role()->roleName;
  return partner.personName;
}

void TreasureWin::fillLabels(int companionID) {
  for (auto& label : labels_) {
    label.root->setVisible(false);
    label.partner = nullptr;
  }
  // Page 2 starts at index 8. On a short last page the labels left over stay hidden and without a
  // partner.
  const int first = (partnerPage_ - 1) * kPartnersPerPage;
  const Label* chosen = nullptr;
  for (std::size_t i = 0; i < labels_.size() && first + i < companionList_.size(); ++i) {
    auto& label = labels_[i];
    const auto& partner = companionList_[first + i];
    label.root->setVisible(true);
    label.partner = partner;
    label.inBattle->setVisible(partner->lineupLocation > 0);
    label.name->setText(nameOf(*partner, false));
    label.name->setTextColor(XMLHelper::getColorByQualityByPartner(partner->quality));
    if (partner->id == companionID) chosen = &label;
  }
  // For -1 the choice is the first label of the current page, not of the whole list, which is what
  // turnPartnerPage() relies on. Another id that isn't on this page selects nothing.
  if (companionID == -1 && !labels_.empty() && labels_[0].partner) chosen = &labels_[0];
  if (chosen) selectLabel(*chosen);
  partnerNext_->setDisabled(partnerPage_ >= partnerPages_);
  partnerBack_->setDisabled(partnerPage_ <= 1);
}

void TreasureWin::selectLabel(const Label& label) {
  if (!label.partner) return;
  // A click on the partner already shown restores the label's picked look and stops there, without
  // rebuilding the figure or asking for the data again.
  if (label.partner == selected_) return setPicked(label.name, true);
  for (const auto& each : labels_) setPicked(each.name, each.root == label.root);
  choosePartner(label.partner);
}

void TreasureWin::choosePartner(const rt::Ref<ExItemBaseVO>& partner) {
  selected_ = partner;
  if (const auto tips = tipWindow()) tips->currentCompanionID = partner->id;
  // The player's own partners are computed on the spot and shown. For another player's, the event
  // below goes out through the mediator, and the answer arrives later in updataOtherTreasure().
  if (!isOtherView()) return showPartner(CompanionData::backCommonPartnerVO(partner->id));
  // Nothing answers but the close button until the partner has been computed.
  takeInput(false);
  TreasureEvent ask(TreasureEvent::kAskOtherPartner);
  ask.personID = partner->id;
  ask.roleID = partner->roleID;
  raise(ask);
}

void TreasureWin::takeInput(bool taken) {
  for (int i = 0; i < numChildren(); ++i) {
    const auto child = getChildAt(i);
    // The close button keeps working, so the player can leave while an answer is pending.
    if (child == close_) continue;
    child->setMouseEnabled(taken);
    // A container's own flag doesn't cover what lies inside it, so the children are switched as
    // well.
    if (const auto container = child.as<rt::Container>()) container->setMouseChildren(taken);
  }
  roleLocation_->setMouseEnabled(false);
  roleLocation_->setMouseChildren(false);
}

void TreasureWin::updataOtherTreasure() {
  // Input comes back even if companionData is empty; showPartner() then returns early and the
  // previous figure stays.
  takeInput(true);
  showPartner(OtherCompanionData::getInstance()->companionData);
}

void TreasureWin::showCompanionData(const rt::Value& partner) {
  // A stat record is tried first; anything else is read as a record id.
  if (const auto stats = partner.as<CompanionVO>()) return showPartner(stats);
  const int id = rt::toInt(partner);
  if (id == -1) {
    if (!companionList_.empty()) choosePartner(companionList_.front());
    return;
  }
  const auto found = std::ranges::find(companionList_, id, &ExItemBaseVO::id);
  if (found != companionList_.end()) choosePartner(*found);
}

void TreasureWin::fillPartnerCell(const rt::Ref<ListPanelItem>& cell) {
  // The cell's data is a plain value, so the cast also filters out a cell that holds no partner.
  const auto partner = cell->getData().as<ExItemBaseVO>();
  if (!partner) return;
  const auto name = cell->part<ToggleButton>("package");
  setPicked(name, false);
  name->setTextColor(XMLHelper::getColorByQualityByPartner(partner->quality));
  setNameBesidePortrait(name, nameOf(*partner, true));
  cell->part("inBattle")->setVisible(partner->lineupLocation > 0);
  const auto icon = cell->part<Graph>("iconImg");
  if (const auto look = XMLHelper::getRoleImg(partner->itemid)) {
    AddGoodsIconHelper::getInstance()->addGoodsIcon(icon, rt::Value(look->Partner_Icon64), {}, false, false);
    icon->setScale(portraitScale(*name));
  }
  cell->ui()->on(rt::Click, {this, &TreasureWin::onPartnerTap});
}

void TreasureWin::onPartnerTap(rt::Event& tap) {
  const auto target = tap.currentTarget().as<rt::Node>();
  if (!partnerList_ || !target) return;
  for (const auto& cell : partnerList_->getAllItem()) {
    const auto ui = cell->ui();
    // The listener sits on the cell's ui node, so the tapped cell is found by comparing nodes.
    // Cells that have no ui at the moment are passed over.
    if (!ui || ui != target) continue;
    for (const auto& each : partnerList_->getAllItem()) {
      if (each->ui()) setPicked(each->part<ToggleButton>("package"), each == cell);
    }
    if (const auto partner = cell->getData().as<ExItemBaseVO>()) choosePartner(partner);
    return;
  }
}

void TreasureWin::turnPartnerPage(int by) {
  const int page = partnerPage_ + by;
  // Refuses steps past either end: from page 1, a step of -1 gives 0 and nothing changes.
  if (page < 1 || page > partnerPages_) return;
  partnerPage_ = page;
  partnerPageText_->setText(std::to_string(partnerPage_) + "/" + std::to_string(partnerPages_));
  fillLabels(-1);
}

// ---- The chosen partner

void TreasureWin::showPartner(const rt::Ref<CompanionVO>& partner) {
  if (!partner || !dic) return;
  roleLocation_->removeChildren();
  roleLocation_->addChild(rt::make<BaseRole>(partner->imageID));
  // The reset has to come first, because fillSlots() touches only slots that hold a treasure, and
  // the last partner's icons would stay in the others.
  resetSlots();
  fillSlots(*partner);
  showBonuses(*partner);
}

void TreasureWin::resetSlots() {
  for (auto& slot : slots_) {
    // A speed of 0 and no treasure both make onFrame() skip the slot, so an emptied slot stands
    // still at its resting place.
    slot.speed = 0;
    slot.icon->removeChildren();
    slot.icon->setScale(1);
    slot.icon->setPosition(slot.home);
    slot.treasure = nullptr;
    slot.level->setVisible(false);
    if (slot.ring) slot.ring->setVisible(false);
    slot.name->setText("");
    juggler().remove(slot.effect);
    slot.effect->setVisible(false);
  }
}

void TreasureWin::fillSlots(const CompanionVO& partner) {
  for (const auto& treasure : partner.treasureList) {
    // Slot ids count from 1 and the array from 0, so id 4 goes to entry 3. An id such as 0 or 5
    // has no slot here and is skipped.
    if (treasure->slotID < 1 || treasure->slotID > kSlots) continue;
    auto& slot = slots_[treasure->slotID - 1];
    AddGoodsIconHelper::getInstance()->addGoodsIcon(slot.icon, treasure, {}, true, false);
    // The name is escaped because the field reads markup; a "<" in it would otherwise be taken for
    // the start of a tag.
    slot.name->setHtmlText(
        rt::inColor(XMLHelper::getColorByQuality(treasure->quality), rt::escapeMarkup(treasure->name)));
    slot.effect->setVisible(true);
    slot.effect->play();
    juggler().add(slot.effect);
    // A shell_LV of 0 shows neither the number nor the ring.
    const bool starred = treasure->shell_LV > 0;
    slot.level->setVisible(starred);
    if (slot.ring) slot.ring->setVisible(starred);
    if (starred) slot.level->setText(std::to_string(treasure->shell_LV));
    slot.treasure = treasure;
    // Slots 3 and 4 are drawn a tenth larger and swing further and faster: 5 units either way at
    // 0.4 a frame, against 3 at 0.3.
    const bool large = treasure->slotID >= 3;
    slot.icon->setScale(large ? 1.1 : 1);
    slot.amplitude = large ? 5 : 3;
    slot.speed = large ? 0.4 : 0.3;
  }
}

void TreasureWin::onFrame() {
  for (auto& slot : slots_) {
    if (!slot.treasure || slot.speed == 0) continue;
    const double y = slot.icon->y() + slot.speed;
    slot.icon->setY(y);
    // Turns the icon round at the edge of its swing. In slot 3 the 13th step of 0.4 reaches 5.2,
    // past the amplitude of 5, and the sign flips; the next step gives 4.8, back inside, so it
    // doesn't flip again until the far side.
    if (y >= slot.home.y + slot.amplitude || y <= slot.home.y - slot.amplitude) slot.speed = -slot.speed;
  }
}

void TreasureWin::showBonuses(const CompanionVO& partner) {
  const std::array fields{llValue_, lqValue_, mjValue_, smValue_};
  // Writes the values without an effect, for a newly shown partner. The "+" form matters, as
  // flashBonuses() compares these texts with the new values.
  for (int kind = 1; kind <= 4; ++kind) fields[kind - 1]->setText("+" + std::to_string(partner.backTreasureProp(kind)));
}

void TreasureWin::updataTreasureWin(const rt::Ref<CompanionVO>& partner) {
  if (!dic || !partner) return;
  // An open tip may describe the treasure that has just moved.
  hideTip();
  fillBag();
  resetSlots();
  fillSlots(*partner);
  // Must not be preceded by showBonuses(): the old values exist only as the fields' texts, and
  // overwriting them would leave no difference to find. The figure isn't rebuilt, since treasures
  // don't change it here.
  flashBonuses(*partner);
}

void TreasureWin::flashBonuses(const CompanionVO& partner) {
  const std::array fields{llValue_, lqValue_, mjValue_, smValue_};
  int last = -1, before = 0, after = 0;
  for (int kind = 1; kind <= 4; ++kind) {
    const auto& field = fields[kind - 1];
    const int value = partner.backTreasureProp(kind);
    const std::string text = "+" + std::to_string(value);
    if (text == field->text()) continue;
    // Each changed field flashes, but the message names the last one: if kinds 1 and 4 change, it
    // speaks of kind 4.
    last = kind - 1;
    // The sign is cut off before the number is read, so "+120" gives 120.
    before = rt::toInt(field->text().substr(field->text().starts_with("+") ? 1 : 0));
    after = value;
    flashes_[kind - 1]->change(field, rt::Value(text));
  }
  if (last < 0 || before == after) return;
  // From 120 to 95 this is a red "-25", from 95 to 120 a green "+25".
  const std::string change = after < before ? rt::inColor(0xFF0000, "-" + std::to_string(before - after))
                                            : rt::inColor(0x10F019, "+" + std::to_string(after - before));
  // The inner colours cover the partner's name and the number, so the outer one is left for the
  // attribute name between them. The name is escaped, as it becomes part of markup.
  DisplayHelper::showInfoTxt(rt::inColor(
      0xFFF799, rt::inColor(XMLHelper::getColorByQualityByPartner(partner.quality), rt::escapeMarkup(partner.name)) +
                    kAttributeNames[last] + change));
}

void TreasureWin::onSlotClick(int slot) {
  const auto& chosen = slots_.at(slot);
  // Another player's treasures can't be taken off, an empty slot has nothing to send, and a click
  // during a pending request is dropped.
  if (isClick || isOtherView() || !chosen.treasure || !selected_) return;
  // Locked before the event goes out, so that an answer, however early, finds the lock set and
  // clears it. read20306() frees it for success and refusal, closeModel() when the window closes
  // first.
  isClick = true;
  TreasureEvent takeOff(TreasureEvent::kTakeOff);
  takeOff.treasureVO = chosen.treasure;
  takeOff.personID = selected_->id;
  raise(takeOff);
}

}  // namespace kesra::treasure
