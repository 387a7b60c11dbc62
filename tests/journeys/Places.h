#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/driver/Driver.h"

namespace kesra {
class Figure;
class Monster;
class Monsters;
}  // namespace kesra

namespace kesra::test {

/// The places that a journey reaches from the town by clicks.
enum class Place {
  Town,
  Chart,
  Stage,
  Fight,
  Challenge,
  Workshop,
  Shells,
  Bag,
  Info,
  Friends,
  Formation,
  PartnerSkill,
  Roster,
  Wheel,
  Guild,
  Hunt,
  Feast,
  Fishing,
  Ship,
  Treasures,
  Blessing,
  Jump,
  Gold
};

/// From the town, in the touch builds or the mouse build, until the place shows.
void goTo(Driver& player, bool touch, Place place);
/// From the town, or the chart that is open, to the palm island's stage list.
void openThePalmIslandsStages(Driver& player);
/// From the town, or the chart that is open, through the palm island's stage list to the idle fighting of its ninth
/// stage.
void openIdleFighting(Driver& player);
/// With the palm island's window open on the chart, through its instance's window to its idle
/// fighting, until the first round runs.
void startTheInstancesIdleFighting(Driver& player);
/// Opens the daily buttons and brings the button into their window. The touch builds keep them in a column that
/// scrolls, which is dragged until the button can be pressed; the button, once it can.
rt::Ref<rt::Node> showInDailyColumn(Driver& player, std::string_view key);
/// Clicks a button of the daily buttons, brought into their window first.
void clickInDailyColumn(Driver& player, std::string_view key);
/// The k-th cell of the bag's tab that shows, from the top left: in rows on the mouse build, in columns of four on the
/// touch builds.
rt::Ref<rt::Node> bagCell(Driver& player, bool touch, int k);
/// The shown icon whose tip is that of a stack of the item, or none.
rt::Ref<rt::Node> iconOfItem(int itemId);
/// Picks the k-th partner of the roster's list, counted from the top.
void choosePartner(Driver& player, bool touch, int k);
/// Back to the town, from the chart, the fight or a window.
void leave(Driver& player, Place place);
/// Puts away the guide's tip, if it shows, as a player does to reach what it stands over.
void putAwayTheGuidesTip(Driver& player);
/// Whether the main screen shows the chat box.
bool chatBoxShown();
/// Waits while the player's captain walks: until he stands where he stood a moment before, or a fight has begun.
void untilTheCaptainStands(Driver& player);
/// Walks the player towards a townsman whom the camera leaves past the screen's edge, as a player on a narrow screen
/// does: a press on the open ground nearest to him, below the main screen's pieces, and again once the walk ends,
/// until he stands on the screen and a press reaches him.
void comeInSightOf(Driver& player, const rt::Ref<rt::Node>& townsman);
/// Where a stage or the chart brings the player back to the town: the home point that the town's table gives this
/// screen.
rt::Point townHomePoint();
/// Where on the screen to press for the scene's point (x, y) of the role layer: that point, or a little above it where
/// a box of the main screen, such as the chat at the foot of the large screen, lies over it.
rt::Point groundAt(double x, double y);

/// A figure's picture with every name and title that shows over it, on the screen.
rt::Rect figureWithItsNames(const rt::Ref<Figure>& figure);
/// Where the monsters are measured: as drawn now, or across all that their wander may take them to, the circle of
/// their group's scope about its place.
enum class Wander { kAsDrawn, kAcrossIt };
/// The box that the monster's figure, drawn at `drawn` on the screen, sweeps as it wanders to any point of the circle
/// of its group's scope about the group's place.
rt::Rect acrossItsWander(const rt::Ref<Monsters>& group, const rt::Ref<Monster>& monster, const rt::Rect& drawn);
/// What of the scene a player must see around a piece of the main screen, each with what it is: every figure in sight
/// (the captain, the monsters, the townsmen), its picture with the names and the titles over it, as one box; the sign
/// of each townsman's trade over his head; and the chat's lines that show.
std::vector<std::pair<std::string, rt::Rect>> sightsOfTheScene(Wander monsters = Wander::kAsDrawn);

/// From the town, the arena's window, once its challengers show and it takes presses.
void openArena(Driver& player, bool touch);
/// From the town, through the arena's window, a challenge of 独眼杰克, until its fight plays.
void challengeInTheArena(Driver& player, bool touch);

}  // namespace kesra::test
