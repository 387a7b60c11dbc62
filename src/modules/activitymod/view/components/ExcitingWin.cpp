/*
 * Shows the reward activities as tabs, one per group, with the picture, texts and rows of the
 * selected group. Data comes in through update(): a list reply refills groups_ and tabs_,
 * showTabPage() lays one page of them on the tab slots, and showGroup() fills the content area and
 * hands the group to the rows. A claim reply goes to the rows, and a change of states only asks
 * for a new list. Replies count only after init(), which builds the widgets and sends the first
 * request itself. The mask flags tie the first showing and the first close to the tutorial's mask.
 */
#include "modules/activitymod/view/components/ExcitingWin.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/model/activity/ActivityMessages.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ToggleButton.h"
#include "engine/display/VScrollBar.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "modules/activitymod/model/ActivityModNote.h"
#include "modules/activitymod/view/components/ExcitingRows.h"
#include "modules/activitymod/view/components/RewardSlots.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "ui/list/PageBar.h"
#include "ui/overlay/MaskHelper.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::activitymod {
namespace {

constexpr char kLayout[] = "com.quorin.swc.Wonderful";
constexpr char kPictures[] = "images/activity/";
constexpr char kTabClip[] = "images/mcFiles/wdfLabelMc";
/// 10 December 2080: a later end is no end.
constexpr double kLastDatedEnd = 3501100000000;
/// The recharge windows show these, and 138 has a window of its own.
constexpr int kOwnWindowActivities[] = {39, 84, 138};

// onList() skips an activity for which this comes back as none.
rt::Value rowOf(double activityId) { return XMLHelper::findData(kActivitySheet, rt::toInt(activityId)); }

/// The rows of a group in index order; the first of them speaks for the group.
rt::Value firstRowOf(int group) {
  const auto rows = XMLHelper::getDataByExactKey(kActivitySheet, {"Group_Id"}, {group});
  // A group without rows gives an empty value, since front() of an empty vector is undefined.
  return rows.empty() ? rt::Value() : rows.front();
}

// Uses the local time zone and pads nothing: month 3 and day 5 read "3-5", not "03-05".
std::string localDate(double ms) {
  const rt::LocalTime time = rt::toLocalTime({ms});
  return fmt::format("{}-{}-{}", time.year, time.month, time.day);
}

/// Gives its atlas back a second after it has left its holder, unless it is back by then.
class TabClipKeeper : public rt::Object {
 public:
  TabClipKeeper(rt::Ref<MovieClip> clip, rt::Ref<TextureAtlas> atlas)
      : clip_(std::move(clip)), atlas_(std::move(atlas)) {}

  void leave() {
    clip_->detach();
    FZObj::getInstance()->mJuggler->remove(clip_);
    rt::after(1000ms, {this, &TabClipKeeper::releaseUnlessBack});
  }

 private:
  // A clip that has a parent again is in use, so neither it nor its atlas may be disposed. The
  // atlas goes after the clip that draws from it, and may be null.
  void releaseUnlessBack() {
    if (clip_->parent()) return;
    clip_->dispose();
    if (atlas_) atlas_->dispose();
  }

  rt::Ref<MovieClip> clip_;
  rt::Ref<TextureAtlas> atlas_;
};

}  // namespace

void ExcitingWin::showOn(const rt::Ref<BasicVO>& body) {
  if (body) {
    // An opening that brings a body does not lift the mask. One without a body leaves both flags
    // armed, so the setVisible(true) below lifts it.
    liftArmed_ = false;
    // Once the mask is lifted, only the first close puts it back, whoever opened the window since.
    if (!liftRan_) restoreArmed_ = false;
  }
  // Set before the load starts, so a second call during loading does not ask for the layout again.
  // init() sends the list request for this first opening.
  if (!layoutAsked_) {
    layoutAsked_ = true;
    setVisible(true);
    return loadLayout(ActivityModNote::LOAD_WIN, kLayout, "wonderful");
  }
  // The window stays as it is until the list arrives; only then is it built.
  appear();
  requestActivityList();
}

