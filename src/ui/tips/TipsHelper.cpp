/*
 * Puts tips on widgets by finding or making the Graph that carries them. The lines live in the
 * SimpleTipsVO behind that Graph's obj(), so addTips has to come before setTips and setBonusTips,
 * and all of them reach the same target through tipTargetOf.
 */
#include "ui/tips/TipsHelper.h"

#include "data/model/reward/Bonus.h"
#include "data/model/tips/TipDataVO.h"
#include "runtime/core/Text.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsVO.h"

namespace kesra::TipsHelper {
namespace {

/// Stands in for a widget that cannot be the target of a tip itself.
class Wrapper : public Graph {};

rt::Ref<Graph> wrapInPlace(const rt::Ref<rt::Node>& widget) {
  const auto wrapper = rt::make<Wrapper>();
  // A widget that stands nowhere yet is wrapped all the same, and the wrapper goes where it is put.
  if (const auto parent = widget->parent()) parent->addChildAt(wrapper, parent->getChildIndex(widget));
  // The wrapper already holds the widget's old index, so the widget keeps its depth among its
  // siblings.
  wrapper->addChild(widget);
  return wrapper;
}

rt::Ref<Graph> tipTargetOf(const rt::Ref<rt::Node>& widget) {
  if (!widget || widget.is<Graph>()) return widget.as<Graph>();
  // A second addTips finds the first wrapper here and does not wrap again.
  return widget->parent().as<Wrapper>();
}

}  // namespace

void addTips(const rt::Ref<rt::Node>& widget) {
  if (!widget) return;
  auto target = tipTargetOf(widget);
  if (!target) target = wrapInPlace(widget);
  target->setMouseEnabled(true);
  AddTipsHelp::getInstance()->addTips(target);
}

void setTips(const rt::Ref<rt::Node>& widget, std::vector<std::string> lines) {
  const auto target = tipTargetOf(widget);
  const auto tip = target ? target->obj().as<TipDataVO>() : nullptr;
  // Without a target, a tip or a plain-lines payload the new lines are dropped silently.
  if (const auto payload = tip ? tip->data.as<SimpleTipsVO>() : nullptr) payload->arr = std::move(lines);
}

void setBonusTips(const rt::Ref<rt::Node>& widget, std::string_view reward) {
  if (!widget || reward.empty()) return;
  std::string line;
  bool first = true;
  for (const std::string& entry : rt::text::split(reward, ";")) {
    const auto pieces = rt::text::split(entry, ":");
    if (pieces.size() < 2) continue;
    // "2:50;4:2001,0,3" gives readBonus (2, "50", first) and then (4, "2001,0,3", not first).
    // Skipped entries do not use up the first flag.
    line += Bonus::readBonus(rt::toInt(pieces[0]), pieces[1], "", ",", 0, std::exchange(first, false)) + " ";
  }
  setTips(widget, {line});
}

void removeTips(const rt::Ref<rt::Node>& widget) {
  const auto window = TipsVO::getInstance()->bagTipsWin;
  if (!widget || !window) return;
  for (const auto& target : {widget->parent().as<Graph>(), widget.as<Graph>()}) {
    if (target) window->removeTip(target);
  }
}

}  // namespace kesra::TipsHelper
