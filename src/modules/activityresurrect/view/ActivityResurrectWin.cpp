/*
 * Draws the blessing event: the revive bar with its phase lights, the partner who gains colour as
 * the bar fills, three blessing grades and the countdown. init reads the tables and wires the
 * buttons, which report through dispatch to the action callback. Replies come back through
 * refurbishMC for the count, refurbishTxt for the list and refurbishFun for a blessing. The last
 * also flies a ball to a light, and the end of that animation calls refurbishMC again. The lights
 * run on a juggler shared with other code, so they are taken off it when they stop.
 */
#include "modules/activityresurrect/view/ActivityResurrectWin.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/ServerClock.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/reward/Bonus.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "res/preload/PreloadVO.h"
#include "res/shared/ResourceVO.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/core/Value.h"
#include "runtime/display/Filter.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Tween.h"
#include "ui/icon/QualityImage.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/CountDownHelp.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::activityresurrect {
namespace {

constexpr std::string_view kGradeNames[] = {"Common", "Middle", "Senior"};
constexpr int kHirePartnerTemplate = 1039;
constexpr char kLeft[] = "blessWin.leftPanel.", kRight[] = "blessWin.rightPanel.";

Juggler& blessJuggler() { return *FZObj::getInstance()->mJuggler; }

// Builds a column name of the event's table: grade 0 with "Cost" gives "CommonRevive_Cost". The
// grade is not checked and must be 0 to 2.
std::string column(int grade, std::string_view what) {
  return std::string(kGradeNames[grade]) + "Revive_" + std::string(what);
}

std::string left(std::string_view key) { return kLeft + std::string(key); }
std::string right(std::string_view key) { return kRight + std::string(key); }

// Finds the shop's row for the event's partner, or an empty value if the shop has none.
rt::Value shopRow(const rt::Value& config) {
  const auto rows = XMLHelper::getDataByExactKey("RecruitSystem_PartnerShop", {"Partner_ID"}, {config["Partner_ID"]});
  return rows.empty() ? rt::Value() : rows.front();
}

/// The rewards of a grade multiplied by one, one entry a line.
std::string gradeRewards(const rt::Value& config, int grade) {
  std::vector<std::string> lines;
  for (const auto& entry : rt::text::split(rt::toText(config[column(grade, "Gainfavor")]), ";")) {
    // A piece without a colon has no kind to read, such as the empty one after a closing ";".
    if (rt::text::indexOf(entry, ":") < 0) continue;
    lines.push_back(entry);
  }
  // Each entry is worded as the whole list is, so the grade boxes and the notices agree.
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int colon = rt::text::indexOf(lines[i], ":");
    if (i) text += "<br></br>";
    text += Bonus::readBonus(rt::toInt(rt::text::substr(lines[i], 0, colon)), rt::text::substr(lines[i], colon + 1), "",
                             ",", 0, false);
  }
  return text;
}

}  // namespace

ActivityResurrectWin::ActivityResurrectWin() : BaseWin("ActivityResurrectWin") {}
ActivityResurrectWin::~ActivityResurrectWin() = default;

int ActivityResurrectWin::stepOf(double count, double full) {
  // Written as a negation so that a NaN total is caught as well as zero and negatives, before the
  // division.
  if (!(full > 0)) return 0;
  // The bar has the steps 0 to 99: 45 of 60 gives 75, while 60 of 60 gives 100 and is held to 99.
  return std::clamp(static_cast<int>(std::floor(count / full * 100)), 0, 99);
}

// The digits are stored from the units up, with -1 for a cell to hide: 45 gives 5, 4, -1 and 0
// gives 0, -1, -1. A negative number counts as 0, and digits above the hundreds are left out.
std::array<int, 3> ActivityResurrectWin::digitsOf(int number) {
  std::array<int, 3> cells{-1, -1, -1};
  const std::string text = std::to_string(std::max(number, 0));
  for (std::size_t i = 0; i < cells.size() && i < text.size(); ++i) cells[i] = text[text.size() - 1 - i] - '0';
  return cells;
}

