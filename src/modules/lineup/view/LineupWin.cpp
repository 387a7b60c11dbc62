/*
 * Runs the formation window: it takes its widgets from the layout, lists the partners, handles
 * clicks and reports to the mediator through LineupEvent. init() wires it up and raises the built
 * event, initialization() resets the state for an opening, and countIcon() shows the window once
 * enough portraits are in. The web build pages through fixed cells, while the touch builds scroll
 * a list; both lead a chosen partner into iconClickFun(). The page, the marks and monsterNum_ are
 * read against lineupArr_, so it must be filled first.
 */
#include "modules/lineup/view/LineupWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/lineup/view/LineupEvent.h"
#include "res/icon/IconHelper.h"
#include "runtime/core/Lookup.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/PersonTips.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::lineup {
namespace {

constexpr double kPortraitSide = 64;
/// A cell's width on a screen whose layout is drawn at its own size.
constexpr double kCellWidth = 85;
/// The cells whose portraits are guide targets on the mouse build, and the list items on the touch builds.
constexpr std::array<std::pair<int, const char*>, 4> kPortraitAnchors = {
    {{1, "0511"}, {2, "0501"}, {3, "0505"}, {5, "0509"}}};
// The keys are those of kPortraitAnchors, but the numbers are list indices: "0501" belongs to cell
// 2 there and to item 1 here.
constexpr std::array<std::pair<int, const char*>, 4> kItemAnchors = {
    {{0, "0511"}, {1, "0501"}, {2, "0505"}, {4, "0509"}}};
// withdrawAnchors() removes exactly these, so a key registered anywhere in this window has to be
// listed here too.
constexpr const char* kAllAnchors[] = {"0511", "0501", "0505", "0509", "0502", "0503",
                                       "0504", "0506", "0507", "0508", "0510"};

// Draws a fully transparent 64 by 64 square, so the portrait graph has content of that size
// whether or not its picture has arrived.
void addHitArea(const rt::Ref<Graph>& graph) {
  graph->graphics().beginFill(0, 0);
  graph->graphics().drawRect(0, 0, kPortraitSide, kPortraitSide);
  graph->graphics().endFill();
}

/// Whether the node is the target or one of its parents.
bool hit(const rt::Ref<rt::EventTarget>& target, const rt::Ref<rt::Node>& node) {
  if (!node) return false;
  for (auto at = target.as<rt::Node>(); at; at = at->parent()) {
    if (at == node) return true;
  }
  return false;
}

}  // namespace

// The layout of each screen size draws the window at its own scale: doubled on the large screen, smaller on a low one.
// The window's own offsets follow it.
double LineupWin::scale() const { return cells_[0].head->width() / kCellWidth; }

// ---- Build

void LineupWin::init() {
  BaseWin::init();
  setMode(true);
  ValtekDebug::log("lineup init");
  rect_ = {0, 0, width(), height()};
  generalID_ = role()->generalID();
  personName_ = role()->roleName();
  setVisible(false);
  // Comes before prepareSkills(), which uses skillname_; scale() also needs cells_[0] from here.
  takeWidgets();
  prepareBoard();
  prepareSkills();
  if (isTouchBuild()) {
    // The touch builds show the partners in a list, yet the cells stay alive, hidden, as models:
    // lpInit() and lpBack() take the head, the name and the mark from the first.
    pageBox_->setVisible(false);
    for (const Cell& cell : cells_) {
      for (const rt::Ref<rt::Node>& part : {rt::Ref<rt::Node>(cell.frame), rt::Ref<rt::Node>(cell.head), cell.inBattle,
                                            rt::Ref<rt::Node>(cell.headImage)}) {
        part->setVisible(false);
      }
    }
  }
  on(rt::Click, {this, &LineupWin::dianji});
  if (isTouchBuild()) {
    on(rt::Press, {this, &LineupWin::onFingerDown});
    on(rt::Move, {this, &LineupWin::onFingerMove});
    on(rt::Release, {this, &LineupWin::onFingerUp});
  }
  // The mediator answers with a repeated "show", which opens the window. The widgets and listeners
  // above must be ready by then, since the opening can run inside this call.
  raise(LineupEvent::kBuilt);
  for (const int cell : {1, 2, 4}) addHitArea(cells_[cell].headImage);
  if (isTouchBuild()) setVisible(true);
  inited_ = true;
}

