/*
 * Builds an animation request record and ends it: `update` passes the record to the caller's
 * callback and then empties it.
 */
#include "res/animation/AnimationFileVO.h"

#include "res/request/ResVO.h"
#include "runtime/core/Log.h"

namespace kesra {

rt::Ref<AnimationFileVO> AnimationFileVO::createAFV(std::string_view path, int type, Answer callback, rt::Value data,
                                                    rt::Value nodesList, std::string_view textureAtlasKey) {
  auto request = rt::make<AnimationFileVO>();
  request->animationPath = path;
  request->type = type;
  request->callback = std::move(callback);
  request->key = ResVO::uniqueKey(path);
  request->data = std::move(data);
  request->nodesList = std::move(nodesList);
  request->textureAtlasKey = textureAtlasKey;
  return request;
}

void AnimationFileVO::update() {
  // Must come before `dispose`, which clears the callback itself along with the atlas, bitmap, XML
  // and library that the callback reads.
  rt::guarded("animation answer", [this] { callback(this); });
  dispose();
}

void AnimationFileVO::dispose() {
  animationPath.clear();
  callback = {};
  data = {};
  textureAtlas.reset();
  bitmap.reset();
  xml = {};
  loaderinfo.reset();
}

}  // namespace kesra
