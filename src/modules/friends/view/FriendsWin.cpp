/*
 * Shows one of three friend lists at a time and reports presses to the mediator as FriendsEvents.
 * init collects the widgets; after that selectTab picks a list, and chooseLabelFun sorts and draws
 * it, into ten fixed rows on the web build or a scrolling ListPanel on the touch builds. Both ways
 * end in fillRow, which stores the entry on the row's buttons, where a later press finds it. The
 * lists belong to FriendsListVO and are sorted in place. labelType_ holds the shown tab,
 * currentPage_ the index of the first visible entry and allPage_ the list's size.
 */
#include "modules/friends/view/FriendsWin.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/friends/view/FriendsEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::friends {
namespace {

constexpr int kFixedRows = 10, kTouchRowsInView = 5;
constexpr std::uint32_t kOnlineLevel = 0xFFFF00, kOfflineLevel = 0x7D7D7D;
constexpr char kRows[] = "goodfriends.plist.player.infoplayer";

// For example, row 3 and "plname" give "goodfriends.plist.player.infoplayer.3.plname".
std::string rowKey(int row, std::string_view part) { return fmt::format("{}.{}.{}", kRows, row, part); }

// Without colour the name gets the same grey as kOfflineLevel. The name is escaped in both cases,
// as it is set as markup.
std::string nameMarkup(const FriendsVO& entry, bool inColour) {
  const std::string name = rt::escapeMarkup(entry.role->roleName);
  if (!inColour) return "<font color='#7d7d7d'>" + name + "</font>";
  return fmt::format("<font color='#{:x}'>{}</font>", XMLHelper::getColorByQualityByPartner(entry.role->quality), name);
}

/// Whether the press fell on the widget or inside it.
bool hits(const rt::Ref<rt::Node>& widget, const rt::Ref<rt::EventTarget>& target) {
  if (!widget) return false;
  // The target may be a part nested in the button, so the walk goes up through the parents until
  // it meets the widget or runs out.
  for (auto node = target.as<rt::Node>(); node; node = node->parent()) {
    if (node == widget) return true;
  }
  return false;
}

}  // namespace

void FriendsWin::init() {
  BasePopWin::init();
  setMode(true);
  rec_ = {0, 0, width(), height()};
  // The order within the braces is that of Row's fields: box, choose, privateBtn, name, level.
  for (int n = 0; n < kFixedRows; ++n) {
    rows_.push_back({widget(fmt::format("{}.{}", kRows, n)), widget<ToggleButton>(rowKey(n, "playerchoosetbtn")),
                     widget<Button>(rowKey(n, "privateBtn")), widget<TextField>(rowKey(n, "plname")),
                     widget<TextField>(rowKey(n, "levelText"))});
  }
  close_ = widget<Button>("goodfriends.close");
  addFriend_ = widget<Button>("goodfriends.found.addfriend");
  input_ = widget<TextField>("goodfriends.found.plname");
  inputFrame_ = widget("goodfriends.found.boxinput");
  tipText_ = widget("goodfriends.found.tipText");
  tabs_ = {widget<ToggleButton>("goodfriends.labelist.friend"), widget<ToggleButton>("goodfriends.labelist.stranger"),
           widget<ToggleButton>("goodfriends.labelist.blackName")};
  nobody_ = {widget<TextField>("goodfriends.plist.nobody.friend"),
             widget<TextField>("goodfriends.plist.nobody.stranger"),
             widget<TextField>("goodfriends.plist.nobody.blackName")};
  for (const auto& line : nobody_) {
    // A layout may lack one of these lines, so they are checked here and in sayWhetherEmpty.
    if (!line) continue;
    line->setVisible(false);
    line->setMouseEnabled(false);
  }
  upArrow_ = widget<Button>("goodfriends.plist.arrow.cuparrow");
  downArrow_ = widget<Button>("goodfriends.plist.arrow.cdownarrow");
  touchHolder_ = widget<rt::Container>("goodfriends.plist.player");
  // The first row's box doubles as the pattern for the cells of the touch list.
  rowTemplate_ = rows_.front().box;
  for (const auto& tab : tabs_) tab->unselect();
  on(rt::Wheel, {this, &FriendsWin::onWheel});

  if (isTouchBuild()) {
    // The touch builds draw in the ListPanel, so the fixed rows would only lie under it.
    for (const auto& row : rows_) row.box->setVisible(false);
    // The hint is the mouse build's alone.
    tipText_->setVisible(false);
  }
  inputFrame_->setMouseEnabled(false);
  input_->setType(rt::TextType::Input);
  input_->setSelectable(true);
  input_->setMouseEnabled(true);
  input_->setText("");

  close_->on(rt::Click, {this, &FriendsWin::close});
  addFriend_->on(rt::Click, {this, &FriendsWin::addFriend});
  for (const auto& tab : tabs_) tab->on(rt::Click, {this, &FriendsWin::onTab});
  upArrow_->on(rt::Click, {this, [this] { scroll(true); }});
  downArrow_->on(rt::Click, {this, [this] { scroll(false); }});

  // Must precede kBuilt. The mediator answers that event with a show, and openInterface would take
  // a still visible window without reminders as one to close.
  setVisible(false);
  on(rt::Release, {this, &FriendsWin::onRelease});
  // Last step of init, because the answer may open and draw the window at once, which needs all
  // the widgets above.
  dispatch(FriendsEvent(FriendsEvent::kBuilt));
}

