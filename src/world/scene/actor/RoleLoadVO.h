#pragma once

#include "res/preload/PreloadVO.h"

namespace kesra {

/// The pre-load of a character's clips into an actor graphic.
class RoleLoadVO : public PreloadVO {
 public:
  static rt::Ref<RoleLoadVO> createVO(const rt::Ref<Graph>& g, std::string_view path, int preLoadType,
                                      Answer callback = {}, int animationType = kOwnAtlas,
                                      std::optional<rt::Point> point = {}, int fps = kFramesPerSecond,
                                      int imageType = kPng, bool isNeedPreShow = true, bool isNeedshowLoadin = false,
                                      int itemId = 0);

  /// A mark for callers; the loader does not read it.
  bool isCurrentPlayer = false;
};

}  // namespace kesra
