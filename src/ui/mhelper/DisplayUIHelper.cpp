/*
 * Walks a layout's XML and builds a widget for each position an item lists. The item's type tag
 * chooses the factory in ItemHelper, and the module's record supplies the pictures. Finished
 * widgets go into their container and, grouped by item key, into the dictionary. Nested containers
 * are built by the same walk and get a dictionary of their own.
 */
#include "ui/mhelper/DisplayUIHelper.h"

#include <fmt/core.h>

#include "engine/display/Button.h"
#include "engine/display/CLoading.h"
#include "engine/display/DelScaleBitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ScaleBitmap.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "runtime/core/Text.h"
#include "ui/custom/BaseWin.h"
#include "ui/mhelper/ItemHelper.h"
#include "ui/mhelper/ModuleDataFileVO.h"

namespace kesra {
namespace {

/// A container that holds a figure may say the scale at which it is drawn: the figures' art has a size for each
/// screen, and a window that is drawn smaller or larger there than the figures gives them the size that fills its
/// plates. So may a state image whose pictures the client composes at a fixed size, such as a portrait in its frame.
template <class Widget>
rt::Ref<Widget> held(const rt::Ref<Widget>& widget, const ItemObjDataVO& item) {
  // A missing scale counts as 1. Zero, a negative number or one above 8 is ignored, and the widget
  // keeps the scale it had.
  constexpr double kLargest = 8;
  const double scale = item.xml.number("scale", 1);
  if (scale > 0 && scale <= kLargest) widget->setScale(scale);
  return widget;
}

}  // namespace

rt::Ref<LayoutDic> DisplayUIHelper::initComponent(const rt::Ref<ModuleDataFileVO>& files) {
  // makeWidget reads its pictures from files_, so this must be set before the walk starts.
  files_ = files;
  const rt::Ref<LayoutDic> dic =
      buildContainer(files->layoutXML, *files->baseContainer, files->moduleXML.attr("module"));
  // Only after the walk, because the items take their textures and bitmaps from the record while
  // they are built.
  files->dispose();
  dic->mdf = files;
  return dic;
}

rt::Ref<LayoutDic> DisplayUIHelper::buildContainer(const rt::Xml& node, rt::Container& container,
                                                   const std::string& origin) const {
  const auto dic = rt::make<LayoutDic>(origin);
  for (const rt::Xml& child : node.children()) buildItem(ItemObjDataVO::parse(child), container, *dic, origin);
  return dic;
}

void DisplayUIHelper::buildItem(const ItemObjDataVO& item, rt::Container& container, LayoutDic& dic,
                                const std::string& origin) const {
  // The x list decides how many copies there are. With x "10,60" and y "5" the copies stand at
  // (10, 5) and (60, 0), as a missing y counts as 0.
  const std::vector<std::string> xs = rt::text::split(item.x, ","), ys = rt::text::split(item.y, ",");
  const std::vector<std::string> hideFlags = rt::text::split(item.vb, ",");
  // A "tog" item makes no widget, yet its key is still entered below with an empty list.
  const int count = item.t == "tog" ? 0 : static_cast<int>(xs.size());

  Widgets copies;
  for (int copy = 0; copy < count; ++copy) {
    const rt::Point at{rt::toNumber(xs[copy]), copy < std::ssize(ys) ? rt::toNumber(ys[copy]) : 0};
    const rt::Ref<rt::Node> widget = makeWidget(item, copy, at);
    if (item.t == "rec") {
      // The children's dictionary is entered beside the widget: a single container "bag" gives
      // "bag_rec", while two give "bag_rec_0" and "bag_rec_1". The origin grows by the key at each
      // level, as in "module/bag".
      dic.put(count == 1 ? item.key + "_rec" : fmt::format("{}_rec_{}", item.key, copy),
              buildContainer(item.xml, *widget.cast<Graph>(), origin + "/" + item.key));
    }
    widget->setKey(item.key);
    widget->setVisible(ItemHelper::toggleShow(hideFlags, copy));
    if (item.mouse == 1) widget->setMouseEnabled(false);
    container.addChild(widget);
    copies.push_back(widget);
  }
  dic.put(item.key, std::move(copies));
}

rt::Ref<rt::Node> DisplayUIHelper::makeWidget(const ItemObjDataVO& item, int copy, rt::Point at) const {
  using namespace ItemHelper;
  const ModuleDataFileVO& files = *files_;
  const bool web = platform_ == Platform::kWeb;
  // Both kinds of button take the same arguments, so only the factory is passed in. A copy without
  // a value of its own gets an empty label.
  const auto button = [&](auto create) {
    return create(getTextures(item, files), item.getStateList(), at, item.key, item.getValueStr(copy).value_or(""),
                  TextField::createTxtFormat(item.xml), item.createFilters());
  };

  if (item.t == "rec") return held(createGraphCon(at, item.key), item);
  if (item.t == "text") return createText(item, at, item.key);
  if (item.t == "blank") return held(createBlank(item, at, item.key), item);
  if (item.t == "btn") return button(createButton);
  if (item.t == "tbtn") return button(createToggleButton);
  if (item.t == "pgb") return web ? createLoading(item, files, at) : createTextureLoading(item, files, at);
  if (item.t == "cmc") return createMovieClip(item, files, at);
  if (item.t == "si") {
    // The first copy bears the plain key and later ones add their index: "icon", "icon1", "icon2".
    const std::string name = copy == 0 ? item.key : item.key + rt::toText(copy);
    return held(createStateImage(getTextures(item, files), item.getStateList(), at, name), item);
  }
  // On the web an "image" is a whole picture of the bundle, found by file name. On other platforms
  // it goes on to the atlas lookup below.
  if (item.t == "image" && web) {
    const rt::Ref<rt::Bitmap> picture = getBundlePicture(files, item.n);
    return createImage(picture ? Texture::fromBitmapData(picture) : nullptr, at, item.key);
  }

  // What is left needs one atlas texture, including types that no test above names. The order
  // matters: "sor" is a type, while item.sor is a flag that asks for a scaled frame and is ignored
  // for "image" and "fill".
  const rt::Ref<Texture> texture = getTexture(item, files);
  if (item.t == "sor") return createDelScaleBitmap(texture, item, at);
  if (item.sor == 1 && item.t != "image" && item.t != "fill") return createScaleBitmap(texture, item, at);
  const rt::Ref<Image> image = createImage(texture, at, item.key);
  if (item.t == "fill") image->setSize(item.w, item.h);
  return image;
}

}  // namespace kesra