void FriendsWin::setVisible(bool visible) {
  BasePopWin::setVisible(visible);
  if (visible) fadeIn();
  // Shown before its layout is there, the window gives up its key in the layout manager and does
  // not join the stack.
  if (visible && !dic) return UILayoutManager::getInstance()->removeItem(UILayoutKey::FRIEND_WIN_KEY);
  followStack(UILayoutKey::FRIEND_WIN_KEY, isWebBuild() ? std::nullopt : std::optional(rec_));
}

void FriendsWin::dispose() {
  off(rt::Wheel, {this, &FriendsWin::onWheel});
  off(rt::Release, {this, &FriendsWin::onRelease});
  // The list panel exists only once a touch build has drawn a list.
  if (touchList_) touchList_->dispose();
  touchList_ = nullptr;
  rows_.clear();
  touchToggles_.clear();
  currentListData_.clear();
  close_ = addFriend_ = upArrow_ = downArrow_ = nullptr;
  input_ = nullptr;
  inputFrame_ = tipText_ = rowTemplate_ = nullptr;
  tabs_ = {};
  nobody_ = {};
  touchHolder_ = nullptr;
  BasePopWin::dispose();
}

// What the mediator asks

void FriendsWin::changeFriend(int tab) {
  // The widgets exist only with the layout; without it the calls below would reach null rows and
  // tabs.
  if (!dic) return;
  // scroll relies on this count, so it is renewed when the changed list is the one shown. For
  // another tab the count still holds.
  if (tab == labelType_) allPage_ = static_cast<int>(listOf(tab).size());
  // showRows fills only as many rows as there are entries. If a list shrinks from 4 to 3, the
  // fourth row would otherwise keep the old player.
  unVisibleAll();
  chooseLabelFun();
}

// Works as a toggle. A hidden window opens on the given tab; a visible one jumps to the tab of the
// newest reminder, or closes when no reminder names a tab.
void FriendsWin::openInterface(int tab, const FriendsListVO::List& reminders) {
  if (!visible()) return jumpPage(tab);
  int newest = 0;
  if (!reminders.empty()) {
    if (reminders.front()->isFriends == 1) {
      newest = kFriendsTab;
    } else if (reminders.front()->isStranger == 1) {
      newest = kStrangersTab;
    }
  }
  if (newest == 0) return setVisible(false);
  jumpPage(newest);
}

void FriendsWin::closeInterface() {
  if (visible()) setVisible(false);
}

// Tabs and drawing

void FriendsWin::jumpPage(int tab) {
  setVisible(true);
  selectTab(tab);
}

void FriendsWin::selectTab(int tab) {
  for (const auto& row : rows_) row.choose->unselect();
  for (const auto& each : tabs_) each->unselect();
  unVisibleAll();
  // A new tab starts at its top; the old offset belonged to another list.
  currentPage_ = 0;
  labelType_ = tab;
  // Tabs count from one, the array from zero.
  tabs_.at(tab - 1)->select();
  showAddInput(tab == kFriendsTab);
  allPage_ = static_cast<int>(listOf(tab).size());
  chooseLabelFun();
}

FriendsListVO::List& FriendsWin::listOf(int tab) {
  const auto lists = FriendsListVO::getInstance();
  if (tab == kStrangersTab) return lists->strangerArr;
  // Any value other than the strangers or the blacklist yields the friends.
  return tab == kBlackTab ? lists->blackArr : lists->friendsArr;
}

void FriendsWin::showAddInput(bool shown) {
  for (const auto& part : {rt::Ref<rt::Node>(input_), inputFrame_, rt::Ref<rt::Node>(addFriend_)}) {
    part->setVisible(shown);
  }
  if (isWebBuild()) tipText_->setVisible(shown);
}

void FriendsWin::chooseLabelFun() {
  auto& list = listOf(labelType_);
  // Reorders the shared list itself, so that the indexes used for drawing match it.
  sortArr(list);
  if (isWebBuild()) {
    showRows(list);
  } else {
    showTouchList(list);
  }
  sayWhetherEmpty(list);
  if (labelType_ != kBlackTab) return;
  // Has to follow the drawing, because fillRow shows the level again.
  for (const auto& row : rows_) {
    row.privateBtn->setVisible(false);
    row.level->setVisible(false);
  }
}

