/*
 * Slides two plates in and out by turning the time since start into a frame number and reading
 * each plate's offset from its table. start makes and parks the plates; plateOnFrame then places
 * them on each call until the longer table is over. As the position comes from the clock, a slow
 * frame skips steps and does not stretch the slide.
 */
#include "modules/fight/view/SkillPlates.h"

#include <algorithm>
#include <span>

#include "modules/fight/view/FightClips.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"

namespace kesra::fight {
namespace {

constexpr double kPlateFramesPerSecond = 40;
constexpr double kParkedX = 2000;

// How far a plate's edge lies past the screen's, in plate widths, frame by frame.
constexpr double m_PlateMovie1[] = {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0, 0, 0, 0,   0, 0,    0,    0,    0,    0, 0,
                                    0,  0,    0,    0,    0,    0, 0,   0, 0, 0, 0.2, 0, -0.2, -0.4, -0.6, -0.8, -1};
constexpr double m_PlateMovie2[] = {-1, -1, -1, -1, -1, -1, -1, -1,  -0.8, -0.6, -0.4, -0.2, 0,    0.2,
                                    0,  0,  0,  0,  0,  0,  0,  0.2, 0,    -0.2, -0.4, -0.6, -0.8, -1};
static_assert(std::size(m_PlateMovie1) == 35 && std::size(m_PlateMovie2) == 28);

void placePlate(const rt::Ref<rt::Node>& plate, std::span<const double> movie, int frame, bool bRight) {
  if (!plate || !plate->isOnStage()) return;
  // At width 400 an entry of -0.8 gives x = -320, so 80 pixels show at the left. On the right of a
  // stage 1000 wide the plate stands at 1000 + 320 - 400 = 920, again with 80 showing.
  const int x = static_cast<int>(movie[std::min<std::size_t>(frame, movie.size() - 1)] * plate->width());
  plate->setX(bRight ? plate->stage()->stageWidth() - x - plate->width() : x);
}

}  // namespace

void SkillPlates::start(const std::string& firstKey, const std::string& secondKey, bool bRight) {
  clear();
  m_CurrPlateDisplay1 = FightClips::addPlayer(*this, firstKey);
  m_CurrPlateDisplay2 = FightClips::addPlayer(*this, secondKey);
  for (const auto& plate : children()) plate->setX(kParkedX);
  m_CurrPlatebRight = bRight;
  startMs_ = rt::elapsedMs();
  stopped_ = false;
}

bool SkillPlates::plateOnFrame() {
  if (stopped_) return false;
  const int frame = static_cast<int>((rt::elapsedMs() - startMs_) / 1000 * kPlateFramesPerSecond);
  placePlate(m_CurrPlateDisplay1, m_PlateMovie1, frame, m_CurrPlatebRight);
  placePlate(m_CurrPlateDisplay2, m_PlateMovie2, frame, m_CurrPlatebRight);
  // Frame 35 comes after 875 ms. The second table ends at 28 entries, and its plate holds the last
  // one until then.
  stopped_ = frame >= std::ssize(m_PlateMovie1);
  return stopped_;
}

void SkillPlates::clear() {
  FightClips::destroyChildren(*this);
  // placePlate skips null plates, so plateOnFrame can go on counting after this.
  m_CurrPlateDisplay1 = m_CurrPlateDisplay2 = nullptr;
}

}  // namespace kesra::fight
