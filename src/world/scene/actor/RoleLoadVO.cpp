/*
 * Builds a character pre-load request by letting the base factory fill in a plain one and copying
 * its fields into the derived type.
 */
#include "world/scene/actor/RoleLoadVO.h"

#include "engine/display/Graph.h"

namespace kesra {

rt::Ref<RoleLoadVO> RoleLoadVO::createVO(const rt::Ref<Graph>& g, std::string_view path, int preLoadType,
                                         Answer callback, int animationType, std::optional<rt::Point> point, int fps,
                                         int imageType, bool isNeedPreShow, bool isNeedshowLoadin, int itemId) {
  auto request = rt::make<RoleLoadVO>();
  // Only the base part is assigned, so `isCurrentPlayer` stays false until a caller sets it.
  static_cast<PreloadVO&>(*request) =
      *PreloadVO::createVO(g, path, preLoadType, std::move(callback), animationType, point, fps, imageType,
                           isNeedPreShow, isNeedshowLoadin, itemId);
  return request;
}

}  // namespace kesra
