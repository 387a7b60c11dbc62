/*
 * Brings up the main menu on a bare stage for the tests and records chosen notifications as text.
 * `openMenu` prepares content, connection and role data before the menu's command runs, since the
 * menu is built from them, and then waits until it has loaded. `overhear` routes names to `note`,
 * which appends a line for each, and `heard` hands the lines over.
 */
#include "MenuTest.h"

#include "data/model/ModelLocator.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/newmainmenu/controller/NewMainMenuCommand.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/mediator/NewMainMenuMediator.h"
#include "res/loading/StartupArt.h"
#include "runtime/core/Text.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "ui/win/AlertBox.h"
#include "world/effect/EffectHelper.h"
#include "world/screen/SceneEventType.h"

namespace kesra::test {
namespace {

using namespace newmainmenu;

void storeCharacter(sandbox::Player& player) {
  // Takes the character from the sandbox's own state, so the role data match what the server holds
  // for this player.
  const std::string push = player.state<sandbox::Character>().push(player).bytes();
  DataStream body(rt::Bytes(push.begin(), push.end()));
  // The push begins with 16 bytes that are not part of the role data; `readData` must start after
  // them.
  wire::read(body, wire::skip<16>);
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, CMD_MSG_ROLE_DATA::readData(body));
}

// Action and request bodies are reduced to their window name or message id; other objects and maps
// become "record", so expectations need not spell out their fields.
std::string bodyText(const rt::Value& body) {
  if (const auto action = body.as<activity::ActionVO>()) return action->winName;
  if (const auto request = body.as<MessageVO>()) return rt::toText(request->messageID);
  return body.isObject() || body.isMap() ? "record" : rt::toText(body);
}

}  // namespace

void MenuTest::openMenu(Scenario scenario) {
  loadContent(scenario);
  installStartupArt();
  connect();
  storeCharacter(server.player());
  startTips();
  EffectHelper::init(root);

  // The command must be registered before its notification is sent, and the mediator can be
  // retrieved only after that.
  rt::facade().registerCommand<NewMainMenuCommand>(NewMainMenuCommand::NAME);
  rt::sendNotification(NewMainMenuCommand::NAME, root);
  menu = rt::facade().retrieveMediator<NewMainMenuMediator>()->panel();
  AlertBox::initlize();
  root->addChild(AlertBox::instance());
  AlertBox::instance()->requestLayout(AlertBox::kLayout);
  rt::sendNotification(SceneEventType::INIT_NEW_MAIN_MENU);
  player.waitUntil("the menu", [&] { return menu->m_bAllLoadOK; });
  player.wait(3.5s);
}

void MenuTest::overhear(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) rt::facade().observe(name, {this, &MenuTest::note});
}

void MenuTest::note(const rt::Notification& notification) {
  std::string line = notification.name;
  for (const std::string& word : {notification.type, bodyText(notification.body)}) {
    if (!word.empty()) line += " " + word;
  }
  // The menu asks for the gift packs every ten seconds, whatever the player does.
  if (line != "ActivitySendMessage 10157") heard_.push_back(line);
}

// The exchange leaves an empty list behind, so no line is returned twice.
std::string MenuTest::heard() { return rt::text::join(std::exchange(heard_, {}), "; "); }

}  // namespace kesra::test
