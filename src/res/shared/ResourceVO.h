#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "res/version/LoadFilesVO.h"
#include "runtime/codec/Xml.h"

namespace rt {
class Bitmap;
}

namespace kesra {

class TextureAtlas;

/// The loaded resources that the whole client shares: `resources()->PUBLIC_TEXTUREATLAS`. Each slot is empty until the
/// shell's loading groups, the host or the channel login fill it.
class ResourceVO : public rt::Object {
 public:
  /// The account that the channel login hands to the game-server login.
  struct UserInfo {
    std::string name;
    /// The look of the character to create, when the host names one.
    int monster = 0;
  };
  struct EnterSceneClip {
    rt::Ref<rt::Bitmap> image;
    rt::Xml xml;
  };

  static rt::Ref<ResourceVO> getInstance();

  /// The version table's row for a completed path. A path that the table lacks is logged.
  static std::optional<LoadFilesVO> getFileByFilePath(std::string_view path);
  /// A fresh copy of the module's layout from the index; else what `setXML` was given; else empty.
  static rt::Xml getXMLByModName(std::string_view module);
  /// Takes the public atlas XML from the layout index. Throws when that has none.
  static void initPublicResource();
  /// Builds the public atlas and drops its sources. Throws when they are missing.
  static void initAndDipspose();
  static void disposeEnterSceneMC();

  /// Keeps a layout under its `module` attribute.
  void setXML(const rt::Xml& layout);
  rt::Xml getXML(std::string_view module) const;

  /// The version-control table, when the host hands it in ready decoded.
  rt::Value LOAD_CONFIG_DATA;
  /// The version table: file rows by path.
  rt::Value ALL_FILE_VERSION_DIC;
  /// The layout index: one `element` for each module.
  rt::Xml ALL_MODULE_XML;

  rt::Ref<rt::Bitmap> PUBLIC_BD;
  rt::Xml PUBLIC_XML;
  rt::Ref<TextureAtlas> PUBLIC_TEXTUREATLAS;
  /// The two wait animations.
  rt::Ref<TextureAtlas> PRETT_1, PRETT_2;
  rt::Xml CARD48XML, CARD64XML;

  /// Stands in for a figure that is still loading.
  rt::Ref<rt::Bitmap> DEFAULT_PLAYER_BITMAP;
  std::array<rt::Ref<rt::Bitmap>, 2> SHADOW_BITMAP;
  EnterSceneClip ENTERSCENEMC;
  rt::Ref<rt::Bitmap> ENTERSCENEICON;
  rt::Ref<rt::Bitmap> LOADING_BG;
  std::optional<UserInfo> USER_INFO;

 private:
  std::map<std::string, rt::Xml, std::less<>> layouts_;
};

inline rt::Ref<ResourceVO> resources() { return ResourceVO::getInstance(); }

}  // namespace kesra