void ExcitingWin::init() {
  ActivityWin::init();
  // Stays transparent and deaf to the mouse until the first action reaches update(), where
  // fadeInIfHidden() finds alpha 0 and calls appear().
  setAlpha(0);
  setMouseEnabled(false);
  setMouseChildren(false);
  for (const auto& copy : widgets<Graph>("leftLabel.everyLabel")) {
    TabSlot tab{copy, nullptr, nullptr};
    tab.toggle = DisplayHelper::getChildByKeyName(copy, "wonderfulable").as<ToggleButton>();
    tab.recBox = DisplayHelper::getChildByKeyName(copy, "recBox").as<Graph>();
    copy->setVisible(false);
    if (tab.toggle) tab.toggle->on(rt::Click, {this, &ExcitingWin::onTabClick});
    tabSlots_.push_back(tab);
  }
  tabPages_ = rt::make<PageBar>();
  tabPages_->setIsNeedDisableBtn(true);
  tabPages_->initComponents(widget<rt::Container>("leftLabel.pageBox"));
  tabPages_->setCallBack({this, &ExcitingWin::showTabPage});
  widget("close")->on(rt::Click, {this, [this] { showOff(); }});

  conText_ = widget<Graph>("conText");
  const char* const textKeys[] = {"activityText1", "activityText2", "activityText3", "activityText4", "activityText5"};
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    texts_[i] = widget<TextField>(std::string("conText.") + textKeys[i]);
    texts_[i]->setHtmlText("");
  }
  pictureHolder_ = rt::make<Graph>();
  const double k = codeScale();
  // The holder stands at the middle of the view and showGroup() moves a loaded picture left by
  // half its width. At scale 1 the middle is 234, so a picture 400 wide runs from 34 to 434. Index
  // 0 below puts it beneath the texts.
  pictureHolder_->setPosition(kViewWidth * k / 2, 0);
  conText_->addChildAt(pictureHolder_, 0);
  conText_->setScrollRect(rt::Rect{0, 0, kViewWidth * k, kViewHeight * k});
  scrollBar_ = rt::make<VScrollBar>(panelContainer, conText_->x() + (kViewWidth + 4) * k, conText_->y());
  scrollBar_->setHeight(kViewHeight * k);
  // Takes the scroll bar and the content area, so both must exist by now.
  rows_ = rt::make<ExcitingRows>(this, *dic, scrollBar_, conText_);
  requestActivityList();
}

void ExcitingWin::update(const rt::Ref<BasicVO>& body) {
  const auto action = body.as<activity::ActionVO>();
  // Before init() there is no page bar and there are no rows for a reply to work on.
  if (!action || !isInit()) return;
  switch (action->actionType) {
    case ActionType::kList:
      onList(action->messageVO);
      break;
    case ActionType::kClaim:
      if (const auto claim = action->messageVO.as<MessageVO20151>()) rows_->onClaim(*claim);
      break;
    case ActionType::kStatesChanged:
      requestActivityList();
      break;
    default:
      break;
  }
  // Runs after each action type, the default case too, so a hidden or still transparent window
  // comes up with whatever action arrives.
  fadeInIfHidden();
}

void ExcitingWin::onList(const rt::Ref<BasicVO>& message) {
  const auto reply = message.as<MessageVO20150>();
  if (!reply) return;
  list_ = reply->activityGroupVO;
  // The counts start from zero with each list; otherwise claimable rewards would add up from reply
  // to reply.
  groups_ = {};
  tabs_.clear();
  if (!list_) return;
  if (!list_->activityDataList.empty()) decideGroup3Rule();
  for (const auto& activity : list_->activityDataList) {
    const rt::Value row = rowOf(activity->activityId);
    const int id = rt::toInt(activity->activityId);
    if (row.isNone() || std::ranges::count(kOwnWindowActivities, id) > 0) continue;
    GroupSlot* const slot = groupSlot(rt::toInt(row["Group_Id"]));
    if (!slot) continue;
    const int group = rt::toInt(row["Group_Id"]);
    const bool barred = group3Rule_.value_or(false) && (group == 3 || group == 34);
    // The first displayed activity of a group opens its tab and gives the tab its dates; later
    // ones only add to the count. Two claimable activities of group 5 make one tab with claimable
    // 2 and the first one's times.
    if (rt::toInt(row["ActivityDisplay"]) == 1 && !slot->hasTab && !barred) {
      slot->hasTab = true;
      slot->startTime = activity->startTime;
      slot->endTime = activity->endTime;
      tabs_.push_back(group);
    }
    // Counted whether or not the activity is displayed, so a hidden one can still make its group's
    // tab show the clip.
    if (activity->activityType == ClaimState::kClaimable) ++slot->claimable;
  }
  std::ranges::stable_sort(tabs_);
  tabPages_->setPageBarInfo(static_cast<int>(tabs_.size()), kTabsPerPage);
  showTabPage();
}

