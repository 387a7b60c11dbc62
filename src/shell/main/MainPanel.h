/*
 * Builds the fixed stack of containers that the modules are started in. Members are initialised in
 * the order of their declaration and each adds itself as a child, so moving a line here changes
 * what covers what on the screen.
 */
#pragma once

#include "engine/display/Graph.h"

namespace kesra::main {

/// The top-level containers of the game, from the bottom up.
class MainPanel : public Graph {
 public:
  const rt::Ref<Graph> scenePanelCon = addContainer();
  const rt::Ref<Graph> mainMenuButtonCon = addContainer();
  const rt::Ref<Graph> chatPanelCon = addContainer();
  const rt::Ref<Graph> interactionPanelCon = addContainer();
  const rt::Ref<Graph> storyPanelCon = addContainer();
  const rt::Ref<Graph> loginPanel = addContainer();
  const rt::Ref<Graph> createRolePanel = addContainer();
  const rt::Ref<Graph> loadingPanel = addContainer();
  const rt::Ref<Graph> upflytipsPannel = addContainer();
  const rt::Ref<Graph> broadCastPannel = addContainer();

  MainPanel() {
    // This container lies above the other fixed ones and would otherwise take clicks meant for
    // them.
    broadCastPannel->setMouseEnabled(false);
    broadCastPannel->setMouseChildren(false);
  }

  /// A further one, on top.
  rt::Ref<Graph> addContainer() {
    auto container = rt::make<Graph>();
    addChild(container);
    return container;
  }
};

}  // namespace kesra::main
