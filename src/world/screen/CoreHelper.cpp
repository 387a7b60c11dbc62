/*
 * Ends the start-up with a fixed run of calls and notifications: the loading display goes first,
 * then the main screen is shown, and the script starts after it.
 */
#include "world/screen/CoreHelper.h"

#include "data/model/MainType.h"
#include "engine/utils/ValtekDebug.h"
#include "res/fetch/FileLoaderManager.h"
#include "res/loading/MobileCustomBg.h"
#include "res/loading/ResMediator.h"
#include "runtime/core/App.h"
#include "ui/utils/DisplayHelper.h"
#include "world/screen/SceneEventType.h"

namespace kesra {
namespace {

constexpr int kFetchesDuringPlay = 3;

}  // namespace

rt::Ref<CoreHelper> CoreHelper::getInstance() { return &rt::instance<CoreHelper>(); }

void CoreHelper::enterScene() {
  DisplayHelper::showStatusInfo(false);
  rt::sendNotification(ResMediator::HIDDEN_BIG_BG, 0);
  ValtekDebug::log("================================Show Main");
  // Set before the main screen is announced, so whatever that loads already falls under this
  // limit.
  FileLoaderManager::getInstance()->setMaxLength(kFetchesDuringPlay);
  rt::sendNotification(SceneEventType::SHOW_BASE_MAIN);
  // MainType::SCENE travels as the notification's type; the body stays empty.
  rt::sendNotification(SceneEventType::INIT_SCRIPT, {}, MainType::SCENE);
  MobileCustomBg::getInstance()->togglePlay();
}

}  // namespace kesra
