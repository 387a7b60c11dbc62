/*
 * Lets the player pick a character by turning a strip of cards until the touched one is in the
 * centre. A touch leads to step, which aims all cards and starts their movements; the last arrival
 * settles the slots, then either steps again or shows the figure. Slots count from 0 to 7 with the
 * centre at 3, and at rest the slot at the exit end of the last step is empty. cards_ keeps its
 * index order throughout; only currentNum tells where a card stands.
 */
#include "shell/createrole/CreateRoleMobileWin.h"

#include <algorithm>
#include <cmath>

#include "runtime/art/ArtClip.h"
#include "runtime/core/Error.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/Tween.h"

namespace kesra::createrole {
namespace {

/// The frames that show one character.
struct CharacterFrames {
  int picture;  ///< Of the icon, the figure and the name.
  int kind;
  int description;
};
constexpr int kFirstCharacter = 1001;
constexpr std::array<CharacterFrames, 6> kCharacterFrames = {
    {{1, 1, 3}, {5, 1, 3}, {2, 3, 1}, {3, 2, 2}, {4, 2, 2}, {6, 3, 1}}};
constexpr int kCharacterCount = std::ssize(kCharacterFrames);

constexpr int kCentreSlot = 3, kLastSlot = 7;
constexpr double kLastSlotIndent = 45;
constexpr double kCardPixelsPerSecond = 300;
constexpr double kFigureX = 85, kFigureHiddenY = -250, kFigureShownY = -20;

// Takes template ids from 1001 to 1006 and throws for others. 1004 gives index 3, so picture 3,
// kind 2 and description 2.
const CharacterFrames& framesOf(int character) { return kCharacterFrames.at(character - kFirstCharacter); }

/// The end of the strip at which cards leave, and the one at which they come back.
int exitSlot(int direction) { return direction < 0 ? 0 : kLastSlot; }
int entrySlot(int direction) { return kLastSlot - exitSlot(direction); }

rt::TweenOptions evenly(rt::Callback<> then = {}) { return {.ease = rt::ease::linear, .onComplete = std::move(then)}; }

}  // namespace

void CreateRoleMobileWin::setUp() {
  turnHalo();
  pulseName();
  const auto figure = art()->clip("roleMc");
  figure->setMouseEnabled(false);
  figure->setMouseChildren(false);
  initRoleMc();
  dealCards();
  // Right after the deal a card's index is also its slot, so the centre card can be taken by index
  // here; later it takes cardIn.
  showRoleData(cards_[kCentreSlot].itemID);
  showRoleMc(cards_[kCentreSlot]);
  art()->part("rdmBtn")->on(rt::Click, {this, &CreateRoleWin::randomName});
  art()->part("startGame")->on(rt::Click, {this, &CreateRoleMobileWin::start});
}

void CreateRoleMobileWin::dealCards() {
  // With an offset of 4 the cards show 1005, 1006, 1001, 1002, 1003, 1004 and 1005 again: seven
  // cards share six characters, so the last repeats the first.
  const int offset = draw(kCharacterCount);
  for (int id = 0; id < std::ssize(cards_); ++id) {
    Card& card = cards_[id] = {.art = art()->clip("card" + std::to_string(id)),
                               .id = id,
                               .itemID = kFirstCharacter + (offset + id) % kCharacterCount,
                               .currentNum = id};
    cardPointArr_[id] = card.art->position();
    cardState(card);
    card.art->setButtonMode(true);
    card.art->on(rt::Click, {this, [this, id] { roleClick(id); }});
  }
  const rt::Point last = cardPointArr_[kLastSlot - 1];
  // The eighth slot has no card in the art, so its place is worked out from the two before it.
  // With slots 5 and 6 at heights 420.5 and 500, it lies at 500 + 79 = 579.
  cardPointArr_[kLastSlot] = {last.x + kLastSlotIndent, last.y + std::floor(last.y - cardPointArr_[kLastSlot - 2].y)};
}

void CreateRoleMobileWin::turnHalo() {
  const auto halo = art()->part("lightQuan");
  // Each full turn starts the next one. Neither this nor the name's pulse is kept in movements_,
  // so a step of the strip does not stop them.
  rt::tween(halo, rt::Seconds(10), {.rotation = halo->rotation() + 360},
            evenly({this, &CreateRoleMobileWin::turnHalo}));
}

void CreateRoleMobileWin::pulseName() {
  const auto name = art()->part("roleName");
  rt::tween(name, rt::Seconds(0.5), {.alpha = name->alpha() > 0.5 ? 0 : 1},
            evenly({this, &CreateRoleMobileWin::pulseName}));
}

void CreateRoleMobileWin::bthEnable(bool enabled) {
  CreateRoleWin::bthEnable(enabled);
  art()->part("startGame")->setMouseEnabled(enabled);
}

void CreateRoleMobileWin::removeVariable() {
  CreateRoleWin::removeVariable();
  movements_.clear();
}

// ---- Pictures

void CreateRoleMobileWin::showFace(const Card& card, Face face) {
  constexpr std::string_view kFaceNames[] = {"small", "big", "light"};
  const int frame = static_cast<int>(face);
  card.art->gotoAndStop(frame);
  // The face's clip is looked up after the card has gone to that face's frame; frame 3, for
  // instance, goes with "light".
  const auto shown = card.art->clip(kFaceNames[frame - 1]);
  shown->clip("roleType")->gotoAndStop(framesOf(card.itemID).kind);
  shown->clip("roleIcon")->gotoAndStop(framesOf(card.itemID).picture);
}

void CreateRoleMobileWin::cardState(const Card& card) const {
  if (card.currentNum == kCentreSlot) return showFace(card, Face::Big);
  showFace(card, card.id == currentClickNum_ ? Face::Lit : Face::Small);
}

void CreateRoleMobileWin::initRoleCard() const {
  // Used as a step begins: even the card in the centre loses its big face until the strip comes to
  // rest.
  for (const Card& card : cards_) showFace(card, card.id == currentClickNum_ ? Face::Lit : Face::Small);
}

void CreateRoleMobileWin::showRoleData(int character) const {
  art()->clip("roleName")->gotoAndStop(framesOf(character).picture);
  const auto description = art()->clip("roleDes");
  description->gotoAndStop(framesOf(character).description);
  description->setAlpha(0);
  rt::tween(description, rt::Seconds(0.2), {.alpha = 1}, evenly());
}

void CreateRoleMobileWin::initRoleMc() const {
  const auto figure = art()->part("roleMc");
  figure->setAlpha(0);
  figure->setPosition(kFigureX, kFigureHiddenY);
}

void CreateRoleMobileWin::showRoleMc(const Card& card) {
  isCanStart_ = true;
  cardState(card);
  const auto figure = art()->clip("roleMc");
  figure->gotoAndStop(framesOf(card.itemID).picture);
  // Kept with the card movements so that the next step can stop the figure's slide before it hides
  // the figure again.
  movements_.push_back(rt::tween(figure, rt::Seconds(0.3), {.x = kFigureX, .y = kFigureShownY, .alpha = 1}, evenly()));
}

// ---- The strip

void CreateRoleMobileWin::roleClick(int cardID) {
  // A touch during a turn just changes the goal; step then takes the cards on from wherever they
  // are.
  currentClickNum_ = cardID;
  const int character = cards_.at(cardID).itemID;
  if (stepTowardsCentre()) showRoleData(character);
}

bool CreateRoleMobileWin::stepTowardsCentre() {
  // The exact comparison with 0 works because onArrival puts each card precisely on its slot's
  // point.
  const double offset = cards_.at(currentClickNum_).art->y() - cardPointArr_[kCentreSlot].y;
  if (offset != 0) step(offset > 0 ? kUp : kDown);
  return offset != 0;
}

void CreateRoleMobileWin::step(Direction direction) {
  // Ends what is left of an interrupted step, so that the arrivals counted from here belong to the
  // new one.
  for (const auto& movement : std::exchange(movements_, {})) movement->kill();
  initRoleMc();
  revolveOverNum_ = 0;
  initRoleCard();
  isCanStart_ = false;

  for (Card& card : cards_) {
    aim(card, direction);
    const rt::Point goal = cardPointArr_.at(card.targetNum);
    // The speed is fixed, so the time follows the distance: 75 pixels take 0.25 seconds. After an
    // interruption the cards may therefore arrive at different times.
    const rt::Seconds duration(std::abs(goal.y - card.art->y()) / kCardPixelsPerSecond);
    movements_.push_back(rt::tween(card.art, duration, {.x = goal.x, .y = goal.y},
                                   evenly({this, [this, direction] { onArrival(direction); }})));
  }
}

void CreateRoleMobileWin::aim(Card& card, Direction direction) {
  // Positive when the card has left its slot in this direction; negative after an interrupted step the other way.
  const double headway = (card.art->y() - cardPointArr_.at(card.currentNum).y) * static_cast<int>(direction);
  // A card already at the exit end jumps to the entry end and moves inwards from there. Going up,
  // a card in slot 0 is put in slot 7 and heads for 6.
  if (card.currentNum == exitSlot(direction) && headway >= 0) {
    card.currentNum = entrySlot(direction);
    card.art->setPosition(cardPointArr_.at(card.currentNum));
    takeCharacterFromFarEnd(card, direction);
    card.targetNum = card.currentNum + direction;
  } else {
    // A card caught between slots 4 and 5 on its way down has negative headway for a step up, so
    // it first goes back to 4.
    card.targetNum = headway < 0 ? card.currentNum : card.currentNum + direction;
  }
}

void CreateRoleMobileWin::onArrival(Direction direction) {
  // Only the last of the seven arrivals goes on; settling earlier would move cards that are still
  // under way.
  if (++revolveOverNum_ < std::ssize(cards_)) return;
  revolveOverNum_ = 0;
  for (Card& card : cards_) {
    // Going up, the card that reaches slot 0 is put at slot 7 at once, ready to come in again.
    card.currentNum = card.targetNum == exitSlot(direction) ? entrySlot(direction) : card.targetNum;
    card.art->setPosition(cardPointArr_.at(card.currentNum));
  }
  const auto entered = std::ranges::find(cards_, entrySlot(direction), &Card::currentNum);
  if (entered != cards_.end()) takeCharacterFromFarEnd(*entered, direction);
  // A card touched in slot 6 takes three steps, through 5 and 4 to 3, and only then does the
  // figure appear.
  if (!stepTowardsCentre()) showRoleMc(cardIn(kCentreSlot));
}

void CreateRoleMobileWin::takeCharacterFromFarEnd(Card& card, Direction direction) {
  // Six characters repeat along the strip, so slots six apart show the same one. Going up, slot 7
  // copies slot 0 + 1 = 1; going down, slot 0 copies slot 7 - 1 = 6.
  card.itemID = cardIn(exitSlot(direction) - direction).itemID;
  cardState(card);
}

CreateRoleMobileWin::Card& CreateRoleMobileWin::cardIn(int slot) {
  const auto found = std::ranges::find(cards_, slot, &Card::currentNum);
  if (found == cards_.end()) throw rt::RangeError("no card stands in slot " + std::to_string(slot));
  return *found;
}

void CreateRoleMobileWin::start() {
  // Refused while the strip turns, since the centre slot has no settled card until showRoleMc
  // allows the start again.
  if (!isCanStart_ || !requireName()) return;
  // Stops a second submission; the button comes back through bthEnable when the server refuses the
  // choice.
  art()->part("startGame")->setMouseEnabled(false);
  currentMonsterID_ = cardIn(kCentreSlot).itemID;
  submit();
}

}  // namespace kesra::createrole
