#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Overheard.h"
#include "support/driver/Driver.h"

namespace sandbox {
class Player;
}

namespace kesra::test {

/// A new captain's way through the palm island's stages, by the presses that a player makes. Every wait is for a
/// condition, so that the road plays on the game clock and on the wall clock alike.
class CaptainsRoad {
 public:
  explicit CaptainsRoad(Driver& player);

  /// From the town, or the chart where it was left, to the palm island's stage list.
  void openStageList();
  /// From the town or the chart: enters the stage of that title, clicks through its plot if one plays, beats its
  /// monsters one after the other and opens its box.
  void clearStage(std::string_view title);
  /// Enters the stage of that title from the list that shows.
  void enterStage(std::string_view title);
  /// In a stage that is being entered: clicks through its plot if one plays, beats its monsters one after the other
  /// and opens its box.
  void playTheStage();
  /// The same up to the box, which stands closed.
  void playToTheBox();
  /// Walks to the next monster, and watches the fight to its end.
  void beatTheNextMonster();
  /// Watches the fight that comes in to its end, until the stage shows again.
  void watchTheFight();
  /// Opens the box of a cleared stage, and follows the way on that the game offers after it: home to the town, or
  /// back to the island's stories.
  void openTheBox();
  /// Opens the box of a cleared stage, until the way on that the game offers after it shows: the prompt of a first
  /// clear, or the close of the chart.
  void takeTheBox();

  /// From the town, presses the task tracer's next-task button once and does what it leads to: claims the task that
  /// the task window opens on, or plays the stage that its route opens the chart at and comes home. Says "claim", the
  /// stage's name, or empty where the button led nowhere. A stage that refuses the captain fails.
  std::string followTheNextTask();

  /// A captain of the tenth level, the skull reef's third stage the present task's, the greeting of the seven seas and
  /// the smith's guide still to come.
  static void atTheTenthLevel(sandbox::Player& captain);
  /// Creates the new captain of that level and presses the start of the greeting that meets him, until the smith's
  /// guide has opened the stories of an island.
  void greeted(bool touch, rt::Size screen);
  /// The same, then comes home from the chart by its anchor, the town's banner gone.
  void greetedAndHome(bool touch, rt::Size screen);

  /// Whether the town shows, with nothing in front of it.
  static bool inTown();
  /// Whether a stage shows a monster ahead, and takes presses.
  static bool monsterAhead();
  /// Whether a plot plays, line by line.
  static bool plotPlays();

  /// The anchor that the guide's arrow points at, while it shows; else empty.
  static std::string guidedAnchor();
  /// The stage card that the chart's arrow of the present task stands on, while it shows; else empty.
  static rt::Ref<rt::Node> guidedStage();
  /// Whether the guide points at anything now.
  static bool guides() { return !guidedAnchor().empty() || guidedStage(); }
  /// Presses what the guide points at: the control of its anchor, or the fight button of the stage that the chart's
  /// arrow stands on, which enters that stage. Says which: the anchor, or "story" for the stage.
  std::string pressWhatTheGuidePointsAt();

  /// The power that the fight's plate shows for the player's side, once its digits show; else -1.
  static int platePower();

  /// What the fight's plate and the head showed as each fight began.
  struct Powers {
    int plate = 0, head = 0;
  };
  std::vector<Powers> powersSeen;

  /// The chart's markers of the captain and the crew stand on the chapter's picture, not on the frame around it, and
  /// the captain's over the card (a cell of the list) of the stage that the chart leads to, whose fight button is
  /// given.
  static void expectTheMarkersOnTheChart(const rt::Ref<rt::Node>& stage, const rt::Ref<rt::Node>& button);

  /// Looks at the stage at each press of a walk to a monster, before its fight comes in.
  std::function<void()> onTheWay;

  /// Whether each arrow that the guide shows must stand wholly on the screen before it is followed.
  bool expectsArrowsOnTheScreen = false;

  /// How often a look found the guide's tip while the prompt of a first clear stood, or on the stage after its press,
  /// before the town had come in.
  int tipsSeenBeforeTheTown = 0;
  /// How often a look found the guide's tip on an instance's screen between its groups, over the way to its portal.
  int tipsSeenBetweenGroups = 0;
  /// How often a look found the guide's tip over a fight, from its coming in to its end.
  int tipsSeenInFights = 0;
  /// How often the plate of a stage's clear stood a noticeable while without its box.
  int barePlatesSeen = 0;

  /// The chart's arrow of the present task points at that stage's fight button.
  static void expectTheStageArrowOn(const rt::Ref<rt::Node>& button);

 private:
  /// At an instance's entrance: resets the chapter's run where another instance, beaten to its end, holds it, picks
  /// the hard one if that is the one to play, and enters.
  void enterTheInstance(bool hard);
  void clickThroughThePlot();
  /// Whether the portal of an instance's screen shows, its monsters beaten.
  static bool portalOpens();
  /// Walks the captain into the portal, until the next screen's monsters or the box show.
  void walkThroughThePortal();
  /// Closes the tip of a level reached, which the town shows.
  void closeTheLevelTip();
  /// Counts a look at a clear's plate that shows without its box.
  void lookAtTheClear();
  /// Counts a tip that shows while a fight is on: the fight hides the guide, so the tip waits.
  void lookForATipInTheFight();
  /// The guide's arrow and its caption stand wholly on the screen, where the player can read them.
  static void expectTheArrowOnTheScreen();
  /// The tip of the guide's arrow at that anchor points at its control and at no other anchor's.
  static void expectTheTipOn(const std::string& anchor, const rt::Ref<rt::Node>& control);
  /// Nothing that takes presses lies under the guide's arrow at that anchor, or under its caption, but its control.
  static void expectTheArrowOverNoOtherControl(const std::string& anchor, const rt::Ref<rt::Node>& control);
  /// A button of the bar that the arrow stands over shows through it, but where its edge lies.
  static void expectTheButtonToShowThrough(const std::string& anchor, const rt::Ref<rt::Node>& button);
  Driver& player_;
  /// Since when the plate of a clear has shown without its box.
  std::optional<std::chrono::steady_clock::time_point> bareSince_;
  const rt::Ref<Overheard> heard_ = rt::make<Overheard>();
  std::size_t fightsSeen_ = 0;
  /// Whether the stage being played is an instance, whose groups stand on screens that its portals lead through.
  bool inInstance_ = false;
};

}  // namespace kesra::test
