#include "res/loading/MobileCustomBg.h"

#include <string_view>
#include <utility>

#include "res/util/ClassFactory.h"
#include "res/util/DisplayUtil.h"
#include "runtime/art/ArtClip.h"
#include "runtime/core/App.h"
#include "runtime/core/Clock.h"

namespace kesra {

namespace {

constexpr std::pair<std::string_view, int> kPetalCounts[] = {
    {"800x480", 6},   {"960x540", 7},   {"960x640", 8},    {"1024x768", 9},
    {"1136x640", 10}, {"1250x650", 11}, {"1920x1080", 12},
};
constexpr rt::Point kPetalPlaces[] = {
    {400, 300}, {200, 100}, {600, 500},  {200, 500}, {600, 300},  {100, 500},
    {900, 300}, {900, 500}, {1000, 700}, {950, 100}, {1100, 100}, {0, 0},
};
constexpr int kPetalFrames = 67;

int petalCountFor(std::string_view screenSize) {
  for (const auto& [size, count] : kPetalCounts) {
    if (size == screenSize) return count;
  }
  return 0;
}

}  // namespace

rt::Ref<MobileCustomBg> MobileCustomBg::getInstance() { return &rt::instance<MobileCustomBg>(); }

void MobileCustomBg::onMade() {
  addChild(ClassFactory::getClassRefrenceObj("com.valtek.swc.AnimationBD"));
  const int count = petalCountFor(DisplayUtil::getScreenSizeStr());
  for (int i = 0; i < count; ++i) {
    const auto petal = petals_.emplace_back(ClassFactory::getClassRefrenceObj("com.valtek.swc.AnimationLogon"));
    petal->setPosition(kPetalPlaces[i]);
    addChild(petal);
  }
  togglePlay(1);
}

void MobileCustomBg::togglePlay(int play) {
  if (play == 1) {
    for (const auto& petal : petals_) petal->gotoAndPlay(1 + rt::randomBelow(kPetalFrames));
    return;
  }
  removeChildren();
  petals_.clear();
}

}  // namespace kesra
