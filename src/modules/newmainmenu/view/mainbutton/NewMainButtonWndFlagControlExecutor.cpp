/*
 * Gates the main bar's buttons and moves those that show, frame by frame. A refresh rebuilds the
 * list of shown buttons and the spacing, then lays them out at once; each later frame lays them
 * out again from the same list. Touch builds add a scrollbar whose value turns the carousel, and a
 * null `scroller_` stands for the plain line everywhere.
 */
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWndFlagControlExecutor.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "engine/FZObj.h"
#include "modules/newmainmenu/model/TaskTracerState.h"
#include "modules/newmainmenu/view/ButtonMotion.h"
#include "modules/newmainmenu/view/mainbutton/MainBarSlots.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"
#include "runtime/display/Stage.h"
#include "ui/list/MouseScrollbar.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::newmainmenu {
namespace {

using FlagControl = NewMainButtonWndFlagControlExecutor;

constexpr int kWebSpacing = 66;
// A line that turns back at the screen's edge goes on a row higher, by the buttons' own height and a gap.
constexpr double kRowStep = 74;
constexpr rt::Rect kMainFlyInBox{0, 0, 600, 300};
constexpr ButtonGate kExperienceGate{.column = &SceneButtonVO::playerExpFlag, .webOnly = true};

constexpr double kPanStep = 30;
// The view's content moves against the key: Up pushes it 30 pixels down, which uncovers what lies
// above.
constexpr std::pair<int, rt::Point> kPans[] = {
    {rt::key::Up, {0, kPanStep}},
    {rt::key::Down, {0, -kPanStep}},
    {rt::key::Left, {kPanStep, 0}},
    {rt::key::Right, {-kPanStep, 0}},
};

double viewWidth() { return FZObj::getInstance()->stageWidth; }

rt::Rect carouselSwipeArea() {
  const double k = wideScale();
  return {150 * k, FZObj::getInstance()->stageHeight - 110 * k, viewWidth() - 200 * k, 200 * k};
}

}  // namespace

FlagControl::NewMainButtonWndFlagControlExecutor(const rt::Ref<NewMainButtonWnd>& window) : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &FlagControl::start});
  window->on(rt::EnterFrame, {this, &FlagControl::step});
}

// Runs once the window is set up, since the touch bar must be there to be found. Mouse builds
// leave early and so never get a scroller.
void FlagControl::start() {
  if (isWideScreen()) rt::stage()->on(rt::KeyDown, {this, &FlagControl::panView});
  if (isWebBuild()) return;
  touchBar_ = window_->requiredPart<rt::Container>(NewMainButtonWnd::kTouchBar);
  const MouseScrollbarOptions options{
      .area = carouselSwipeArea(), .horizontal = true, .moveAccelerate = 10, .ring = true, .hearStagePresses = false};
  scroller_ = rt::make<MouseScrollbar>(window_.lock(), options);
  // A press ends what the last one was: a tap that is released before the next frame is still a tap.
  window_->on(rt::Press, {this, [this] {
                            scroller_->onMouseDown();
                            window_->m_bMovingLastClick = scroller_->bMovingLastClick();
                          }});
  // A swipe that ends before the next frame is still a swipe, and its release clicks nothing.
  rt::stage()->on(rt::Release, {this, [this] {
                                  scroller_->onMouseUp();
                                  window_->m_bMovingLastClick = scroller_->bMovingLastClick();
                                }});
}

// A refresh may come before the layout is built, and then does nothing.
void FlagControl::updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag) {
  if (!window_->dic) return;
  window_->showPart("gloomySor", false);
  gateButtons(scene, flag);
  const bool showsExperience = gateExperience(scene);

  spacing_ = isWebBuild() ? kWebSpacing : window_->m_BtnWidth;
  // With a view 1010 wide, a scale of 1 and buttons 70 apart this is 840 / 70 = 12, so a touch
  // build turns from the twelfth shown button on.
  capacity_ = rt::toInt((viewWidth() - 170 * wideScale()) / spacing_);
  if (scroller_) {
    // One full turn is as long as all shown buttons side by side: 14 of them at 70 make 980.
    // Swiping stays off until `layOut` finds them at rest.
    scroller_->setMaxPixel(static_cast<int>(shown_.size()) * spacing_);
    scroller_->setBEnabled(false);
  }
  // This only hides: a window that has something to show again is not made visible here.
  if (shown_.empty() && !showsExperience) window_->setVisible(false);
  // After an unlock the buttons glide to their places; any other refresh puts them there in one
  // step.
  snaps_ = flag == kNoFlag;
  step();
}

void FlagControl::gateButtons(const rt::Ref<SceneButtonVO>& scene, int flag) {
  shown_.clear();
  for (const MainBarSlot& slot : mainBarSlots()) {
    const auto container = window_->part<rt::Container>(slot.key);
    if (!container) continue;
    const bool justUnlocked = slot.gate.apply(container, scene) == flag;
    // The name is kept only if the button was really thrown, which needs the window to have a
    // parent.
    if (justUnlocked && scatter(*container, *window_, kMainFlyInBox)) newcomer_ = slot.gate.menuName;
    if (container->visible()) shown_.push_back({container, slot.gate.menuName});
  }
}

