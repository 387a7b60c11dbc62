#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndFightPowerNumExecutor.h"

#include <fmt/core.h>
#include <array>
#include <cmath>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"
#include "runtime/core/Clock.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/overlay/LetterPlate.h"

namespace kesra::newmainmenu {
namespace {

constexpr double m_TotalRollTime = 1000;
/// The blur of a roll is the logarithm of its distance, divided by this.
constexpr double kBlurDivisor = 14;
constexpr double kFloatMs = 2000, kFloatStepMs = 30, kFloatGravity = 0.1, kFloatCharacterWidth = 9;
/// The block's offsets, one a frame.
constexpr std::array m_QuackQueue{-6, 6, -5, 5, -4, 4, -3, 3, -2, 2, -1, 1, 0};

/// The plate under a floating difference backs its letters no further than their black glow reaches, so that the
/// letters read on it over the head's gold while the counts that they pass show round them.
constexpr LetterPlateLook kDifferencePlate{.alpha = 0.95, .marginX = 3, .marginY = 1, .radius = 4};

}  // namespace

NewPlayerHeadWndFightPowerNumExecutor::NewPlayerHeadWndFightPowerNumExecutor(const rt::Ref<NewPlayerHeadWnd>& window)
    : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &NewPlayerHeadWndFightPowerNumExecutor::start});
}

void NewPlayerHeadWndFightPowerNumExecutor::start() {
  block_ = window_->requiredPart<Graph>("teamFighting");
  head_ = window_->part("playerHead");
  wallet_ = window_->part("playerHead.ziJinBtn");
  digits_ = window_->widgets<StateImage>("teamFighting.swordNumber");
  if (digits_.size() < 2) throw rt::RangeError("The fight power needs at least two digit images");
  m_LeftX = digits_.front()->x();
  m_RightX = digits_.back()->x();
  m_BasicX = block_->x();
  sparkle_ = window_->requiredPart<MovieClip>("teamFighting.sWordTxtMc");
  sparkle_->setLoop(false);
  // A clip whose bundle did not arrive has no frames.
  if (const int last = sparkle_->numFrames() - 1; last >= 0) {
    sparkle_->setFrameScript(last, [](const rt::Ref<MovieClip>& clip) { clip->setVisible(false); });
  }

  window_->on(rt::EnterFrame, {this, &NewPlayerHeadWndFightPowerNumExecutor::onFrame});
  showNumber(0);
  role()->fightTotal.bind({this, &NewPlayerHeadWndFightPowerNumExecutor::setTarget});
}

void NewPlayerHeadWndFightPowerNumExecutor::setTarget(int power) {
  m_NextFightPowerNum = power;
  m_FightPowerRollEndTime = rt::now().ms + m_TotalRollTime;
  if (m_CurrFightPowerNum > 0) startShake();
  // A change that is undone in mid-roll leaves nothing to roll, and must not leave the blurred figure standing.
  if (power == m_CurrFightPowerNum) showNumber(power);
}

void NewPlayerHeadWndFightPowerNumExecutor::onFrame() {
  const double now = rt::now().ms;
  roll(now);
  moveDifferences(now);
  shake();
  standOverTheHead(!m_DigitalQueue.empty() || sparkle_->isPlaying());
}

void NewPlayerHeadWndFightPowerNumExecutor::standOverTheHead(bool floating) {
  // The block lies beneath the head, under whose board a difference rising from the digits would pass, and the
  // sparkle too; while either shows, the block stands above it, but beneath the touch builds' wallet while that
  // stands unfolded down over the block.
  const bool over = floating && !(wallet_ && wallet_->visible());
  const auto holder = block_->parent();
  if (over == raised_ || !head_ || !holder || head_->parent() != holder) return;
  raised_ = over;
  // Into the head's place, just above it from beneath and just beneath it from above.
  holder->setChildIndex(block_, holder->getChildIndex(head_));
}

void NewPlayerHeadWndFightPowerNumExecutor::roll(double now) {
  if (m_CurrFightPowerNum == m_NextFightPowerNum) return;
  if (now > m_FightPowerRollEndTime) return endRoll(now);
  const double distance = static_cast<double>(m_NextFightPowerNum) - m_CurrFightPowerNum;
  const double beforeEnd = (now - m_FightPowerRollEndTime) / m_TotalRollTime;
  showNumber(rt::toInt(beforeEnd * distance + m_NextFightPowerNum), std::log(std::abs(distance)) / kBlurDivisor);
}