void FriendsWin::sayWhetherEmpty(const FriendsListVO::List& list) {
  for (int tab = kFriendsTab; tab <= kBlackTab; ++tab) {
    if (const auto& line = nobody_.at(tab - 1)) line->setVisible(tab == labelType_ && list.empty());
  }
}

void FriendsWin::sortArr(FriendsListVO::List& list) {
  // Level pushes change only the role, so the sort key is renewed from it before each sort.
  for (const auto& entry : list) entry->personLv = entry->role->roleLv;
  std::ranges::stable_sort(list, [](const auto& a, const auto& b) {
    // The online switch is compared as text, so "1" comes before "0"; any other value after both.
    const std::string onlineA = std::to_string(a->isOnline), onlineB = std::to_string(b->isOnline);
    if (onlineA != onlineB) return onlineA > onlineB;
    // Online players come first, then the higher level. Offline level 50, online 10 and online 30
    // end up as online 30, online 10, offline 50.
    return a->personLv > b->personLv;
  });
}

void FriendsWin::showRows(const FriendsListVO::List& list) {
  // A list that shrank under the offset pulls it back, so that every row shows an entry or the list's end.
  const int size = static_cast<int>(list.size());
  // With 12 entries the largest offset is 2; if one goes, an offset of 2 becomes 1. The inner max
  // keeps the upper bound at 0 for lists shorter than the rows, since clamp needs ordered bounds.
  currentPage_ = std::clamp(currentPage_, 0, std::max(0, size - kFixedRows));
  const int shown = std::min(kFixedRows, size);
  for (int i = 0; i < shown; ++i) fillRow(rows_.at(i), list.at(currentPage_ + i));
}

void FriendsWin::fillRow(const Row& row, const rt::Ref<FriendsVO>& entry) const {
  row.choose->setObj(entry);
  row.choose->setMouseEnabled(true);
  // The private button stands only on rows with an unread private chat, and carries the entry only
  // then.
  row.privateBtn->setVisible(entry->isPri == 1);
  row.privateBtn->setObj(entry->isPri == 1 ? rt::Value(entry) : rt::Value());
  // On the blacklist everybody is drawn grey, whatever his online switch says.
  const bool online = entry->isOnline == 1 && labelType_ != kBlackTab;
  row.name->setHtmlText(nameMarkup(*entry, online));
  row.level->setText("LV." + std::to_string(entry->role->roleLv));
  row.level->setTextColor(online ? kOnlineLevel : kOfflineLevel);
  for (const auto& text : {row.name, row.level}) {
    text->setVisible(true);
    // The texts take no presses themselves, so that they don't get in the way of the row's toggle.
    text->setMouseEnabled(false);
  }
}

void FriendsWin::unVisibleAll() {
  for (const auto& row : rows_) clearRow(row);
}

void FriendsWin::clearRow(const Row& row) const {
  row.privateBtn->setVisible(false);
  row.level->setVisible(false);
  row.name->setText("");
  row.choose->unselect();
  // onRelease skips toggles that take no mouse, and pressRow ignores one without an entry, so an
  // empty row does not react.
  row.choose->setMouseEnabled(false);
  row.choose->setObj({});
}

void FriendsWin::showTouchList(const FriendsListVO::List& list) {
  if (!touchList_) {
    // Made on the first draw and reused afterwards. Its height is that of five rows; longer lists
    // scroll.
    touchList_ = rt::make<ListPanel>(rowTemplate_, ListPanelOptions{.onItemInitCall = {this, &FriendsWin::onCellFilled},
                                                                    .w = rowTemplate_->width(),
                                                                    .h = rowTemplate_->height() * kTouchRowsInView,
                                                                    .xgap = 0,
                                                                    .ygap = 0});
    touchList_->setPosition(rowTemplate_->position());
    touchList_->setScrollBarType(1);
    touchHolder_->addChild(touchList_);
  }
  // touchToggles_ is the only record of which toggles carry this handler, so it is taken off
  // before the record is cleared.
  for (const auto& toggle : touchToggles_) toggle->off(rt::Click, {this, &FriendsWin::onCellRow});
  touchToggles_.clear();
  touchList_->removeItemByIndex();
  // Cells find their entry by index, so they read a copy whose order stays fixed when the shared
  // list is changed or sorted. It must be set before setData, which hands out those indexes.
  currentListData_ = list;
  rt::ValueList slots;
  for (int i = 0; i < std::max<int>(kTouchRowsInView, static_cast<int>(list.size())); ++i) {
    // Short lists are padded with empty slots: 3 entries give 0, 1, 2, none, none, while 8 entries
    // give 0 to 7.
    slots.emplace_back(i < static_cast<int>(list.size()) ? rt::Value(i) : rt::Value());
  }
  touchList_->setData(rt::Value(std::move(slots)));
}

