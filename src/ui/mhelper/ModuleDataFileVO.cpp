#include "ui/mhelper/ModuleDataFileVO.h"

#include "data/model/ClientConfigVO.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/ValtekDebug.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/request/ResVO.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "ui/custom/BaseWin.h"
#include "ui/mhelper/ModuleXMLHelper.h"

namespace kesra {

void ModuleDataFileVO::parseResVO(const rt::Ref<ResVO>& answer) {
  const auto wanted = answer->data.cast<UIDataVO>();
  std::size_t position = 0;
  if (!wanted->moduleFileName.empty()) moduleData = answer->fileList.at(position++)->image();
  for (const ItemObjDataVO& item : wanted->mcFileList) {
    const auto clip = rt::make<ValtekGroupFileInfoVO>();
    clip->fileType = ContentType::kAtlas;
    clip->isGroup = BaseFileInfoVO::kGroup;
    clip->fileName = item.n;
    clip->fileContent = answer->fileList.at(position++)->atlas();
    fileListData.push_back(clip);
  }
  answer->dispose();
  load();
}

void ModuleDataFileVO::parse(const rt::Ref<ValtekGroupFileInfoVO>& bundle) {
  if (bundle) {
    for (const auto& entry : bundle->fileList) {
      if (entry) fileListData.push_back(entry);
    }
  }
  load();
}

void ModuleDataFileVO::init(int platform) {
  layoutXML = moduleXML.child("rec");
  baseContainer->setPosition(layoutXML.integer("x"), layoutXML.integer("y"));
  // A window laid out at its small size may be drawn larger on the large screen, its items' offsets with it; it
  // grows from the place that the layout gives it.
  constexpr double kLargest = 8;
  if (const double scale = layoutXML.number("scale", 1); scale != 1 && scale > 0 && scale <= kLargest) {
    baseContainer->setScale(scale);
  }
  moduleTextureXML = moduleXML.child("TextureAtlas");
  if (platform == Platform::kWeb) moduleData = getBitmapByFileName(moduleTextureXML.attr("imagePath"));
  // The atlas takes the picture over rather than copying it: nothing draws into a loaded picture. It may be the
  // memory cache's too, so it is dropped rather than emptied.
  if (const auto sheet = std::exchange(moduleData, nullptr)) {
    mTextureAtlas = rt::make<TextureAtlas>(Texture::ofBitmapData(sheet), moduleTextureXML);
  }
}

rt::Ref<rt::Bitmap> ModuleDataFileVO::getBitmapByFileName(std::string_view name) const {
  const std::string wanted = rt::text::toLower(name);
  for (const auto& entry : fileListData) {
    if (entry->isGroup != BaseFileInfoVO::kSingle) continue;
    ValtekDebug::log(entry->fileName, name);
    if (rt::text::toLower(entry->fileName) == wanted) return entry->fileContent.as<rt::Bitmap>();
  }
  return nullptr;
}

rt::Ref<TextureAtlas> ModuleDataFileVO::getCMCTextureAtlas(std::string_view name) const {
  for (const auto& entry : fileListData) {
    if (entry->isGroup == BaseFileInfoVO::kGroup && rt::text::contains(entry->fileName, name)) {
      return entry->fileContent.as<TextureAtlas>();
    }
  }
  return nullptr;
}

void ModuleDataFileVO::dispose() {
  callback_ = nullptr;
  baseContainer.reset();
  pTextureAtlas.reset();
  moduleXML = layoutXML = moduleTextureXML = rt::Xml();
  otherRes.clear();
}

void ModuleDataFileVO::clearAll() {
  dispose();
  if (const auto atlas = std::exchange(mTextureAtlas, nullptr)) atlas->dispose();
  fileListData.clear();
}

}  // namespace kesra