// Picks the first threshold that the count has not passed; one it equals still qualifies. With 10,
// 20, 30 a count of 15 gives 1 and a count of 10 gives 0. The last threshold is no target, so 25
// gives -1, as does 35.
int ActivityResurrectWin::ballTarget(const std::vector<double>& thresholds, double count) {
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (thresholds[i] >= count) return i + 1 == thresholds.size() ? -1 : static_cast<int>(i);
  }
  return -1;
}

void ActivityResurrectWin::readTables() {
  config_ = XMLHelper::getData(kConfig, 1);
  auto rows = XMLHelper::getDataByExactKey("ReviveSytem_ReviveRankBonus", {"Activity_Id"}, {config_["Activity_Id"]});
  // Compared as numbers, since as text 10 would come before 2. The order matters: a phase's
  // position here also selects its light and its "jieDuan" text.
  std::ranges::stable_sort(rows, [](const rt::Value& a, const rt::Value& b) {
    return rt::toNumber(a["Revive_Phase"]) < rt::toNumber(b["Revive_Phase"]);
  });
  phases_.assign(rows.begin(), rows.end());
}

std::vector<rt::Ref<Graph>> ActivityResurrectWin::boxes() const { return dic->all<Graph>(right("infoBox")); }

void ActivityResurrectWin::init() {
  BaseWin::init();
  setMode(true);
  // The base method is called directly, because this class's own setVisible would also turn to the
  // layout manager, where the window has not been entered yet.
  BaseWin::setVisible(false);
  // Measured before fillStatic adds the portrait and the figure, so their sizes do not shift the
  // rectangle by which the window is centred later.
  centring_ = rt::Rect{0, 0, width(), height()};
  // Must come before fillStatic, which reads prices, rewards and the partner from config_.
  readTables();
  widget<Graph>(left("roleAnimation"))->setMouseEnabled(false);
  widget<Graph>(left("headCard.iconHead"))->setMouseEnabled(false);
  hire_ = widget<Button>(left("zhaoMuBtn"));
  refresh_ = widget<Button>(left("refurbish"));
  hire_->setVisible(false);
  widget(right("revivePoint"))->setVisible(false);
  TipsHelper::addTips(widget(left("blessLoad")));
  TipsHelper::addTips(refresh_);
  TipsHelper::setTips(refresh_, {"刷新复活度"});
  lights_ = dic->all<MovieClip>(left("reviveLoadMC"));
  for (const auto& light : lights_) light->setMouseEnabled(false);
  stopLights();
  fillStatic();
  widget<Button>("blessWin.close")->on(rt::Click, {this, &ActivityResurrectWin::closeInterface});
  const auto grades = boxes();
  for (int grade = 0; grade < static_cast<int>(grades.size()) && grade < kGrades; ++grade) {
    const std::string key = right("infoBox." + std::to_string(grade) + ".buttonQF");
    widget<Button>(key)->on(rt::Click, {this, [this, key, grade] {
                                          // The handler checks the button's state itself and does
                                          // not rely on a disabled button giving no clicks; the
                                          // refresh and hire handlers do the same.
                                          if (!widget<Button>(key)->disabled()) {
                                            dispatch(ActivityResurrectEvent::kBless, grade);
                                          }
                                        }});
  }
  refresh_->on(rt::Click, {this, [this] {
                             if (refresh_->disabled()) return;
                             // Locked at once so that repeated clicks send one request.
                             // refurbishMC unlocks it when the count arrives, and closeInterface
                             // does so too.
                             refresh_->setDisabled(true);
                             dispatch(ActivityResurrectEvent::kRefresh, 0);
                           }});
  hire_->on(rt::Click, {this, [this] {
                          if (hire_->disabled()) return;
                          // Stays locked until drawPartner next decides whether the hire is
                          // possible.
                          hire_->setDisabled(true);
                          dispatch(ActivityResurrectEvent::kHire, rt::toInt(config_["Partner_ID"]));
                        }});
  const auto card = widget<Graph>(left("headCard"));
  widget<Graph>("blessWin.advaTip")->setVisible(false);
  // The web build shows the tip while the pointer is over the card and moves it along. Elsewhere
  // it takes a press held for 500 ms, and a release or a click hides it.
  if (isWebBuild()) {
    card->on(rt::RollOver, {this, &ActivityResurrectWin::showTip});
    card->on(rt::Move, {this, &ActivityResurrectWin::showTip});
    card->on(rt::RollOut, {this, &ActivityResurrectWin::hideTip});
  } else {
    pressTimer_ = rt::make<rt::Timer>(rt::Millis(500), rt::Callback<>{this, [this] {
                                                                        showTip();
                                                                        // Reset after firing so that the next press starts a
                                                                        // full wait.
                                                                        pressTimer_->reset();
                                                                      }});
    card->on(rt::Press, {this, [this] { pressTimer_->start(); }});
    on(rt::Click, {this, &ActivityResurrectWin::hideTip});
    // The release is heard on the stage because the finger may have left the card by then.
    if (const auto shown = stage()) shown->on(rt::Release, {this, &ActivityResurrectWin::hideTip});
  }
  // Last of all, since the callback opens the window and needs its widgets, tables and handlers in
  // place.
  if (func_) func_({});
}

