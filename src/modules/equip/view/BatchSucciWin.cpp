/*
 * Runs the batch refining window, which has a panel for choosing the kind and a panel for the
 * outcomes. A piece comes in through setEquipVO, start hands a batch action to func_, and the
 * outcomes arrive through showBatchSucciResult. The outcome that is ticked goes out again by its
 * id in a replace action. The web build shows outcomes in the layout's own rows, while other
 * builds use a scrolling list, so drawing, ticking and replacing each have two paths.
 */
#include "modules/equip/view/BatchSucciWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/equip/model/EquipActionVO.h"
#include "modules/equip/view/EquipEvent.h"
#include "modules/equip/view/RefineTab.h"
#include "modules/equip/view/WorkshopLook.h"
#include "ui/icon/QualityImage.h"
#include "ui/list/ListPanel.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::equip {
namespace {

constexpr std::uint32_t kNameColour = 0xFFF799;
constexpr int kListRows = 5, kCellSlots = 3;
constexpr double kListY = 20;

}  // namespace

// Without a layout the piece is only kept; init ends with drawPiece, which shows it then.
void BatchSucciWin::setEquipVO(const rt::Ref<EquipVO>& piece) {
  equipVO_ = piece;
  if (dic) drawPiece();
}

// The base class goes first, since the lookups below need the layout. The widgets collected here
// are what the drawing methods work on, so drawPiece comes last.
void BatchSucciWin::init() {
  BaseWin::init();
  setMode(true);
  const auto engine = FZObj::getInstance();
  DisplayHelper::centerGraph(this, {0, 0, double(engine->stageWidth), double(engine->stageHeight)});
  closeBtn = widget<Button>("close");
  box_ = widget<Graph>("pubone.bagbox");
  choice_ = widget<Graph>("onePanel");
  results_ = widget<Graph>("secongPanel");
  const auto attributes = dic->sub("pubone")->sub("currentProperty");
  for (int i = 0; i < std::ssize(attributes->all("attrlist")); ++i) {
    const auto cells = attributes->sub("attrlist", i);
    current_.push_back(
        {attributes->get("attrlist", i), cells->get<TextField>("shanbilv"), cells->get<TextField>("accuracy")});
  }
  for (const char* key : {"onePanel.plxlbtn", "secongPanel.replace", "secongPanel.return", "secongPanel.batchBtn"}) {
    widget<Button>(key)->on(rt::Click, {this, &BatchSucciWin::onButton});
  }
  closeBtn->on(rt::Click, {this, &BatchSucciWin::hide});
  // A check box's position is the refining kind sent as succiType: 0 normal, 1 directional, 2
  // weapon skill. The layout must keep that order.
  kinds_ = widgets<ToggleButton>("onePanel.checkbox");
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    kinds_[i]->setName("checkbox_" + std::to_string(i));
    kinds_[i]->on(rt::Click, {this, &BatchSucciWin::onKind});
  }
  rows_ = widgets<Graph>("secongPanel.newNumber");
  const auto panel = dic->sub("secongPanel");
  for (int i = 0; i < std::ssize(rows_); ++i) {
    const auto check = panel->sub("newNumber", i)->get<ToggleButton>("checkbox");
    rowChecks_.push_back(check);
    // Row check boxes are collected in every build because hide clears them, but they react to
    // clicks only on the web; elsewhere the list's cells have their own.
    if (!isWebBuild()) continue;
    check->setName("checkbox_" + std::to_string(i));
    check->on(rt::Click, {this, &BatchSucciWin::onRowCheck});
  }
  DisplayHelper::initQualityBorder(box_);
  togglePanel(0);
  drawPiece();
}

// Shows the price of a whole batch, the cost of one refresh times the refreshes in a batch: 300 a
// time with 5 refreshes gives 1500. The first factor is turned into a double, so the product is
// computed as one. Without a cost row for the quality both prices read 0 and the currency marks
// are left alone.
void BatchSucciWin::drawPiece() {
  if (!equipVO_) return;
  WorkshopLook::showIcon(box_, *equipVO_);
  const auto cost = XMLHelper::getCostTypeObjByQuality(equipVO_->quality);
  const struct {
    const char *price, *currency;
    double value;
    int type;
  } prices[] = {
      {"onePanel.txtCons", "onePanel.silverText",
       cost ? double(cost->NormalRefresh_Cost) * cost->BatchRefresh_Count : 0, cost ? cost->Normal_CashType : 1},
      {"onePanel.textGold", "onePanel.goldTxt",
       cost ? double(cost->DirectionalRefresh_Cost) * cost->BatchRefresh_Count : 0,
       cost ? cost->Directional_CashType : 1},
  };
  for (const auto& [price, currency, value, type] : prices) {
    widget<TextField>(price)->setText(rt::toText(value));
    // Type 2 is passed on as it is, and any other type counts as 1.
    if (cost) WorkshopLook::showCurrency(widget<TextField>(price), widget<TextField>(currency), type == 2 ? 2 : 1);
  }
  showBaseAttr(equipVO_->attrList);
}

