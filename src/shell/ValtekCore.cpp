/*
 * Nests the game in a container placed at the view port, gives the engine the same measures, then
 * starts the engine, the facade and the status manager in turn.
 */
#include "shell/ValtekCore.h"

#include "res/loading/GameStatusManager.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "shell/ApplicationFacade.h"
#include "shell/Game.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/LoginTimesHelper.h"

namespace kesra {
namespace {

// The closing bracket shows the login count, the opening one clears it.
void onLoginCounterKey(const rt::KeyEvent& event) {
  if (event.keyCode == rt::key::RightBracket) DisplayHelper::showInfoTxt(LoginTimesHelper::getInstance()->getTimes());
  if (event.keyCode == rt::key::LeftBracket) LoginTimesHelper::getInstance()->removeAll();
}

}  // namespace

ValtekCore::ValtekCore(const rt::Ref<rt::Container>& mainClass, const rt::Rect& viewPort) : game_(rt::make<Game>()) {
  // The clip starts at 0, 0 because the container below carries the offset: {100, 0, 800, 600}
  // clips to 800 by 600 and shifts by 100.
  game_->setScrollRect(rt::Rect{0, 0, viewPort.width, viewPort.height});
  const auto engine = FZObj::getInstance();
  engine->stageWidth = viewPort.width;
  engine->stageHeight = viewPort.height;
  engine->viewPort = viewPort;

  const auto mainContainer = rt::make<Sprite>();
  mainContainer->addChild(game_);
  mainContainer->setPosition(viewPort.x, viewPort.y);
  mainClass->addChild(mainContainer);

  mainClass->stage()->on(rt::KeyDown, &onLoginCounterKey);
  engine->init(mainClass->stage());
  ApplicationFacade::getInstance()->startup(game_);
  GameStatusManager::getInstance()->init(mainClass);
}

}  // namespace kesra
