/*
 * Makes the widgets of a layout from parsed items and finds the pictures they need. The lookups
 * choose between the module's atlas, the public atlas and the bundle's loose pictures, and report
 * what they can't find. The factories accept the empty result, so one missing picture does not
 * stop a window from being built. Nearly all of them end in the same step, which sets position and
 * name.
 */
#include "ui/mhelper/ItemHelper.h"

#include <algorithm>

#include "engine/display/Button.h"
#include "engine/display/CLoading.h"
#include "engine/display/DelScaleBitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ScaleBitmap.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/Util.h"
#include "engine/utils/ValtekDebug.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "ui/mhelper/ModuleDataFileVO.h"

namespace kesra::ItemHelper {
namespace {

constexpr int kDefaultClipRate = 24;
// Black is 0, so "no fill" needs a value outside the colours.
constexpr double kNoFill = -1;

template <class T>
rt::Ref<T> placed(rt::Ref<T> widget, rt::Point at, const std::string& name) {
  widget->setPosition(at);
  widget->setName(name);
  return widget;
}

// The module's name goes into the report, since the same picture name may be asked for by several
// modules.
void reportMissingPicture(const ModuleDataFileVO& files, const std::string& name) {
  rt::reportMissing("texture", name + " in " + files.moduleName);
}

bool isInModuleAtlas(const Item& item, const ModuleDataFileVO& files) {
  // Matching a part of the name is enough, because a widget's pictures share a stem: an item "tab"
  // is found through a region called "tab0". A longer name that merely contains "tab" counts as
  // well.
  return std::ranges::any_of(files.moduleTextureXML.children("SubTexture"),
                             [&](const rt::Xml& region) { return rt::text::contains(region.attr("name"), item.n); });
}

// Lets a missing texture pass through as a missing bitmap.
rt::Ref<rt::Bitmap> pixelsOf(const rt::Ref<Texture>& texture) { return texture ? texture->bitmapData() : nullptr; }

template <class AnyButton>
rt::Ref<AnyButton> labelled(rt::Ref<AnyButton> button, const StateList& states, const std::string& label,
                            const std::optional<rt::TextFormat>& format, const rt::Filters& labelFilters) {
  if (format) button->setTextFormat(*format);
  // An empty label sets no text, and a missing format leaves the button's own in place.
  if (!label.empty()) button->setText(label);
  button->setStateList(states);
  button->setTextFilter(labelFilters);
  button->setButtonMode(true);
  return button;
}

/// `part` gives the picture whose name ends in the suffix.
template <class Part>
rt::Ref<CLoading> progressBar(const Item& item, rt::Point at, Part part) {
  const auto bar = rt::make<CLoading>();
  // Background and foreground are asked for only when the item's flag is 1, so a bar without them
  // reports nothing missing. The left, middle and right pieces are always requested.
  if (item.hasbg == 1) bar->addBgSource(part("_b"));
  bar->addBarSource(part("_l"), part("_m"), part("_r"));
  bar->setMbWidth(item.pw);
  bar->setMbHeight(item.ph);
  bar->setStartX(item.startx);
  bar->setStartY(item.starty);
  bar->setRepeat(true);
  if (item.hasfore == 1) bar->addForeSource(part("_f"));
  // Comes after the pieces, sizes and offsets are set, so that the bar is brought up to date with
  // all of them.
  bar->update();
  return placed(bar, at, item.key);
}

}  // namespace

rt::Ref<Image> createImage(const rt::Ref<Texture>& texture, rt::Point at, const std::string& name) {
  return placed(rt::make<Image>(texture), at, name);
}

rt::Ref<Graph> createGraphCon(rt::Point at, const std::string& name) { return placed(rt::make<Graph>(), at, name); }

rt::Ref<Button> createButton(const TextureList& textures, const StateList& states, rt::Point at,
                             const std::string& name, const std::string& label,
                             const std::optional<rt::TextFormat>& format, const rt::Filters& labelFilters) {
  return placed(labelled(rt::make<Button>(textures), states, label, format, labelFilters), at, name);
}

rt::Ref<ToggleButton> createToggleButton(const TextureList& textures, const StateList& states, rt::Point at,
                                         const std::string& name, const std::string& label,
                                         const std::optional<rt::TextFormat>& format, const rt::Filters& labelFilters) {
  return placed(labelled(rt::make<ToggleButton>(textures), states, label, format, labelFilters), at, name);
}

rt::Ref<rt::Picture> createBitmap(const rt::Ref<rt::Bitmap>& pixels, rt::Point at, const std::string& name) {
  return placed(rt::make<rt::Picture>(pixels), at, name);
}

rt::Ref<StateImage> createStateImage(const TextureList& textures, const StateList& states, rt::Point at,
                                     const std::string& name) {
  const auto image = rt::make<StateImage>(textures);
  image->setStateList(states);
  return placed(image, at, name);
}

rt::Ref<TextField> createText(const Item& item, rt::Point at, const std::string& name) {
  const rt::Ref<TextField> field = TextField::createTxt(item.xml);
  // Mode "i" turns the field into an input, which must take the mouse and allow selection.
  if (item.mode == "i") {
    field->setType(rt::TextType::Input);
    field->setMouseEnabled(true);
    field->setSelectable(true);
  }
  // A copy, so that the field does not keep the whole layout alive.
  field->setObj(item.xml.copy().toValue());
  return placed(field, at, name);
}

rt::Ref<Graph> createBlank(const Item& item, rt::Point at, const std::string& name) {
  const rt::Ref<Graph> blank = createGraphCon(at, name);
  // Without a fill the blank is an empty container at its place, and the item's width and height
  // are not used here.
  if (item.fillcolor != kNoFill) {
    Util::fillRect(blank->graphics(), {0, 0, item.w, item.h}, rt::toUint(item.fillcolor), item.fillalpha);
  }
  return blank;
}

rt::Ref<CLoading> createLoading(const Item& item, const ModuleDataFileVO& files, rt::Point at) {
  // The pieces are separate files: for "hp" the left one is "hp_l.png".
  return progressBar(item, at, [&](const char* suffix) { return getBundlePicture(files, item.n + suffix + ".png"); });
}

rt::Ref<CLoading> createTextureLoading(const Item& item, const ModuleDataFileVO& files, rt::Point at) {
  // Here the same piece is the texture "hp_l" of the public atlas, without an extension, and its
  // pixels are passed on.
  return progressBar(item, at, [&](const char* suffix) { return pixelsOf(getTextureForPGB(files, item.n + suffix)); });
}

rt::Ref<MovieClip> createMovieClip(const Item& item, const ModuleDataFileVO& files, rt::Point at) {
  ValtekDebug::log(item.n);
  // An fps of 0 stands for the default: the clip then runs at 24.
  const int rate = item.fps == 0 ? kDefaultClipRate : item.fps;
  const rt::Ref<TextureAtlas> atlas = files.getCMCTextureAtlas(item.n);
  if (!atlas) reportMissingPicture(files, item.n);
  // Without an atlas an empty clip takes the place, so the window still finds a widget under the
  // key.
  return placed(atlas ? atlas->mc(rate) : rt::make<MovieClip>(), at, item.key);
}

rt::Ref<ScaleBitmap> createScaleBitmap(const rt::Ref<Texture>& texture, const Item& item, rt::Point at) {
  // The frame gets its own copy of the pixels, apart from those the texture hands out.
  const auto frame = rt::make<ScaleBitmap>(texture ? texture->bitmapData()->clone() : nullptr);
  frame->setScalingGrid(rt::Rect{item.sx, item.sy, item.sw, item.sh});
  frame->setSize(item.w, item.h);
  return placed(frame, at, item.key);
}

rt::Ref<DelScaleBitmap> createDelScaleBitmap(const rt::Ref<Texture>& texture, const Item& item, rt::Point at) {
  // Unlike createScaleBitmap this passes the texture's bitmap without cloning it. A missing
  // texture is replaced by a single pixel, and the grid and size, which were meant for the real
  // picture, are then left unset.
  const auto frame = rt::make<DelScaleBitmap>(texture ? texture->bitmapData() : rt::make<rt::Bitmap>(1, 1));
  if (texture) {
    frame->setScale9Grid(rt::Rect{item.sx, item.sy, item.sw, item.sh});
    frame->setSize(item.w, item.h);
  }
  return placed(frame, at, item.key);
}

TextureList getTextures(const Item& item, const ModuleDataFileVO& files) {
  // The module's atlas also serves when there is no public one, even if its XML doesn't list the
  // name. The lookup may then come back empty, which is reported below.
  const auto& atlas = isInModuleAtlas(item, files) || !files.pTextureAtlas ? files.mTextureAtlas : files.pTextureAtlas;
  const TextureList textures = atlas ? atlas->getTextures(item.n) : TextureList();
  if (textures.empty()) reportMissingPicture(files, item.n);
  return textures;
}

rt::Ref<Texture> getTexture(const Item& item, const ModuleDataFileVO& files) {
  // There is no such fallback here: a name the module doesn't list, with no public atlas loaded,
  // ends as null.
  const auto& atlas = isInModuleAtlas(item, files) ? files.mTextureAtlas : files.pTextureAtlas;
  if (!atlas) ValtekDebug::log(item.n);
  const rt::Ref<Texture> texture = atlas ? atlas->getTexture(item.n) : nullptr;
  // An item without a name is a slot that the window fills.
  if (!texture && !item.n.empty()) reportMissingPicture(files, item.n);
  return texture;
}

rt::Ref<Texture> getTextureForPGB(const ModuleDataFileVO& files, const std::string& name) {
  // Progress bar pieces are looked for in the public atlas alone, even if the module's atlas has
  // the same name.
  const rt::Ref<Texture> texture = files.pTextureAtlas ? files.pTextureAtlas->getTexture(name) : nullptr;
  if (!texture) reportMissingPicture(files, name);
  return texture;
}

rt::Ref<rt::Bitmap> getBundlePicture(const ModuleDataFileVO& files, const std::string& name) {
  const rt::Ref<rt::Bitmap> picture = files.getBitmapByFileName(name);
  // An empty name is not reported, but the caller still gets whatever the lookup returned.
  if (!picture && !name.empty()) reportMissingPicture(files, name);
  return picture;
}

bool toggleShow(const std::vector<std::string>& hideFlags, int copy) {
  // A copy beyond the end of the list is shown: with flags "0,1" copy 0 shows, copy 1 is hidden
  // and copy 2 shows. The range test comes first, so the list is never read outside its bounds.
  return copy < 0 || copy >= std::ssize(hideFlags) || rt::toInt(hideFlags[copy]) != 1;
}

}  // namespace kesra::ItemHelper
