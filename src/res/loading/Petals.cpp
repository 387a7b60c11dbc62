/*
 * Chooses a petal count by the screen size string, places that many clips, and starts them at
 * random frames on request. The caller keeps the list from `addTo` and passes it to `play`.
 */
#include "res/loading/Petals.h"

#include <string_view>
#include <utility>

#include "res/util/ClassFactory.h"
#include "res/util/DisplayUtil.h"
#include "runtime/art/ArtClip.h"
#include "runtime/core/Clock.h"

namespace kesra::Petals {
namespace {

constexpr std::pair<std::string_view, int> kPetalCounts[] = {
    {"800x480", 6},   {"960x540", 7},   {"960x640", 8},    {"1024x768", 9},
    {"1136x640", 10}, {"1250x650", 11}, {"1920x1080", 12},
};
// Needs at least as many places as the greatest count above, 12, because `addTo` indexes it by
// petal.
constexpr rt::Point kPetalPlaces[] = {
    {400, 300}, {200, 100}, {600, 500},  {200, 500}, {600, 300},  {100, 500},
    {900, 300}, {900, 500}, {1000, 700}, {950, 100}, {1100, 100}, {0, 0},
};
constexpr int kPetalFrames = 67;

int petalCountFor(std::string_view screenSize) {
  for (const auto& [size, count] : kPetalCounts) {
    if (size == screenSize) return count;
  }
  // A size that is not listed gets no petals.
  return 0;
}

}  // namespace

std::vector<rt::Ref<rt::ArtClip>> addTo(const rt::Ref<rt::Container>& screen) {
  std::vector<rt::Ref<rt::ArtClip>> petals;
  const int count = petalCountFor(DisplayUtil::getScreenSizeStr());
  for (int i = 0; i < count; ++i) {
    const auto petal = petals.emplace_back(ClassFactory::getClassRefrenceObj("com.valtek.swc.AnimationLogon"));
    petal->gotoAndStop(1);
    petal->setPosition(kPetalPlaces[i]);
    screen->addChild(petal);
  }
  return petals;
}

void play(const std::vector<rt::Ref<rt::ArtClip>>& petals) {
  // `randomBelow(67)` gives 0 to 66, and frames count from 1, so this picks 1 to 67.
  for (const auto& petal : petals) petal->gotoAndPlay(1 + rt::randomBelow(kPetalFrames));
}

}  // namespace kesra::Petals
