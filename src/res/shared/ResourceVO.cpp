/*
 * Finds version rows and module layouts in the shared slots, and turns the public atlas's sources
 * into the finished atlas. The order counts: `initPublicResource` needs a layout for the public
 * module, and `initAndDipspose` needs the XML it stores as well as `PUBLIC_BD`.
 */
#include "res/shared/ResourceVO.h"

#include <utility>

#include "engine/textures/TextureAtlas.h"
#include "engine/utils/ValtekDebug.h"
#include "res/UiServices.h"
#include "res/container/AtlasSource.h"
#include "runtime/core/App.h"
#include "runtime/core/Lookup.h"
#include "runtime/display/Bitmap.h"

namespace kesra {

rt::Ref<ResourceVO> ResourceVO::getInstance() { return &rt::instance<ResourceVO>(); }

std::optional<LoadFilesVO> ResourceVO::getFileByFilePath(std::string_view path) {
  const rt::Value& table = resources()->ALL_FILE_VERSION_DIC;
  // Before the table has arrived, each path counts as having no row, and nothing is logged.
  if (!table) return std::nullopt;
  auto row = LoadFilesVO::parse(table[path]);
  if (!row) ValtekDebug::log(std::string(path) + "在版本控制配置里没有找到的");
  return row;
}

rt::Xml ResourceVO::getXMLByModName(std::string_view module) {
  const rt::Xml indexed = resources()->ALL_MODULE_XML.childWhere("element", "module", module);
  return indexed ? indexed.copy() : resources()->getXML(module);
}

void ResourceVO::initPublicResource() {
  // Through the fallback in `getXMLByModName`, a layout stored with `setXML` serves here too.
  const rt::Xml atlas = getXMLByModName("com.quorin.swc.Public").child("TextureAtlas");
  if (!atlas) throw rt::Error("the layout index has no public atlas");
  resources()->PUBLIC_XML = atlas.copy();
}

void ResourceVO::initAndDipspose() {
  const auto shared = resources();
  // A second call throws, because the first one empties both slots.
  if (!shared->PUBLIC_BD || !shared->PUBLIC_XML) throw rt::Error("the public atlas was not loaded");
  shared->PUBLIC_TEXTUREATLAS = AtlasSource{shared->PUBLIC_XML, shared->PUBLIC_BD, nullptr}.makeAtlas();
  uiServices().initTextureAtlas(shared->PUBLIC_TEXTUREATLAS);
  shared->CARD48XML = shared->CARD64XML = shared->PUBLIC_XML = {};
  shared->PUBLIC_BD.reset();
}

void ResourceVO::disposeEnterSceneMC() {
  // Each slot is emptied before its image is disposed, so a repeated call does nothing and
  // `resources()` no longer hands out a disposed image.
  if (const auto icon = std::exchange(resources()->ENTERSCENEICON, nullptr)) icon->dispose();
  if (const auto image = std::exchange(resources()->ENTERSCENEMC, {}).image) image->dispose();
}

void ResourceVO::setXML(const rt::Xml& layout) {
  const std::string& module = layout.attr("module");
  // A layout without a module name is ignored, and a later one for the same module replaces the
  // earlier.
  if (!module.empty()) layouts_[module] = layout;
}

rt::Xml ResourceVO::getXML(std::string_view module) const { return rt::valueOr(layouts_, module); }

}  // namespace kesra
