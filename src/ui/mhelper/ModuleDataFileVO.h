#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/codec/Xml.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace rt {
class Bitmap;
}

namespace kesra {

class BaseFileInfoVO;
class BaseWin;
class ResVO;
class TextureAtlas;
class ValtekGroupFileInfoVO;

/// The layout and files of one build. Afterwards it keeps the module's pictures for as long as the window lives.
class ModuleDataFileVO : public rt::Object {
 public:
  using Ready = rt::Callback<void(const rt::Ref<ModuleDataFileVO>&)>;

  /// Each takes the loaded files in, passing over those that failed, and calls back: the touch builds' answer, which
  /// carries its UIDataVO, and the web build's bundle.
  void parseResVO(const rt::Ref<ResVO>& answer);
  void parse(const rt::Ref<ValtekGroupFileInfoVO>& bundle);
  void setCallback(Ready callback) { callback_ = std::move(callback); }
  void load() { callback_(this); }

  /// Places the window and cuts the module atlas.
  void init(int platform);

  /// The picture with that whole name, whatever its case.
  rt::Ref<rt::Bitmap> getBitmapByFileName(std::string_view name) const;
  /// The first clip whose name contains `name`.
  rt::Ref<TextureAtlas> getCMCTextureAtlas(std::string_view name) const;

  /// Lets go of what only the build needed.
  void dispose();
  /// Lets go of the pictures too.
  void clearAll();

  /// The module atlas's picture, until the atlas is cut.
  rt::Ref<rt::Bitmap> moduleData;
  int loadintype = 0;
  /// The public atlas and the module's own.
  rt::Ref<TextureAtlas> pTextureAtlas, mTextureAtlas;
  /// The layout, its root container and its atlas element.
  rt::Xml moduleXML, layoutXML, moduleTextureXML;
  rt::ValueMap otherRes;
  rt::Weak<BaseWin> baseContainer;
  std::string moduleName;
  std::vector<rt::Ref<BaseFileInfoVO>> fileListData;

 private:
  Ready callback_;
};

}  // namespace kesra
