/*
 * Shows a partner's picture from the atlas cache in MapManage, or else loads it from the path in
 * its skin row. Both ways end in configure(), which adds the shadow, restores the pose and marks
 * the figure as loaded. A successful load is remembered, so the next figure with that id skips the
 * loading.
 */
#include "world/scene/actor/BaseRole.h"

#include "data/utils/XMLHelper.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "ui/utils/DisplayHelper.h"
#include "world/scene/actor/MapManage.h"
#include "world/scene/actor/MonsterManage.h"
#include "world/scene/actor/NpcManage.h"
#include "world/scene/actor/RoleLoadVO.h"

namespace kesra {

void BaseRole::onMade() {
  ActorGraph::onMade();
  if (!showCached()) load();
}

// A figure from the cache, or one without a skin row, is loaded before a callback can be set, so
// this call answers it.
void BaseRole::checkOnComplte(rt::Callback<> onComplete) {
  onComplete_ = std::move(onComplete);
  if (loaded_) onComplete_();
}

// wait() has to yield a clip from the cached atlas. If none comes, the entry is dropped and load()
// starts afresh.
bool BaseRole::showCached() {
  textureAtlas = MapManage::getInstance()->atlasOf(partnerID_);
  if (!textureAtlas) return false;
  wait();
  if (!unitMC) {
    MapManage::getInstance()->forget(partnerID_);
    textureAtlas.reset();
    return false;
  }
  addChild(unitMC);
  configure();
  return true;
}

void BaseRole::load() {
  constexpr std::string_view kSkins = "MonsterSystem_Partner_Skin";
  const rt::Value skin = XMLHelper::findDataByKey(kSkins, {"IsSkin_Partner_ID"}, {partnerID_});
  if (!skin) {
    XMLHelper::reportMissingRow(kSkins, partnerID_);
    return configure();
  }
  const std::string path = "animation/role/" + rt::toText(skin["IsSkinAnimation_ImageID"]);
  DisplayHelper::setPreLoad(RoleLoadVO::createVO(this, path, PreloadVO::kPlayer, {this, &BaseRole::onLoaded},
                                                 PreloadVO::kSharedAtlas,
                                                 NpcManage::getInstance()->seachPartnerPoint(partnerID_)));
}

// Only an atlas that gave a clip is remembered, so a failed file is tried again by the next
// figure.
void BaseRole::onLoaded(const rt::Ref<PreloadVO>& preload) {
  unitMC = preload->component.as<MovieClip>();
  textureAtlas = preload->textureAtlas;
  if (unitMC) MapManage::getInstance()->remember(partnerID_, textureAtlas);
  configure();
  onComplete_();
}

void BaseRole::configure() {
  MonsterManage::getInstance()->initActorGraph(this);
  restorePose();
  loaded_ = true;
}

}  // namespace kesra
