/*
 * Connects the shell's notifications to their handlers and takes the start from the configuration
 * to the main module. onRegister() installs the services, then starts the loading groups, at once
 * if the configuration is there or after passXMLRes() has parsed the packaged one. The main module
 * waits for START_GAME_APP. Orders for the menus go on to MainMenuManage, with menusShown_
 * remembering whether a hide has come since the last plain show.
 */
#include "shell/game/GameMediator.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/connect/DataAndResCommand.h"
#include "data/model/menu/MainMenuManage.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapHooks.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "res/request/ResVO.h"
#include "runtime/codec/Xml.h"
#include "runtime/mvc/Facade.h"
#include "shell/game/GamePanel.h"
#include "shell/game/GameType.h"
#include "shell/game/LibraryPreloader.h"
#include "shell/game/LoadingGroups.h"
#include "shell/game/ObjectResourceService.h"
#include "shell/main/MainCommand.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/GameManager.h"
#include "ui/utils/MenuManageVO.h"

namespace kesra::game {
namespace {

/// The body of MENU_ALL_SHOW that shows the menus only if nothing has hidden them since they were last shown.
constexpr int kUnlessHidden = 2;

}  // namespace

GameMediator::GameMediator(const rt::Ref<GamePanel>& panel)
    : rt::Mediator(NAME, panel),
      panel_(panel),
      groups_(rt::make<LoadingGroups>()),
      preloader_(rt::make<LibraryPreloader>()),
      objectResources_(rt::make<ObjectResourceService>()) {
  listen(GameType::START_GAME_APP, {this, &GameMediator::startMainModule});
  // The answer to a request is listened for under the request's name with "_back" added:
  // "app_config_xml" is sent by loadPackagedConfig(), "pre_load_files" by the preloader and
  // "group_files" by the groups.
  listen("app_config_xml_back", {this, &GameMediator::passXMLRes});
  listen("pre_load_files_back", {preloader_, &LibraryPreloader::onLoaded});
  listen("group_files_back", {groups_, &LoadingGroups::onGroupLoaded});
  listen(GameType::GET_THE_MUST_RES, {groups_, &LoadingGroups::startSecondStep});
  listen(GameType::CHECK_FILES_BACK, {groups_, &LoadingGroups::loadNextGroup});
  listen(MainType::MENU_ALL_SHOW, {this, &GameMediator::showMenus});
  listen(MainType::MENU_ALL_HIDE, {this, &GameMediator::hideMenus});
  listen(MainType::MENU_MANAGE, {this, &GameMediator::arrangeMenus});
}

void GameMediator::onRegister() {
  // First, so that whatever the steps below set off finds the services in place.
  installServices();
  // The handshake's handler must stand before the socket opens.
  rt::facade().registerCommand<DataAndResCommand>(ModelNote::DATA_RES_INIT);
  rt::sendNotification(ModelNote::DATA_RES_INIT);
  // A configuration that is already initialised is kept, and the packaged file is not read.
  if (clientConfig()->isInit()) {
    groups_->start();
  } else {
    loadPackagedConfig();
  }
  // Has to stand before START_GAME_APP arrives, because startMainModule() then sends this name.
  rt::facade().registerCommand<main::MainCommand>(main::MainCommand::MAIN_INIT_COMMAND);
}

void GameMediator::installServices() {
  DisplayHelper::setLoadFunc({preloader_, &LibraryPreloader::preLoadFunc}, {preloader_, &LibraryPreloader::cancel});
  DisplayHelper::setGetStoragyFunc({objectResources_, &ObjectResourceService::getObjectResourceHandler});
  DisplayHelper::setManageSocket([] { rt::sendNotification(SwapNoteStr::CLOSE_SOCKET_COMMAND); });
  // LoadingGroups::showFailure is handed over as a plain static function, so code that reports a
  // failure through the hook needs no LoadingGroups object.
  swapHooks().showLoadingFailure = &LoadingGroups::showFailure;
  GameManager::getInstance()->setSendMessageHandler([](const rt::Ref<MessageVO>& message) { wire::send(message); });
}

void GameMediator::loadPackagedConfig() {
  const auto request = ResVO::createResLoad("app_config_xml");
  request->mFile = true;
  request->isNeedShowLoading = true;
  request->title = "配置文件";
  request->fileList = {FileVO::createFileGraphVO(FileType::kXml, "config", "xml/config.xml", /*isUseAssets=*/true)};
  request->send();
}

void GameMediator::passXMLRes(const rt::Notification& note) {
  const rt::Xml config = note.body.cast<ResVO>()->fileList.at(0)->xml();
  // Without a readable configuration the start ends here: the groups are not started, and so no
  // socket is opened.
  if (!config) return LoadingGroups::showFailure();
  clientConfig()->parse(config);
  groups_->start();
}

void GameMediator::startMainModule() { rt::sendNotification(main::MainCommand::MAIN_INIT_COMMAND, panel_->mainCon); }

void GameMediator::showMenus(const rt::Notification& note) {
  const auto menus = menusFor(note);
  // An order without a body sets the flag and shows the menus. With the body 2 they are shown only
  // while the flag is still set: after show, hide and then 2, nothing appears. Other bodies show
  // nothing.
  if (note.body.isNone()) menusShown_ = true;
  if (menusShown_ && (note.body.isNone() || note.body == rt::Value(kUnlessHidden))) menus->allShow();
}

void GameMediator::hideMenus(const rt::Notification& note) {
  menusShown_ = false;
  menusFor(note)->allHide(/*keepChat=*/static_cast<bool>(note.body["chatShow"]));
}

void GameMediator::arrangeMenus(const rt::Notification& note) {
  menusFor(note)->menuManage(note.body.cast<MenuManageVO>()->type);
}

// The three menu handlers get the manager through here, so its callback for sending notifications
// is set before it is told to do something.
rt::Ref<MainMenuManage> GameMediator::menusFor(const rt::Notification& order) {
  ValtekDebug::log(order.name);
  const auto menus = MainMenuManage::getInstance();
  menus->setCallback(&rt::sendNotification);
  return menus;
}

}  // namespace kesra::game