void LineupWin::takeWidgets() {
  close_ = widget<Button>("close");
  useskill_ = widget<Graph>("useskill");
  board_ = widget<Graph>("mybag.centre");
  headbox_ = widget<Graph>("mybag.headbox");
  pageBox_ = widget<Graph>("mybag.headbox.pageBox");
  backPage_ = widget<Button>("mybag.headbox.pageBox.backPage");
  nextPage_ = widget<Button>("mybag.headbox.pageBox.nextPage");
  spotpage_ = widget<TextField>("mybag.headbox.pageBox.spotpage");
  number_ = widget<TextField>("mybag.centre.warNum.number");
  skillname_ = widget<TextField>("mybag.centre.skillname");
  const auto frames = widgets<Graph>("mybag.headbox.alonehead");
  for (int i = 0; i < kCells; ++i) {
    const auto cell = dic->sub("mybag")->sub("headbox")->sub("alonehead", i);
    cells_[i] = {.frame = frames.at(i),
                 .headImage = cell->get<Graph>("headImage"),
                 .head = cell->get<ToggleButton>("head"),
                 .name = cell->get<TextField>("name"),
                 .inBattle = cell->get("inBattle")};
  }
}

void LineupWin::raise(int action) {
  LineupEvent event(action);
  dispatch(event);
}

// ---- Opening, showing and closing

void LineupWin::initialization() {
  lineupArr_ = CompanionData::exItemBaseVOList();
  skillCurrentPageFun();
  if (isWebBuild()) {
    for (const Cell& cell : cells_) cell.head->unselect();
    cells_[0].head->select();
  }
  currentPage_ = 1;
  // Rounds up, so a single partner beyond a full page adds a page; an empty list still counts as
  // one page.
  totalPage_ = std::max(1, (static_cast<int>(lineupArr_.size()) + onePageMax - 1) / onePageMax);
  spotpage_->setText("1/" + std::to_string(totalPage_));
  for (const Cell& cell : cells_) cell.inBattle->setVisible(false);
  hideHighlight();
  carrying_ = false;
  monsterNum_ = 0;
  mainSlot_ = 0;
  whomonsterArr_.clear();
  waitIconArr_.assign(lineupArr_.size(), 0);
  fightBooleanArr_.fill(false);
  allPlaces("1", true);
  unSkill();
  refreshSkill(0);
  fillBoard();
  // The icon names must be in place before the portraits are built below. A partner without a
  // sheet row keeps the name it has.
  for (const auto& partner : lineupArr_) {
    if (const rt::Value row = XMLHelper::findData(PartnerTempVO::kSheet, partner->itemid)) {
      partner->Partner_Icon64 = rt::toText(row["Partner_Icon64"]);
    }
  }
  if (isWebBuild()) {
    personArrFun();
  } else {
    lpInit();
  }
  // On a later opening the portraits have already been counted, and countIcon() no longer shows
  // the window. isVis_ has to be set first, or setVisible() would hide it.
  if (frozen_) {
    isVis_ = true;
    setVisible(true);
  }
}

void LineupWin::showThisFromZero() { fadeIn(); }

void LineupWin::closeLineup() {
  // Ends a carry while the list and the figures still exist.
  if (carrying_) removeCurrentRole();
  // From here until the next opening, setVisible(true) hides instead of showing.
  isVis_ = false;
  for (const Figure& figure : std::exchange(whomonsterArr_, {})) figure.role->detach();
  if (carried_) std::exchange(carried_, nullptr)->detach();
  off(rt::EnterFrame, {this, &LineupWin::followPointer});
  carrying_ = dragging_ = false;
  pressedIndex_ = pressedFigure_ = -1;
  waitIconArr_.clear();
  lineupArr_.clear();
}

