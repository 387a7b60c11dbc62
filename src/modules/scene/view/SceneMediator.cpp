/*
 * Starts the feature modules in two rounds, one on registration and one when the player enters,
 * and runs the scene map's visibility. Show and hide notifications are shared by many windows, so
 * the handlers act only on those whose type is the scene. Once the mini map is ready, it asks for
 * the new main menu. It also passes NPC contacts and identity changes on as notifications.
 */
#include "modules/scene/view/SceneMediator.h"

#include "data/model/MainType.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/scene/controller/ModuleRow.h"
#include "modules/scene/model/IdentityMessages.h"
#include "modules/scene/view/MainMenuWinMediator.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "ui/basic/ViewMediator.h"
#include "ui/tips/PersonTips.h"
#include "ui/win/AlertBox.h"
#include "world/scene/SceneMapWin.h"
#include "world/screen/SceneEventType.h"
#include "world/screen/ScenePanel.h"

namespace kesra::scene {

void SceneMediator::registerMainMenuModule(ScenePanel& screen) {
  rt::facade().registerMediator(rt::make<MainMenuWinMediator>(screen.mainMenuCon));
}

void SceneMediator::regsiterConsume(ScenePanel& screen) {
  AlertBox::initlize();
  // Inserting at popCon's own index puts the alert box directly beneath it: if popCon was at 5,
  // the box takes 5 and popCon moves to 6.
  screen.addChildAt(AlertBox::instance(), screen.getChildIndex(screen.popCon));
  AlertBox::instance()->requestLayout(AlertBox::kLayout, "consume");
}

void SceneMediator::registerPersonTip(ScenePanel& screen) { screen.addChild(PersonTips::getInstance()); }

SceneMediator::SceneMediator(const rt::Ref<ScenePanel>& panel) : rt::Mediator(NAME, panel), panel_(panel) {
  listen(MainType::SHOW, {this, &SceneMediator::onShow});
  listen(MainType::HIDE, {this, &SceneMediator::onHide});
  listen(SceneEventType::MINI_MAP_CREATE_COMPLETE, {this, &SceneMediator::onMiniMapReady});
  listen(SceneEventType::SHOW_BASE_MAIN, {this, &SceneMediator::onEnter});
  listen(SwapNoteStr::forMessage(kIdentityChangedPush), {this, &SceneMediator::sendIdentityMessage});
  listen(RESET_MEDIATOR, [](const rt::Notification& note) { resetMediator(note.body.cast<rt::Mediator>()); });
}

void SceneMediator::onRegister() {
  registerAllModule(rt::instance<Modules>().withTheScene);
  // Sent after the first round of modules, so that one started there can already be listening for
  // the two containers.
  rt::sendNotification(SceneEventType::SCRIPT_CON, rt::ValueList{panel_->basePopCon, panel_->popCon});
  panel_->presetNpcAct({this, &SceneMediator::presentNpcAct});
}

void SceneMediator::registerAllModule(std::span<const ModuleRow> modules) {
  // A module that fails to start must not keep the player out of the game.
  for (const ModuleRow& row : modules) rt::guarded("module start", [&] { row.start(*panel_); });
}

// If this comes again, rows with a command are skipped because it is already registered; directly
// placed rows run again.
void SceneMediator::onEnter() { registerAllModule(rt::instance<Modules>().onEntering); }

void SceneMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::SCENE) return;
  const auto window = panel_->sceneMapWin();
  // With the layout present the window is set up anew on each show; otherwise only the layout is
  // requested here.
  if (window->dic) {
    window->init();
    window->setVisible(true);
  } else {
    window->requestLayout("com.quorin.swc.SceneMap", "map");
  }
  // Goes out in both cases, so a listener can't take it to mean that the layout has arrived.
  rt::sendNotification(SceneEventType::CHECK_ON_HOOK_AFTER_LOGIN);
}

void SceneMediator::onHide(const rt::Notification& note) {
  if (note.type == MainType::SCENE) panel_->sceneMapWin()->setVisible(false);
}

void SceneMediator::onMiniMapReady(const rt::Notification& note) {
  if (note.type == MainType::SCENE) rt::sendNotification(SceneEventType::INIT_NEW_MAIN_MENU);
}

// The push brings only the role's id as far as it is read here; the identity itself is requested,
// and MainMenuWinMediator stores the reply.
void SceneMediator::sendIdentityMessage(const rt::Notification& note) {
  int roleID = 0;
  wire::read(wire::body(note), wire::skip<4>, roleID);
  wire::send(kIdentityRequest, 0, roleID);
  rt::sendNotification(MainType::SHOW, {}, SceneEventType::HAS_NEW_IDENTITY);
}

// The screen calls this through the callback set in onRegister; NpcDialogMediator listens for the
// notification and opens the dialog.
void SceneMediator::presentNpcAct(int npcID) { rt::sendNotification(SceneEventType::NPC_ACT, npcID); }

}  // namespace kesra::scene
