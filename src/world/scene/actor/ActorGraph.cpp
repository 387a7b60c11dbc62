/*
 * Dresses a unit's clip with a name label, an HP bar, an outline and fades. The label is made on
 * demand, whereas the bar comes from the caller, so the HP methods do nothing until it is
 * assigned. The two fades share the frame event and the alpha, and starting one stops the other.
 */
#include "world/scene/actor/ActorGraph.h"

#include <algorithm>
#include <cmath>

#include "data/utils/XMLHelper.h"
#include "engine/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextBox.h"
#include "ui/picture/TFImage.h"
#include "world/scene/actor/RoleLife.h"

namespace kesra {

void ActorGraph::setRoleName(std::string_view name, const std::optional<NamePlacement>& layout) {
  if (!layout) return;
  if (!playerName) {
    playerName = rt::make<TFImage>();
    addChild(playerName);
  }
  // The stored style goes on after the default format, so that it prevails.
  rt::TextBox& field = *playerName->tf();
  field.setDefaultTextFormat({.font = "_sans", .size = 14, .color = 0xFFFFFF, .align = rt::TextAlign::Center});
  NameStyle::applyStored(field);
  playerName->setText(name);
  field.setWidth(rt::toInt(layout->width));
  field.setAutoSize(rt::AutoSize::Center);

  playerName->setY(rt::toInt(layout->y));
  playerName->setVisible(true);
  playerName->draw();
  // Centring needs the final text width, so it comes last: a field 80 wide gets x = -40. The
  // layout's own x is not used.
  playerName->setX(-field.width() / 2);
}

void ActorGraph::setRoleData(int quality) {
  if (quality < 0 || !playerName) return;
  const std::uint32_t color = XMLHelper::getColorByQualityByPartner(quality);
  // Every push recolours every player in town, and drawing text is dear.
  if (color == playerName->tf()->textColor()) return;
  const double x = playerName->x();
  playerName->tf()->setTextColor(color);
  playerName->draw();
  playerName->setX(x);
}

// The bar sits 30 above the clip's top: an offsetY of -120 puts it at -150.
void ActorGraph::addHP() {
  if (!HP_Graph) return;
  HP_Graph->setY((unitMC ? unitMC->offsetY() : 0) - 30);
  addChild(HP_Graph);
}

// The reference stays, so addHP() can show the same bar again.
void ActorGraph::clearHP() {
  if (HP_Graph) HP_Graph->detach();
}

// With 100 frames, 1 percent gives frame 0, 51 gives 50 and 100 gives 99; 0 percent counts as 1.
void ActorGraph::setHP(int percent) {
  if (!HP_Graph) return;
  const double share = (std::clamp(percent, 1, 100) - 1) / 100.0;
  HP_Graph->gotoAndStop(rt::toInt(std::floor(share * HP_Graph->totalFrames())));
}

void ActorGraph::isIning() {
  off(rt::EnterFrame, {this, &ActorGraph::fadeOutStep});
  on(rt::EnterFrame, {this, &ActorGraph::fadeInStep});
}

void ActorGraph::isOuting() {
  off(rt::EnterFrame, {this, &ActorGraph::fadeInStep});
  on(rt::EnterFrame, {this, &ActorGraph::fadeOutStep});
}

// Starts from the present alpha, so from 0 it takes about 100 frames.
void ActorGraph::fadeInStep() {
  if (alpha() < 1) return setAlpha(std::min(1.0, alpha() + 0.01));
  off(rt::EnterFrame, {this, &ActorGraph::fadeInStep});
}

// About 24 frames from full alpha; the graphic leaves its parent on a later frame than the last
// dimming.
void ActorGraph::fadeOutStep() {
  if (alpha() > 0) return setAlpha(alpha() - 1.0 / 24);
  off(rt::EnterFrame, {this, &ActorGraph::fadeOutStep});
  detach();
}

// Clearing first keeps repeated calls from stacking translucent boxes. The box is measured from
// unitMC, which must be set.
void ActorGraph::addRect() {
  if (!outline_) outline_ = rt::make<rt::Shape>();
  rt::Graphics& pen = outline_->graphics();
  pen.clear();
  pen.beginFill(0x000000, 0.4);
  pen.drawRect(unitMC->offsetX(), unitMC->offsetY(), unitMC->width(), unitMC->height());
  pen.endFill();
  addChild(outline_);
}

void ActorGraph::removeRect() {
  if (outline_) outline_->graphics().clear();
}

void ActorGraph::dispose() {
  if (unitMC) unitMC->setFilters({});
  if (playerName) playerName->setFilters({});
  clearHP();
  UnitGraph::dispose();
}

}  // namespace kesra
