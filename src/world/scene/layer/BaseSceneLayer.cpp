/*
 * Lays a large picture out as tiles and requests each one when the camera brings it into view.
 * `showTiles` and `updateResByWH` turn a size list into paths and rectangles, `updateRes` stores
 * them, and `showPass` runs then and after every camera move. In the mouse build the first pass
 * requests the preview and stops there; its arrival starts another pass. Paths, rectangles and
 * holders share one index per tile.
 */
#include "world/scene/layer/BaseSceneLayer.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "res/preload/PreloadVO.h"
#include "res/preload/SceneLoaderManager.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "ui/utils/DisplayHelper.h"
#include "world/scene/layer/GameSceneConfig.h"
#include "world/scene/layer/GameSceneEvent.h"

namespace kesra {

BaseSceneLayer::BaseSceneLayer() {
  addChild(tileBox_);
  replacePreviewHolder();
}

// A preview that is still on its way then lands in a holder that nobody sees.
void BaseSceneLayer::replacePreviewHolder() {
  if (previewHolder_) previewHolder_->detach();
  previewHolder_ = rt::make<Graph>();
  previewHolder_->setVisible(false);
  addChildAt(previewHolder_, 0);
}

void BaseSceneLayer::showTiles(const std::string& folder, const std::string& sizes, int rowCount) {
  if (sizes.empty()) {
    size_ = {};
  } else {
    updateResByWH(folder, rt::text::split(sizes, ","), rowCount);
  }
}

void BaseSceneLayer::updateResByWH(const std::string& folder, const std::vector<std::string>& sizes, int rowCount) {
  std::vector<std::string> keys;
  std::vector<rt::Rect> rects;
  rt::Point next;
  double tallest = 0;
  // Steps through pairs; a lone last number is ignored. With eight values of 256 and a `rowCount`
  // of 4, the tiles lie at (0,0), (255,0), (0,256) and (255,256), because entry 4 begins a new
  // row.
  for (int entry = 0; entry + 1 < std::ssize(sizes); entry += 2) {
    if (rowCount != 0 && entry % rowCount == 0) next = {0, next.y + tallest};
    const double width = rt::toInt(sizes[entry]), height = rt::toInt(sizes[entry + 1]);
    keys.push_back(folder + std::to_string(entry / 2));
    rects.push_back({next.x, next.y, width, height});
    next.x += width - 1;
    tallest = std::max(tallest, height);
  }
  updateRes(std::move(keys), std::move(rects), folder + "mini");
}

void BaseSceneLayer::updateRes(std::vector<std::string> keys, std::vector<rt::Rect> rects,
                               const std::string& previewPath) {
  setPosition(0, 0);
  // The far corner of the last tile, so the list has to end with the bottom right one. Four tiles
  // of 256 in two rows give 511 by 512.
  size_ = rects.empty() ? rt::Size{} : rt::Size{rects.back().right(), rects.back().bottom()};
  tileBox_->removeChildren();
  keys_ = std::move(keys);
  rects_ = std::move(rects);
  // Empty holders mark tiles not yet asked for.
  holders_.assign(rects_.size(), nullptr);
  if (!previewPath.empty()) previewPath_ = previewPath;
  showPass();
}

void BaseSceneLayer::clear() {
  keys_.clear();
  rects_.clear();
  holders_.clear();
  previewPath_.clear();
  tileBox_->removeChildren();
  replacePreviewHolder();
}

void BaseSceneLayer::scenePointCenter(rt::Point point, double speed) {
  BaseLayer::scenePointCenter(point, speed);
  showPass();
}

void BaseSceneLayer::showPass() {
  if (rects_.empty()) return;
  if (isTouchBuild()) {
    emit(GameSceneEvent::MAP_LOAD_COMPLETE_MINI, true);
  } else if (!previewPath_.empty()) {
    return requestPreview();
  }
  for (std::size_t tile = 0; tile < rects_.size(); ++tile) {
    const double left = localToGlobal(rects_[tile].topLeft()).x;
    const double right = localToGlobal({rects_[tile].right(), 0}).x;
    // Compares the horizontal span alone, in stage coordinates, so tiles above or below the screen
    // are requested as well.
    if (right >= 0 && left <= rt::stage()->stageWidth()) requestTile(tile);
  }
}

void BaseSceneLayer::requestPreview() {
  const auto onPreview = [this](const rt::Ref<PreloadVO>& preview) {
    // After a `clear` the holder is another one, and a late preview must neither stretch it nor
    // announce the new scene.
    if (preview->g != previewHolder_) return;
    previewHolder_->setWidth(size_.width);
    previewHolder_->setHeight(size_.height);
    emit(GameSceneEvent::MAP_LOAD_COMPLETE_MINI, true);
    showPass();
  };
  const auto request =
      PreloadVO::createVO(previewHolder_, std::exchange(previewPath_, {}), PreloadVO::kImage, {this, onPreview});
  request->isNeedPreShow = false;
  DisplayHelper::setPreLoad(request);
}

// A tile is asked for once a scene. Each pass lays the tiles in view over the rest in their order, so that where
// two overlap by their pixel the later one shows.
void BaseSceneLayer::requestTile(std::size_t tile) {
  if (holders_[tile]) return tileBox_->addChild(holders_[tile]);
  const auto holder = holders_[tile] = rt::make<Graph>();
  holder->setPosition(rects_[tile].topLeft());
  tileBox_->addChild(holder);
  previewHolder_->setVisible(true);

  const auto onTile = [this](const rt::Ref<PreloadVO>& loaded) {
    // The first tile that brings content hides the preview, even while others are on their way;
    // the next new request shows it again.
    if (loaded->component || loaded->commc) previewHolder_->setVisible(false);
  };
  const auto request = PreloadVO::createVO(holder, keys_.at(tile), GameSceneConfig::preloadType(), {this, onTile});
  request->isNeedPreShow = false;
  SceneLoaderManager::getInstance()->addPreLoad(request);
}

}  // namespace kesra
