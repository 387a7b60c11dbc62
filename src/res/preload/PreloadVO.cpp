/*
 * Holds a load request from its creation until its content stands in the container. A wait clip
 * may go up first; gotLoadIconSuccess later takes it down, decides whether a picture is still
 * wanted, shows the content and answers. Animations skip that path: their loader fills in the clip
 * and calls answer directly.
 */
#include "res/preload/PreloadVO.h"

#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/FZObj.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "res/request/ResVO.h"
#include "res/shared/ResourceVO.h"
#include "res/util/DisplayUtil.h"
#include "runtime/core/Log.h"

namespace kesra {

rt::Ref<PreloadVO> PreloadVO::createVO(const rt::Ref<Graph>& g, std::string_view path, int preLoadType, Answer callback,
                                       int animationType, std::optional<rt::Point> point, int fps, int imageType,
                                       bool isNeedPreShow, bool isNeedshowLoadin, int itemId) {
  auto record = rt::make<PreloadVO>();
  record->g = g;
  record->setPath(path);
  record->type = preLoadType;
  record->callback = std::move(callback);
  record->animationType = animationType;
  record->point = point;
  record->fps = fps;
  record->imageType = imageType;
  record->isNeedPreShow = isNeedPreShow;
  record->isNeedShowLoading = isNeedshowLoadin;
  record->itemId = itemId;
  return record;
}

void PreloadVO::setPath(std::string_view path) {
  path_ = std::string(path);
  key_ = ResVO::uniqueKey(path_);
}

void PreloadVO::addPreLoadAnimation() {
  const auto waitAtlas = resources()->PRETT_1;
  if (!isNeedPreShow || !g || !waitAtlas) return;
  const auto clip = waitAtlas->mc(kFramesPerSecond);
  preLoadGraph = clip;
  g->addChild(clip);
  DisplayUtil::centerGraph(clip, {0, 0, g->width(), g->height()});
  FZObj::getInstance()->mJuggler->add(clip);
}

void PreloadVO::removePreShow() {
  if (isNeedPreShow) DisplayUtil::discard(preLoadGraph);
}

void PreloadVO::gotLoadIconSuccess() {
  // Must be read before removePreShow, which takes the wait clip out and would make the container
  // look emptied.
  const bool emptied = isContainerEmptied();
  removePreShow();
  // A picture no longer wanted ends here without an answer; one whose file failed goes on and is
  // answered with component empty.
  if (type == kImage && (emptied || superseded_ || isContainerGivenAway())) return;
  if (type == kImage && bitmap) showIcon();
  if (type == kLibrary && commc && g) g->addChild(commc);
  answer();
}

void PreloadVO::answer() {
  try {
    callback(this);
  } catch (const std::exception& error) {
    rt::reportError("net load e callback::", error);
  }
}

void PreloadVO::dispose() {
  data = {};
  textureAtlas.reset();
  bitmap.reset();
  g.reset();
  preLoadGraph.reset();
  callback = {};
  texture.reset();
}

// Without a wait clip there is nothing to judge by, and the container counts as not emptied.
bool PreloadVO::isContainerEmptied() const { return preLoadGraph && g && preLoadGraph->parent() != g; }

bool PreloadVO::isContainerGivenAway() const {
  if (itemId == 0 || !g) return false;
  const auto tip = g->obj().as<TipDataVO>();
  if (!tip) return false;
  // With itemId 7, a tip that now holds equipment 9 gives true and the picture is dropped; a
  // container without a tip counts as unchanged.
  if (const auto equipment = tip->data.as<EquipVO>()) return equipment->equipItemId != itemId;
  const auto goods = tip->data.as<GoodDataVO>();
  return goods && goods->itemID != itemId;
}

void PreloadVO::showIcon() {
  texture = Texture::fromBitmapData(bitmap);
  component = rt::make<Image>(texture);
  component->setName("icon");
  // The texture has been made, so the record lets go of its bitmap; joined records hold their own
  // references.
  bitmap.reset();
  if (!g) return;
  DisplayUtil::clearItems(g, "icon");
  g->addChild(component);
}

}  // namespace kesra
