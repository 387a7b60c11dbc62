/*
 * Shows or hides the bar's buttons for a scene and moves them to their places frame by frame. Once
 * the window is loaded, start builds the lists that own the layout, either grids or scrolling
 * columns in the folding menus; until then an update returns at once. updateCurrFlagDisplay
 * applies the gates first, then settles which menus show from what the gates left visible, and
 * takes a step straight away. Each later frame repeats that step, which also refreshes the room
 * left for the event rows. Presses and releases go to the columns' scrollers, and their drag state
 * is copied back to the window.
 */
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndFlagControlExecutor.h"

#include <algorithm>
#include <ranges>
#include <string>

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "modules/newmainmenu/view/ButtonMotion.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"
#include "modules/newmainmenu/view/secondarybutton/ButtonList.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "runtime/display/Stage.h"
#include "ui/list/MouseScrollbar.h"
#include "world/screen/ScenePanel.h"

namespace kesra::newmainmenu {
namespace {

using FlagControl = NewSecondaryButtonWndFlagControlExecutor;

// Handed to scatter as the place where a button starts its flight; its list then brings it home
// over the following steps.
constexpr rt::Rect kFlyInBox{0, 300, 600, 100};
/// In the touch builds these stand outside the menus, and close up among themselves.
constexpr std::string_view kLooseButtons[] = {"SetSp", "guildBossSp", "worldBossSp", "buttonSiegeSp"};
/// What of the player's head stands beside the event buttons' first rows: the portrait with its board, and the power.
constexpr std::string_view kHeadParts[] = {"playerHead", "teamFighting"};

}  // namespace

FlagControl::NewSecondaryButtonWndFlagControlExecutor(const rt::Ref<NewSecondaryButtonWnd>& window) : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &FlagControl::start});
  window->on(rt::EnterFrame, {this, &FlagControl::step});
  window->on(rt::Press, {this, &FlagControl::onPress});
}

void FlagControl::start() {
  // Heard on the stage, because a drag begun on a column may end outside the bar. The listener
  // isn't the window's, so release() has to take it off.
  rt::stage()->on(rt::Release, {this, &FlagControl::onRelease});
  foldsEventButtons() ? makeTouchLists() : makeGrids();
  // The mouse build's small buttons have no places of their own, so they keep their grid beside the folded menus.
  if (isWebBuild()) lists_.push_back(makeSmallGrid());
}

// Assigns lists_ outright, so it has to run before start appends the small grid.
void FlagControl::makeGrids() {
  const auto events = rt::make<ButtonGrid>(window_->m_BasicBtnPoint, rt::Size{73, 74}, 10);
  for (const SecondarySlot& slot : eventSlots()) events->add(window_->part(slot.key));
  events->add(window_->part(kHolidaySlot));
  events_ = events;
  lists_ = {events};
}

rt::Ref<ButtonGrid> FlagControl::makeSmallGrid() {
  const auto small = rt::make<ButtonGrid>(window_->m_BasicBtnPoint2, rt::Size{40, 48}, 4);
  for (const SecondarySlot& slot : smallSlots()) {
    // The gift packs' button stands in the activities menu where that folds.
    const auto button = window_->part(slot.key);
    // A button belongs to one list at most: two lists stepping the same button would each pull it
    // to a place of their own.
    if (std::ranges::none_of(lists_, [&](const auto& list) { return list->contains(button); })) small->add(button);
  }
  // Only beside the event grid. With folded menus makeTouchLists has already put a column in this
  // entry, and that column must go on deciding whether the rewards menu shows.
  if (events_) contents_[static_cast<int>(FoldingMenuId::Rewards)] = small;
  return small;
}

