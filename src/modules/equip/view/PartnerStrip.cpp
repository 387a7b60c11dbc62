/*
 * Shows a row of partners in one of two ways, chosen by isWebBuild(): fixed slots filled in place,
 * or a list built on the first show and given new data after that. Both ways store the partner on
 * the "package" toggle when drawing, and the click handlers read it back from there. shown_
 * remembers the current pick, and picked_ is called from the click handlers alone, so show()
 * changes the pick without telling the window.
 */
#include "modules/equip/view/PartnerStrip.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Graph.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/utils/Util.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/list/ListPanel.h"

namespace kesra::equip {
namespace {

constexpr double kPartnerCellGap = 12;
/// A name's tab is this high on a screen that draws the workshop at its own size.
constexpr double kNameHeight = 28;

// Slots and list cells use the same child names, so this serves both.
rt::Ref<ToggleButton> nameToggleOf(const rt::Ref<Graph>& slot) {
  return slot->getChildByName("package").cast<ToggleButton>();
}

}  // namespace

PartnerStrip::PartnerStrip(std::vector<rt::Ref<Graph>> slots, TouchList touchList,
                           rt::Callback<void(const rt::Ref<ExItemBaseVO>&)> picked)
    : slots_(std::move(slots)), touchList_(std::move(touchList)), picked_(std::move(picked)) {
  // The mouse build's slots show no portrait, only the faint figure of an empty box: their names pick.
  for (const auto& slot : slots_) nameToggleOf(slot)->on(rt::Click, {this, &PartnerStrip::onSlotClick});
  // The layout's scale is read once and kept, because drawCell sets the portrait's scale anew each
  // time and must not multiply its own earlier result. A name 21 high gives 21 / 28 = 0.75 of this
  // scale; one higher than 28 stays at the full scale.
  if (!slots_.empty()) {
    if (const auto portrait = slots_.front()->getChildByName("iconImg")) portraitScale_ = portrait->scaleX();
  }
}

void PartnerStrip::show(const PartnerList& partners) {
  if (isWebBuild()) {
    drawSlots(partners);
  } else {
    if (!list_) {
      const auto& slot = slots_.at(0);
      // The width holds four cells of the slot's width: their three gaps of 12 take 36 of the
      // extra 40.
      list_ = rt::make<ListPanel>(slot, ListPanelOptions{.onItemInitCall = {this, &PartnerStrip::drawCell},
                                                         .type = ScrollView::kHorizontal,
                                                         .w = 4 * slot->width() + 40,
                                                         .h = slot->height(),
                                                         .xgap = kPartnerCellGap,
                                                         .ygap = 0});
      list_->setScrollBarType(1);
      touchList_.parent->addChild(list_);
      list_->showPagePoint(touchList_.pagePoint);
    }
    list_->setData(partners);
  }
  // With no partners there is no first one to take, and shown_ stays as it was.
  if (partners.empty()) return;
  shown_ = partners.front();
  if (isWebBuild()) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
      i == 0 ? nameToggleOf(slots_[i])->select() : nameToggleOf(slots_[i])->unselect();
  } else if (!list_->getAllItem().empty() && list_->getAllItem().front()->ui()) {
    // This has to follow setData, since drawCell unselects the toggle of the cell it draws.
    list_->getAllItem().front()->part<ToggleButton>("package")->select();
  }
}

void PartnerStrip::drawSlots(const PartnerList& partners) {
  // Partners beyond the number of slots are not drawn, so the caller passes one page at a time;
  // slots left over are hidden.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const auto& slot = slots_[i];
    const bool has = i < partners.size();
    slot->setVisible(has);
    if (!has) continue;
    const auto& partner = partners.at(i);
    nameToggleOf(slot)->setObj(partner);
    drawName(slot, *partner, partner->id == role()->generalID());
  }
}

/// The portrait box and the mark let presses through to the cell, which picks the partner as its name does.
void PartnerStrip::drawCell(const rt::Ref<ListPanelItem>& cell) {
  const auto partner = cell->getData().as<ExItemBaseVO>();
  if (!partner) return;
  const auto toggle = cell->part<ToggleButton>("package");
  toggle->setObj(partner);
  // A cell may be drawn again for another partner and must not keep the earlier selection.
  toggle->unselect();
  const auto portrait = cell->part<Graph>("iconImg");
  portrait->setMouseEnabled(false);
  portrait->setMouseChildren(false);
  cell->part("inBattle")->setMouseEnabled(false);
  if (const auto row = XMLHelper::getRoleImg(partner->itemid)) {
    AddGoodsIconHelper::getInstance()->addGoodsIcon(portrait, row->Partner_Icon64, {}, false, false);
  }
  // The portrait is 64 pixels, drawn at the layout's scale for the screen; on a screen that draws the workshop
  // smaller, it shrinks with the cell.
  portrait->setScale(portraitScale_ * std::min(1.0, toggle->height() / kNameHeight));
  drawName(cell->ui<Graph>(), *partner, partner->itemid == role()->roleType());
  const auto root = cell->ui<Graph>();
  // Clearing first keeps a redrawn cell from piling up rectangles.
  root->graphics().clear();
  Util::fillRect(root->graphics(), {0, 0, root->width(), root->height()}, 0, 0);
  root->on(rt::Click, {this, &PartnerStrip::onCellClick});
}

// The main partner goes by the player's role name instead of its own personName. The "inBattle"
// mark shows for a lineupLocation of 1 or more.
void PartnerStrip::drawName(const rt::Ref<Graph>& slot, const ExItemBaseVO& partner, bool isMain) {
  const auto toggle = nameToggleOf(slot);
  toggle->setText(isMain ? role()->roleName() : partner.personName);
  toggle->setTextColor(XMLHelper::getColorByQualityByPartner(partner.quality));
  slot->getChildByName("inBattle")->setVisible(partner.lineupLocation > 0);
}

void PartnerStrip::onSlotClick(rt::Event& event) {
  const auto toggle = event.currentTarget().cast<ToggleButton>();
  for (const auto& slot : slots_) {
    if (const auto other = nameToggleOf(slot); other != toggle) other->unselect();
  }
  toggle->select();
  const auto partner = toggle->obj().as<ExItemBaseVO>();
  // Ids are compared, not pointers, so a fresh object for the same partner still counts as the one
  // shown. The toggle is selected before this return, so clicking the current name again leaves it
  // selected.
  if (!partner || (shown_ && shown_->id == partner->id)) return;
  shown_ = partner;
  picked_(partner);
}

// The listener sits on the cell's root, so the toggle is looked up from there, whereas onSlotClick
// receives the toggle itself. List items without a ui have nothing to unselect and are skipped.
void PartnerStrip::onCellClick(rt::Event& event) {
  const auto toggle = nameToggleOf(event.currentTarget().cast<Graph>());
  for (const auto& cell : list_->getAllItem()) {
    if (cell->ui()) cell->part<ToggleButton>("package")->unselect();
  }
  toggle->select();
  const auto partner = toggle->obj().as<ExItemBaseVO>();
  if (!partner) return;
  shown_ = partner;
  picked_(partner);
}

// The listeners come off while slots_ still holds the slots. Do not call show() afterwards: on the
// touch builds it would build the list again from slots_.at(0), which throws once the slots are
// gone.
void PartnerStrip::dispose() {
  if (list_) std::exchange(list_, nullptr)->dispose();
  for (const auto& slot : slots_) nameToggleOf(slot)->off(rt::Click, {this, &PartnerStrip::onSlotClick});
  slots_.clear();
  shown_ = nullptr;
}

}  // namespace kesra::equip