// Nothing is drawn while the window is hidden, so attributes handed over then need a later call to
// appear.
void BatchSucciWin::showBaseAttr(const Properties& attributes) {
  if (!dic || !visible()) return;
  drawSlots(current_, attributes, false);
}

// Fills slots by position: with three slots and two attributes the third slot is hidden, and
// attributes beyond the last slot are not shown. Names are recoloured only for outcomes; the
// current attributes keep the layout's colour.
void BatchSucciWin::drawSlots(const std::vector<Slot>& slots, const Properties& attributes, bool goldNames) {
  for (std::size_t j = 0; j < slots.size(); ++j) {
    slots[j].slot->setVisible(j < attributes.size());
    if (j >= attributes.size()) continue;
    const auto& property = *attributes[j];
    slots[j].name->setText(property.Prop_Desc);
    if (goldNames) slots[j].name->setTextColor(kNameColour);
    // A value of 12 with a maximum of 40 reads 12(40).
    slots[j].value->setText(property.valueNum + "(" + property.valueMaxStr + ")");
    slots[j].value->setTextColor(RefineTab::valueColour(property));
  }
}

void BatchSucciWin::togglePanel(int panel) {
  choice_->setVisible(panel == 0);
  results_->setVisible(panel != 0);
}

// Each outcome's id is stored on the widget that stands for it, the row on the web and the check
// box in a list cell, because replace reads the choice back from there.
void BatchSucciWin::showBatchSucciResult(const Outcomes& outcomes) {
  if (isWebBuild()) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      // Rows beyond the outcomes are hidden, so on the web an empty batch hides them all.
      rows_[i]->setVisible(i < outcomes.size());
      if (i >= outcomes.size()) continue;
      rows_[i]->setObj(outcomes[i].id);
      const auto cells = dic->sub("secongPanel")->sub("newNumber", static_cast<int>(i));
      std::vector<Slot> slots;
      for (int j = 0; j < std::ssize(cells->all("szword")); ++j) {
        const auto slot = cells->sub("szword", j);
        slots.push_back({cells->get("szword", j), slot->get<TextField>("mingzhonglv"), slot->get<TextField>("evade")});
      }
      drawSlots(slots, outcomes[i].data, true);
    }
    return;
  }
  if (outcomes.empty()) return;
  // Has to be set before setData, since drawCell looks its outcome up in here.
  shown_ = outcomes;
  // The list is built once, from the first layout row, when the first batch with an outcome
  // arrives.
  if (!lp) {
    const auto& row = rows_.at(0);
    const auto cells = dic->sub("secongPanel")->sub("newNumber", 0);
    for (int j = 0; j < std::min<int>(kCellSlots, std::ssize(cells->all("szword"))); ++j) {
      // The slots get numbered names before the list is made from the row, because drawCell finds
      // them as szword_0 to szword_2.
      cells->get("szword", j)->setName("szword_" + std::to_string(j));
    }
    lp = rt::make<ListPanel>(row, ListPanelOptions{.onItemInitCall = {this, &BatchSucciWin::drawCell},
                                                   .w = row->width(),
                                                   .h = row->height() * kListRows,
                                                   .xgap = 0,
                                                   .ygap = 0});
    lp->setScrollBarType(1);
    // The list stands where the layout puts its rows across, so that its check boxes stay inside the panel.
    lp->setPosition(row->x(), kListY);
    results_->addChild(lp);
  }
  // The list takes the place of the layout's rows.
  for (const auto& each : rows_) each->setVisible(false);
  // The list's data are positions in shown_, not the outcomes themselves: four outcomes give 0, 1,
  // 2, 3.
  std::vector<int> indexes;
  for (int i = 0; i < std::ssize(outcomes); ++i) indexes.push_back(i);
  lp->setData(indexes);
}

void BatchSucciWin::drawCell(const rt::Ref<ListPanelItem>& cell) {
  const int index = rt::toInt(cell->getData());
  // A position outside the present batch leaves the cell undrawn.
  if (index < 0 || index >= std::ssize(shown_)) return;
  const auto check = cell->part<ToggleButton>("checkbox");
  check->setObj(shown_[index].id);
  // Drawing a cell clears its tick, so one set for an earlier outcome does not pass to this one.
  check->unselect();
  check->on(rt::Click, {this, &BatchSucciWin::onCellCheck});
  std::vector<Slot> slots;
  for (int j = 0; j < kCellSlots; ++j) {
    const auto slot = cell->part<Graph>("szword_" + std::to_string(j));
    slots.push_back(
        {slot, slot->getChildByName("mingzhonglv").cast<TextField>(), slot->getChildByName("evade").cast<TextField>()});
  }
  drawSlots(slots, shown_[index].data, true);
}