void ActivityResurrectWin::showTip() {
  const auto tip = widget<Graph>("blessWin.advaTip");
  // The pointer is in stage coordinates and the tip is placed in its parent's, hence the
  // conversion. A pointer at 300, 200 there puts the tip at 320, 180. Without a stage or a parent
  // the point 0, 0 is used.
  const auto at =
      tip->parent() ? tip->parent()->globalToLocal(stage() ? stage()->pointerPosition() : rt::Point{}) : rt::Point{};
  tip->setPosition({at.x + 20, at.y - 20});
  tip->setVisible(true);
}

void ActivityResurrectWin::hideTip() {
  // Also cancels a press still being timed, so a short tap never brings up the tip afterwards.
  if (pressTimer_) pressTimer_->reset();
  if (dic) widget<Graph>("blessWin.advaTip")->setVisible(false);
}

// Fills in what depends on the tables and not on the replies. Holders are emptied before they get
// a picture, so filling them again does not stack pictures.
void ActivityResurrectWin::fillStatic() {
  widget<TextField>(right("opotion"))->setText(rt::toText(role()->favour()));
  const auto shop = shopRow(config_);
  widget<TextField>(left("headCard.nameTxt"))->setText(rt::toText(shop["partner_Name"]));
  const auto portrait = widget<Graph>(left("headCard.iconHead"));
  portrait->removeChildren();
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(portrait, ConfigVO::getIcon64Path() + rt::toText(shop["Icon_Name"]), PreloadVO::kImage));
  const auto figure = widget<Graph>(left("roleAnimation"));
  figure->removeChildren();
  figure->addChild(rt::make<BaseRole>(rt::toInt(config_["Partner_ID"])));
  const auto grades = boxes();
  for (int grade = 0; grade < static_cast<int>(grades.size()) && grade < kGrades; ++grade) {
    const std::string box = right("infoBox." + std::to_string(grade) + ".");
    // Cell 0 is the units digit. Cells that digitsOf marks with -1 are hidden, so no leading zeros
    // appear.
    const auto cells = digitsOf(rt::toInt(config_[column(grade, "Count")]));
    for (int cell = 0; cell < 3; ++cell) {
      const auto digit = widget<StateImage>(box + "numGraph." + std::to_string(cell) + ".numberFH");
      digit->setVisible(cells[cell] >= 0);
      if (cells[cell] >= 0) digit->selectState(std::to_string(cells[cell]));
    }
    widget<TextField>(box + "awardText")->setHtmlText(gradeRewards(config_, grade));
    const std::string price = rt::toText(config_[column(grade, "Cost")]);
    widget<TextField>(box + "priceText")
        ->setHtmlText("需要消耗" + (rt::toInt(config_[column(grade, "CashType")]) == 1
                                        ? "<font color='#ffffff'>" + price + "沙银</font>"
                                        : "<font color='#FFFF00'>" + price + "金币</font>"));
    // The show table's rows are numbered from 1, so grades 0 to 2 read rows 1 to 3.
    const auto show = XMLHelper::getData("ReviveSytem_ReviveShow", grade + 1);
    widget<TextField>(box + "txtPinZhi")->setHtmlText(rt::toText(show["Revive_Name"]));
    const auto icon = widget<Graph>(box + "iconGrph");
    icon->removeChildren();
    // The large screen doubles item icons, their frames with them, as it does the rest of the window.
    icon->setScale(isLargeScreen() ? 2 : 1);
    DisplayHelper::setPreLoad(
        PreloadVO::createVO(icon, ConfigVO::getItemIconPath() + rt::toText(show["Revive_Icon"]), PreloadVO::kImage,
                            {this, [icon, quality = rt::toInt(show["Revive_Quality"])](const rt::Ref<PreloadVO>&) {
                               // The frame needs the shared texture atlas and a quality of at
                               // least 1; otherwise the icon stays without one. Its states count
                               // from 0, so quality 3 selects state 2. It is added once the
                               // picture has loaded.
                               if (!resources()->PUBLIC_TEXTUREATLAS || quality < 1) return;
                               const auto frame = QualityImage::makeFrame();
                               frame->selectState(quality - 1);
                               icon->addChild(frame);
                             }}));
  }
  widget<TextField>(left("unlock.nameTxt"))->setHtmlText("<font color='#fff799'>复活度全满<br></br>主角等级40</font>");
}

