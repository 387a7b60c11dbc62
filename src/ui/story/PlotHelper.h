#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/model/event/EventHelper.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Bitmap;
class Container;
class Node;
class Xml;
}  // namespace rt

namespace kesra {

class BaseWin;
class StageArrow;

/// When a stage's plot is played.
namespace PlotTrigger {
enum : int { kBeforeStage = 1, kMonsterTouched = 2, kFightWon = 3 };
}

/// The story's checkpoints, the plot runner's lookups, and the world map's arrow at the stage of the present task.
///
///   if (!PlotHelper::getInstance()->checkPoint(stageId, PlotTrigger::kBeforeStage, enter)) enter();
class PlotHelper : public rt::Object {
 public:
  /// The controls of the world map that plots move about.
  struct PlotControls {
    rt::Weak<rt::Container> redComp, blueComp, bgComp, shipComp, parent;
  };

  /// On which side of a control the arrow stands, and where.
  struct GuidePoint {
    static constexpr int kRight = 0, kLeft = 1;

    int side = kRight;
    rt::Point point;
  };

  static constexpr int kNoOrder = -1;

  static rt::Ref<PlotHelper> getInstance();

  /// The continuation that raises a copy of the event on the EventHelper.
  template <class E>
  static rt::Callback<> raising(const E& event) {
    return {EventHelper::getInstance(), [event] { EventHelper::getInstance()->dispatch(E(event)); }};
  }

  // Filled in by the story module. Until then each does nothing, and plots are off.
  rt::Weak<BaseWin> plotWin;
  /// Loads a plot and hands it to `loadComplete`.
  rt::Callback<void(int scriptId)> loadXML;
  rt::Callback<> showMainMenu, hideMainMenu;
  /// The tutorial's arrow and tip: 0 hides them, 1 shows them.
  rt::Callback<void(int show)> hideOrShowGuide;
  /// While the show of a partner who joins darkens the screen, the guide that it hid stays hidden: a tip that comes
  /// then waits for the show to end, rather than opening beneath its caption.
  bool guideHeldByShow = false;
  /// While a stage's clear stands, the guide's tips wait for its end: its box, its rewards and the main screen's
  /// buttons around it leave no place on the smaller screens where a tip, such as that of the level its last fight
  /// brought, would hide none of them. So do they while a scene's transition keeps presses off the screen, which would
  /// lose the press on a tip's link, and while the roll-back prompt stands. True holds them, false lets go; they show
  /// once every holder has let go.
  rt::Callback<void(bool held)> holdTips;
  rt::Callback<void(int chapterId)> initChapterPlotInfo;

  // Checkpoints. True means that the continuation runs when the plot is over, which with plots off is at once. False
  // means that there is no plot, or that it was seen, and the caller goes on by itself.

  bool checkPoint(int stageId, int trigger, const rt::Callback<>& continuation, int touchOrder = kNoOrder);
  bool startScript(int scriptId, const rt::Callback<>& continuation);
  void loadScript(int scriptId) { loadXML(scriptId); }
  void loadComplete(const rt::Xml& script) { runScript(script); }
  void runScript(const rt::Xml& script);
  /// The plot is over: windows may open again, and the continuation runs.
  void completeScript();

  // Lookups

  rt::Value getAvatar(int id) const;
  std::string getDialog(int messageId) const;
  /// Empty without a row.
  std::string getPlotMapPath(int mapId) const;
  std::vector<rt::Value> getMapInitialization(int chapterId) const;
  rt::Value getMapChangeInfo(int id) const;
  /// None for most levels.
  rt::Value getBoxLevel(int level) const;

  // The world map

  PlotControls worldSenceGoods;
  void getPlotControls(const rt::Ref<rt::Container>& red, const rt::Ref<rt::Container>& blue,
                       const rt::Ref<rt::Container>& background, const rt::Ref<rt::Container>& ship);

  /// Builds the arrow. Until then `addGuide` shows none.
  void initBitmap(const rt::Ref<rt::Bitmap>& image);
  /// Type 1 is for the wider controls. The control needs a grandparent.
  GuidePoint getGuiPoint(const rt::Ref<rt::Node>& control, int type = 0) const;
  /// Moves the one arrow to the control, and brings that to the front.
  void addGuide(const std::string& key, const rt::Ref<rt::Container>& control, rt::Point point,
                int side = GuidePoint::kRight);
  void removeGuide(const std::string& key);
  /// The control that carries the shown arrow under that key; empty while none does.
  rt::Ref<rt::Container> guideCarrier(const std::string& key) const;
  /// The one arrow, wherever it stands; empty before its picture came.
  rt::Ref<rt::Node> guideArrow() const;

 private:
  rt::Callback<> backObj;
  rt::Ref<rt::Object> backOwner_;
  rt::Ref<StageArrow> guide;
  std::map<std::string, rt::Weak<rt::Container>> keyLib;
};

}  // namespace kesra
