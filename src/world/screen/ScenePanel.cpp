#include "world/screen/ScenePanel.h"

#include <algorithm>

#include "data/model/event/SceneEvent.h"
#include "runtime/core/App.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "ui/overlay/MaskHelper.h"
#include "ui/overlay/WaitHelper.h"
#include "world/scene/SceneMapWin.h"
#include "world/screen/SceneEventType.h"

namespace kesra {
namespace {

constexpr double kMenuDesignWidth = 1250;
/// The size that the guide draws its cover for.
constexpr rt::Size kMaskDesign{1250, 650};

struct TheScenePanel {
  rt::Weak<ScenePanel> panel;
};

bool drawsAnything(const rt::Node& node) {
  if (!node.visible()) return false;
  const auto* container = dynamic_cast<const rt::Container*>(&node);
  if (!container || (container->drawing() && container->drawing()->bounds())) return true;
  return std::ranges::any_of(container->children(), [](const auto& child) { return drawsAnything(*child); });
}

}  // namespace

rt::Ref<ScenePanel> ScenePanel::instance() { return rt::instance<TheScenePanel>().panel.lock(); }

void ScenePanel::onMade() {
  Graph::onMade();
  rt::instance<TheScenePanel>().panel = this;
  // The mouse build's chat box lies under the pop-up windows: the windows are wide enough to meet it at the bottom
  // left, and there its tabs and input row would cover their controls.
  for (const auto& container : {mapCon_, basePopCon, fightCon, mainMenuCon, worldMapCon, forcesWarCon, taskTracerLayer,
                                chatCon, guideTipCon, popCon, npcCon, tipCon, maskLayer}) {
    addChild(container);
  }
  sceneMapWin();
  mapCon_->addChild(worldBossContainer);
  mapCon_->addChild(rt::make<Graph>());  // A second place for fights, below the base screens.
  WaitHelper::getInstance()->reg(popCon);
  MaskHelper::instance()->m_Mask = maskLayer;
  fitMaskLayer();
  rt::stage()->on(rt::Resize, {this, &ScenePanel::fitMaskLayer});
}

const rt::Ref<SceneMapWin>& ScenePanel::sceneMapWin() {
  if (!sceneMapWin_) {
    sceneMapWin_ = rt::make<SceneMapWin>();
    sceneMapWin_->on(SceneEvent::SCENE_NPC_ACTION_EVENT, {this, &ScenePanel::onNpcAction});
    mapCon_->addChild(sceneMapWin_);
  }
  return sceneMapWin_;
}

const rt::Ref<Graph>& ScenePanel::allMenuCon() {
  if (!allMenuCon_) {
    allMenuCon_ = rt::make<Graph>();
    allMenuBaseX_ = allMenuCon_->x();
    rt::stage()->on(rt::Resize, {this, &ScenePanel::alignAllMenuCon});
  }
  if (allMenuCon_->parent() != mainMenuCon) mainMenuCon->addChild(allMenuCon_);
  return allMenuCon_;
}

const rt::Ref<Graph>& ScenePanel::consumePanel() {
  if (!consumePanel_) {
    consumePanel_ = rt::make<Graph>();
    popCon->addChild(consumePanel_);
  }
  return consumePanel_;
}

void ScenePanel::standMainMenuOverTracer(bool over, bool overChat) {
  over = over && !drawsAnything(*worldMapCon) && !drawsAnything(*forcesWarCon);
  overChat = over && overChat;
  const auto below = [&](const rt::Ref<Graph>& layer) { return getChildIndex(layer) < getChildIndex(mainMenuCon); };
  const bool chatWasBelow = below(chatCon);
  if (over == below(taskTracerLayer) && overChat == chatWasBelow) return;
  const auto standAbove = [&](const rt::Ref<Graph>& layer, const rt::Ref<Graph>& under) {
    const int from = getChildIndex(layer), to = getChildIndex(under);
    setChildIndex(layer, from < to ? to : to + 1);
  };
  const auto standBelow = [&](const rt::Ref<Graph>& layer, const rt::Ref<Graph>& upper) {
    const int from = getChildIndex(layer), to = getChildIndex(upper);
    setChildIndex(layer, from < to ? to - 1 : to);
  };
  // Back in their places first, the chat box right above the tracer, which stands above the faction war's layer
  // unless that one stands over the chat box.
  standAbove(taskTracerLayer, forcesWarOverChat_ ? worldMapCon : forcesWarCon);
  standAbove(chatCon, taskTracerLayer);
  if (over) standBelow(taskTracerLayer, mainMenuCon);
  if (overChat) standBelow(chatCon, mainMenuCon);
  if (overChat != chatWasBelow) rt::sendNotification(SceneEventType::CHAT_UNDER_MAIN_MENU, overChat);
}

void ScenePanel::standForcesWarOverChat(bool over) {
  if (over == forcesWarOverChat_) return;
  forcesWarOverChat_ = over;
  // Raised, it lands where the layer below the pop-up windows stood, which moves one down; lowered, at the place right
  // above the world map's layer, and what stood there moves one up.
  setChildIndex(forcesWarCon, over ? getChildIndex(popCon) - 1 : getChildIndex(worldMapCon) + 1);
}

void ScenePanel::onNpcAction(const SceneEvent& event) { npcAct_(rt::toInt(event.data)); }

// The guide draws its cover over the design's area; stretched over the whole stage, it leaves no press past its edges
// on a larger screen, and its hole still lies over the widget, which it measures in the layer's own coordinates.
void ScenePanel::fitMaskLayer() {
  const auto stage = rt::stage();
  maskLayer->setScaleX(stage->stageWidth() / kMaskDesign.width);
  maskLayer->setScaleY(stage->stageHeight() / kMaskDesign.height);
}

void ScenePanel::alignAllMenuCon() {
  if (allMenuCon_) allMenuCon_->setX(allMenuBaseX_ + std::min(rt::stage()->stageWidth() - kMenuDesignWidth, 0.0));
}

}  // namespace kesra