// Taking a light off the juggler stops its animation; rewinding and hiding it gives refurbishMC a
// known state to start from.
void ActivityResurrectWin::stopLights() {
  for (const auto& light : lights_) {
    blessJuggler().remove(light);
    light->gotoAndStop(0);
    light->setVisible(false);
  }
}

// Redraws all that depends on the revive count. The lights are first put out and then lit anew for
// each phase reached, so a lower count than before is drawn correctly too.
void ActivityResurrectWin::refurbishMC(double count) {
  if (!dic) return;
  stopLights();
  const double full = rt::toNumber(config_["Revive_Count"]);
  const int step = stepOf(count, full);
  widget<MovieClip>(left("blessLoad"))->gotoAndStop(step);
  for (std::size_t i = 0; i < phases_.size() && i < kPhaseCells; ++i) {
    // With thresholds 20 and 40 a count of 30 lights the first phase and turns its multiplier
    // green, while the second stays grey.
    const bool reached = count >= rt::toNumber(phases_[i]["Revive_Schedule"]);
    if (reached && i < lights_.size()) {
      lights_[i]->setVisible(true);
      blessJuggler().add(lights_[i]);
      lights_[i]->play();
    }
    const std::string times = rt::toText(phases_[i]["Bonus_Times"]);
    if (const auto text = dic->find<TextField>(left("jieDuan" + std::to_string(i)))) {
      text->setHtmlText((reached ? "<font color='#12F019'>x" : "<font color='#a1a1a1'>x") + times + "</font>");
    }
  }
  // The divisor is a double on purpose: whole-number division would make each step from 0 to 99 a
  // ratio of 0.
  drawPartner(step / 100.0);
  TipsHelper::setTips(widget(left("blessLoad")), {"复活度：" + rt::toText(count) + "/" + rt::toText(full),
                                                  "每1次点亮单格复活度的祈福，将会获得数倍的奖励！"});
  refresh_->setDisabled(false);
}

