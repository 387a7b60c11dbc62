/*
 * Decides whether a stage's plot plays, keeps the caller's continuation until the plot ends, and
 * moves the world map's one arrow from control to control. `checkPoint` finds the script and
 * `startScript` stores the continuation, stops windows from opening and calls `loadXML`; the
 * loaded plot comes back through `loadComplete` and goes out as an event. `completeScript` has to
 * follow, as it alone lets windows open again and runs the continuation. The arrow's spot comes
 * from `getGuiPoint`, and the caller hands it to `addGuide`.
 */
#include "ui/story/PlotHelper.h"

#include <utility>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "ui/list/ListPanelItem.h"
#include "ui/story/GuideTipHold.h"
#include "ui/story/ScriptEvent.h"
#include "ui/story/StageArrow.h"
#include "ui/tips/TipsVO.h"
#include "ui/win/UILayoutManager.h"

namespace kesra {
namespace {

/// Where the arrow stands, right and left of a control.
struct ArrowOffsets {
  double rightX, leftX, y;
};

/// By the type of the control.
constexpr ArrowOffsets kWebArrow[] = {{210, -126, 168}, {230, -110, 168}};
constexpr ArrowOffsets kNarrowArrow[] = {{200, -130, 168}, {230, -110, 168}};
constexpr ArrowOffsets kWideArrow[] = {{390, -260, 340}, {440, -210, 340}};
constexpr double kNarrowStageWidth = 1000;
constexpr double kRoomForArrow = 150;

}  // namespace

void GuideTipHold::hold(bool held) {
  // The new state is stored before `holdTips` is called, so a nested call with the same value
  // returns here.
  if (std::exchange(held_, held) == held) return;
  if (const auto& holdTips = PlotHelper::getInstance()->holdTips) holdTips(held);
}

rt::Ref<PlotHelper> PlotHelper::getInstance() { return &rt::instance<PlotHelper>(); }

bool PlotHelper::checkPoint(int stageId, int trigger, const rt::Callback<>& continuation, int touchOrder) {
  const rt::Value row = XMLHelper::findData("ScriptSystem_StageScript", XMLHelper::key(stageId, trigger, touchOrder));
  // The row is tested first, so `Script_ID` is read only from a row that was found.
  return !row.isNone() && startScript(rt::toInt(row["Script_ID"]), continuation);
}

bool PlotHelper::startScript(int scriptId, const rt::Callback<>& continuation) {
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->showAutoWay(0);
  const bool plotsOn = clientConfig()->plotswitch != 0 && loadXML;
  // The flag counts only while plots are on. With plots off the method returns true even for a
  // plot that was seen, and the continuation has already run by then.
  if (plotsOn && role()->hasFlag(scriptId)) return false;

  backObj = continuation;
  // A reference of its own keeps the continuation's owner alive while the plot plays, even if its
  // other holders let it go.
  backOwner_ = continuation.owner();
  if (plotsOn) {
    UILayoutManager::getInstance()->stopAdd = true;
    loadScript(scriptId);
  } else {
    completeScript();
  }
  return true;
}

void PlotHelper::runScript(const rt::Xml& script) {
  ScriptEvent event(ScriptEvent::START_PLOT_EVENT);
  event.plotScript = script;
  EventHelper::getInstance()->dispatch(event);
}

void PlotHelper::completeScript() {
  UILayoutManager::getInstance()->stopAdd = false;
  // Taken out first: it may start the next plot, with a continuation of its own.
  const auto owner = std::exchange(backOwner_, nullptr);
  // The local `owner` lasts until this call returns, so the continuation may drop its owner's
  // other references while it runs.
  std::exchange(backObj, nullptr)();
}

rt::Value PlotHelper::getAvatar(int id) const { return XMLHelper::findData("ScriptSystem_AvatarExpressions", id); }

std::string PlotHelper::getDialog(int messageId) const {
  return rt::toText(XMLHelper::findData("ScriptSystem_MessageDialog", messageId)["Dialog"]);
}

std::string PlotHelper::getPlotMapPath(int mapId) const {
  const rt::Value row = XMLHelper::findData("ScriptSystem_MapExpressions", mapId);
  return row.isNone() ? "" : "images/scene/chaptermap/" + rt::toText(row["Base_Map"]);
}

std::vector<rt::Value> PlotHelper::getMapInitialization(int chapterId) const {
  return XMLHelper::getDataByKey("ScriptSystem_MapInitialization", {"Chapter_ID"}, {chapterId});
}

rt::Value PlotHelper::getMapChangeInfo(int id) const { return XMLHelper::findData("ScriptSystem_MapChange", id); }

rt::Value PlotHelper::getBoxLevel(int level) const { return XMLHelper::findData("ScriptSystem_BoxLevel", level); }

void PlotHelper::getPlotControls(const rt::Ref<rt::Container>& red, const rt::Ref<rt::Container>& blue,
                                 const rt::Ref<rt::Container>& background, const rt::Ref<rt::Container>& ship) {
  // The fields are weak, so the map may be torn down while they stand. `background` must not be
  // null, as its parent is read here.
  worldSenceGoods = {red, blue, background, ship, background->parent()};
}

void PlotHelper::initBitmap(const rt::Ref<rt::Bitmap>& image) { guide = rt::make<StageArrow>(image); }

PlotHelper::GuidePoint PlotHelper::getGuiPoint(const rt::Ref<rt::Node>& control, int type) const {
  const bool wide = FZObj::getInstance()->stageWidth > kNarrowStageWidth;
  // A web build ignores the stage's width, and a width of exactly 1000 still counts as narrow. On
  // a wider stage outside the web, type 0 gives 390 to the right, -260 to the left and 340 down.
  const ArrowOffsets offsets = (isWebBuild() ? kWebArrow : wide ? kWideArrow : kNarrowArrow)[type == 0 ? 0 : 1];

  const auto leftEdge = [](const rt::Ref<rt::Node>& node) { return node->localToGlobal({}).x; };
  // Both edges are compared on the screen. With the grandparent's edge at 200, a control at 300
  // leaves too little room (300 - 150 < 200) and gets its arrow on the right; one at 400 gets it
  // on the left.
  const int side = leftEdge(control) - kRoomForArrow < leftEdge(control->parent()->parent()) ? GuidePoint::kRight
                                                                                             : GuidePoint::kLeft;
  double x = side == GuidePoint::kRight ? offsets.rightX : offsets.leftX;
  // A list cell is narrower than the offsets reach where its art is not doubled with them, or doubled where they are
  // not: the arrow's tip would stand off its card, on a card beside, marking another stage. It stands beside its own
  // card then, its tip on the card's edge that faces it.
  if (guide && control.is<ListPanelItem>()) {
    const double reach = guide->reach(), width = control->width();
    const double tip = side == GuidePoint::kRight ? x - reach : x + reach;
    // With a reach of 100 and a cell 80 wide, an x of 200 puts the tip at 100, past the card, so x
    // becomes 180 and the tip meets the edge at 80. On the left, -130 puts it at -30, so x becomes
    // -100 and the tip stands at 0.
    if (tip < 0 || tip > width) x = side == GuidePoint::kRight ? width + reach : -reach;
  }
  return {side, {x, offsets.y}};
}

void PlotHelper::addGuide(const std::string& key, const rt::Ref<rt::Container>& control, rt::Point point, int side) {
  keyLib[key] = control;
  if (guide) {
    guide->showOn(control, side == GuidePoint::kRight);
    // Set as the arrow begins its sway anew, since each step of that moves it from where it
    // stands: this point is where the sway starts.
    guide->setPosition(point);
  }
  // The arrow reaches past the control that carries it, so siblings drawn later would cover it.
  if (const auto parent = control->parent()) parent->setChildIndex(control, parent->numChildren() - 1);
}

void PlotHelper::removeGuide(const std::string& key) {
  const auto entry = keyLib.extract(key);
  // Another key may have taken the arrow since. After adding "a" and then "b", removing "a"
  // forgets that key but leaves the arrow on the control of "b".
  if (entry && guide && entry.mapped() && entry.mapped()->contains(guide)) guide->detach();
}

rt::Ref<rt::Container> PlotHelper::guideCarrier(const std::string& key) const {
  const auto found = keyLib.find(key);
  const auto carrier = found == keyLib.end() ? nullptr : found->second.lock();
  // A key outlives the arrow's move to another control, so being in `keyLib` is not enough: the
  // control must still hold the arrow.
  return carrier && guide && guide->visible() && carrier->contains(guide) ? carrier : nullptr;
}

rt::Ref<rt::Node> PlotHelper::guideArrow() const { return guide; }

}  // namespace kesra