void FlagControl::makeTouchLists() {
  const auto loose = rt::make<ButtonList>();
  for (const std::string_view key : kLooseButtons) loose->add(window_->part(key));
  lists_ = {loose};

  // Menus, their keys and contents_ are matched by index, so the three must keep the same order.
  for (std::size_t i = 0; i < contents_.size(); ++i) {
    const auto& viewRoot = window_->menus[i].viewRoot;
    // The entry in contents_ stays null here, and updateCurrFlagDisplay then hides this menu's
    // root.
    if (!viewRoot) continue;
    // A swipe turns the touch builds' columns round; the mouse build's have ends, which its signs mark.
    const auto column = rt::make<ButtonColumn>(viewRoot, window_->m_BtnHeight, isTouchBuild());
    for (const MenuMember& member : foldingMenuKeys()[i].members) column->add(window_->part(member.key));
    const std::string view(foldingMenuKeys()[i].view);
    column->fitBackdrop(window_->part(view + ".bg"));
    column->markEnds(window_->part(view + ".moreAbove"), window_->part(view + ".moreBelow"));
    // One column is shared by three holders: contents_ asks whether the menu has anything to show,
    // columns_ passes on presses and releases, and lists_ moves the buttons.
    contents_[i] = column;
    columns_.push_back(column);
    lists_.push_back(column);
  }

  // The menus' roots are laid out as a list themselves, the last menu first: 2, 1, 0.
  const auto roots = rt::make<ButtonList>();
  for (const FoldingMenu& menu : std::views::reverse(window_->menus)) roots->add(menu.root);
  lists_.push_back(roots);
}

void FlagControl::updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag) {
  // Empty before start and after release, and other executors may ask for an update at either
  // time.
  if (lists_.empty()) return;
  bool anyShown = false;
  // The |= calls gate for every group, even once something shows; a short-circuiting || would
  // leave the later groups with stale visibility.
  for (const auto slots : {eventSlots(), smallSlots(), fixedSlots()}) anyShown |= gate(slots, scene, flag);
  anyShown |= gateHoliday(scene);
  // Has to follow the gates, since shownCount depends on the visibility they have just set.
  for (std::size_t i = 0; i < contents_.size(); ++i) {
    window_->menus[i].root->setVisible(contents_[i] && contents_[i]->shownCount() > 0);
  }
  if (!anyShown) window_->setVisible(false);
  // Kept until the next update, so the frames in between follow it too: an update with kNoFlag
  // ends a flight that is still under way.
  snaps_ = flag == kNoFlag;
  step();
  mobileMovieUpdate();
  window_->flushAllMovieClipVisible();
}

bool FlagControl::gate(std::span<const SecondarySlot> slots, const rt::Ref<SceneButtonVO>& scene, int flag) {
  bool anyShown = false;
  for (const SecondarySlot& slot : slots) {
    const auto element = window_->part(slot.key);
    if (!element) continue;
    // Only buttons whose gate answers with the flag asked for fly in; the others keep their place
    // and are still counted below.
    if (slot.gate.apply(element, scene) == flag) flyIn(element);
    anyShown |= element->visible();
  }
  return anyShown;
}

bool FlagControl::gateHoliday(const rt::Ref<SceneButtonVO>& scene) {
  const auto button = window_->part(kHolidaySlot);
  if (!button) return false;
  // Shown only when no scene is given. While the window is off the display tree the button keeps
  // its last visibility.
  if (window_->parent()) button->setVisible(!scene);
  flyIn(button);
  return button->visible();
}

void FlagControl::flyIn(const rt::Ref<rt::Node>& button) {
  const bool isBroughtBack = std::ranges::any_of(lists_, [&](const auto& list) { return list->contains(button); });
  if (isBroughtBack) scatter(*button, *window_, kFlyInBox);
}

void FlagControl::step() {
  isMoving_ = false;
  // The limits are set before the lists move, so the rows use this frame's head, main bar and
  // screen edge.
  if (events_) {
    events_->keepRightOf(headEdge(), roomBottom());
    events_->keepOnScreen(window_->globalToLocal({FZObj::getInstance()->viewPort.x, 0}).x);
  }
  // Every list must take its step, so this is |= and not ||, which would stop at the first list
  // still moving.
  for (const auto& list : lists_) isMoving_ |= list->step(snaps_);
  mirrorDrag();
}

