/*
 * Shows the whole mission chain as a list, with the description, rewards and claim button of the
 * chosen mission beside it. showModel takes the last task of the given list as the current
 * mission, and buildList then reads the chain, fills the list and selects that mission. A row's
 * state isn't stored anywhere: placeOf derives it from the row's position relative to the current
 * mission. Clicking a row only changes the choice, while a claim leaves as an event and the window
 * changes when the next list comes.
 */
#include "modules/warcraft/view/WarcraftWin.h"

#include <algorithm>

#include "data/model/goods/GoodsVO.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/ScrollBar.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/warcraft/model/WarcraftEvent.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/list/ListPanel.h"
#include "ui/list/ListPanelItem.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::warcraft {
namespace {

constexpr int kItemReward = 8, kNoIconReward = 4;
constexpr double kListTop = 36, kListRoom = 22, kRowGap = 5, kScrollBarShift = 20;
constexpr char kClaimText[] = "领取奖励", kClaimedText[] = "已领取";

// Only the name is escaped; state and colour go into the markup as they are, so they must be plain
// literals.
std::string title(const std::string& name, const char* state, const char* colour) {
  return std::string("<font color='") + colour + "'>" + rt::escapeMarkup(name) + state + "</font>";
}

}  // namespace

void WarcraftWin::init() {
  BaseWin::init();
  setMode(true);
  area_ = {0, 0, width(), height()};
  // The base version, as followStack has no place in building a window that isn't open yet.
  BaseWin::setVisible(false);
  widget("labenButten.EveryDo")->setVisible(false);
  const auto rows = widgets("labenButten.WayPirate");
  for (const auto& row : rows) row->setVisible(false);
  // The layout's own rows all stay hidden; the first serves as the pattern from which the list
  // makes its cells, and gives their size.
  template_ = rows.front();
  tab_ = widget<ToggleButton>("labenButten.PirateWay");
  claim_ = widget<Button>("Bouns.Receivedbtn");
  target_ = widget<TextField>("targetDes.wenben");
  // Emptied first, so that a second init leaves no slots of an earlier layout in front of the new
  // ones.
  slots_.clear();
  const auto rewards = dic->sub("Bouns");
  for (int k = 0; k < kRewardSlots; ++k) {
    const auto slot = rewards->sub("recItem", k);
    slots_.push_back({slot->get<Graph>("iconItem"), slot->get<TextField>("num")});
  }
  widget("close")->on(rt::Click, {this, [this](rt::Event&) { setVisible(false); }});
  tab_->on(rt::Click, {this, [this](rt::Event&) { tab_->select(); }});
  widget("labenButten.EveryDo")->on(rt::Click, {this, [](rt::Event&) {}});
  claim_->on(rt::Click, {this, [this](rt::Event&) { onClaim(); }});
  if (func_) func_({});
}

void WarcraftWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  followStack(UILayoutKey::WARCRAFT_KEY, area_);
}

void WarcraftWin::showModel(const task::TaskList& list) {
  if (!dic) return;
  tab_->select();
  // An empty list counts as the end of the chain only if a mission was known before. Without one,
  // currentWarcraftData stays null and currentId gives 0.
  if (list.empty() && currentWarcraftData) {
    currentWarcraftData->state = task::kClaimed;  // the chain is finished
  } else if (!list.empty()) {
    currentWarcraftData = list.back();
  }
  buildList();
  if (!visible()) {
    setVisible(true);
    fadeIn();
  }
}

int WarcraftWin::currentId() const { return currentWarcraftData ? currentWarcraftData->missionId() : 0; }

// Compares positions in chain_, not the ids themselves: with the chain 30, 10, 20 and 10 as
// current, 30 is Before and 20 is After. A current id that isn't in the chain stands at its end,
// so every mission of the chain is then Before and reads as claimed.
WarcraftWin::Place WarcraftWin::placeOf(int missionId) const {
  const int current = currentId();
  if (missionId == current) return Place::Current;
  const auto at = [&](int id) {
    return std::ranges::find_if(chain_, [id](const rt::Value& row) { return rt::toInt(row["Mission_Id"]) == id; });
  };
  return at(missionId) < at(current) ? Place::Before : Place::After;
}

void WarcraftWin::buildList() {
  if (!list_) {
    list_ = rt::make<ListPanel>(template_, ListPanelOptions{.onItemInitCall = {this, &WarcraftWin::drawRow},
                                                            .w = template_->width(),
                                                            .h = template_->height() * kShownRows + kListRoom,
                                                            .xgap = 0,
                                                            .ygap = kRowGap,
                                                            .xNum = 1});
    list_->setY(kListTop);
    widget<rt::Container>("labenButten")->addChild(list_);
    if (const auto& bar = list_->getScrollbar()) bar->setX(bar->x() + kScrollBarShift);
  } else {
    list_->removeItemByIndex();
  }
  drawn_.clear();
  // Must be read before setData, since drawRow looks up each row's place in chain_.
  chain_ = XMLHelper::getWarcraftMissionVO();
  const int count = static_cast<int>(chain_.size());
  list_->setScrollBarType(count > kShownRows ? 0 : 1);
  list_->setData(rt::Value(rt::ValueList(chain_.begin(), chain_.end())));
  const auto found = std::ranges::find_if(
      chain_, [this](const rt::Value& row) { return rt::toInt(row["Mission_Id"]) == currentId(); });
  const int index = found == chain_.end() ? 0 : static_cast<int>(found - chain_.begin());
  // The last row that can stand at the top. If kShownRows were 6, ten missions would give 4, and a
  // current mission at index 7 would be held to 4, the end of the list. A chain that fits gives 0.
  const int range = std::max(0, count - kShownRows);
  list_->moveToPercentage(std::min(index, range), range);
  // Each rebuild returns the choice to the current mission. Cells drawn before this call were
  // marked by the earlier chosen_, and selectMission marks them anew.
  selectMission(currentId());
}

