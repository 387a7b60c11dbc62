/*
 * Keeps the bar's small displays in step with the player's data: the map name, the blessing, the
 * toggle that hides other players, and the highlights for claimable rewards. start binds to the
 * role's values and applies the stored switch once the window is ready. The other updates come
 * from outside, with a server reply or after a change of the switch.
 */
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWndStateExecutor.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/newmainmenu/view/secondarybutton/ActivityStatus.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "ui/utils/PlayerSwitches.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::newmainmenu {
namespace {

using StateExecutor = NewSecondaryButtonWndStateExecutor;

constexpr std::string_view kConcealToggle = "concealBtnSp.concealBtn";

void showOtherPlayers(bool shown) {
  // The figures are started only when players are to show and the scene has its role layer; the
  // button state is written either way.
  if (const auto figures = SceneUtils::sceneRole(); figures && shown) figures->startOSD();
  BtnStateVO::setHIDEBTNSATE(shown ? 1 : 0);
}

}  // namespace

StateExecutor::NewSecondaryButtonWndStateExecutor(const rt::Ref<NewSecondaryButtonWnd>& window) : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &StateExecutor::start});
}

void StateExecutor::start() {
  role()->mapID.bind({this, &StateExecutor::showMapName});
  role()->blessNum.bind({this, [this] { window_->updateBlessing(); }});
  window_->lightUnderPointer("friendsBtnSp.friendsBtn");
  window_->lightUnderPointer("giftBagBtnSp.giftBagBtn");

  // Applied here regardless of the toggle, since update_concealBtn does so only for a toggle that
  // exists and is visible.
  showOtherPlayers(!PlayerSwitches::hidesOtherPlayers());
  update_concealBtn();
}

void StateExecutor::update_concealBtn() {
  const auto toggle = window_->part<ToggleButton>(kConcealToggle);
  if (!toggle) return;
  // The option window writes the same switch, so the toggle follows what is stored.
  const bool hides = PlayerSwitches::hidesOtherPlayers();
  hides ? toggle->select() : toggle->unselect();
  if (toggle->visible()) showOtherPlayers(!hides);
}

void StateExecutor::update_ActivityStatus(const rt::Ref<MessageVO20150>& activities) {
  // A reply without its group leaves flags and highlights as they were.
  if (!activities || !activities->activityGroupVO) return;
  const ActivityStatus status(*activities->activityGroupVO);
  status.applyFlags();
  window_->showPart("ContinuousMain.ContinuousMC", status.hasContinuousClaim);
  window_->showPart("activitySp.splendidActivity", status.hasClaim);
}

void StateExecutor::update_SpreeStatus(const rt::Ref<MessageVO20157>& giftPacks) {
  if (!giftPacks) return;
  // One claimable pack is enough; an empty list stops the flashing.
  const bool hasClaim = std::ranges::count(giftPacks->list, ClaimState::kClaimable, &SpreeDataVO::status) > 0;
  window_->setFlashing("giftBagBtnSp.giftBagBtn", hasClaim);
}

void StateExecutor::showMapName(int mapID) {
  const auto name = window_->part<TextField>("mapNameText");
  const auto map = XMLHelper::getWorldMapVO(mapID);
  // A map without a row leaves the previous name standing.
  if (name && map) name->setText(map->Map_Name);
}

void StateExecutor::release() {
  Executor::release();
  // The role data doesn't belong to this window, so its bindings, the lambda's included, must go
  // before this object does.
  role()->mapID.unbindAll(this);
  role()->blessNum.unbindAll(this);
}

}  // namespace kesra::newmainmenu