bool FlagControl::gateExperience(const rt::Ref<SceneButtonVO>& scene) {
  bool anyShown = false;
  for (const char* key : {"playerEXP", "expText"}) {
    const auto element = window_->part(key);
    if (!element) continue;
    kExperienceGate.apply(element, scene);
    // No early return here, or the second element would keep its old state.
    anyShown |= element->visible();
  }
  return anyShown;
}

void FlagControl::step() {
  layOut();
  if (!scroller_) return;
  window_->m_bMovingLastClick = scroller_->bMovingLastClick();
  // Taken out as it is used, so the carousel turns to a new button once and then is free for
  // swipes.
  if (!newcomer_.empty()) gotoScrollBtnIndex(std::exchange(newcomer_, {}));
}

void FlagControl::layOut() {
  const bool turns = scroller_ && std::ssize(shown_) >= capacity_;
  isMoving_ = false;
  for (int place = 0; place < std::ssize(shown_); ++place) {
    rt::Container& button = *shown_[place].container;
    const double opacity = turns ? opacityInCarousel(place) : 1;
    button.setAlpha(opacity);
    // The buttons behind the carousel are stacked, unseen, at its end.
    button.setMouseEnabled(opacity > 0);
    button.setMouseChildren(opacity > 0);
    // `|=` rather than `||`, which would stop moving the remaining buttons after the first one
    // still on its way.
    isMoving_ |= stepTowards(button, turns ? placeInCarousel(place) : placeInLine(place), snaps_);
  }
  if (isMoving_) return;
  // Once the glide is over the buttons follow swipes without lag, until the next unlock.
  snaps_ = true;
  if (scroller_) scroller_->setBEnabled(true);
}

// With the start at 500, the left edge at 0 and a spacing of 66, a row holds 7 + 1 = 8. Place 7
// stands at x = 38; place 8 is the first of row 1, has `along` 7 and so stands right above it, and
// place 9 goes back right to 104.
rt::Point FlagControl::placeInLine(int place) const {
  const rt::Point base = window_->m_BasicBtnPoint;
  const bool besideTracer = TaskTracerState::getInstance()->m_bTaskTracerShow;
  const double start = besideTracer ? base.x : viewWidth() - 70 * wideScale() - window_->x();
  // The line runs leftwards from its start; on a screen too narrow for all of it, it turns back a row higher where
  // its next button would stand past the screen's left edge, which no press reaches.
  const rt::Point screenCorner{FZObj::getInstance()->viewPort.x, 0};
  const auto holder = shown_[place].container->parent();
  const double leftEdge = (holder ? holder->globalToLocal(screenCorner) : window_->globalToLocal(screenCorner)).x;
  // At least one per row, as a start left of the edge would otherwise give zero and a division by
  // it.
  const int perRow = std::max(1, static_cast<int>(std::floor((start - leftEdge) / spacing_)) + 1);
  const int row = place / perRow, along = row % 2 == 0 ? place % perRow : perRow - 1 - place % perRow;
  return {start - along * spacing_, base.y - row * kRowStep};
}

// With a length of 980, spacing 70 and value 100, place 2 gives 1960 - 140 - 100 = 1720, and so
// 740. The second length keeps the sum positive for values up to one length.
double FlagControl::turnOf(int place) const {
  const double length = scroller_->maxPixel();
  return std::fmod(2 * length - place * spacing_ - scroller_->value(), length);
}

// A turn of 740 gives 805. In a view 1010 wide nothing passes 910, where the rest pile up.
rt::Point FlagControl::placeInCarousel(int place) const {
  return {std::min(turnOf(place) + 65, viewWidth() - 100) - touchBar_->x(), 0};
}

// In an area 810 wide, a turn of 740 is 70 from the end: 70 / 200 + 0.2 = 0.55. Buttons are opaque
// from 160 inwards and gone 40 past the end.
double FlagControl::opacityInCarousel(int place) const {
  const double turn = turnOf(place);
  const double fromNearerEnd = std::min(turn, scroller_->mouseActionArea().width - turn);
  return std::clamp(fromNearerEnd / 200 + 0.2, 0.0, 1.0);
}

// Solves `turnOf` for half the area. Place 2 of a 980 ring with an area of 810 needs 1960 - 140 -
// 405 = 1415, which gives a turn of 405. A name that is not shown changes nothing.
void FlagControl::gotoScrollBtnIndex(std::string_view menuName) {
  const auto found = std::ranges::find(shown_, menuName, &Shown::menuName);
  if (!scroller_ || found == shown_.end()) return;
  const double offset = spacing_ * static_cast<double>(found - shown_.begin());
  scroller_->setValue(rt::toInt(2 * scroller_->maxPixel() - offset - scroller_->mouseActionArea().width / 2));
}

void FlagControl::clearScrollMove() {
  if (scroller_) scroller_->clearMovement();
}

void FlagControl::panView(const rt::KeyEvent& key) {
  const auto pan = std::ranges::find(kPans, key.keyCode, &std::pair<int, rt::Point>::first);
  // Off the stage, the climb below would never meet the stage and would run past the last parent.
  if (pan == std::end(kPans) || !window_->isOnStage()) return;
  rt::Ref<rt::Node> top = window_;
  while (top->parent() != rt::stage()) top = top->parent();
  top->setPosition(top->position() + pan->second);
}

void FlagControl::release() {
  Executor::release();
  // These listeners sit on the stage, not on the window, so they are taken off separately.
  rt::stage()->offAll(this);
  if (scroller_) scroller_->release();
}

}  // namespace kesra::newmainmenu
