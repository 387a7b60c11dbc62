#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/StateList.h"
#include "engine/textures/TextureList.h"
#include "runtime/core/Geometry.h"
#include "runtime/text/TextFormat.h"
#include "ui/mhelper/ItemObjDataVO.h"

namespace rt {
class Bitmap;
class Picture;
}  // namespace rt

namespace kesra {
class Button;
class CLoading;
class DelScaleBitmap;
class Graph;
class Image;
class ModuleDataFileVO;
class MovieClip;
class ScaleBitmap;
class StateImage;
class TextField;
class ToggleButton;
}  // namespace kesra

/// One factory for each kind of widget. Where a picture is missing the widget is made all the same, and shows nothing.
namespace kesra::ItemHelper {

using Item = ItemObjDataVO;

rt::Ref<Image> createImage(const rt::Ref<Texture>& texture, rt::Point at, const std::string& name);
rt::Ref<Graph> createGraphCon(rt::Point at, const std::string& name);
rt::Ref<Button> createButton(const TextureList& textures, const StateList& states, rt::Point at,
                             const std::string& name, const std::string& label = {},
                             const std::optional<rt::TextFormat>& format = {}, const rt::Filters& labelFilters = {});
rt::Ref<ToggleButton> createToggleButton(const TextureList& textures, const StateList& states, rt::Point at,
                                         const std::string& name, const std::string& label = {},
                                         const std::optional<rt::TextFormat>& format = {},
                                         const rt::Filters& labelFilters = {});
rt::Ref<rt::Picture> createBitmap(const rt::Ref<rt::Bitmap>& pixels, rt::Point at, const std::string& name);
rt::Ref<StateImage> createStateImage(const TextureList& textures, const StateList& states, rt::Point at,
                                     const std::string& name);
rt::Ref<TextField> createText(const Item& item, rt::Point at, const std::string& name);
rt::Ref<Graph> createBlank(const Item& item, rt::Point at, const std::string& name);
/// A progress bar from the web bundle's pictures, and one from the public atlas.
rt::Ref<CLoading> createLoading(const Item& item, const ModuleDataFileVO& files, rt::Point at);
rt::Ref<CLoading> createTextureLoading(const Item& item, const ModuleDataFileVO& files, rt::Point at);
rt::Ref<MovieClip> createMovieClip(const Item& item, const ModuleDataFileVO& files, rt::Point at);
rt::Ref<ScaleBitmap> createScaleBitmap(const rt::Ref<Texture>& texture, const Item& item, rt::Point at);
rt::Ref<DelScaleBitmap> createDelScaleBitmap(const rt::Ref<Texture>& texture, const Item& item, rt::Point at);

/// From the module atlas when any of its names contains the item's `n`, else from the public atlas.
TextureList getTextures(const Item& item, const ModuleDataFileVO& files);
rt::Ref<Texture> getTexture(const Item& item, const ModuleDataFileVO& files);
rt::Ref<Texture> getTextureForPGB(const ModuleDataFileVO& files, const std::string& name);
/// The web build's stand-in for a texture: a whole picture of the module's bundle.
rt::Ref<rt::Bitmap> getBundlePicture(const ModuleDataFileVO& files, const std::string& name);

/// False when that copy's hide flag is 1.
bool toggleShow(const std::vector<std::string>& hideFlags, int copy);

}  // namespace kesra::ItemHelper
