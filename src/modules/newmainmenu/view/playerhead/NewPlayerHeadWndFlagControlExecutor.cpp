/*
 * Applies two button gates to the scene's record and scales the ship summary in over a second.
 * start() notes where the layout puts the summary, and popIn() works out place and scale from
 * those notes on each frame, so rounding does not build up. A pop-in is started merely by moving
 * m_StartTime.
 */
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndFlagControlExecutor.h"

#include <algorithm>

#include "data/model/vo/sheetvo/MenuSheets.h"
#include "modules/newmainmenu/view/ButtonGate.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"
#include "runtime/core/Clock.h"

namespace kesra::newmainmenu {
namespace {

constexpr ButtonGate kShipGate{.column = &SceneButtonVO::Button34, .menuName = "海盗船", .webOnly = true};
constexpr ButtonGate kGuideButtonGate{.column = &SceneButtonVO::Button44};
constexpr double kPopInMs = 1000;

}  // namespace

NewPlayerHeadWndFlagControlExecutor::NewPlayerHeadWndFlagControlExecutor(const rt::Ref<NewPlayerHeadWnd>& window)
    : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &NewPlayerHeadWndFlagControlExecutor::start});
  window->on(rt::EnterFrame, {this, &NewPlayerHeadWndFlagControlExecutor::popIn});
}

void NewPlayerHeadWndFlagControlExecutor::start() {
  ship_ = window_->part("seaship");
  if (!ship_) return;
  // Taken while the summary is still untouched: popIn() does nothing until ship_ is set, and
  // afterwards overwrites both place and scale.
  m_ShipX = rt::toInt(ship_->x());
  m_ShipY = rt::toInt(ship_->y());
  m_ShipWidth = rt::toInt(ship_->width());
  m_ShipHeight = rt::toInt(ship_->height());
}

void NewPlayerHeadWndFlagControlExecutor::updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag) {
  if (ship_) kShipGate.apply(ship_, scene);
  if (const auto guide = window_->part("teamFighting.promoteBtn")) kGuideButtonGate.apply(guide, scene);
  // With kNoFlag the gates are applied again but the summary does not replay its pop-in.
  if (flag != kNoFlag) m_StartTime = rt::now().ms;
}

void NewPlayerHeadWndFlagControlExecutor::popIn() {
  if (!ship_) return;
  // The clamp holds the share at 1 once the second is over, so later frames keep setting the
  // layout's place and full scale. Halfway, at 0.5, the scale is 0.6 and the summary stands an
  // eighth of its width and height right of and below its place.
  const double share = std::clamp((rt::now().ms - m_StartTime) / kPopInMs, 0.0, 1.0);
  ship_->setPosition(m_ShipX + (1 - share) * m_ShipWidth / 4, m_ShipY + (1 - share) * m_ShipHeight / 4);
  ship_->setScale(0.8 * share + 0.2);
}

}  // namespace kesra::newmainmenu
