/*
 * Fills the window from two sources: configuration rows with running activities make the left
 * column, and server replies make the places on the right. Opening, an entry click or a tab click
 * can lead to askList, which locks the mouse and dispatches the request; updataRank takes the
 * reply, records its list and day, fills the rows, unlocks the mouse and shows the window if
 * hidden. selected_ and tabDay_ therefore follow what was asked for, currentList_ and currentDay_
 * what was last received. The cell callbacks read these fields, so they are set before the lists
 * are drawn.
 */
#include "modules/rank/view/RankWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/model/reward/ReadBonusToString.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/rank/model/RankLists.h"
#include "modules/rank/view/RankEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/list/RankRowCell.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::rank {
namespace {

constexpr char kConfig[] = "Activity_RankingListConfig";
constexpr int kTouchRows = 6, kWebRows = 10;
constexpr std::uint32_t kValueColour = 0xFFF799;
constexpr const char* kTitles[] = {"dengji",        "zongzhanli", "zhandouli", "haizeichuan",
                                   "yishishenbing", "shayin",     "tanbao",    "jjc"};

int idOf(const rt::Value& row) { return rt::toInt(row["Activity_Id"]); }

/// Whether the list's places earn rewards now: an unset time counts as running, as neither test can fail on it.
bool awardRuns(int listID) {
  if (!findRankList(listID)) return false;
  const double now = serverNow();
  // The negated form matters: where a comparison with an unset time is false, as with NaN, the
  // negation passes, while start <= now && now < end would fail. The end itself no longer counts.
  return !(role()->rankStartTime(listID) > now) && !(role()->rankEndTime(listID) <= now);
}

bool hasRewards(int listID) {
  const auto rows = AwardHelper::backAwardBonusArr(listID, role()->rankStartTime(listID), role()->rankEndTime(listID));
  return rows && !rows->empty();
}

rt::Ref<rt::Node> partOf(const rt::Ref<rt::Node>& parent, std::string_view name) {
  const auto container = parent.as<rt::Container>();
  const auto found = container ? container->getChildByName(name) : nullptr;
  if (!found) throw rt::Error("the ranking's entry has no " + std::string(name));
  return found;
}

rt::Ref<ToggleButton> tabOf(const rt::Ref<rt::Node>& entry, int day) {
  return partOf(partOf(entry, day == RankWin::kToday ? "s0" : "s1"), "sbtn").cast<ToggleButton>();
}

std::string coloured(std::uint32_t colour, std::string_view text) {
  // Escaping comes before the colour is added, so a name that holds markup characters shows as
  // plain text.
  return rt::inColor(colour, rt::escapeMarkup(text));
}

}  // namespace

XMLHelper::Rows RankWin::shownLists() {
  XMLHelper::Rows rows;
  const double now = serverNow();
  for (const rt::Value& row : XMLHelper::objectToArray(XMLHelper::getData(kConfig), "Activity_Id")) {
    const int id = idOf(row);
    // Only the nine lists: another row of the shared table would ask for a list that no reply comes for.
    if (rt::toInt(row["Rank_Switch"]) != 1 || !findRankList(id)) continue;
    // These are the activity's times, not the reward times of awardRuns, so a list can stay in the
    // column while its rewards do not run. Both limits are inclusive.
    if (now > role()->activityEndTime(id) || now < role()->activityStartTime(id)) continue;
    rows.push_back(row);
  }
  return rows;
}

void RankWin::init() {
  BaseWin::init();
  setMode(true);
  const auto engine = FZObj::getInstance();
  const auto frame = widget("bg");
  setWinPos({(engine->stageWidth - frame->width()) / 2, (engine->stageHeight - frame->height()) / 2});
  // Centred by its size as built: rows and tips that reach past the frame later do not move it.
  area_ = {0, 0, width(), height()};
  Graph::setVisible(true);
  followStack(UILayoutKey::RANK_KEY, area_);
  // Hidden and locked until the first reply: updataRank undoes both.
  setVisible(false);
  setMouseChildren(false);
  for (const auto& placeholder : widgets("left.ALLleftbtn")) placeholder->setVisible(false);
  widget("right.Txt")->setVisible(false);
  widget("close")->on(rt::Click, {this, &RankWin::onClose});
  buildLeft();
  // Comes last, since a callback that opens the window at once needs the column built and the
  // window hidden; showModel returns early on a visible one.
  if (func_) func_({});
}

void RankWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  if (visible && dic) fadeIn();
  if (dic) followStack(UILayoutKey::RANK_KEY, area_);
}

void RankWin::buildLeft() {
  // Read afresh at every opening, as activities start and end with the clock; the panel below is
  // built only once.
  entries_ = shownLists();
  if (!left_) {
    const auto placeholders = widgets("left.ALLleftbtn");
    leftTemplate_ = placeholders.at(0);
    // The entry's two tab groups share a key; each gets a name of its own.
    int named = 0;
    const auto entry = leftTemplate_.cast<rt::Container>();
    for (int i = 0; i < entry->numChildren(); ++i) {
      const auto child = entry->getChildAt(i);
      // The first child with the key becomes s0, today's tab, and the second s1, yesterday's. This
      // has to happen before the list is made, because partOf and tabOf find the tabs by these
      // names and throw without them.
      if (child->name() == "SmallALLleftbtn" && named < 2) child->setName(named++ == 0 ? "s0" : "s1");
    }
    baseHeight_ = partOf(leftTemplate_, "leftbtn")->height();
    tabsHeight_ = partOf(leftTemplate_, "s0")->height() + partOf(leftTemplate_, "s1")->height();
    // Room for the nine placeholders; more entries, or an open one, are dragged into view. The placeholders stand
    // an entry's closed height apart, which their own size (tabs included) does not tell.
    for (const auto& placeholder : placeholders) placeholder->setVisible(false);
    // With closed entries 50 high standing at y 0 and 60, the pitch is 60: the gap becomes 10 and
    // nine placeholders give a column 540 high. A single placeholder gives no distance, so the
    // closed height serves and the gap is 0.
    const double pitch = placeholders.size() > 1 ? placeholders[1]->y() - placeholders[0]->y() : baseHeight_;
    left_ = rt::make<ListPanel>(leftTemplate_, ListPanelOptions{.onItemInitCall = {this, &RankWin::fillEntry},
                                                                .onItemCreateCall = {this, &RankWin::sizeEntry},
                                                                .w = leftTemplate_->width(),
                                                                .h = pitch * double(placeholders.size()),
                                                                .xgap = 0,
                                                                .ygap = pitch - baseHeight_});
    left_->setPosition(leftTemplate_->position());
    left_->setName("leftColumn");
    left_->setScrollBarType(1);
    leftTemplate_->parent()->addChild(left_);
  }
  left_->setData(entries_);
  showEntries();
}

// One flag serves the whole column, so at most one entry is open: the selected one.
bool RankWin::isOpen(const rt::Value& row) const { return idOf(row) == selected_ && entryOpen_; }

void RankWin::sizeEntry(const rt::Ref<ListPanelItem>& cell) {
  cell->setWidth(leftTemplate_->width());
  cell->setHeight(baseHeight_ + (isOpen(cell->getData()) ? tabsHeight_ : 0));
}

void RankWin::fillEntry(const rt::Ref<ListPanelItem>& cell) {
  const rt::Value& row = cell->getData();
  const int id = idOf(row);
  const auto& entry = cell->ui();
  // The entry is made from a hidden placeholder with a place of its own in the layout, so it is
  // shown and moved to the cell's origin.
  entry->setVisible(true);
  entry->setPosition(0, 0);
  const auto button = partOf(entry, "leftbtn").cast<ToggleButton>();
  button->setText(rt::toText(row["Activity_Title"]));
  button->on(rt::Click, {this, &RankWin::onEntryClick});
  partOf(entry, "huodong")->setVisible(awardRuns(id) && hasRewards(id));
  for (const int day : {kToday, kYesterday}) {
    const auto tab = tabOf(entry, day);
    tab->setText(day == kToday ? "今日排行" : "昨日排行");
    tab->on(rt::Click, {this, &RankWin::onTabClick});
  }
  markEntry(cell);
  sizeEntry(cell);  // showing the copy gave the cell the copy's own size
}

void RankWin::markEntry(const rt::Ref<ListPanelItem>& cell) {
  const auto& entry = cell->ui();
  if (!entry) return;  // not shown yet: its first show marks it
  const bool selected = idOf(cell->getData()) == selected_, open = isOpen(cell->getData());
  const auto button = partOf(entry, "leftbtn").cast<ToggleButton>();
  selected ? button->select() : button->unselect();
  for (const int day : {kToday, kYesterday}) {
    partOf(entry, day == kToday ? "s0" : "s1")->setVisible(open);
    const auto tab = tabOf(entry, day);
    selected&& day == tabDay_ ? tab->select() : tab->unselect();
  }
}

