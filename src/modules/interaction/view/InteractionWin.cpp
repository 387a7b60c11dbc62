/*
 * Shows a small menu whose rows depend on a kind, and reports the released row as an
 * InteractionEvent. init binds the row buttons of the layout, showBtn picks and stacks the rows of
 * a kind, and showInterface places the menu by the background height that this leaves, so showBtn
 * has to come first. The menu goes away through closeInterface, a click on the stage, the pointer
 * leaving it or a released row. rows_ keeps each button with its key and action, and rowsOf
 * decides which keys a kind shows.
 */
#include "modules/interaction/view/InteractionWin.h"

#include <map>

#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/interaction/view/InteractionEvent.h"
#include "runtime/display/Stage.h"
#include "ui/win/BackKey.h"

namespace kesra::interaction {
namespace {

using Action = InteractionEvent;

/// Every row of the layout and the action it runs; "giveGuild" runs none and is never shown.
constexpr std::pair<std::string_view, int> kRowActions[] = {{"lookinfo", Action::kLookAtPartners},
                                                            {"private", Action::kPrivateChat},
                                                            {"copyName", Action::kCopyName},
                                                            {"btnquick", Action::kAddFriend},
                                                            {"email", Action::kWriteMail},
                                                            {"shield", Action::kAddBlack},
                                                            {"fireJob", Action::kKickOutOfGuild},
                                                            {"delFriend", Action::kDelFriend},
                                                            {"delStranger", Action::kDelStranger},
                                                            {"delBlack", Action::kDelBlack},
                                                            {"giveGuild", 0}};

// Pixels above the first row, added to the background below the rows, and kept free at the stage's
// bottom edge.
constexpr int kTopGap = 4, kBottomGap = 6, kStageMargin = 5;

// True also when the node is the ancestor itself. A null node gives false, so a pointer that
// leaves for nothing at all counts as outside.
bool inside(const rt::Ref<rt::Node>& ancestor, rt::Ref<rt::Node> node) {
  for (; node; node = node->parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

}  // namespace

// Also tells the mediator whether a kind exists, before it sends a query. Each key used here needs
// an entry in kRowActions, because stack relies on finding it.
const std::vector<std::string_view>& InteractionWin::rowsOf(int kind) {
  static const std::map<int, std::vector<std::string_view>> kinds = {
      {kAnyPlayer, {"lookinfo", "private", "copyName", "btnquick", "email", "shield"}},
      {kFriend, {"lookinfo", "private", "copyName", "email", "delFriend"}},
      {kStranger, {"lookinfo", "private", "btnquick", "shield", "copyName", "email", "delStranger"}},
      {kBlacklisted, {"lookinfo", "btnquick", "copyName", "delBlack"}},
      {kGuildMember, {"lookinfo", "private", "fireJob", "copyName", "btnquick", "email", "shield"}}};
  // Static, so that the returned reference stays valid after the call.
  static const std::vector<std::string_view> none;
  const auto found = kinds.find(kind);
  return found == kinds.end() ? none : found->second;
}

// The menu starts hidden and stays so until showInterface, which the mediator calls once the
// online answer is in.
void InteractionWin::init() {
  BasePopWin::init();
  ValtekDebug::log("Interaction init");
  setVisible(false);
  for (const auto& [key, action] : kRowActions) {
    rows_.push_back({key, action, widget<Button>("playbox." + std::string(key))});
  }
  background_ = widget("playbox.rightpopping");
  on(rt::Release, {this, &InteractionWin::dianji});
  on(rt::Out, {this, &InteractionWin::onOut});
}

// Does nothing before the layout is loaded. The rows are all hidden first, since those of the
// previous kind may still be showing.
void InteractionWin::showBtn(int kind) {
  if (!dic) return;
  for (const auto& row : rows_) row.button->setVisible(false);
  switch (kind) {
    case kAnyPlayer:
      return pubChatPopBtn();
    case kFriend:
      return friendsPopBtn();
    case kStranger:
      return strangerPopBtn();
    case kBlacklisted:
      return blackPopBtn();
    case kGuildMember:
      return outGuildPopBtn();
    default:
      return;
  }
}

void InteractionWin::pubChatPopBtn() { stack(rowsOf(kAnyPlayer)); }
void InteractionWin::friendsPopBtn() { stack(rowsOf(kFriend)); }
void InteractionWin::strangerPopBtn() { stack(rowsOf(kStranger)); }
void InteractionWin::blackPopBtn() { stack(rowsOf(kBlacklisted)); }
void InteractionWin::outGuildPopBtn() { stack(rowsOf(kGuildMember)); }

void InteractionWin::stack(const std::vector<std::string_view>& shown) {
  // Every row is spaced by the height of the "lookinfo" button. With 30 pixels the rows stand at
  // 4, 34, 64 and so on, and four of them give a background of 4 * 30 + 6 = 126.
  const double pitch = widget("playbox.lookinfo")->height();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto row = std::ranges::find(rows_, shown[i], &RowButton::key);
    row->button->setY(kTopGap + static_cast<double>(i) * pitch);
    row->button->setVisible(true);
  }
  background_->setHeight(static_cast<double>(shown.size()) * pitch + kBottomGap);
}

// Zero until init has bound the background.
double InteractionWin::backgroundHeight() const { return background_ ? background_->height() : 0; }

void InteractionWin::showInterface(rt::Point point) {
  const double stageHeight = FZObj::getInstance()->stageHeight;
  const double height = backgroundHeight();
  setX(point.x);
  // On a stage 600 high, a menu of 186 asked for at 500 would end at 686, so it is placed at 600 -
  // 186 - 5 = 409.
  setY(point.y + height > stageHeight ? stageHeight - height - kStageMargin : point.y);
  // An open menu is only moved; the back key and the stage handler are already set.
  if (visible()) return;
  setVisible(true);
  // The menu stands over the window it was opened from: the back key takes it first, so that it never stays behind
  // that window, live over the bare screen.
  backkey::hold(*this, {this, &InteractionWin::closeInterface});
  // A stage click, leaving the menu and a released row hide it with the stage handler still
  // attached. The flag keeps the next opening from adding a second one.
  if (!std::exchange(listensToStage_, true)) rt::stage()->on(rt::Click, {this, &InteractionWin::satgeClick});
}

// Undoes what showInterface set up; a menu that is already hidden is left alone.
void InteractionWin::closeInterface() {
  if (!visible()) return;
  setVisible(false);
  backkey::release(*this);
  rt::stage()->off(rt::Click, {this, &InteractionWin::satgeClick});
  listensToStage_ = false;
}

void InteractionWin::clear() { detach(); }

void InteractionWin::satgeClick() {
  if (visible()) setVisible(false);
}

void InteractionWin::onOut(rt::PointerEvent& event) {
  // Leaving the menu hides it; passing from one of its parts to another keeps it open.
  if (!inside(panelContainer, event.relatedObject)) setVisible(false);
}

// Finds the visible row that holds the released node, which may be a part inside the button. A
// release between the rows matches nothing and leaves the menu open.
void InteractionWin::dianji(rt::PointerEvent& event) {
  for (const auto& row : rows_) {
    if (row.action != 0 && row.button->visible() && inside(row.button, event.target().as<rt::Node>())) {
      // Hidden before the event goes out, so the action runs with the menu already gone.
      setVisible(false);
      return sendEvent(row.action);
    }
  }
}

void InteractionWin::sendEvent(int action) { dispatch(InteractionEvent(action)); }

}  // namespace kesra::interaction
