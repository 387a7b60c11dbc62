/*
 * Fills another player's card from a scene record and takes it down at a press outside it. The
 * window passes records to displayOtherPlayer(), where null hides the card. The presses are heard
 * on the stage, from start() until release(), because one that lands elsewhere would not reach the
 * card. The card is looked up by key at each use, so a layout without one is tolerated.
 */
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndOtherPlayerDisplayExecutor.h"

#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/newmainmenu/view/playerhead/NameFit.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "ui/custom/CompHelper.h"
#include "world/scene/role/CMD_MSG_RESTPLAYER_COORD.h"

namespace kesra::newmainmenu {
namespace {

constexpr std::string_view kCard = "otherPL", kCardPortrait = "otherPL.headIcon";

}  // namespace

NewPlayerHeadWndOtherPlayerDisplayExecutor::NewPlayerHeadWndOtherPlayerDisplayExecutor(
    const rt::Ref<NewPlayerHeadWnd>& window)
    : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &NewPlayerHeadWndOtherPlayerDisplayExecutor::start});
}

void NewPlayerHeadWndOtherPlayerDisplayExecutor::start() {
  rt::stage()->on(rt::Press, {this, &NewPlayerHeadWndOtherPlayerDisplayExecutor::onStagePress});
}

void NewPlayerHeadWndOtherPlayerDisplayExecutor::displayOtherPlayer(const rt::Ref<CMD_MSG_RESTPLAYER_COORD>& player) {
  window_->showPart(kCard, static_cast<bool>(player));
  if (!player || !window_->part(kCard)) return;
  CompHelper::setText(window_->dic, "otherPL.playerName", player->roleName, player->quality);
  // Must follow setText(), since it measures the text that the field holds now.
  fitName(*window_->requiredPart<TextField>("otherPL.playerName"));
  CompHelper::setText(window_->dic, "otherPL.dengji", "LV." + rt::toText(player->level));
  CompHelper::setState(window_->dic, "otherPL.vipLevel", player->VIPlevel);
  const rt::Value skin = XMLHelper::getImageObj(player->skinID());
  // A skin without an image entry passes an empty url, which clears the portrait; otherwise the
  // previous player's picture would stay beside the new name.
  window_->showIcon(kCardPortrait,
                    skin ? ConfigVO::getPlayerHead_Path() + rt::toText(skin["IsSkinPartner_Icon64"]) + ".png" : "");
}

// Hears presses on the card too, and has to tell them apart by position.
void NewPlayerHeadWndOtherPlayerDisplayExecutor::onStagePress(const rt::PointerEvent& press) {
  const auto card = window_->part(kCard);
  if (!card) return;
  // The press comes in stage coordinates and is converted to the card's own, whose origin is 0, 0.
  // The edges count as inside: on a card 200 wide, x = 200 keeps it open and x = 201 hides it.
  const rt::Point at = card->globalToLocal({press.stageX, press.stageY});
  if (at.x < 0 || at.y < 0 || at.x > card->width() || at.y > card->height()) card->setVisible(false);
}

void NewPlayerHeadWndOtherPlayerDisplayExecutor::release() {
  Executor::release();
  // The stage is shared and outlasts this window, so the listener has to be taken off by hand, or
  // a press would reach a released executor.
  rt::stage()->offAll(this);
  window_->showIcon(kCardPortrait, "");
}

}  // namespace kesra::newmainmenu
