/*
 * Stacks the display of one fight and swings chosen nodes into place. playRotation queues a node
 * with its start time, and the fight window's frame hook then works out its pose from the time
 * passed, so the swing takes equally long at any frame rate.
 */
#include "modules/fight/view/FightMain.h"

#include <cmath>
#include <numbers>

#include "engine/FZObj.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/fight/view/FightContainer.h"
#include "modules/fight/view/FightGUIWnd.h"
#include "modules/fight/view/FightTipsWnd.h"
#include "modules/fight/view/LoadingWnd.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::fight {
namespace {

constexpr double kSpinMs = 500;

rt::Ref<rt::Picture> emptyStagePicture() {
  const auto engine = FZObj::getInstance();
  return rt::make<rt::Picture>(rt::make<rt::Bitmap>(rt::toInt(engine->stageWidth), rt::toInt(engine->stageHeight)));
}

/// From 1 to 0 in a damped swing of two and a quarter periods.
double swingAt(double ms) {
  if (ms > kSpinMs) return 0;
  const double left = 1 - ms / kSpinMs;
  // The cubed factor damps the cosine: the result is 1 at 0 ms, about -0.47 at 111 ms and 0 at 500
  // ms. The node's scale, 1 plus this, goes from 2 through 0.53 to 1.
  return left * left * left * std::cos((1 - left) * 9 * std::numbers::pi / 2);
}

}  // namespace

FightMain::FightMain()
    : m_FightMapRoot(rt::make<FightContainer>()),
      m_FightTips(rt::make<FightTipsWnd>()),
      m_FightGUI(rt::make<FightGUIWnd>()),
      m_BMP(emptyStagePicture()),
      m_Loading(rt::make<LoadingWnd>()) {}

void FightMain::onMade() {
  Sprite::onMade();
  setMouseEnabled(false);
  addChild(m_FightMapRoot);
  addChild(m_FightTips);
  addChild(m_FightGUI);
  addChild(m_BMP);
  addChild(m_Loading);
  m_FightGUI->onFrame = {this, &FightMain::rotationOnFrame};
}

void FightMain::show() { ValtekDebug::log("show()"); }

void FightMain::release() {
  for (const auto& part : std::vector<rt::Ref<Sprite>>{m_FightMapRoot, m_FightTips, m_FightGUI, m_Loading}) {
    AutoAddListener::destoryObj(part);
  }
}

void FightMain::playRotation(const rt::Ref<rt::Node>& node) {
  if (!node) return;
  // Matches the pose at 0 ms, so the node does not appear at its normal size before the next
  // frame.
  node->setScale(2);
  spins_.push_back({node, rt::elapsedMs()});
}

void FightMain::rotationOnFrame() {
  const double now = rt::elapsedMs();
  for (const Spin& spin : spins_) {
    const double swing = swingAt(now - spin.startMs);
    spin.node->setScale(1 + swing);
    spin.node->setRotation(swing * 360);
  }
  // Runs after the poses are set, so a finished node gets scale 1 and no rotation before it is
  // dropped.
  std::erase_if(spins_, [now](const Spin& spin) { return now - spin.startMs > kSpinMs; });
}

}  // namespace kesra::fight
