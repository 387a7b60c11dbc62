/*
 * Carries out a menu mode or a blanket show or hide as a series of orders, each sent through the
 * callback that setCallback stores. A mode other than the town's looks up its scene-button row,
 * and that row's flags decide on the chat and the player's head. The row also travels as the body
 * of several orders, so the receivers can read it themselves. The ship button depends on a flag of
 * the character instead. The two NPC flags bypass the callback and go to the model hooks.
 */
#include "data/model/menu/MainMenuManage.h"

#include "data/model/MainType.h"
#include "data/model/ModelHooks.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/utils/XMLHelper.h"

namespace kesra {
namespace {

constexpr int kTownMode = 0;
constexpr int kWorldMapMode = 7;

}  // namespace

rt::Ref<MainMenuManage> MainMenuManage::getInstance() { return &rt::instance<MainMenuManage>(); }

void MainMenuManage::allShow() {
  fun_(MainType::MAIN_MENU_MANAGE, {}, MainType::MAINBUTTON);
  fun_(MainType::SHOW, {}, MainType::PLAYERHEAD);
  fun_(MainType::MAIN_MENU_MANAGE, {}, MainType::SECONDARYBUTTON);
  fun_(MainType::SHOW, {}, MainType::CHAT);
  fun_(MainType::SHOW, {}, MainType::QUICKLY_TASK);
  fun_(MainType::SHOW, {}, MainType::MENU_LEFT);
  orderShip({});
}

void MainMenuManage::allHide(bool keepChat) {
  fun_(MainType::HIDE, {}, MainType::PLAYERHEAD);
  fun_(MainType::HIDE, {}, MainType::SECONDARYBUTTON);
  fun_(MainType::HIDE, {}, MainType::MAINBUTTON);
  fun_(keepChat ? MainType::SHOW : MainType::HIDE, {}, MainType::CHAT);
  fun_(MainType::HIDE, {}, MainType::QUICKLY_TASK);
  fun_(MainType::HIDE, {}, MainType::MENU_LEFT);
}

void MainMenuManage::menuManage(int type) {
  // Both are updated before the first order, so a receiver that asks for the mode during an order
  // already gets the new one.
  mode_ = type;
  ++arrangements_;
  const rt::Ref<SceneButtonVO> row = type == kTownMode ? nullptr : XMLHelper::getSceneButtonVO(type);
  // Assigned for each row, not only for the world map, so a row that is handed out again cannot
  // keep an old value.
  if (row) row->bgHideFlag = type == kWorldMapMode;

  fun_(MainType::MAIN_MENU_MANAGE, row, MainType::SECONDARYBUTTON);
  fun_(MainType::MAIN_MENU_MANAGE, row, MainType::MAINBUTTON);
  fun_(MainType::SHOW, row, MainType::MENU_LEFT);
  fun_(MainType::SHOW, row, MainType::QUICKLY_TASK);
  // Without a row both flags count as 1: chat and head are shown in the town and in a mode that
  // has no row.
  orderByFlag(row ? row->chatFlag : 1, MainType::CHAT);
  orderByFlag(row ? row->roleInfoFlag : 1, MainType::PLAYERHEAD);
  if (row && row->AthleticsFlag == 0) fun_(MainType::MAIN_MENU_MANAGE, row, MainType::MAINBUTTON);
  if (row && row->AthleticsFlag == 1) fun_(MainType::MAIN_MENU_MANAGE, {}, MainType::MAINBUTTON);
  orderShip(row);
}

void MainMenuManage::orderByFlag(int flag, std::string_view type) {
  if (flag == 0) fun_(MainType::HIDE, {}, type);
  if (flag == 1) fun_(MainType::SHOW, {}, type);
}

void MainMenuManage::orderShip(const rt::Value& body) {
  const auto ship = XMLHelper::getMainMenuTempVO()->get("海盗船").as<MainMenuTempVO>();
  // Without a sheet row the ship is hidden and the character is not asked for; with one, a
  // character must exist.
  fun_(ship && role()->hasFlag(ship->flag_ID) ? MainType::SHOW : MainType::HIDE, body, MainType::SHIP);
}

void MainMenuManage::setDuihuan_flag(bool hidden) {
  // The exchange stores the new value before the NPCs are made and yields the old one, so
  // repeating a value makes nothing anew.
  if (std::exchange(duihuan_flag_, hidden) != hidden) modelHooks().createNpc();
}

void MainMenuManage::setXuegao_flag(bool hidden) {
  if (std::exchange(xuegao_flag_, hidden) != hidden) modelHooks().createNpc();
}

}  // namespace kesra
