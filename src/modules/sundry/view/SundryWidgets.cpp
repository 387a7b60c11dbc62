/*
 * Small helpers for the cells and boxes of the shop module's windows: strict child lookup, icon
 * replacement, button state and coloured goods names.
 */
#include "modules/sundry/view/SundryWidgets.h"

#include "data/model/goods/GoodDataVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "runtime/text/Markup.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::sundry {

rt::Ref<rt::Node> partOf(const rt::Ref<rt::Node>& parent, std::string_view name) {
  const auto container = parent.as<rt::Container>();
  const auto found = container ? container->getChildByName(name) : nullptr;
  if (!found) {
    // The error lists the names of the children that do exist, which makes a renamed widget in a
    // layout easy to spot.
    std::string names;
    for (int i = 0; container && i < container->numChildren(); ++i) names += " " + container->getChildAt(i)->name();
    throw rt::Error("the shop's cell " + (parent ? parent->name() : std::string("?")) + " has no " + std::string(name) +
                    ", only" + names);
  }
  return found;
}

void showIcon(const rt::Ref<rt::Node>& slot, const rt::Ref<GoodDataVO>& goods, AddGoodsIconHelper::Arrived arrived) {
  const auto graph = slot.as<Graph>();
  if (!graph) return;
  // Clearing comes before the test for goods, so null goods leave an empty slot instead of the
  // former icon.
  DisplayHelper::clearGraph(graph);
  if (goods) AddGoodsIconHelper::getInstance()->addGoodsIcon(graph, goods, std::move(arrived), true, false);
}

void enable(const rt::Ref<Button>& button, bool enabled) {
  button->setDisabled(!enabled);
  button->setMouseEnabled(enabled);
}

std::string colouredName(const rt::Ref<GoodDataVO>& goods, std::optional<std::uint32_t> colour) {
  if (!goods) return "";
  // The name is escaped before the colour markup goes round it, so characters in it cannot be read
  // as markup.
  return rt::inColor(colour.value_or(XMLHelper::getColorByQuality(goods->quality)), rt::escapeMarkup(goods->name));
}

}  // namespace kesra::sundry