void ExcitingWin::decideGroup3Rule() {
  // Decided once and kept for the life of the window. A single row of group 3 with ActivityDisplay
  // 0 is enough to bar the tabs of groups 3 and 34.
  if (group3Rule_) return;
  group3Rule_ = false;
  for (const rt::Value& row : XMLHelper::getDataByExactKey(kActivitySheet, {"Group_Id"}, {3})) {
    if (rt::toInt(row["ActivityDisplay"]) == 0) group3Rule_ = true;
  }
}

ExcitingWin::GroupSlot* ExcitingWin::groupSlot(int group) {
  // Indexes run from 0 to 98; any other group gives null, which callers must check.
  return group >= 0 && group < kGroupSlots ? &groups_[group] : nullptr;
}

void ExcitingWin::showTabPage() {
  // Pages count from 1: page 2 starts at tab 9, and a page of 0 is read as the first.
  const std::size_t start = static_cast<std::size_t>(std::max(tabPages_->currentPage() - 1, 0)) * kTabsPerPage;
  for (std::size_t i = 0; i < tabSlots_.size(); ++i) {
    TabSlot& tab = tabSlots_[i];
    // The slot may be about to show another group, so its old clip and any load under way go
    // first.
    clearTabClip(tab);
    if (start + i >= tabs_.size() || !tab.toggle) {
      tab.slot->setVisible(false);
      continue;
    }
    const int group = tabs_[start + i];
    tab.slot->setVisible(true);
    tab.toggle->unselect();
    // onTabClick() reads the group back from here.
    tab.toggle->setData(group);
    tab.toggle->setText(rt::toText(firstRowOf(group)["Title"]));
    showTabClip(tab, group);
  }
  // A new page or a new list selects the first tab of the page, whichever was selected before.
  if (start < tabs_.size() && !tabSlots_.empty() && tabSlots_[0].toggle) {
    selectedToggle_ = tabSlots_[0].toggle;
    selectedToggle_->select();
    showGroup(tabs_[start]);
  }
}

void ExcitingWin::onTabClick(rt::Event& event) {
  for (TabSlot& tab : tabSlots_) {
    if (tab.toggle) tab.toggle->unselect();
  }
  const auto toggle = rt::Ref<rt::Object>(event.currentTarget()).as<ToggleButton>();
  if (!toggle) return;
  const int group = rt::toInt(toggle->data());
  // 0 stands for no group here, so such a toggle opens nothing.
  if (group == 0) return;
  selectedToggle_ = toggle;
  toggle->select();
  showGroup(group);
}

void ExcitingWin::showGroup(int group) {
  selectedGroup_ = group;
  const rt::Value row = firstRowOf(group);
  DisplayHelper::clearGraph(pictureHolder_);
  const std::string picture = rt::toText(row["Picture"]);
  if (!picture.empty()) {
    // The width is known only once the picture has loaded, so the centring waits for this
    // callback.
    const auto centre = [](const rt::Ref<PreloadVO>& loaded) {
      if (const auto shown = loaded->component) shown->setX(-shown->width() / 2);
    };
    DisplayHelper::setPreLoad(
        PreloadVO::createVO(pictureHolder_, kPictures + picture, PreloadVO::kImage, {this, centre}));
  }
  texts_[0]->setHtmlText(rt::toText(row["Description"]));
  texts_[1]->setHtmlText("活动描述");
  texts_[2]->setHtmlText(rt::toText(row["Content"]));
  texts_[3]->setHtmlText("活动时间");
  const GroupSlot* const slot = groupSlot(group);
  // An end exactly at the limit is still written as a date; one millisecond later the text says
  // there is no limit.
  if (slot && slot->endTime <= kLastDatedEnd) {
    texts_[4]->setHtmlText(localDate(slot->startTime) + " 至 " + localDate(slot->endTime));
  } else {
    texts_[4]->setHtmlText("不限");
  }
  rows_->fill(group);
}