void RankWin::showEntries() {
  if (!left_) return;
  for (const auto& cell : left_->getAllItem()) {
    sizeEntry(cell);
    markEntry(cell);
  }
  left_->draw();
}

rt::Ref<ListPanelItem> RankWin::cellOf(const rt::Ref<rt::Node>& part) const {
  if (!left_) return nullptr;
  for (const auto& cell : left_->getAllItem()) {
    // Containment lets any button inside an entry lead back to its cell; cells not yet shown have
    // no entry to search.
    if (cell->ui() && cell->ui().as<rt::Container>()->contains(part)) return cell;
  }
  return nullptr;
}

void RankWin::onEntryClick(rt::Event& event) {
  if (const auto cell = cellOf(event.currentTarget().as<rt::Node>())) select(idOf(cell->getData()), true);
}

void RankWin::onTabClick(rt::Event& event) {
  const auto tab = event.currentTarget().as<ToggleButton>();
  const auto cell = cellOf(tab);
  if (!cell) return;
  const int id = idOf(cell->getData());
  const int day = tabOf(cell->ui(), kToday) == tab ? kToday : kYesterday;
  // Compared with the last reply, not with the marks. With list 3 on view for today, its yesterday
  // tab asks for (3, 1), while its today tab only has the marks set again.
  if (currentDay_ != day || currentList_ != id) return askList(id, day);
  showEntries();
}

void RankWin::select(int listID, bool clicked) {
  // Opening ignores the given id: a list kept by closeModel wins over the row passed to showModel.
  if (!clicked) listID = currentList_ > 0 ? currentList_ : idOf(openingRow_);
  if (listID <= 0) return;
  const rt::Value row = XMLHelper::findData(kConfig, listID);
  const bool award = awardRuns(listID);
  widget("shuoming")->setVisible(award);
  widget("rankshuoming")->setVisible(!award);
  widget<TextField>("textPage1")->setHtmlText(rt::toText(row[award ? "OpenDesc" : "NoOpenDesc"]));
  selected_ = listID;
  if (listID != currentList_) {
    entryOpen_ = true;
    askList(listID, kToday);
  } else {
    // A second click folds or unfolds the tabs and leads back to today. Reopening uses this path
    // too: after closeModel(5) the kept list is 5, the day -1 and the entry closed, so the entry
    // opens and today's places are asked for.
    entryOpen_ = !entryOpen_;
    if (currentDay_ != kToday) askList(listID, kToday);
  }
  showEntries();
}

void RankWin::askList(int listID, int day) {
  // Clicks stay off until updataRank, so no second click can ask for another list while this one
  // is awaited.
  setMouseChildren(false);
  selected_ = listID;
  tabDay_ = day;
  showEntries();
  dispatch(RankEvent(RankEvent::kAskList, {{"type", listID}, {"day", day}, {"bigLabel", currentList_}}));
}

void RankWin::showModel(const rt::Value& row) {
  if (visible()) return;
  // Stored before select, which falls back on it when no list was kept. The window stays hidden
  // until the reply.
  openingRow_ = row;
  buildLeft();
  select(-1, false);
}

void RankWin::reopen() {
  if (visible()) return;
  buildLeft();
  if (currentList_ > 0) select(-1, false);
}

void RankWin::closeModel(int listID) {
  // This guard also protects the kept list. After a view has closed the window with id 5, a HIDE
  // that passes -1 ends here, and reopen still finds 5.
  if (!visible()) return;
  currentList_ = listID;
  currentDay_ = -1;
  entryOpen_ = false;
  setVisible(false);
}

void RankWin::onClose() { closeModel(-1); }

