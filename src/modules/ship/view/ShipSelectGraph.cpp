/*
 * Fills one look slot and puts its picture into whichever of two sibling views is showing. update
 * chooses the view through selected_, and draw then reads that choice, so a picture goes where the
 * last update pointed.
 */
#include "modules/ship/view/ShipSelectGraph.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/vo/sheetvo/ShipSheets.h"
#include "engine/display/Graph.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "runtime/display/Container.h"
#include "runtime/display/Picture.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"

namespace kesra::ship {
namespace {

rt::Ref<rt::Container> viewOf(const rt::Ref<rt::Container>& root, std::string_view name) {
  return root ? root->getChildByName(name).as<rt::Container>() : nullptr;
}

}  // namespace

ShipSelectGraph::ShipSelectGraph(rt::Ref<rt::Container> root) : root_(std::move(root)) {}

rt::Ref<rt::Container> ShipSelectGraph::visibleView() const {
  return viewOf(root_, selected_ ? "chooseView" : "normalView");
}

// A null look clears the name, hides the lock and leaves the slot without a tip.
void ShipSelectGraph::update(const rt::Ref<PirateShipImageVO>& look, int shipLevel, bool selected) {
  if (!root_) return;
  look_ = look;
  selected_ = selected;
  const auto normal = viewOf(root_, "normalView"), chosen = viewOf(root_, "chooseView");
  if (normal) normal->setVisible(!selected);
  if (chosen) chosen->setVisible(selected);
  const auto view = visibleView();
  if (!view) return;
  if (const auto name = view->getChildByName("shipName").as<TextField>())
    name->setText(look ? look->PirateShip_Name : "");
  // The level itself unlocks: a look of level 20 is locked at ship level 19 and open at 20.
  const bool locked = look && look->PirateShip_Level > shipLevel;
  if (const auto lock = view->getChildByName("lockView")) lock->setVisible(locked);
  const auto graph = root_.as<Graph>();
  if (!graph) return;
  // The old tip goes first, since a slot may be refilled with a look that is locked or has no
  // description.
  TipsHelper::removeTips(graph);
  if (look && !locked && !look->PirateShip_Desc.empty())
    AddTipsHelp::getInstance()->addTips(graph, {look->PirateShip_Desc});
}

void ShipSelectGraph::draw(const rt::Ref<rt::Picture>& picture) {
  const auto view = visibleView();
  if (!picture || !view) return;
  const auto holder = view->getChildByName("tpShipIMG").as<rt::Container>();
  if (!holder) return;
  // Emptying the holder keeps pictures from piling up when draw runs again.
  holder->removeChildren();
  if (isTouchBuild()) holder->setPosition(-5, -5);
  holder->addChild(rt::make<Image>(Texture::fromBitmap(picture)));
}

}  // namespace kesra::ship
