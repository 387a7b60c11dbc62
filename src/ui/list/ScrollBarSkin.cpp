/*
 * Dresses a scroll bar in textures looked up by name in the public atlas. The direction picks one
 * set of names, and each name becomes a texture list for one part of the bar.
 */
#include "ui/list/ScrollBarSkin.h"

#include "engine/display/ScrollBar.h"
#include "engine/textures/TextureAtlas.h"
#include "res/shared/ResourceVO.h"

namespace kesra {
namespace {

struct BarSkin {
  const char *up, *down, *slider, *litSlider;
};

constexpr BarSkin kVerticalSkin{"upFeil_Arrow", "downFeil_Arrow", "vscrollVertical", "vscrollChoose"};
constexpr BarSkin kHorizontalSkin{"back_PageArrow", "next_PageArrow", "crossScroll", "crossChoose"};

TextureList publicTextures(std::initializer_list<std::string> names) {
  TextureList textures;
  const auto atlas = resources()->PUBLIC_TEXTUREATLAS;
  for (const std::string& name : names) {
    // Without an atlas the list is empty. A missing name leaves no gap, so the textures after it
    // move up one place.
    if (const auto texture = atlas ? atlas->getTexture(name) : nullptr) textures.push_back(texture);
  }
  return textures;
}

// An arrow has four numbered pictures: upFeil_Arrow gives upFeil_Arrow0 to upFeil_Arrow3, in that
// order.
TextureList arrowTextures(const std::string& name) {
  return publicTextures({name + "0", name + "1", name + "2", name + "3"});
}

}  // namespace

void skinScrollBar(const rt::Ref<ScrollBar>& bar, bool vertical) {
  const BarSkin& skin = vertical ? kVerticalSkin : kHorizontalSkin;
  bar->updateUpStyle(arrowTextures(skin.up));
  bar->updateDownStyle(arrowTextures(skin.down));
  bar->updateSlideStyle(publicTextures({skin.slider, skin.litSlider}));
}

}  // namespace kesra