void LineupWin::hideLineup() {
  // Tells hideWin() that this close was asked for, so that it does not report a hide by the stack.
  closing_ = true;
  setVisible(false);
  closing_ = false;
}

void LineupWin::setVisible(bool visible) {
  // Until countIcon() or initialization() sets isVis_, a request to show is turned into a hide, so
  // the window does not appear before its portraits. On the touch builds its entry in the layout
  // manager is removed as well.
  if (visible && !isVis_) {
    BaseWin::setVisible(false);
    if (isTouchBuild() && dic) UILayoutManager::getInstance()->removeItem(UILayoutKey::LINEUP_WIN_KEY);
    return;
  }
  BaseWin::setVisible(visible);
  if (!dic) return;
  followStack(UILayoutKey::LINEUP_WIN_KEY, isWebBuild() ? std::nullopt : std::optional(rect_));
  // A hidden window must not leave anchors behind that point at its widgets.
  if (!visible) return withdrawAnchors();
  if (inited_ && isWebBuild()) registerAnchors();
}

void LineupWin::hideWin() {
  if (!closing_ && dic && visible()) {
    // The mediator normally closes the window within this call. If it is hidden afterwards, the
    // work is done; otherwise the base class hides it.
    raise(LineupEvent::kHiddenByStack);
    if (!visible()) return;
  }
  BaseWin::hideWin();
}

void LineupWin::dispose() {
  withdrawAnchors();
  closeLineup();
  if (list_) std::exchange(list_, nullptr)->dispose();
  if (lp1_) std::exchange(lp1_, nullptr)->dispose();
  itemMarks_.clear();
  itemHeads_.clear();
  lp1Boxes_.clear();
  PersonTips::getInstance()->clearTips();
  BaseWin::dispose();
}

// ---- The list

std::string LineupWin::nameOf(const ExItemBaseVO& partner) const {
  // The main character is shown under the role's name taken in init(), not under the name in its
  // list record.
  const std::string& name = partner.id == generalID_ ? personName_ : partner.personName;
  return rt::inColor(XMLHelper::getColorByQualityByPartner(partner.quality), rt::escapeMarkup(name));
}

rt::Ref<CompanionVO> LineupWin::statsOf(int index) const {
  return CompanionData::backCommonPartnerVO(lineupArr_.at(index)->id);
}

void LineupWin::personArrFun() {
  // Empties all cells first, or a last page with fewer partners would keep portraits from the page
  // before.
  for (const Cell& cell : cells_) {
    cell.frame->setVisible(false);
    cell.name->setText("");
    IconHelper::setIcon("", cell.headImage);
    cell.inBattle->setVisible(false);
    PersonTips::getInstance()->clearTips(cell.headImage);
  }
  const int first = onePageMax * (currentPage_ - 1);
  for (int i = 0; i < kCells && first + i < std::ssize(lineupArr_); ++i) showPerson(i, first + i);
}

void LineupWin::showPerson(int cell, int index) {
  const auto& partner = lineupArr_.at(index);
  const Cell& at = cells_[cell];
  at.name->setHtmlText(nameOf(*partner));
  at.inBattle->setVisible(partner->lineupLocation != 0);
  at.frame->setVisible(true);
  at.headImage->setData(statsOf(index));
  IconHelper::setIcon(ConfigVO::getIcon64Path() + partner->Partner_Icon64 + ".png", at.headImage,
                      {this, &LineupWin::iconComBack}, scale(), true, true, {this, &LineupWin::iconComBack});
  PersonTips::getInstance()->addPersonTip(at.headImage);
}

void LineupWin::turnPage(int by) {
  const int page = currentPage_ + by;
  if (page < 1 || page > totalPage_) return;
  currentPage_ = page;
  spotpage_->setText(std::to_string(currentPage_) + "/" + std::to_string(totalPage_));
  hideHighlight();
  for (const Cell& cell : cells_) cell.head->unselect();
  cells_[0].head->select();
  personArrFun();
}

