/*
 * Sets up a townsman from his data row, loads his animation and then places a head icon above it.
 * A role that calls on him is led up to him, stopped, and the callback gets his id. Strolls use
 * the shared walk and end in the waiting pose.
 */
#include "world/scene/role/NPC.h"

#include <cmath>

#include "res/preload/PreloadVO.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "runtime/display/Picture.h"
#include "ui/utils/DisplayHelper.h"
#include "world/effect/EffectHelper.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/actor/MonsterManage.h"
#include "world/scene/actor/NpcManage.h"

namespace kesra {

void NPC::onMade() {
  Figure::onMade();
  record_ = NpcManage::getInstance()->seachNpcData(id_);
  // A missing row throws before the character is made or any loading starts.
  if (!record_) throw rt::Error("there is no NPC " + std::to_string(id_));
  setPoint(start_);
  setCharacter(rt::make<ActorGraph>());
  character()->setName(std::to_string(id_));
  addMouseEvent({.press = swallow,
                 .release = {this, &NPC::hideMarkers},
                 .click = swallow,
                 .move = swallow,
                 .over = swallow,
                 .out = swallow});

  const std::string path = "animation/npc/" + rt::toText(record_["Animation_ImageID"]);
  DisplayHelper::setPreLoad(PreloadVO::createVO(character(), path, PreloadVO::kNpc, {this, &NPC::onCharacterLoaded},
                                                PreloadVO::kSharedAtlas, pointOfCell(record_["Offset"])));
}

void NPC::onCharacterLoaded(const rt::Ref<PreloadVO>& preload) {
  MonsterManage::getInstance()->callBackActorGraph(preload);
  // The icon is requested only after the character has loaded, because its place depends on the
  // character's height.
  const std::string icon = "animation/npc/NpcHead/" + rt::toText(record_["Icon_ID"]) + ".png";
  EffectHelper::loadRes({this, &NPC::onHeadIcon}, "npcHead", {{FileType::kImage, icon}});
}

void NPC::onHeadIcon(const rt::Ref<ResVO>& request) {
  const auto icon = rt::make<rt::Picture>(request->fileList.at(0)->image());
  // Centres the icon and lets it overlap the character's top by 10 pixels: with an icon 61 by 40
  // and a character 150 high, it goes to (-31, -180). Rounding down keeps it on whole pixels.
  icon->setPosition(std::floor(-icon->width() / 2), std::floor(-character()->height() - icon->height() + 10));
  addChild(icon);
}

void NPC::move(rt::Point point, rt::Callback<>, std::optional<double> speed) {
  constexpr double kStrollingSpeed = 100;
  walkAndRest(point, {}, speed.value_or(kStrollingSpeed));
}

void NPC::call(const rt::Ref<BaseObject>& role, Reached callback) {
  Figure::call(role, std::move(callback));
  // The role is held weakly, so a pending approach does not keep it alive. `callBack_` is read on
  // arrival, not when the call is made.
  const auto greet = [this, caller = rt::Weak(role)] {
    caller->stopMove();
    callBack_(id_);
  };
  beApproached(role, {this, greet});
}

}  // namespace kesra