void FriendsWin::onCellFilled(const rt::Ref<ListPanelItem>& cell) {
  const auto ui = cell->ui();
  if (!ui) return;
  // The box that serves as the pattern was hidden in init, so the cell is shown explicitly.
  ui->setVisible(true);
  const Row row{ui, cell->part<ToggleButton>("playerchoosetbtn"), cell->part<Button>("privateBtn"),
                cell->part<TextField>("plname"), cell->part<TextField>("levelText")};
  row.choose->unselect();
  // A cell may be filled more than once; the old handler goes first, and an empty slot then stays
  // without one.
  row.privateBtn->off(rt::Click, {this, &FriendsWin::onCellPrivate});
  const rt::Value& slot = cell->getData();
  const int index = slot.isNone() ? -1 : rt::toInt(slot);
  // An empty slot becomes -1 and is cleared, as is an index beyond the copied list.
  if (index < 0 || index >= static_cast<int>(currentListData_.size())) {
    clearRow(row);
    row.name->setVisible(false);
    return;
  }
  fillRow(row, currentListData_.at(index));
  row.choose->on(rt::Click, {this, &FriendsWin::onCellRow});
  row.privateBtn->on(rt::Click, {this, &FriendsWin::onCellPrivate});
  touchToggles_.push_back(row.choose);
}

// Presses

void FriendsWin::onTab(rt::PointerEvent& event) {
  for (int tab = kFriendsTab; tab <= kBlackTab; ++tab) {
    if (hits(tabs_.at(tab - 1), event.target())) return selectTab(tab);
  }
}

void FriendsWin::scroll(bool up) {
  if (up && currentPage_ > 0) {
    --currentPage_;
  } else if (!up && currentPage_ + kFixedRows < allPage_) {
    ++currentPage_;
  } else {
    return;
  }
  chooseLabelFun();
}

void FriendsWin::onWheel(rt::PointerEvent& event) { scroll(event.delta > 0); }

void FriendsWin::onRelease(rt::PointerEvent& event) {
  // The mouse build takes the presses of its fixed rows here.
  if (!isWebBuild() || !dic) return;
  for (const auto& row : rows_) {
    // The private button is tested before the toggle, so that a press on it opens the chat and not
    // the player menu.
    if (hits(row.privateBtn, event.target()) && row.privateBtn->visible()) return pressPrivate(row.privateBtn);
    if (hits(row.choose, event.target()) && row.choose->mouseEnabled()) {
      return pressRow(row.choose, {event.stageX, event.stageY});
    }
  }
}

void FriendsWin::onCellRow(rt::PointerEvent& event) {
  pressRow(event.currentTarget().cast<ToggleButton>(), {event.stageX, event.stageY});
}

void FriendsWin::onCellPrivate(rt::PointerEvent& event) { pressPrivate(event.currentTarget().cast<Button>()); }

void FriendsWin::pressRow(const rt::Ref<ToggleButton>& choose, rt::Point pointer) {
  const auto entry = choose->obj().as<FriendsVO>();
  if (!entry) return;
  // Only one row stays selected. Both sets are cleared, as the fixed rows and the touch cells keep
  // their toggles apart.
  for (const auto& row : rows_) row.choose->unselect();
  for (const auto& toggle : touchToggles_) toggle->unselect();
  choose->select();
  FriendsEvent pressed(FriendsEvent::kRowPressed);
  pressed.roleId = entry->roleId();
  pressed.addName = entry->role->roleName;
  pressed.quality = entry->role->quality;
  pressed.point = pointer;
  // The menu kind is one above the shown tab.
  pressed.inType = labelType_ + 1;
  pressed.personObj = entry;
  dispatch(pressed);
}

void FriendsWin::pressPrivate(const rt::Ref<Button>& button) {
  const auto entry = button->obj().as<FriendsVO>();
  if (!entry) return;
  // Hidden at once, without waiting for a redraw: opening the chat ends the unread state that the
  // button stands for.
  button->setVisible(false);
  FriendsEvent chat(FriendsEvent::kPrivateChat);
  chat.personObj = entry;
  dispatch(chat);
}

void FriendsWin::addFriend() {
  const std::string typed = input_->text();
  if (typed.empty()) return;
  FriendsEvent add(FriendsEvent::kAddByName);
  add.addName = typed;
  // The name was copied above, so the input can be emptied before the event goes out. An empty
  // input sends nothing and stays as it is.
  input_->setText("");
  dispatch(add);
}

void FriendsWin::close() {
  setVisible(false);
  // Must stay last: on the touch builds the mediator answers CLOSED by disposing of this window,
  // after which its widgets are gone.
  emit(CLOSED);
}

}  // namespace kesra::friends