void ActivityResurrectWin::drawPartner(double ratio) {
  const auto card = widget<Graph>(left("headCard"));
  const auto figure = widget<Graph>(left("roleAnimation"));
  // The ratio comes in hundredths, so only the last step passes: 0.98 is still locked, 0.99 is
  // full. Until then the card is grey, the price hidden, and the figure's colour grows with the
  // ratio.
  if (ratio < 0.988) {
    card->setFilters({rt::ColorMatrixFilter::saturation(0)});
    figure->setFilters({rt::ColorMatrixFilter::saturation(ratio)});
    widget<TextField>(left("headCard.opotion"))->setText("???");
    widget(left("unlock"))->setVisible(true);
    hire_->setVisible(false);
    return;
  }
  card->setFilters({rt::ColorMatrixFilter::saturation(1)});
  figure->setFilters({rt::ColorMatrixFilter::saturation(1)});
  const double price = rt::toNumber(shopRow(config_)["Price"]);
  widget<TextField>(left("headCard.opotion"))->setText(rt::toText(price));
  widget(left("unlock"))->setVisible(false);
  hire_->setVisible(true);
  const auto partners = CompanionData::exItemBaseVOList();
  const bool held = std::ranges::any_of(partners, [](const auto& p) { return p && p->itemid == kHirePartnerTemplate; });
  // A partner already held cannot be hired again. Favour equal to the price is enough, as only
  // less disables the button.
  hire_->setDisabled(held || role()->favour() < price);
}

void ActivityResurrectWin::refurbishTxt(const std::vector<BlessEntry>& entries, int today) {
  if (!dic) return;
  // The same value both locks and unlocks: at the day's limit the grade buttons are disabled, and
  // a later reply below it enables them again.
  const bool full = today == rt::toInt(config_["Revive_Limit"]);
  for (int grade = 0; grade < kGrades && grade < static_cast<int>(boxes().size()); ++grade) {
    widget<Button>(right("infoBox." + std::to_string(grade) + ".buttonQF"))->setDisabled(full);
  }
  widget<TextField>(left("sysTip"))->setHtmlText(ResurrectAward::backAwardStr(awardEntries(entries)));
}

// The count is stored before flyBall, which picks its target by it. refurbishMC comes before the
// flight, for it puts out all the lights and would otherwise undo what the flight shows.
void ActivityResurrectWin::refurbishFun(const Msg20301& reply) {
  if (!dic) return;
  widget<TextField>(right("opotion"))->setText(rt::toText(role()->favour()));
  count_ = reply.resurrectNum;
  role()->blessNum = reply.clickNum;
  refurbishMC(count_);
  flyBall(reply.myType);
  refurbishTxt(reply.awardArr, reply.clickNum);
}

void ActivityResurrectWin::flyBall(int grade) {
  const auto grades = boxes();
  // The grade comes from the reply and is used as an index, so a value without a box flies no
  // ball.
  if (grade < 0 || grade >= static_cast<int>(grades.size())) return;
  std::vector<double> thresholds;
  for (const auto& phase : phases_) thresholds.push_back(rt::toNumber(phase["Revive_Schedule"]));
  const int target = ballTarget(thresholds, count_);
  // No ball flies when ballTarget finds nothing, or when the layout has fewer lights than the
  // table has phases.
  if (target < 0 || target >= static_cast<int>(lights_.size())) return;
  const auto ball = widget<Image>(right("revivePoint"));
  const auto light = lights_[target];
  // The box and the light lie in different containers, so both points go through stage coordinates
  // into those of the ball's parent, where the tween moves it.
  const auto from = ball->parent()->globalToLocal(grades[grade]->localToGlobal({0, 0}));
  const auto to = ball->parent()->globalToLocal(light->localToGlobal({-light->width(), -light->height()}));
  ball->setPosition(from);
  ball->setVisible(true);
  rt::tween(ball, std::chrono::milliseconds(1200), {.x = to.x, .y = to.y},
            {.ease = rt::ease::expoIn, .onComplete = {this, [this, ball, light] {
                                                        ball->setVisible(false);
                                                        // A light whose clip was lost has no frames to play through.
                                                        if (light->totalFrames() < 1) return refurbishMC(count_);
                                                        light->setVisible(true);
                                                        blessJuggler().add(light);
                                                        // The script sits on the last frame, so the light
                                                        // plays through once before the regular state is
                                                        // restored. If the count of 15 sent the ball towards
                                                        // threshold 20, refurbishMC then leaves that light
                                                        // out again.
                                                        light->setFrameScript(
                                                            light->totalFrames() - 1,
                                                            {this, [this](const rt::Ref<MovieClip>& ended) {
                                                               // The script removes itself first. Left in place, it
                                                               // would run again whenever refurbishMC plays this
                                                               // light to its last frame, and each run would
                                                               // restart the lights.
                                                               ended->setFrameScript(ended->totalFrames() - 1, {});
                                                               blessJuggler().remove(ended);
                                                               ended->gotoAndStop(0);
                                                               ended->setVisible(false);
                                                               refurbishMC(count_);
                                                             }});
                                                        light->gotoAndPlay(0);
                                                      }}});
}

