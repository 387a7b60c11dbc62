/*
 * Runs the first top-up window: its reward slots, a row of clips that start one after another, and
 * three titles that slide in. showOn() loads the layout the first time, and init() then collects
 * the widgets, shows the window and asks for the list. The list reaches fillSlots() through
 * onListed(), and the claim button goes through onClaim() to the base class. Two frame handlers
 * and a timer run beside this, and dispose() must stop them before the widgets they use are
 * dropped.
 */
#include "modules/activitymod/view/components/RechargeWin.h"

#include <cmath>
#include <numbers>

#include "data/model/ClientConfigVO.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/activitymod/model/ActivityModNote.h"
#include "modules/activitymod/view/components/RewardSlots.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/Tween.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/overlay/LetterPlate.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::activitymod {
namespace {

constexpr int kClipSpacing = 10;

/// A point of the Bézier curve through `points` at `share`, and the direction there in degrees.
std::pair<rt::Point, double> alongCurve(std::vector<rt::Point> points, double share) {
  // Each pass moves every point `share` of the way to its neighbour and drops the last, until one
  // is left. For (0,0), (10,0), (10,10) at 0.5 the first pass gives (5,0), (10,5) and the second
  // (7.5,2.5), with an angle of 45 degrees. `points` must not be empty.
  rt::Point before = points.front();
  while (points.size() > 1) {
    // The loop below overwrites points[0], and the direction needs both ends of the last segment.
    if (points.size() == 2) before = points[0];
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      points[i] = {points[i].x + (points[i + 1].x - points[i].x) * share,
                   points[i].y + (points[i + 1].y - points[i].y) * share};
    }
    if (points.size() == 2) {
      const rt::Point after{before.x + (points[1].x - before.x), before.y + (points[1].y - before.y)};
      const double angle = std::atan2(after.y - before.y, after.x - before.x) * 180 / std::numbers::pi;
      points.pop_back();
      return {points[0], angle};
    }
    points.pop_back();
  }
  // Reached only with a single point, which has no direction.
  return {points.front(), 0};
}

}  // namespace

void RechargeWin::showOn(const rt::Ref<BasicVO>&) {
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::EXCITING_WIN_KEY);
  // init() shows the window and asks for the list once the layout is there.
  if (!dic) return loadLayout(ActivityModNote::LOAD_WIN, "com.quorin.swc.FirstCZ", "firstCZ");
  setVisible(true);
  requestActivityList();
}

void RechargeWin::init() {
  RechargeRewardWin::init();
  setMode(true);
  const auto firstTitle = widget("textMeishuPic0");
  // Measured before setVisible() moves the titles. A first title at x -50 takes 50 off the width;
  // one at 20 takes nothing.
  centring_ = {0, 0, contentWidth() + std::min(firstTitle->x(), 0.0), contentHeight()};

  const auto claimButton = widget<Button>("awardCZBtn");
  takeClaimButton(claimButton);
  claimButton->on(rt::Click, {this, &RechargeWin::onClaim});
  tip_ = widget<Graph>("morviaTip");
  // The tip moves with the pointer; if it took the mouse, it could come between pointer and slot
  // and end the hover that shows it.
  tip_->setMouseEnabled(false);
  tip_->setMouseChildren(false);
  tip_->setVisible(false);
  const auto frames = widgets<StateImage>("itemBox");
  // Leaves the last frame in its own state. Writing i + 1 also keeps an empty list from wrapping
  // below zero.
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) frames[i]->selectState("1");
  slots_ = widgets<Graph>("iconItem");
  clips_ = widgets<MovieClip>("morviaMovice");

  titles_.clear();
  titleHomes_.clear();
  // The order is that of the slide, not of the names: textMeishuPic1 comes last and takes the
  // curve. titleHomes_ runs in step with titles_.
  for (const char* key : {"textMeishuPic0", "textMeishuPic2", "textMeishuPic1"}) {
    const auto title = widget<Graph>(key);
    title->setVisible(false);
    titles_.push_back(title);
    titleHomes_.push_back(title->position());
  }
  // Must be set before setVisible(true) below, which starts the slide and clears it.
  slideDue_ = true;
  // At 500 ms a tick, the titles set off after 0.5, 1 and 2 seconds; the third tick passes without
  // a start.
  slideTicks_ = 4;
  slideTimer_ = rt::make<rt::Timer>(500ms, rt::Callback<>{this, &RechargeWin::onSlideTick});

  widget("close")->on(rt::Click, {this, [this] { showOff(); }});
  widget("chongzhiBtn")->on(rt::Click, {this, [] { DataHelper::getInstance()->enterPaymentToAccount(); }});
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::EXPERIENCE_WIN_KEY, centring_);
  clipFrame_ = 0;
  FZObj::getInstance()->addFrameHandler({this, &RechargeWin::onClipFrame});
  setVisible(true);
  requestActivityList();
}