void WarcraftWin::drawRow(const rt::Ref<ListPanelItem>& cell) {
  const rt::Value& row = cell->getData();
  const int id = rt::toInt(row["Mission_Id"]);
  const std::string name = rt::toText(row["Mission_Name"]);
  const auto stamp = cell->part("wancheng");
  const auto text = cell->part<TextField>("text");
  stamp->setVisible(false);
  const Place place = placeOf(id);
  const int state = currentWarcraftData ? currentWarcraftData->state : 0;
  // The last branch takes missions before the current one, and the current one itself once its
  // state is neither in progress nor claimable.
  if (place == Place::After || (place == Place::Current && state == task::kInProgress)) {
    text->setHtmlText(title(name, "(未完成)", "#ffffff"));
  } else if (place == Place::Current && state == task::kClaimable) {
    text->setHtmlText(title(name, "(已完成)", "#10f019"));
  } else {
    text->setHtmlText(title(name, "(已领取)", "#fff799"));
    stamp->setVisible(true);
  }
  cell->setMouseChildren(false);
  cell->on(rt::Click, {this, [this, id](rt::Event&) { selectMission(id); }});
  // Cells are held weakly, and those that are gone are dropped here so that scrolling doesn't pile
  // up dead entries.
  std::erase_if(drawn_, [](const rt::Weak<ListPanelItem>& seen) { return !seen.lock(); });
  drawn_.push_back(cell);
  cell->part<ToggleButton>("smallbanner")->setVisible(true);
  // Marks a cell drawn after the choice was made; selectMission marks those that were drawn
  // already.
  id == chosen_ ? cell->part<ToggleButton>("smallbanner")->select()
                : cell->part<ToggleButton>("smallbanner")->unselect();
}

// An entry reads "kind:values". "8:101,1,5" shows item 101 with the count 5, the third value, and
// "8:101" shows it without a count. For other kinds the kind is itself the item id, so "3:200"
// shows item 3 with 200. An entry without a colon, or of kind 4, leaves its slot empty.
void WarcraftWin::fillSlot(const RewardSlot& slot, const std::string& entry) {
  const std::size_t colon = entry.find(':');
  if (colon == std::string::npos) return;
  const int kind = rt::toInt(entry.substr(0, colon));
  const std::string values = entry.substr(colon + 1);
  if (kind == kNoIconReward) return;
  const auto parts = rt::text::split(values, ",");
  const int item = kind == kItemReward ? rt::toInt(parts.front()) : kind;
  const std::string count = kind == kItemReward ? (parts.size() > 2 ? parts[2] : "") : rt::toText(rt::toNumber(values));
  const auto goods = GoodsVO::idTransformationGoods(item);
  AddGoodsIconHelper::getInstance()->addGoodsIcon(slot.icon, goods ? rt::Value(goods) : rt::Value(), {}, true);
  slot.num->setText(count);
}

void WarcraftWin::selectMission(int missionId) {
  chosen_ = missionId;
  // Emptied first, because a mission with fewer rewards fills only some of the slots.
  for (const RewardSlot& slot : slots_) {
    slot.icon->removeChildren();
    slot.num->setText("");
  }
  for (const auto& seen : drawn_) {
    const auto cell = seen.lock();
    if (!cell) continue;
    const auto banner = cell->part<ToggleButton>("smallbanner");
    rt::toInt(cell->getData()["Mission_Id"]) == missionId ? banner->select() : banner->unselect();
  }
  const auto row =
      std::ranges::find_if(chain_, [missionId](const rt::Value& r) { return rt::toInt(r["Mission_Id"]) == missionId; });
  // With an id outside the chain, such as 0 when no mission is current, the slots stay empty and
  // the text and button keep what they had.
  if (row == chain_.end()) return;
  target_->setText(rt::toText((*row)["Mission_Desc"]));
  const auto entries = rt::text::split(rt::toText((*row)["Mission_FixBonus"]), ";");
  // Entry and slot share the index, so "4:50;3:200" leaves the first slot empty and fills the
  // second. Entries beyond the last slot aren't shown.
  for (std::size_t k = 0; k < entries.size() && k < slots_.size(); ++k) fillSlot(slots_[k], entries[k]);
  const Place place = placeOf(missionId);
  const int state = currentWarcraftData ? currentWarcraftData->state : 0;
  // The button is enabled in one case only: the chosen mission is the current one and its state is
  // claimable.
  if (place == Place::Before) {
    claim_->setDisabled(true);
    claim_->setText(kClaimedText);
  } else if (place == Place::After) {
    claim_->setDisabled(true);
    claim_->setText(kClaimText);
  } else if (state == task::kInProgress || state == task::kClaimable) {
    claim_->setDisabled(state == task::kInProgress);
    claim_->setText(kClaimText);
  } else if (state == task::kClaimed) {
    claim_->setDisabled(true);
    claim_->setText(kClaimedText);
  }
}

// Claims the current mission rather than chosen_; the two agree here, since selectMission disables
// the button for any other mission of the chain.
void WarcraftWin::onClaim() {
  if (claim_->disabled() || !currentWarcraftData) return;
  const auto& mission = *currentWarcraftData->obj;
  dispatch(WarcraftEvent(WarcraftEvent::kClaim, mission.Mission_Id, mission.Mission_FixBonus));
}

}  // namespace kesra::warcraft
