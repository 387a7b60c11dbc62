/*
 * Requests the player's identity on registration and on each refresh notice, and stores the reply
 * in the model. It also turns the open and close notifications of the whole menu into those that
 * show and hide it. The handlers keep no state of their own and are static; what they learn goes
 * to the shared model.
 */
#include "modules/scene/view/MainMenuWinMediator.h"

#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/GetIdentityVO.h"
#include "data/model/role/RoleIdentityManager.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/scene/model/IdentityMessages.h"
#include "world/screen/SceneEventType.h"

namespace kesra::scene {

MainMenuWinMediator::MainMenuWinMediator(const rt::Ref<rt::Object>& view) : rt::Mediator(NAME, view) {
  listen(MainType::OPEN_MAINMENU_ALL_WIN, [] { rt::sendNotification(MainType::MENU_ALL_SHOW); });
  listen(MainType::CLOSE_MAINMENU_ALL_WIN, &closeMenu);
  listen(SwapNoteStr::forMessage(kIdentityReply), &readIdentity);
  listen(SceneEventType::REFRESH_SELF_IDENTITY, &refreshIdentity);
}

void MainMenuWinMediator::onRegister() { refreshIdentity(); }

void MainMenuWinMediator::sendIdentity(int roleID) {
  if (roleID != 0) wire::send(kIdentityRequest, 0, roleID);
}

// With a role id of 0 no request goes out, so registration without a role leaves the stored
// identity as it is.
void MainMenuWinMediator::refreshIdentity() { sendIdentity(XMLHelper::getRoleID()); }

void MainMenuWinMediator::readIdentity(const rt::Notification& note) {
  DataStream& body = wire::body(note);
  // readData continues where this skip leaves the stream, so the two must agree on the message's
  // layout.
  wire::read(body, wire::skip<8>);
  const auto identity = GetIdentityVO::readData(body);

  const auto store = ModelLocator::getInstance();
  // The first reply puts its object into the store; later ones are handed to the manager and leave
  // the store's entry in place here.
  if (store->containsKey(ModelKey::ROLE_IDENTITY)) {
    RoleIdentityManager::getInstance()->setRoleIdentityManager(identity);
  } else {
    store->setVO(ModelKey::ROLE_IDENTITY, identity);
  }
}

void MainMenuWinMediator::closeMenu() {
  rt::sendNotification(SceneEventType::REMOVE_MAP_CLICK);
  rt::sendNotification(MainType::MENU_ALL_HIDE);
}

}  // namespace kesra::scene
