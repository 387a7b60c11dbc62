#pragma once

#include <string>
#include <string_view>

#include "data/model/BaseVO.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace rt {
class ArtLibrary;
class Bitmap;
}  // namespace rt

namespace kesra {

class TextureAtlas;

/// A request for an animation bundle and, during its callback, the result. The record is emptied when the callback
/// returns, so take out what you keep. When the bundle failed, all four results are empty.
class AnimationFileVO : public BaseVO {
 public:
  using Answer = rt::Callback<void(const rt::Ref<AnimationFileVO>&)>;

  // What the answer holds besides the XML
  static constexpr int kImageAndXml = 1;
  static constexpr int kAtlas = 2;

  /// `path` has no extension.
  static rt::Ref<AnimationFileVO> createAFV(std::string_view path, int type = kImageAndXml, Answer callback = {},
                                            rt::Value data = {}, rt::Value nodesList = {},
                                            std::string_view textureAtlasKey = {});

  std::string animationPath;
  int type = kImageAndXml;
  Answer callback;
  /// Unique to the request.
  std::string key;

  // The caller's own, handed back untouched.
  rt::Value data;
  rt::Value nodesList;
  std::string textureAtlasKey;
  std::string keyList;

  /// Shared by all who asked while the bundle was being fetched.
  rt::Ref<TextureAtlas> textureAtlas;
  rt::Ref<rt::Bitmap> bitmap;
  rt::Xml xml;
  /// In place of an image, for a bundle of symbols.
  rt::Ref<rt::ArtLibrary> loaderinfo;

  /// Calls back, then disposes the record.
  void update();
  void dispose() override;
};

}  // namespace kesra