void ExcitingWin::showTabClip(TabSlot& tab, int group) {
  const GroupSlot* const slot = groupSlot(group);
  if (!tab.recBox || !slot || slot->claimable <= 0) return;
  const auto holder = tab.recBox;
  // Looks the tab up again by its holder when the clip arrives, because the slot may have been
  // cleared or asked for another clip meanwhile. Only the load still noted in clipLoad may fill
  // it.
  const auto arrived = [this, holder](const rt::Ref<PreloadVO>& loaded) {
    const auto clip = loaded->component.as<MovieClip>();
    const auto asked = std::ranges::find(tabSlots_, holder, &TabSlot::recBox);
    if (asked == tabSlots_.end() || asked->clipLoad != loaded) {
      // A newer list or a cleared tab has replaced this request. The loader has put its clip into the holder and on
      // the clock already, and there it would stay for good.
      if (clip) rt::make<TabClipKeeper>(clip, loaded->textureAtlas)->leave();
      return;
    }
    asked->clipLoad = nullptr;
    DisplayHelper::clearGraph(holder);
    if (!clip) return;
    clip->setLoop(true);
    clip->gotoAndPlay(0);
    holder->addChild(clip);
    FZObj::getInstance()->mJuggler->add(clip);
    // The holder's data owns the keeper; clearTabClip() finds it there to take the clip off the
    // clock and free it.
    holder->setData(rt::make<TabClipKeeper>(clip, loaded->textureAtlas));
  };
  // Noted before the load starts, because the callback compares against it even if it should run
  // at once.
  tab.clipLoad = PreloadVO::createVO(holder, kTabClip, PreloadVO::kAnimation, {this, arrived});
  DisplayHelper::setPreLoad(tab.clipLoad);
}

void ExcitingWin::clearTabClip(TabSlot& tab) {
  // Forgetting the load makes its callback let the clip go when it arrives.
  tab.clipLoad = nullptr;
  if (!tab.recBox) return;
  // The keeper detaches the clip before the holder is emptied, and disposes of it only a second
  // later.
  if (const auto keeper = tab.recBox->data().as<TabClipKeeper>()) keeper->leave();
  tab.recBox->setData(nullptr);
  DisplayHelper::clearGraph(tab.recBox);
}

void ExcitingWin::stopSelectedTabClip() {
  for (TabSlot& tab : tabSlots_) {
    if (tab.toggle == selectedToggle_) clearTabClip(tab);
  }
}

void ExcitingWin::fadeInIfHidden() {
  if (visible() && parent() && alpha() > 0) return;
  appear();
}

void ExcitingWin::appear() {
  setVisible(true);
  fadeIn();
  if (!isInit()) return;
  // Until the first list has come the window lets every press through: a lost reply must not lock the game.
  setMode(true);
  setMouseEnabled(true);
  setMouseChildren(true);
}

void ExcitingWin::setVisible(bool visible) {
  // Read before the base class changes it, so that closing a window that is not on show skips the
  // clean-up and the mask below.
  const bool was = this->visible() && parent();
  ActivityWin::setVisible(visible);
  if (visible) {
    if (liftArmed_) lift();
    // pulsing_ keeps the frame handler from being added twice when the window is shown while
    // already open. Before init() no pulse starts; appear() comes through here again later.
    if (isInit() && !pulsing_) {
      pulsing_ = true;
      pulse_ = 0.2;
      pulseStep_ = 0.05;
      FZObj::getInstance()->addFrameHandler({this, &ExcitingWin::onFrame});
    }
    return;
  }
  if (!isInit() || !was) return;
  pulsing_ = false;
  FZObj::getInstance()->removeFrameHandler({this, &ExcitingWin::onFrame});
  for (TabSlot& tab : tabSlots_) clearTabClip(tab);
  if (restoreArmed_) restore();
}

void ExcitingWin::onFrame() {
  // Turns the step round at either end, so the value swings between about 0 and 1. From 0.2 at
  // 0.05 a frame it needs some sixteen frames to the top, then about twenty down.
  if (pulse_ <= 0 || pulse_ >= 1) pulseStep_ = -pulseStep_;
  pulse_ += pulseStep_;
}

void ExcitingWin::lift() {
  liftArmed_ = false;
  // Tells later calls of showOn() that a lifted mask is still owed its return, so they leave
  // restoreArmed_ alone.
  liftRan_ = true;
  const auto mask = MaskHelper::instance();
  mask->maskRectangleLift();
  mask->allowMask = false;
}

// Undoes lift() in reverse order, once: the flag goes down first, so later closes leave the mask
// alone and do not send kClosed.
void ExcitingWin::restore() {
  restoreArmed_ = false;
  const auto mask = MaskHelper::instance();
  mask->allowMask = true;
  mask->maskRectangleAddCurrent();
  act(ActionType::kClosed);
}

}  // namespace kesra::activitymod
