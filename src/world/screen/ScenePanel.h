#pragma once

#include "engine/display/Graph.h"

namespace kesra {

struct SceneEvent;
class SceneMapWin;

/// The whole game screen: a fixed stack of containers in which the modules' windows live.
class ScenePanel : public Graph {
 public:
  /// Empty until the scene module has started.
  static rt::Ref<ScenePanel> instance();

  // The stack, from the bottom up; below it lies only the scene map.
  const rt::Ref<Graph> basePopCon = rt::make<Graph>();  ///< Screens that take the scene's place.
  const rt::Ref<Graph> fightCon = rt::make<Graph>();
  const rt::Ref<Graph> mainMenuCon = rt::make<Graph>();
  rt::Ref<Graph> worldMapCon = rt::make<Graph>();
  rt::Ref<Graph> forcesWarCon = rt::make<Graph>();
  const rt::Ref<Graph> taskTracerLayer = rt::make<Graph>();  ///< In the touch builds also the chat box.
  const rt::Ref<Graph> chatCon = rt::make<Graph>();          ///< The mouse build's chat box.
  /// The guide's tips: over the main screen and just beneath the pop-up windows, so that a window opened over a tip,
  /// or one whose own action brings one, keeps all its controls; the tip shows again when the window closes.
  const rt::Ref<Graph> guideTipCon = rt::make<Graph>();
  const rt::Ref<Graph> popCon = rt::make<Graph>();  ///< The windows of most modules.
  const rt::Ref<Graph> npcCon = rt::make<Graph>();
  const rt::Ref<Graph> tipCon = rt::make<Graph>();
  const rt::Ref<Graph> maskLayer = rt::make<Graph>();  ///< The tutorial's cover.

  /// Just above the scene map window.
  const rt::Ref<Graph> worldBossContainer = rt::make<Graph>();

  const rt::Ref<SceneMapWin>& sceneMapWin();

  /// Made on first use, in `mainMenuCon`. It follows the right edge of a stage that is narrower than the design.
  const rt::Ref<Graph>& allMenuCon();
  void setAllMenuCon(const rt::Ref<Graph>& container) { allMenuCon_ = container; }
  /// Made on first use, on top of `popCon`.
  const rt::Ref<Graph>& consumePanel();

  /// While `over`, and the world map's and the faction war's layers, which stand between them, show nothing, the task
  /// tracer layer, and with `overChat` the mouse build's chat box too, stand just below the main menu, where they
  /// otherwise stand above it: a menu that unfolds down past them on a small screen then takes its own presses. What
  /// those two layers show keeps its place under the tracer and the chat box.
  void standMainMenuOverTracer(bool over, bool overChat);
  /// While `over`, the faction war's layer stands just below the pop-up windows, above the task tracer and the chat
  /// box, which otherwise lie over the middle of its windows on a low screen; then it returns to its place
  /// right above the world map's layer.
  void standForcesWarOverChat(bool over);

  /// `act` gets the id of each NPC that the player has walked up to.
  void presetNpcAct(rt::Callback<void(int npcID)> act) { npcAct_ = std::move(act); }

 protected:
  void onMade() override;

 private:
  void onNpcAction(const SceneEvent& event);
  void alignAllMenuCon();
  void fitMaskLayer();

  const rt::Ref<Graph> mapCon_ = rt::make<Graph>();
  rt::Ref<SceneMapWin> sceneMapWin_;
  rt::Ref<Graph> allMenuCon_, consumePanel_;
  double allMenuBaseX_ = 0;
  bool forcesWarOverChat_ = false;
  rt::Callback<void(int)> npcAct_;
};

}  // namespace kesra