void NewPlayerHeadWndFightPowerNumExecutor::endRoll(double now) {
  if (m_CurrFightPowerNum > 0) launchDifference(m_NextFightPowerNum - m_CurrFightPowerNum, now);
  if (m_CurrFightPowerNum < m_NextFightPowerNum) {
    sparkle_->setVisible(true);
    sparkle_->gotoAndPlay(0);
  }
  m_CurrFightPowerNum = m_NextFightPowerNum;
  showNumber(m_CurrFightPowerNum);
}

void NewPlayerHeadWndFightPowerNumExecutor::showNumber(int number, double blur) {
  const int count = static_cast<int>(digits_.size());
  int significant = 0;
  for (int i = count - 1; i >= 0; --i, number /= 10) {
    StateImage& digit = *digits_[i];
    digit.selectState(std::max(number % 10, 0));
    digit.setVisible(i == count - 1 || number != 0);
    const rt::BlurFilter streak{.blurX = 0, .blurY = blur * i, .quality = static_cast<int>(blur * i)};
    digit.setFilters(streak.quality > 0 ? rt::Filters{streak} : rt::Filters{});
    if (number != 0) ++significant;
  }

  const double step = std::trunc((m_RightX - m_LeftX) / (count - 1));
  for (int i = 0; i < count; ++i) digits_[i]->setX((significant - count) / 2.0 * step + i * step + m_LeftX);
}

void NewPlayerHeadWndFightPowerNumExecutor::launchDifference(int difference, double now) {
  const bool rises = difference > 0;
  const std::string label = fmt::format("{:+}", difference);
  const double width = (m_RightX - m_LeftX) * 8 / 7;
  const auto text = rt::make<TextField>();
  text->setDefaultTextFormat({.size = 18, .color = rises ? 0x00FF00 : 0xFF0000});
  text->setText(label);
  text->setFilters({rt::GlowFilter{.color = 0, .blurX = 3, .blurY = 3, .strength = 20, .quality = 2}});
  text->setMouseEnabled(false);
  text->setWidth(width);
  text->setPosition(m_LeftX + (width - kFloatCharacterWidth * label.size()) / 2, digits_.front()->y());
  block_->addChild(text);
  // The figure drifts up over whatever lies above the head, the town's sky and roofs as much as its own plate, and
  // stands on a dark plate of its own that goes with it.
  plateUnder(text, kDifferencePlate);
  m_DigitalQueue.push_back({text, difference, rt::random() * 6 - 3, rises ? -1 : rt::random() * -2, now, now});
}

void NewPlayerHeadWndFightPowerNumExecutor::moveDifferences(double now) {
  const auto isOver = [now](const FloatingDifference& each) { return each.startTime + kFloatMs <= now; };
  for (FloatingDifference& each : m_DigitalQueue) {
    if (isOver(each)) {
      removePlateOf(each.text);
      AutoAddListener::destoryDisplay(each.text);
      continue;
    }
    const double steps = (now - std::exchange(each.lastMoveTime, now)) / kFloatStepMs;
    each.text->setY(each.text->y() + each.speedY * steps);
    if (each.difference < 0) {
      each.text->setX(each.text->x() + each.speedX * steps);
      each.speedY += kFloatGravity * steps;
    }
    plateUnder(each.text, kDifferencePlate);
  }
  std::erase_if(m_DigitalQueue, isOver);
}

void NewPlayerHeadWndFightPowerNumExecutor::startShake() {
  // A running shake starts over on the side that is due.
  const bool isShaking = m_QuackIndex < std::ssize(m_QuackQueue) && m_QuackQueue[m_QuackIndex] != 0;
  m_QuackIndex = isShaking ? m_QuackIndex % 2 : 0;
}

void NewPlayerHeadWndFightPowerNumExecutor::shake() {
  if (m_QuackIndex + 1 < std::ssize(m_QuackQueue)) block_->setX(m_BasicX + m_QuackQueue[++m_QuackIndex]);
}

void NewPlayerHeadWndFightPowerNumExecutor::release() {
  Executor::release();
  role()->fightTotal.unbindAll(this);
  if (sparkle_) FZObj::getInstance()->mJuggler->remove(sparkle_);
}

}  // namespace kesra::newmainmenu