void RankWin::updataRank(const rt::Ref<Msg20153>& reply) {
  const RankList* list = findRankList(reply->acitivity);
  if (!list) return;
  // A failed reply is announced and then handled like any other, so the mouse is unlocked again.
  if (reply->result != 0) DisplayHelper::showInfoTxt("排行榜错误");
  std::vector<rt::Ref<RankRow>> rows = reply->playArr;
  // Rewards are given by position below, so the order must be settled first; equal ranks keep the
  // reply's order.
  std::ranges::stable_sort(rows, {}, &RankRow::rank);
  currentList_ = reply->acitivity;
  currentDay_ = reply->dayType;
  tabDay_ = currentDay_;
  for (const char* title : kTitles) widget(title)->setVisible(false);
  widget(list->title)->setVisible(true);

  if (!right_) {
    const auto row = widget("right.Txt");
    const int shown = isWebBuild() ? kWebRows : kTouchRows;
    right_ = rt::make<ListPanel>(row, ListPanelOptions{.onItemInitCall = {this, &RankWin::fillRow},
                                                       .w = row->width() + (isWebBuild() ? 24 : 0),
                                                       .h = row->height() * shown,
                                                       .xgap = 0,
                                                       .ygap = 0,
                                                       .xNum = 1});
    right_->setScrollBarType(isWebBuild() ? 0 : 1);
    right_->setPosition(row->position());
    row->parent()->addChild(right_);
  }
  const auto rewards = AwardHelper::backAwardBonusArr(currentList_, role()->rankStartTime(currentList_),
                                                      role()->rankEndTime(currentList_));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Reward row i belongs to sorted place i. With three reward rows and ten players, the fourth
    // to tenth get an empty bonus and hence no box. setData comes after, as fillRow reads the
    // bonus.
    rows[i]->bonus = rewards && i < rewards->size() ? rt::toText((*rewards)[i]["Bonus"]) : "";
  }
  right_->setData(rows);
  setMouseChildren(true);
  showEntries();
  if (!visible()) setVisible(true);
}

void RankWin::fillRow(const rt::Ref<ListPanelItem>& cell) {
  const auto row = cell->getData().as<RankRow>();
  const RankList* list = findRankList(currentList_);
  if (!row || !list) return;
  showRankRowHead(cell, *row);

  const auto first = cell->part<TextField>("ParnterName"), value = cell->part<TextField>("ParnterBattle");
  first->setVisible(false);
  value->setVisible(false);
  const std::string amount = rt::toText(row->valueNum);
  switch (list->columns) {
    case RankList::Columns::None:
      break;
    case RankList::Columns::Value:
      first->setVisible(true);
      first->setHtmlText(coloured(kValueColour, amount));
      break;
    case RankList::Columns::PartnerAndValue: {
      const rt::Value partner = XMLHelper::findData("MonsterSystem_PartnerTemp", row->companionItemID);
      const std::string name = row->companionItemID == -1 ? row->name : rt::toText(partner["Partner_Name"]);
      first->setVisible(true);
      first->setHtmlText(coloured(XMLHelper::getColorByQualityByPartner(row->companionQuality), name));
      value->setVisible(true);
      value->setHtmlText(coloured(kValueColour, amount));
      break;
    }
    case RankList::Columns::Ship: {
      // Eleven steps make one 转: 25 gives 25 / 11 = 2 and 25 % 11 = 3, shown as 2转3星. The cast
      // makes both operations integer.
      const auto stars = static_cast<std::int64_t>(row->valueNum);
      first->setVisible(true);
      first->setHtmlText(coloured(kValueColour, std::to_string(stars / 11) + "转" + std::to_string(stars % 11) + "星"));
      break;
    }
  }

  const auto view = cell->part("chakan");
  // Yesterday's places offer neither a view nor a reward box.
  view->setVisible(currentDay_ == kToday && list->view != 0);
  view->on(rt::Click, {this, &RankWin::onView});
  const auto box = cell->part("box");
  box->setVisible(awardRuns(currentList_) && currentDay_ == kToday && !row->bonus.empty());
  if (box->visible()) {
    TipsHelper::addTips(box);
    TipsHelper::setTips(box, {ReadBonusToString::read(row->bonus)});
  }
}

void RankWin::onView(rt::Event& event) {
  const auto button = event.currentTarget().as<rt::Node>();
  const RankList* list = findRankList(currentList_);
  if (!list) return;
  for (const auto& cell : right_->getAllItem()) {
    if (!cell->ui() || !cell->ui<rt::Container>()->contains(button)) continue;
    const auto row = cell->getData().as<RankRow>();
    // A click on the player's own row does nothing.
    if (!row || row->roleID == role()->roleID()) return;
    // The list's view value becomes the action, and bigLabel makes the mediator's close keep this
    // list for reopen.
    dispatch(RankEvent(
        list->view,
        {{"id", row->roleID}, {"name", row->name}, {"itemID", row->companionItemID}, {"bigLabel", currentList_}}));
    return;
  }
}

}  // namespace kesra::rank