std::optional<double> FlagControl::headEdge() const {
  // The head lies above this bar, so that a button under it takes no press.
  const auto* panel = dynamic_cast<const NewMainMenuPanel*>(window_->m_Root.get());
  const auto head = panel ? panel->playerHeadWnd() : nullptr;
  // Nothing is returned when the head is missing, hidden or off the display tree, so a head that
  // isn't drawn takes no room from the rows.
  if (!head || !head->visible() || !head->parent()) return std::nullopt;
  std::optional<double> edge;
  for (const std::string_view key : kHeadParts) {
    const auto piece = head->part(key);
    if (!piece || !piece->visible()) continue;
    const double right = piece->getBounds(window_).right();
    // The furthest right edge wins: with the portrait ending at 180 and the power at 230, the
    // result is 230.
    edge = edge ? std::max(*edge, right) : right;
  }
  return edge;
}

double FlagControl::roomBottom() const {
  // Starts at the screen's bottom and is only ever raised. With the screen ending at 600, the main
  // bar starting at 540 and the tracer at 480, the rows may reach 480.
  double bottom = window_->globalToLocal({0, FZObj::getInstance()->viewPort.bottom()}).y;
  const auto* panel = dynamic_cast<const NewMainMenuPanel*>(window_->m_Root.get());
  const auto bar = panel ? panel->mainButtonWnd() : nullptr;
  if (bar && bar->visible() && bar->parent()) bottom = std::min(bottom, bar->getBounds(window_).y);
  // The task tracer lies above the menus, and on a small screen it stands in the middle, below the rows.
  const auto scene = ScenePanel::instance();
  if (scene && scene->taskTracerLayer->visible() && scene->taskTracerLayer->numChildren() > 0) {
    const rt::Rect tracer = scene->taskTracerLayer->getBounds(window_);
    // A tracer with no area is passed over, as its y would cut the rows short for something that
    // takes no room.
    if (tracer.width > 0 && tracer.height > 0) bottom = std::min(bottom, tracer.y);
  }
  return bottom;
}

void FlagControl::onPress() {
  for (const auto& column : columns_) column->scroller().onMouseDown();
  // A tap that is released before the next frame is still a tap.
  mirrorDrag();
}

void FlagControl::onRelease() {
  for (const auto& column : columns_) column->scroller().onMouseUp();
  mirrorDrag();
}

void FlagControl::mirrorDrag() {
  window_->m_bMovingLastClick =
      std::ranges::any_of(columns_, [](const auto& column) { return column->scroller().bMovingLastClick(); });
}

void FlagControl::mobileMovieUpdate() {
  for (const FoldingMenuKeys& keys : foldingMenuKeys()) {
    const auto calls = [this](const MenuMember& member) { return wantsAttention(member); };
    // Where the event buttons don't fold, the hints are switched off without asking the members.
    window_->showPart(keys.hint, foldsEventButtons() && std::ranges::any_of(keys.members, calls));
  }
}

bool FlagControl::wantsAttention(const MenuMember& member) const {
  const auto button = window_->part(member.key);
  if (member.hint.empty() || !button || !button->visible()) return false;
  const auto hint = window_->part(member.hint);
  // A hint on the flash list counts even while it isn't visible.
  return hint && (hint->visible() || window_->atTheFlashList(hint));
}

void FlagControl::clearScrollMove() {
  for (const auto& column : columns_) column->scroller().clearMovement();
}

void FlagControl::release() {
  Executor::release();
  rt::stage()->offAll(this);
  // columns_ is emptied before the first scroller is released, so anything that walks it meanwhile
  // finds no half-released column.
  for (const auto& column : std::exchange(columns_, {})) column->scroller().release();
  lists_.clear();
}

}  // namespace kesra::newmainmenu
