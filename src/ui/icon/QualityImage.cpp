/*
 * Makes the frame pictures for item qualities and hangs them on slots as borders. A border is
 * found again by its child name, so initQualityBorder has to run on a slot before showQualit has
 * any effect there.
 */
#include "ui/icon/QualityImage.h"

#include "engine/display/StateImage.h"
#include "engine/textures/TextureAtlas.h"
#include "res/shared/ResourceVO.h"
#include "res/util/DisplayUtil.h"

namespace kesra {
namespace {

constexpr std::string_view kBorderName = "borderimg";

}  // namespace

rt::Ref<StateImage> QualityImage::makeFrame() {
  auto frame = rt::make<StateImage>(resources()->PUBLIC_TEXTUREATLAS->getTextures("equality"));
  frame->setMouseEnabled(false);
  frame->setMouseChildren(false);
  return frame;
}

void QualityImage::onMade() {
  Graph::onMade();
  setMouseEnabled(false);
  setMouseChildren(false);
  frame_ = makeFrame();
  addChild(frame_);
}

void QualityImage::setQuality(int quality) {
  // Quality 1 selects state 0, so a value below 1 would ask for a negative state; the frame keeps
  // its picture instead. makeClone relies on this when it copies a frame whose quality is still 0.
  if (quality < 1) return;
  quality_ = quality;
  frame_->selectState(quality - 1);
}

rt::Ref<Graph> QualityImage::makeClone() const {
  const auto copy = rt::make<QualityImage>();
  copy->setQuality(quality_);
  return copy;
}

void DisplayHelper::initQualityBorder(const rt::Ref<rt::Container>& slot, double gap) {
  const auto border = rt::make<QualityImage>();
  border->setName(std::string(kBorderName));
  slot->addChild(border);
  DisplayUtil::centerGraph(border, {0, 0, slot->width() + gap, slot->height() + gap});
}

void DisplayHelper::showQualit(const rt::Ref<rt::Container>& slot, int quality) {
  if (const auto border = slot->getChildByName(kBorderName).as<QualityImage>()) border->setQuality(quality);
}

}  // namespace kesra
