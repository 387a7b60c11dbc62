/*
 * Adds to a figure what players share: a title and a world-rank icon placed by the height of the
 * name, and an aura behind the character. The labels read the name's position when they are set,
 * so `setRoleName` has to come before them. Aura clips load later, and `setRoleEffect` allows for
 * an aura that has been removed by then.
 */
#include "world/scene/role/Player.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/MovieClip.h"
#include "res/icon/IconHelper.h"
#include "res/preload/PreloadVO.h"
#include "res/util/DisplayUtil.h"
#include "runtime/text/TextBox.h"
#include "ui/picture/TFImage.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"
#include "world/scene/actor/ActorGraph.h"

namespace kesra {

Player::Player() : roleRankNameTxt(rt::make<TFImage>()), worldRankGra(rt::make<Graph>()) {}

void Player::onMade() {
  Figure::onMade();
  rt::TextBox& title = *roleRankNameTxt->tf();
  NameStyle::applyStored(title);
  title.setSelectable(false);
  title.setAutoSize(rt::AutoSize::Center);
  roleRankNameTxt->setVisible(false);
  addChild(roleRankNameTxt);
  addChild(worldRankGra);
}

// Without a character or a name, the labels are placed from the figure's origin.
double Player::nameY() const { return character() && character()->playerName ? character()->playerName->y() : 0; }

void Player::setRoleRankName(int militaryRank) {
  // Ranks below 1 get the title of rank 1.
  const auto rank = XMLHelper::getRoleTitle(std::max(militaryRank, 1));
  if (!rank) return;
  roleRankNameTxt->setHtmlText(fmt::format("<font color='#{}'>{}</font>", rank->Rank_Color, rank->Rank_Name));
  roleRankNameTxt->draw();
  // With a title 80 wide and the name at y -150, a large screen gives (-10, -180), a small one
  // (-40, -170).
  const rt::Point offset = isLargeScreen() ? rt::Point{30, -30} : rt::Point{0, -20};
  roleRankNameTxt->setPosition(rt::Point{-roleRankNameTxt->width() / 2, nameY()} + offset);
  roleRankNameTxt->setVisible(true);
  // The character was added after the title, so adding the title again brings it back to the
  // front.
  addChild(roleRankNameTxt);
}

void Player::setWorldRank(int worldRank) {
  // Zero leaves an icon that is already shown as it is.
  if (worldRank == 0) return;
  worldRankGra->setY(nameY() - (isLargeScreen() ? 80 : 40));
  DisplayUtil::clearGraph(worldRankGra);
  IconHelper::setIcon(fmt::format("images/chenghao/chenghao{}.png", worldRank), worldRankGra);
}

void Player::setRoleEffect(int type) {
  // The type is stored even when there is no picture to draw on, and the same type then returns
  // early the next time. Call this once `unitMC` exists.
  if (std::exchange(auraType_, type) == type || !character() || !character()->unitMC) return;
  removeAura();
  if (type == 0) return;

  gangjinGraph = rt::make<Graph>();
  gangjinGraph->setPosition(character()->unitMC->position() + rt::Point{0, 120});
  addChild(gangjinGraph);
  // Adding the character again puts it in front of the new aura.
  addChild(character());
  // A graph without a parent means the aura was removed while loading, so its clip is discarded
  // here; `removeAura` came too early to find it.
  const auto discardIfLate = [](const rt::Ref<PreloadVO>& aura) {
    if (aura->component && !aura->g->parent()) DisplayUtil::discard(aura->component);
  };
  DisplayHelper::setPreLoad(PreloadVO::createVO(gangjinGraph, fmt::format("animation/effect/gj{}", type),
                                                PreloadVO::kAnimation, discardIfLate));
}

void Player::removeAura() {
  const auto aura = std::exchange(gangjinGraph, {});
  if (!aura) return;
  aura->detach();
  // The loop walks a copy, so discarding a clip cannot disturb the list it runs over.
  for (const auto& clip : std::vector(aura->children())) DisplayUtil::discard(clip);
}

void Player::clear() {
  removeAura();
  // Without the reset, the same aura type would count as unchanged after a clear and not be drawn.
  auraType_ = 0;
  Figure::clear();
}

}  // namespace kesra
