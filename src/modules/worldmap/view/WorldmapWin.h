#pragma once

#include <deque>

#include "modules/worldmap/view/panels/LineMapProxy.h"
#include "runtime/core/Timer.h"
#include "ui/custom/BaseWin.h"
#include "ui/story/GuideTipHold.h"

namespace kesra {
class WinInstance;
}

namespace kesra::worldmap {

class EntranceProxy;
class EntranceStoryProxy;
class EntranceTranProxy;
class StoryPanelProxy;

/// What the world map can show. The sea chart stays under each of the others.
enum class View { LineMap, EntranceStory, EntranceTran, Story, All };

/// The world map: one layout, and five panels that each run a share of it. It lives as long as the game screen.
class WorldmapWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Worldmap";

  WorldmapWin();

  const rt::Ref<LineMapProxy> lmp;
  const rt::Ref<EntranceProxy> ep;
  const rt::Ref<EntranceStoryProxy> esp;
  const rt::Ref<EntranceTranProxy> etp;
  const rt::Ref<StoryPanelProxy> spp;

  /// Calls that come before the layout is built wait for it, in order.
  void show(View view = View::LineMap, rt::Callback<> done = {});
  /// Closes the whole layout, whatever the view.
  void hide(View view = View::All, rt::Callback<> done = {});
  /// Switches the panels of a built layout.
  void visibleModel(View view = View::All, bool shown = true);

  /// Brings the ship to the map's island and opens `view` there; a town's island leads home.
  void enterMap(int mapID, ShipMove move = ShipMove::Sail, View view = View::EntranceStory);
  void updateLineMapData();
  /// `act` runs each time the window comes into sight, before its views are switched.
  void whenShown(rt::Callback<> act) { whenShown_ = std::move(act); }

  /// The chart stands in the scene's place, beneath the main screen's layers as the town does: only the panels that
  /// open over it show over the screen.
  std::optional<rt::Rect> shownArea() const override;

  void init() override;
  void setVisible(bool visible) override;
  void dispose() override;

 protected:
  void onMade() override;

 private:
  struct Pending {
    View view;
    bool shown;
    rt::Callback<> done;
  };

  void runPending();
  void onIslandClick(WorldMapEvent& event);
  void onDocked(int mapID, View view);
  void onClose();
  void lendPlotControls() const;
  void holdGuideTips(bool held);
  void lookOverTitle();

  rt::Ref<WinInstance> layout_;
  std::deque<Pending> pending_;
  rt::Callback<> whenShown_;
  GuideTipHold tipHold_;
  rt::Ref<rt::Timer> titleWatch_;
};

}  // namespace kesra::worldmap