// Makes the check boxes act as a single choice. The clicked one is selected explicitly, so
// clicking it a second time does not leave the window without a kind.
void BatchSucciWin::onKind(rt::Event& event) {
  const auto clicked = event.currentTarget().as<ToggleButton>();
  for (const auto& kind : kinds_) kind == clicked ? kind->select() : kind->unselect();
}

void BatchSucciWin::onRowCheck(rt::Event& event) {
  const auto clicked = event.currentTarget().as<ToggleButton>();
  for (const auto& check : rowChecks_) check == clicked ? check->select() : check->unselect();
}

void BatchSucciWin::onCellCheck(rt::Event& event) {
  const auto clicked = event.currentTarget().as<ToggleButton>();
  for (const auto& cell : lp->getAllItem()) {
    // Cells that have no display at the moment are passed over, as there is no check box to clear.
    if (cell->ui()) cell->part<ToggleButton>("checkbox")->unselect();
  }
  clicked->select();
}

// Gives the position of the first ticked kind, or -1 when none is ticked.
int BatchSucciWin::selectedKind() const {
  const auto selected = std::ranges::find_if(kinds_, [](const auto& kind) { return kind->isSelected(); });
  return selected == kinds_.end() ? -1 : static_cast<int>(selected - kinds_.begin());
}

// Tells the buttons apart by name, which is the last part of the layout key they were looked up
// with in init.
void BatchSucciWin::onButton(rt::Event& event) {
  const std::string name = event.currentTarget().as<rt::Node>()->name();
  if (name == "plxlbtn") return start(true);
  if (name == "batchBtn") return start(false);
  if (name == "return") return togglePanel(0);
  if (name == "replace") return replace();
}

// Starts a batch from the choice panel (emptyFirst) or repeats one from the results panel with the
// kind still ticked there. Only the first asks for a kind when none is ticked; the repeat just
// does nothing. A piece must have been set, since its ids go into the action. The switch to the
// results panel is not made here but through togglePanel.
void BatchSucciWin::start(bool emptyFirst) {
  const int kind = selectedKind();
  if (kind < 0) {
    if (emptyFirst) DisplayHelper::showInfoTxt("请选择洗练类型");
    return;
  }
  if (emptyFirst) showBatchSucciResult({});
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kBatchRefine;
  action->equipId = equipVO_->equipId;
  action->partnerId = equipVO_->partnerId;
  action->succiType = kind;
  func_(action);
}

void BatchSucciWin::replace() {
  std::optional<int> chosen;
  if (isWebBuild()) {
    for (std::size_t i = 0; i < rows_.size() && !chosen; ++i) {
      // A hidden row may still carry a tick from an earlier batch, so only a visible one counts.
      if (rowChecks_.at(i)->isSelected() && rows_[i]->visible()) chosen = rt::toInt(rows_[i]->obj());
    }
  } else if (lp) {
    for (const auto& cell : lp->getAllItem()) {
      if (cell->ui() && cell->part<ToggleButton>("checkbox")->isSelected()) {
        chosen = rt::toInt(cell->part<ToggleButton>("checkbox")->obj());
        break;
      }
    }
  }
  // Without a choice the window stays open and no action is sent.
  if (!chosen) return ValtekDebug::log("请选择替换属性");
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kReplace;
  action->partnerId = equipVO_->partnerId;
  action->equipId = equipVO_->equipId;
  action->id = *chosen;
  func_(action);
  // Hiding comes last because it clears the ticks; by then the chosen id is already in the action.
  hide();
}

// Returns the window to its starting state, with the choice panel in front and the row ticks
// cleared, so that the next opening does not begin among old results.
void BatchSucciWin::hide() {
  setVisible(false);
  togglePanel(0);
  showBatchSucciResult({});
  for (const auto& check : rowChecks_) check->unselect();
  if (isTouchBuild()) dispatch(EquipEvent(EquipEvent::kBatch));
}

void BatchSucciWin::dispose() {
  // The member is emptied before the list is disposed of, so code reached from that call no longer
  // finds the list through lp.
  if (lp) std::exchange(lp, nullptr)->dispose();
  // The references to layout widgets are dropped before the base class disposes of the window.
  current_.clear();
  kinds_.clear();
  rows_.clear();
  rowChecks_.clear();
  closeBtn = nullptr;
  equipVO_ = nullptr;
  BaseWin::dispose();
}

}  // namespace kesra::equip