void LineupWin::showMark(int index, bool shown) {
  if (isWebBuild()) {
    const int first = onePageMax * (currentPage_ - 1);
    // A partner on another page needs nothing here: showPerson() sets its mark when that page is
    // turned to.
    if (index >= first && index < first + onePageMax) cells_[index - first].inBattle->setVisible(shown);
  } else if (const auto mark = rt::valueOr(itemMarks_, index)) {
    mark->setVisible(shown);
  }
}

void LineupWin::lpInit() {
  const double k = scale();
  if (!list_) {
    // Not snapped to whole rows: the view's height is no whole number of rows, so a snapped list would always come
    // back a row short of its end and the last partner could never be shown whole.
    list_ = rt::make<ListPanel>(cells_[0].head, ListPanelOptions{.onItemInitCall = {this, &LineupWin::lpBack},
                                                                 .w = 85 * k,
                                                                 .h = 350 * k,
                                                                 .xgap = 5,
                                                                 .ygap = 15,
                                                                 .fullItem = false});
    list_->setName("partnerList");
    list_->setScrollBarType(1);
    list_->setPosition(13, 10);
    headbox_->addChild(list_);
  }
  itemMarks_.clear();
  itemHeads_.clear();
  rt::ValueList indices;
  for (int i = 0; i < std::ssize(lineupArr_); ++i) indices.emplace_back(i);
  list_->setData(rt::Value(std::move(indices)));
}

void LineupWin::lpBack(const rt::Ref<ListPanelItem>& item) {
  const int index = rt::toInt(item->getData());
  const auto ui = item->ui().as<ToggleButton>();
  if (!ui || index < 0 || index >= std::ssize(lineupArr_)) return;
  const auto& partner = lineupArr_[index];
  const double k = scale();
  ui->unselect();
  // An item can be reused for another partner, so the portrait, name and mark of its last use are
  // removed.
  ui->removeChildren();
  const auto portrait = rt::make<Graph>();
  portrait->setName("headImage");
  portrait->setPosition(5, 5);
  ui->addChild(portrait);
  // On the doubled layout the portrait has the size of the layout's doubled portrait box, so that the mark, at twice
  // its offset there, stands on its corner as it does on the small screens, and the name stays below it.
  IconHelper::setIcon(ConfigVO::getIcon64Path() + partner->Partner_Icon64 + ".png", portrait, {}, k, true);
  const auto name = cells_[0].name->clone();
  name->setPosition(0, 75 * k);
  name->setMouseEnabled(false);
  name->setHtmlText(nameOf(*partner));
  ui->addChild(name);
  if (const auto model = cells_[0].inBattle.as<Graph>()) {
    const auto mark = model->clone();
    mark->setName("inBattle");
    mark->setPosition(55 * k, 53 * k);
    mark->setMouseEnabled(false);
    mark->setVisible(partner->lineupLocation > 0);
    ui->addChild(mark);
    itemMarks_[index] = mark;
  }
  item->setHeight(cells_[0].head->height());
  const auto stats = statsOf(index);
  // lpClick() learns from this which list entry was clicked.
  stats->number = index;
  portrait->setData(stats);
  PersonTips::getInstance()->addPersonTip(portrait);
  portrait->setData(stats);
  portrait->on(rt::Click, {this, &LineupWin::lpClick});
  itemHeads_[index] = ui;
  if (const auto anchor = std::ranges::find(kItemAnchors, index, &std::pair<int, const char*>::first);
      anchor != kItemAnchors.end()) {
    addHitArea(portrait);
    role()->displayList->put(anchor->second, portrait);
  }
  // Until init() has finished, each item registers the fixed anchors; later the first item of a
  // refill does, since closing has withdrawn them.
  if (!inited_ || itemHeads_.size() == 1) registerAnchors();
  // On the touch builds an item counts when it is built, without waiting for its picture.
  countIcon();
}

void LineupWin::lpClick(rt::PointerEvent& event) {
  if (islpClick_) return;
  const auto portrait = event.currentTarget().as<Graph>();
  const auto stats = portrait ? portrait->data().as<CompanionVO>() : nullptr;
  if (!stats) return;
  // The same click also reaches dianji(), which must not put down the partner just picked up here.
  islpClick_ = true;
  iconClickFun(stats->number);
  lpSelect(stats->number);
}