void RechargeWin::onClipFrame() {
  // Clip n joins the clock at frame 10n. With three clips that is frames 0, 10 and 20, and the
  // handler takes itself off at frame 30.
  if (clipFrame_ % kClipSpacing == 0 && clipFrame_ / kClipSpacing < std::ssize(clips_)) {
    FZObj::getInstance()->mJuggler->add(clips_[clipFrame_ / kClipSpacing]);
  }
  if (clipFrame_ >= kClipSpacing * std::ssize(clips_)) {
    FZObj::getInstance()->removeFrameHandler({this, &RechargeWin::onClipFrame});
  }
  ++clipFrame_;
}

void RechargeWin::setVisible(bool visible) {
  RechargeRewardWin::setVisible(visible);
  if (visible) {
    fadeIn();
    // The titles exist only after init(), and they slide in once for each init(); showing the
    // window again leaves them where they are.
    if (dic && slideDue_) {
      slideDue_ = false;
      const double k = codeScale();
      // Waiting places outside the window: the first title to the left, the second to the right,
      // the third above.
      titles_[0]->setPosition(-300 * k, titleHomes_[0].y + 30 * k);
      titles_[1]->setX(900 * k);
      titles_[2]->setY(-300 * k);
      for (const auto& title : titles_) title->setVisible(true);
      slideTimer_->start();
    }
  }
  // Centred by its size as built: the titles that wait past its edges to slide in would otherwise count, and stand
  // the window partly off the screen.
  if (dic) followStack(UILayoutKey::EXPERIENCE_WIN_KEY, centring_);
}

void RechargeWin::onSlideTick() {
  const bool touch = isTouchBuild();
  const double k = codeScale();
  const int tick = slideTimer_->currentCount();
  if (tick == 1) {
    rt::tween(titles_[0], 1s, touch ? rt::TweenGoal{.x = 400 * k, .y = 50 * k} : rt::TweenGoal{.x = 300 * k},
              {.ease = rt::ease::elasticOut});
  } else if (tick == 2) {
    rt::tween(
        titles_[1], 1s,
        touch ? rt::TweenGoal{.x = 430 * k, .y = 190 * k} : rt::TweenGoal{.x = 330 * k, .y = titles_[1]->y() + 10 * k},
        {.ease = rt::ease::elasticOut});
  } else if (tick >= slideTicks_) {
    slideTimer_->stop();
    // Cleared so that dispose() finds no timer left to stop.
    slideTimer_ = nullptr;
    const auto title = titles_[2];
    // The curve starts where the title waits and ends on the last point listed. There the title
    // takes the direction of the last leg: from (137,195) to (320,195) it lies level, and from
    // (137,120) to (420,125) on touch it leans by about one degree.
    std::vector<rt::Point> path{title->position()};
    const std::vector<rt::Point> via =
        touch ? std::vector<rt::Point>{{137, 120}, {420, 125}}
              : std::vector<rt::Point>{{80, 321}, {174, 127}, {30, 172}, {137, 195}, {320, 195}};
    for (const rt::Point point : via) path.push_back({point.x * k, point.y * k});
    rt::tweenValue(title, "curve", 0, 1, 2s,
                   {title,
                    [title, path](double share) {
                      const auto [point, angle] = alongCurve(path, share);
                      title->setPosition(point);
                      title->setRotation(angle);
                    }},
                   {.ease = rt::ease::bounceOut});
  }
}

