/*
 * Shows a player's details in a tip that follows the pointer. Both forms of showTips start the
 * following at once; one then asks the server for the player's view, which onView fills in, and
 * the other fills the tip from a view it is given. A frame handler moves the tip until hideTips
 * removes it. init must come first, as it binds the partner list and, in touch builds, the release
 * that hides the tip.
 */
#include "modules/crossserverwar/view/components/PlayerInfoTips.h"

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/war/CrossServerWarMessages.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/crossserverwar/model/CrossServerText.h"
#include "res/icon/IconHelper.h"
#include "runtime/display/Stage.h"
#include "ui/list/ListPanel.h"

namespace kesra::crossserverwar {
namespace {

constexpr int kShipLevels = 11;
constexpr char kSkins[] = "MonsterSystem_Partner_Skin";

}  // namespace

rt::EventType<rt::PointerEvent> PlayerInfoTips::showingEvent() { return isWebBuild() ? rt::RollOver : rt::Press; }

void PlayerInfoTips::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
  // The stage is listened to, since the finger may lift away from the name it pressed.
  if (isTouchBuild()) rt::stage()->on(rt::Release, {this, &PlayerInfoTips::onLifted});
  setMouseEnabled(false);
  setMouseChildren(false);
  partners_ = ListPanel::bind(widgets("HuoBan"), {.onItemInitCall = {this, &PlayerInfoTips::fillPartner}});
  partners_->setScrollBarType(1);
  // The list goes into the parent of the layout's own cells; without cells it is not attached
  // here.
  if (const auto cells = widgets("HuoBan"); !cells.empty() && cells.front()->parent()) {
    cells.front()->parent()->addChild(partners_);
  }
  setVisible(false);
}

// Eleven levels make one transformation: 25 gives 2 and 3.
std::string PlayerInfoTips::shipText(int shipLV) {
  return fmt::format("{} 转 {}", shipLV / kShipLevels, shipLV % kShipLevels);
}

// Overflow is tested in stage coordinates, but the result is in the parent's. On a stage 1000
// wide, a tip 300 wide with the pointer at 750 would reach 1050, so it goes to the left, at
// local.x - 300; at 600 it goes to local.x + 20.
rt::Point PlayerInfoTips::placeFor(rt::Point local, rt::Point global, rt::Size tip, rt::Size stage) {
  return {global.x + tip.width > stage.width ? local.x - tip.width : local.x + kGap,
          global.y + tip.height > stage.height ? local.y - tip.height : local.y};
}

// The tip opens before the reply arrives and keeps its earlier contents until then.
void PlayerInfoTips::showTips(const rt::Ref<rt::Node>&, const rt::Ref<ServerBattleBasePlayer>& info) {
  startFollowing();
  if (!info) return;
  Core::msg().sendAndListener(M10324::create(info->csfid), M20324::kId, {this, &PlayerInfoTips::onView});
}

void PlayerInfoTips::showTips(const rt::Ref<rt::Node>&, const rt::Ref<ServerBattlePlayerView>& info) {
  startFollowing();
  if (info) fill(info);
}

void PlayerInfoTips::onView(const rt::Ref<MessageVO>& received) {
  const M20324 reply = wire::reply<M20324>(received);
  if (reply.playerInfo) fill(reply.playerInfo);
}

void PlayerInfoTips::startFollowing() {
  setVisible(true);
  childInfo.target->setVisible(true);
  // The flag keeps the handler from being added twice when the tip moves from one player to the
  // next without hiding.
  if (!std::exchange(following_, true)) FZObj::getInstance()->addFrameHandler({this, &PlayerInfoTips::follow});
  // Places the tip now instead of leaving it at its old spot until the next frame.
  follow();
}

void PlayerInfoTips::onLifted() {
  if (following_) hideTips();
}

void PlayerInfoTips::hideTips() {
  setVisible(false);
  // Hiding twice does no harm: the handler is removed only if it was added.
  if (std::exchange(following_, false)) FZObj::getInstance()->removeFrameHandler({this, &PlayerInfoTips::follow});
}

void PlayerInfoTips::follow() {
  const auto home = parent();
  const auto stage = rt::stage();
  if (!home || !stage) return;
  const rt::Point global = stage->pointerPosition();
  setPosition(
      placeFor(home->globalToLocal(global), global, {width(), height()}, {stage->stageWidth(), stage->stageHeight()}));
}

void PlayerInfoTips::fill(const rt::Ref<ServerBattlePlayerView>& view) {
  const auto& who = view->BC;
  // The prefixed name is stored in the view's own record, not just shown.
  who->roleName = prefixedName(view->sid, who->roleName);
  widget<TextField>("PlayName")->setHtmlText(nameInQuality(who->quality, who->roleName));
  widget<TextField>("PlayLaiYuan")->setText(view->platName());
  widget<TextField>("PlayServer")->setText(fmt::format("{} 服", view->sid));
  widget<TextField>("PlayLv")->setText(fmt::format("Lv.{}", who->roleLv));
  widget<TextField>("ShaYin")->setText(rt::toText(view->stakeNum) + " 沙银");
  widget<TextField>("PlayBattle")->setText(std::to_string(view->fightNum));
  widget<TextField>("PirateShip")->setText(shipText(view->shipLV));
  partners_->setData(view->partner);
}

void PlayerInfoTips::fillPartner(const rt::Ref<ListPanelItem>& cell) {
  const auto partner = cell->getData().as<BasePartner>();
  const auto picture = cell->part("kuangImage");
  if (!partner || !picture) return;
  // Cleared first, so a partner without a skin entry shows an empty picture and not the cell's
  // former one.
  IconHelper::setIcon("", picture);
  const rt::Value skin = XMLHelper::findDataByKey(kSkins, {"IsSkin_Partner_ID"}, {partner->mid});
  if (skin.isNone()) return;
  IconHelper::setIcon(ConfigVO::getIcon48Path() + rt::toText(skin["IsSkinPartner_Icon48"]) + ".png", picture);
  if (const auto name = cell->part<TextField>("PlayName")) {
    name->setHtmlText(nameInQuality(partner->quality, rt::toText(skin["Partner_Name"])));
  }
}

}  // namespace kesra::crossserverwar