// Writes a fixed text before the start and from the end onwards. In between, one countdown is made
// and later calls only give it the time left, so two never write to the same field.
void ActivityResurrectWin::startCountDown() {
  const auto text = widget<TextField>(left("numberTime"));
  const double now = serverNow(), start = role()->shishiStartTime(), end = role()->shishiEndTime();
  if (start > now) return text->setText("活动未开始");
  if (!(end > now)) return text->setText("活动已结束");
  if (!countDown_) {
    countDown_ = rt::make<CountDownHelp>();
    countDown_->countDownStartFun(text, end - now,
                                  {this,
                                   [this] {
                                     // When the time runs out the figures are requested again, but
                                     // not for a hidden window.
                                     if (visible()) dispatch(ActivityResurrectEvent::kRefresh, 0);
                                   }},
                                  {}, true);
  } else {
    countDown_->setEndTime(end - now);
  }
}

void ActivityResurrectWin::openInterface() {
  // A show while the window is open changes nothing here; the mediator has already requested new
  // figures. Without a layout there is nothing to fill.
  if (visible() || !dic) return;
  startCountDown();
  widget<TextField>(right("opotion"))->setText(rt::toText(role()->favour()));
  setVisible(true);
}

void ActivityResurrectWin::closeInterface() {
  if (!visible()) return;
  stopLights();
  // The reply to a refresh may still be outstanding, so the button is unlocked for the next
  // opening.
  refresh_->setDisabled(false);
  hideTip();
  setVisible(false);
}

// Without an action callback the click has no effect. A hire belongs to the tavern and not to the
// event, so it carries -1 in place of the activity id.
void ActivityResurrectWin::dispatch(int actionType, int second) {
  if (!action_) return;
  const int activity = actionType == ActivityResurrectEvent::kHire ? -1 : rt::toInt(config_["Activity_Id"]);
  action_(ActivityResurrectEvent{actionType, activity, second});
}

void ActivityResurrectWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  // Before the layout exists only the base's state changes; the fade and the layout manager come
  // in once there is something to place.
  if (!dic) return;
  if (visible) {
    fadeIn();
    UILayoutManager::getInstance()->addItem(this, UILayoutKey::ACTIVITY_RESURRECT_KEY, centring_);
  } else {
    UILayoutManager::getInstance()->removeItem(UILayoutKey::ACTIVITY_RESURRECT_KEY);
  }
}

void ActivityResurrectWin::dispose() {
  // The countdown and the press timer call back into the window, so they are stopped before the
  // base takes it down. Clearing countDown_ lets startCountDown make a new one.
  if (countDown_) countDown_->clearAll();
  countDown_ = nullptr;
  if (pressTimer_) pressTimer_->stop();
  BaseWin::dispose();
}

}  // namespace kesra::activityresurrect