void RechargeWin::fillSlots() {
  const bool touch = isTouchBuild();
  const double k = codeScale();
  // The large screen's slot art draws its ring about the slot's middle, so there a 48-pixel icon (doubled) stands
  // where it is centred in the 72-pixel slot; the other screens keep the icons' own places.
  const bool centred = isLargeScreen();
  const rt::Point itemAt = centred ? rt::Point{12, 12} : rt::Point{6, touch ? 3.0 : 6.0};
  const rt::Point partnerAt = centred || touch ? rt::Point{12, 12} : rt::Point{6, 6};
  const auto rewards = activityRewards(activityId());
  // Slots and rewards pair up by position; whichever list is longer has its rest ignored. Each
  // slot is emptied first because every list that brings the activity fills them again.
  for (std::size_t i = 0; i < slots_.size() && i < rewards.size(); ++i) {
    const auto& slot = slots_[i];
    DisplayHelper::clearGraph(slot);
    const RewardEntry& reward = rewards[i];
    if (reward.kind == BonusType::kItem) {
      const auto icon = rt::make<Graph>();
      icon->setPosition(itemAt.x * k, itemAt.y * k);
      slot->addChild(icon);
      // An unknown item leaves the icon empty, but its count is still written.
      if (const auto goods = GoodsVO::idTransformationGoods(rt::toInt(reward.value(0)))) {
        AddGoodsIconHelper::getInstance()->addGoodsIcon(icon, goods, {}, true, false);
      }
      const auto count = rt::make<TextField>();
      DisplayHelper::setTxtStyle(count);
      count->setText(reward.value(2));
      count->setMouseEnabled(false);
      count->setPosition((touch ? 50 : 35) * k, (touch ? 45 : 35) * k);
      slot->addChild(count);
      // The count stands on the item's icon, whose light colours its white letters do not read on alone.
      plateUnder(count);
    } else if (reward.kind == BonusType::kPartner) {
      const auto partner = XMLHelper::findRow<PartnerTempVO>(rt::toInt(reward.value(0)));
      // Without a row for the partner the slot stays empty and gets no tip.
      if (!partner) continue;
      // The position and scale can be set only on the loaded picture, so this runs after the load
      // and keeps copies of partnerAt and k.
      const auto moved = [partnerAt, k](const rt::Ref<PreloadVO>& loaded) {
        if (!loaded->component) return;
        loaded->component->setPosition(partnerAt.x * k, partnerAt.y * k);
        scaleRewardIcon(*loaded->component);
        loaded->component->setMouseEnabled(false);
      };
      DisplayHelper::setPreLoad(PreloadVO::createVO(slot, ConfigVO::getIcon48Path() + partner->Partner_Icon48,
                                                    PreloadVO::kImage, {this, moved}));
      slot->setMouseChildren(false);
      slot->on(rt::RollOver, {this, &RechargeWin::onPartnerOver});
      slot->on(rt::RollOut, {this, &RechargeWin::onPartnerOut});
    }
  }
}

void RechargeWin::onPartnerOver() {
  tip_->setVisible(true);
  // Adds the handler only on the change from false to true, so repeated roll-overs do not stack
  // it. The direct call below places the tip without waiting for a frame.
  if (!std::exchange(following_, true)) FZObj::getInstance()->addFrameHandler({this, &RechargeWin::followPointer});
  followPointer();
}

void RechargeWin::onPartnerOut() {
  tip_->setVisible(false);
  following_ = false;
  FZObj::getInstance()->removeFrameHandler({this, &RechargeWin::followPointer});
}

void RechargeWin::followPointer() {
  if (const auto parent = tip_->parent()) {
    // Puts the tip's lower right corner at the pointer: at (500,300) a tip of 120 by 80 stands at
    // (380,220).
    tip_->setPosition(parent->mouseX() - tip_->width(), parent->mouseY() - tip_->height());
  }
}

void RechargeWin::onClaim() {
  const auto rank = XMLHelper::findRow<RankConfigVO>(role()->militaryRank());
  if (!rank || !activity()) return;
  // The player's rank sets how many partners fit. With a Max_Partner of 5 and five partners the
  // claim is not sent and a notice appears instead.
  if (std::ssize(*role()->allGeneralArray()) >= rank->Max_Partner) {
    DisplayHelper::showInfoTxt("可携带伙伴已达到上限！");
    return;
  }
  claim();
}

void RechargeWin::dispose() {
  // The handlers and the timer go first: onClipFrame() reads clips_, and onSlideTick() indexes
  // titles_, which are emptied below.
  FZObj::getInstance()->removeFrameHandler({this, &RechargeWin::onClipFrame});
  onPartnerOut();
  if (slideTimer_) slideTimer_->stop();
  slideTimer_ = nullptr;
  slots_.clear();
  clips_.clear();
  titles_.clear();
  setMode(false);
  RechargeRewardWin::dispose();
}

}  // namespace kesra::activitymod
