/*
 * Answers what scene layers ask in common: folders, load types and covered ground.
 */
#include "world/scene/layer/GameSceneConfig.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "res/preload/PreloadVO.h"

namespace kesra {

std::string GameSceneConfig::folderOf(int sceneID) {
  return std::string(SCENE_MAP_PATH) + std::to_string(sceneID) + "/";
}

int GameSceneConfig::preloadType() {
  // Every setting other than "png" selects art libraries.
  return clientConfig()->SCENE_MAP_FILE_TYPE == "png" ? PreloadVO::kImage : PreloadVO::kLibrary;
}

bool GameSceneConfig::groundCoveredAt(rt::Point point) const {
  // Empty callbacks are skipped, and an empty list covers nothing.
  return std::ranges::any_of(groundCovers, [&](const auto& covers) { return covers && covers(point); });
}

}  // namespace kesra