void LineupWin::lpSelect(int index) {
  for (const auto& [at, head] : itemHeads_) head->unselect();
  if (const auto head = rt::valueOr(itemHeads_, index)) head->select();
}

void LineupWin::iconClickFun(int index) {
  if (index < 0 || index >= std::ssize(lineupArr_)) return;
  unSkill();
  for (const Cell& cell : cells_) cell.head->unselect();
  if (isWebBuild()) cells_[index % onePageMax].head->select();
  // While a partner is carried, this click only puts it down and selects the new one; a further
  // click is needed to pick that one up.
  if (carrying_) {
    removeCurrentRole();
    monsterNum_ = index;
    refreshSkill(index);
    return;
  }
  refreshSkill(index);
  monsterNum_ = index;
  allPlaces("1", true);
  hideHighlight();
  // A lineupLocation of 0 means the partner is not placed; any other value is its place on the
  // board.
  if (lineupArr_[index]->lineupLocation == 0) {
    newPlayerMC(index);
  } else {
    iconFight(lineupArr_[index]->lineupLocation);
  }
}

// ---- Portraits and showing

void LineupWin::iconComBack(const rt::Ref<IconRequest>&) { countIcon(); }

void LineupWin::countIcon() {
  if (frozen_) return;
  ++iconBackNum_;
  // With 3 partners the window waits for 3 portraits, not for a full set that would never come.
  const int enough = std::min<int>(isWebBuild() ? kCells : 4, static_cast<int>(lineupArr_.size()));
  if (iconBackNum_ < enough) return;
  frozen_ = true;
  isVis_ = true;
  setVisible(true);
}

void LineupWin::registerAnchors() {
  const auto& anchors = role()->displayList;
  // On the touch builds lpBack() registers the portraits itself.
  if (isWebBuild()) {
    for (const auto& [cell, key] : kPortraitAnchors) anchors->put(key, cells_[cell].headImage);
  }
  anchors->put("0502", board_);
  anchors->put("0503", skillRows_[0].checkbox);
  anchors->put("0504", close_);
  anchors->put("0506", skillRows_[1].checkbox);
  anchors->put("0507", places_[0]);
  anchors->put("0508", places_[3]);
  anchors->put("0510", places_[7]);
}

void LineupWin::withdrawAnchors() {
  for (const char* key : kAllAnchors) role()->displayList->remove(key);
}

// ---- Clicks

void LineupWin::dianji(rt::PointerEvent& event) {
  if (isWebBuild()) event.stopPropagation();
  const auto& target = event.target();
  // The order matters: a click is taken by the first target that matches, and only one that
  // matches none reaches the end, where a carried partner is put down.
  if (const int row = skillRowOf(target.as<rt::Node>()); row >= 0) return clickCheckBox(row);
  if (hit(target, backPage_)) return turnPage(-1);
  if (hit(target, nextPage_)) return turnPage(1);
  if (hit(target, close_)) {
    // Put down before the close event, because closing sends the formation.
    if (carrying_) removeCurrentRole();
    return raise(LineupEvent::kClose);
  }
  if (isWebBuild()) {
    for (int k = 0; k < kCells; ++k) {
      if (!hit(target, cells_[k].headImage)) continue;
      const int index = onePageMax * (currentPage_ - 1) + k;
      if (index < std::ssize(lineupArr_)) iconClickFun(index);
      return;
    }
  }
  if (const int slot = slotOfPlace(target.as<rt::Node>()); slot > 0) return clickPlace(slot);
  if (hit(target, upArrow_)) return scrollSkills(-1);
  if (hit(target, downArrow_)) return scrollSkills(1);
  // A list click arrives here with islpClick_ set: the partner is kept and the flag is cleared for
  // the next click.
  if (carrying_ && !islpClick_) {
    removeCurrentRole();
  } else {
    islpClick_ = false;
  }
}

}  // namespace kesra::lineup
