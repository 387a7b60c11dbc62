/*
 * Walks a layout's element tree to find out which files it needs, and returns null when there are
 * none to wait for. The clips are gathered during the same walk that decides whether files are
 * needed.
 */
#include "ui/mhelper/ModuleXMLHelper.h"

#include <algorithm>

#include "runtime/core/App.h"

namespace kesra {
namespace {

/// Collects the clip items below a container. True when any item there needs a file, at least in the web build.
bool scanItems(const rt::Xml& container, bool insideToggleGroup, std::vector<ItemObjDataVO>& clips) {
  bool needsFiles = false;
  for (const rt::Xml& node : container.children()) {
    const std::string& type = node.attr("t");
    // `|=` always evaluates its right side, so nested containers are scanned for clips even once
    // the answer is known to be true.
    if (type == "rec" || type == "tog") needsFiles |= scanItems(node, insideToggleGroup || type == "tog", clips);
    needsFiles |= type == "image" || (!insideToggleGroup && (type == "pgb" || type == "cmc"));
    // Two clip items named "fire" yield one entry. Clips at any depth below a "tog" are passed
    // over.
    if (type == "cmc" && !insideToggleGroup && std::ranges::count(clips, node.attr("n"), &ItemObjDataVO::n) == 0) {
      clips.push_back(ItemObjDataVO::parse(node));
    }
  }
  return needsFiles;
}

}  // namespace

rt::Ref<ModuleXMLHelper> ModuleXMLHelper::getInstance() { return &rt::instance<ModuleXMLHelper>(); }

rt::Ref<UIDataVO> ModuleXMLHelper::hasModuleFile(const rt::Xml& layout) const {
  const auto files = rt::make<UIDataVO>();
  const rt::Xml atlas = layout.child("TextureAtlas");
  // An atlas element without children counts as no atlas, even if it names a picture.
  if (!atlas.children().empty()) files->moduleFileName = atlas.attr("imagePath");
  const bool itemsNeedFiles = scanItems(layout.child("rec"), false, files->mcFileList);
  return itemsNeedFiles || !files->moduleFileName.empty() ? files : nullptr;
}

}  // namespace kesra
