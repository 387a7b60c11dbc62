#include "CaptainsRoad.h"

#include "Places.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "modules/fight/controller/FightMsgAndCompMediator.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/view/FightGUIWnd.h"
#include "modules/fight/view/FightMain.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"
#include "modules/scene/model/SceneMapMessages.h"
#include "modules/script/view/ScriptMediator.h"
#include "modules/script/view/ScriptPanel.h"
#include "modules/script/view/ScriptPlotWin.h"
#include "modules/script/view/ScriptUIWin.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/WorldmapWin.h"
#include "modules/worldmap/view/panels/StoryPanelProxy.h"
#include "runtime/mvc/Facade.h"
#include "ui/custom/BaseWin.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Tasks.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "ui/story/GuidePress.h"
#include "ui/story/PlotHelper.h"
#include "ui/story/StageArrow.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monsters.h"
#include "world/scene/role/TransferMC.h"

namespace kesra::test {
namespace {

namespace FightNote = fight::FightNote;

constexpr const char* kPalmIsland = "2001";
constexpr double kStride = 200;

/// How far the guide's arrow sways from its place.
constexpr double kSway = 12;
/// How far the stage's arrow sways to the right of its rest.
constexpr double kBob = 10;

rt::Ref<script::ScriptPlotWin> plotWin() {
  return PlotHelper::getInstance()->plotWin.lock().as<script::ScriptPlotWin>();
}

/// Shown, with everything that holds it, up to the stage.
bool onScreen(const rt::Ref<rt::Node>& node) {
  if (!node) return false;
  rt::Ref<rt::Node> up = node;
  for (; up && up.get() != rt::stage().get(); up = up->parent()) {
    if (!up->visible() || up->alpha() <= 0) return false;
  }
  return bool(up);
}

/// Shown, and most of it inside the screen and every scroll rectangle and mask that holds it: a pointer that a list
/// clips away or that stands past the screen's edge points at nothing for the player.
bool seen(const rt::Ref<rt::Node>& node) {
  if (!onScreen(node)) return false;
  const rt::Rect whole = node->globalBounds();
  rt::Rect part = whole.intersection({0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()});
  for (auto up = node->parent(); up; up = up->parent()) {
    if (up->scrollRect()) part = part.intersection(up->globalBounds());
    if (up->mask()) part = part.intersection(up->mask()->globalBounds());
  }
  return part.width * part.height >= 0.75 * whole.width * whole.height;
}

/// Whether the node is a slot that the player reads beside the guide's arrow, though it takes no press: a task's
/// rewards beside its claim, and the workshop's piece picked beside the arrow that picks it.
bool readBesideTheArrow(const rt::Ref<rt::Node>& node) {
  const auto up = node->parent();
  return node->name() == "zealot" || (node->name() == "slot" && up && up->name() == "bagbox1");
}

/// Whether a player takes the node for something to press: a button, a state image of a bar, or a node that listens
/// for the press, which takes presses itself. The scene's ground and figures are none.
bool pressable(const rt::Ref<rt::Node>& node) {
  if (!node->mouseEnabled()) return false;
  for (auto up = node->parent(); up; up = up->parent()) {
    if (!up->mouseChildren()) return false;
  }
  if (const auto scene = SceneUtils::gameScene(); scene && node->isWithin(*scene)) return false;
  if (node.is<Button>() || node.is<StateImage>()) return true;
  // A group that listens, such as the task tracer, is judged by the pieces that it shows.
  if (const auto group = node.as<rt::Container>(); group && !group->children().empty()) return false;
  return node->hasListener(rt::Press) || node->hasListener(rt::Release) || node->hasListener(rt::Click) ||
         node->hasListener(rt::DoubleClick);
}

bool inside(const rt::Ref<rt::Node>& node, auto isIt) {
  for (auto up = node->parent(); up; up = up->parent()) {
    if (isIt(up)) return true;
  }
  return false;
}

/// Whether both stand in the mouse build's grid of small buttons, 40 px apart and 2 px between, where the tip of the
/// arrow beside one, 5 px off it as it bobs 10 px to and fro, comes to the next one too.
/// Whether a pixel of the picture that the player sees lies in the box, in stage coordinates.
bool opaqueIn(const rt::Ref<rt::Node>& node, const rt::Rect& box) {
  constexpr unsigned kOpaque = 0xC0;
  const auto picture = node.as<rt::Picture>();
  const auto bitmap = picture ? picture->bitmap() : nullptr;
  if (!bitmap) return true;
  for (double y = std::floor(box.y) + 0.5; y < box.bottom(); ++y) {
    for (double x = std::floor(box.x) + 0.5; x < box.right(); ++x) {
      const rt::Point at = picture->globalToLocal({x, y});
      if (at.x < 0 || at.y < 0 || at.x >= bitmap->width() || at.y >= bitmap->height()) continue;
      if ((bitmap->getPixel32(int(at.x), int(at.y)) >> 24) >= kOpaque) return true;
    }
  }
  return false;
}

bool inTheSmallGrid(const rt::Ref<rt::Node>& control, const rt::Ref<rt::Node>& neighbour) {
  static constexpr std::string_view kSmallButtons[] = {"concealBtnSp", "taskPanelSp", "friendsBtnSp", "giftBagBtnSp",
                                                       "homePageSp",   "luntanSp",    "gmButtonSp"};
  const auto small = [](const rt::Ref<rt::Node>& node) {
    return node && std::ranges::count(kSmallButtons, node->key()) > 0;
  };
  return isWebBuild() && small(control->parent()) && small(neighbour->parent());
}

/// Whether the arrow beside its control stands over that neighbour as the game places it: the buttons of a bar that
/// stand closer than the arrow with its caption, 120 px wide, is long. The main bar steps its buttons 66 px apart in
/// the mouse build, and in the touch builds as far as its layout's ship and mail, 76 px, where a step of twice the
/// arrow would leave no room for its seventeen buttons; the mouse build's small buttons stand in a grid of 40 px
/// steps. In either the arrow, which stands 5 px beside its button, lies over the next one or two.
bool placedOverByTheBar(const rt::Ref<rt::Node>& control, const rt::Ref<rt::Node>& neighbour) {
  const auto mainBar = [](const rt::Ref<rt::Node>& node) { return bool(node.as<newmainmenu::NewMainButtonWnd>()); };
  return (inside(control, mainBar) && inside(neighbour, mainBar)) || inTheSmallGrid(control, neighbour);
}

}  // namespace

std::string CaptainsRoad::guidedAnchor() {
  const auto mediator = rt::facade().retrieveMediator<script::ScriptMediator>();
  const auto guide = mediator ? mediator->panel()->guide : nullptr;
  if (!guide || !seen(guide->arrowPicture())) return "";
  return guide->arrowAnchor();
}

void CaptainsRoad::expectTheArrowOnTheScreen() {
  const auto mediator = rt::facade().retrieveMediator<script::ScriptMediator>();
  const auto guide = mediator ? mediator->panel()->guide : nullptr;
  const auto picture = guide ? guide->arrowPicture() : nullptr;
  if (!picture || !picture->parent()) return;
  // The arrow with its caption, which sway a few pixels to and fro.
  const rt::Rect arrow = picture->parent()->globalBounds();
  const rt::Rect screen = rt::Rect{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()}.inflated(kSway, kSway);
  EXPECT_TRUE(screen.contains(arrow)) << "the guide's arrow at " << guidedAnchor() << " lies at " << arrow.x << ","
                                      << arrow.y << " " << arrow.width << "x" << arrow.height << ", off the screen";
  // Nor does it hide the name of the place where the captain stands, on its plate beside the chart's button, unless
  // it points into a window whose shade lies over that plate while the window is open.
  rt::Ref<rt::Node> shaded;
  const auto control = role()->displayList->get(guidedAnchor()).as<rt::Node>();
  for (auto up = control ? control->parent() : nullptr; up && !shaded; up = up->parent()) {
    if (const auto window = up.as<BaseWin>(); window && window->mode()) shaded = window;
  }
  for (const char* key : {"mapNameText", "current_MapName"}) {
    for (const auto& plate : search::byKey(key)) {
      if (!seen(plate) || (shaded && !plate->isWithin(*shaded))) continue;
      const rt::Rect name = plate->globalBounds();
      EXPECT_FALSE(arrow.intersects(name))
          << "the guide's arrow at " << guidedAnchor() << " (" << arrow.x << "," << arrow.y << " " << arrow.width << "x"
          << arrow.height << ") lies over " << key << " at " << name.x << "," << name.y << " " << name.width << "x"
          << name.height;
    }
  }
  // Nor does a piece drawn after it, such as a button of the bar that it stands on, lie over its picture.
  const rt::Rect drawn = picture->globalBounds();
  const rt::Point middle{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
  bool after = false;
  for (const auto& node : search::shownFrom(rt::stage())) {
    if (node == picture) after = true;
    if (!after || node->isWithin(*picture->parent())) continue;
    if (const auto group = node.as<rt::Container>(); group && !group->children().empty()) continue;
    // A shade over the whole screen, or the window that holds the arrow's anchor, is no piece over the arrow.
    const rt::Rect box = node->globalBounds();
    if (box.contains(drawn) || !box.contains(middle)) continue;
    ADD_FAILURE() << "the guide's arrow at " << guidedAnchor() << " (" << drawn.x << "," << drawn.y << " "
                  << drawn.width << "x" << drawn.height << ") lies under " << search::pathOf(node) << " at " << box.x
                  << "," << box.y << " " << box.width << "x" << box.height;
  }
}

void CaptainsRoad::expectTheButtonToShowThrough(const std::string& anchor, const rt::Ref<rt::Node>& button) {
  // The arrow on a bar stands over the buttons before its own, as the guide places it; those still show through
  // all of it but its edge, and the player reads what they are.
  constexpr double kHiddenAtMost = 1.0 / 3, kOpaque = 0xC0;
  const auto picture =
      rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide->arrowPicture().as<rt::Picture>();
  const auto bitmap = picture ? picture->bitmap() : nullptr;
  if (!bitmap) return;
  const rt::Rect box = button->globalBounds();
  int hidden = 0, all = 0;
  for (double y = std::floor(box.y) + 0.5; y < box.bottom(); ++y) {
    for (double x = std::floor(box.x) + 0.5; x < box.right(); ++x) {
      ++all;
      const rt::Point at = picture->globalToLocal({x, y});
      if (at.x < 0 || at.y < 0 || at.x >= bitmap->width() || at.y >= bitmap->height()) continue;
      if ((bitmap->getPixel32(int(at.x), int(at.y)) >> 24) >= kOpaque) ++hidden;
    }
  }
  EXPECT_LE(hidden, all * kHiddenAtMost) << "the guide's arrow at " << anchor << " hides " << hidden << " of the "
                                         << all << " pixels of " << search::pathOf(button) << " beside its control";
}

void CaptainsRoad::expectTheArrowOverNoOtherControl(const std::string& anchor, const rt::Ref<rt::Node>& control) {
  // The arrow's picture and its caption, from rest to the end of the bob: what of the screen the arrow hides.
  constexpr double kBob = 10, kEdge = 3;
  const auto picture = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide->arrowPicture();
  const auto bobbing = picture->parent();
  const double bob = bobbing->localToGlobal({0, 0}).x - bobbing->parent()->localToGlobal({0, 0}).x;
  std::vector<rt::Rect> hidden;
  const auto atRest = [&](rt::Rect box) {
    box.x -= bob;
    box.width += kBob;
    hidden.push_back(box.inflated(-kEdge, -kEdge));
  };
  atRest(picture->globalBounds());
  for (const auto& part : bobbing.cast<rt::Container>()->children()) {
    const auto caption = part.as<rt::TextBox>();
    if (!caption || caption->text().empty() || !caption->visible()) continue;
    const rt::Rect field = caption->globalBounds();
    const double wide = std::min(field.width, caption->textWidth()),
                 high = std::min(field.height, caption->textHeight());
    atRest({field.x + (field.width - wide) / 2, field.y + 2, wide, high});
  }
  // Nothing that the player would press lies under that but the arrow's own control, what holds it, and the panels
  // that hold the arrow whole. A mask, which dims all of the screen but the control, is no control.
  // What the shade of the control's window darkens, beneath it, takes no press while the window is open.
  const auto inArrow = [&](const rt::Rect& box) {
    return std::ranges::any_of(hidden, [&](const rt::Rect& part) {
      const rt::Rect both = part.intersection(box);
      return both.width > kEdge && both.height > kEdge;
    });
  };
  rt::Ref<rt::Node> shaded;
  for (auto up = control->parent(); up && !shaded; up = up->parent()) {
    if (const auto window = up.as<BaseWin>(); window && window->mode()) shaded = window;
  }
  const double panel = rt::stage()->stageWidth() * rt::stage()->stageHeight() / 8;
  // Nor what a panel that holds the control, smaller than the screen, hides by what it draws where the arrow is: the
  // islands under the chart's entrance card, say, and not what shows through its clear middle.
  const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
  std::vector<rt::Ref<rt::Node>> holders;
  for (auto up = control->parent(); up && up != rt::stage(); up = up->parent()) {
    if (!up->globalBounds().contains(screen)) holders.push_back(up);
  }
  std::vector<rt::Ref<rt::Node>> covered;
  const auto shown = search::shownFrom(rt::stage());
  const auto beneathAHolder = [&](const rt::Ref<rt::Node>& node) {
    const auto at = std::ranges::find(shown, node);
    return std::ranges::any_of(holders, [&](const rt::Ref<rt::Node>& holder) {
      const auto where = std::ranges::find(shown, holder);
      const rt::Rect underTheArrow = node->globalBounds().intersection(hidden.front());
      return at < where && !node->isWithin(*holder) && holder->globalBounds().contains(underTheArrow) &&
             layout::hidesByWhatItDraws(holder, underTheArrow);
    });
  };
  for (const auto& node : shown) {
    if (node == shaded) shaded = nullptr;
    if (shaded || !(pressable(node) || readBesideTheArrow(node))) continue;
    if (node->isWithin(*bobbing) || node == control || node->isWithin(*control) || control->isWithin(*node)) continue;
    const rt::Rect at = node->globalBounds();
    if (!inArrow(at) || at.width * at.height > panel || beneathAHolder(node)) continue;
    if (placedOverByTheBar(control, node)) {
      expectTheButtonToShowThrough(anchor, node);
      continue;
    }
    if (std::ranges::any_of(covered, [&](const auto& seen) { return node->isWithin(*seen); })) continue;
    // Where only the picture's bounds reach the control, its clear corners beside the head hide nothing of it.
    const bool underTheCaption =
        std::ranges::any_of(std::next(hidden.begin()), hidden.end(), [&](const rt::Rect& part) {
          const rt::Rect both = part.intersection(at);
          return both.width > kEdge && both.height > kEdge;
        });
    if (!underTheCaption && !opaqueIn(picture, hidden.front().intersection(at))) continue;
    covered.push_back(node);
    ADD_FAILURE() << "the guide's arrow at " << anchor << " (" << hidden.front().x << "," << hidden.front().y << " "
                  << hidden.front().width << "x" << hidden.front().height << ") lies over " << search::pathOf(node)
                  << " at " << at.x << "," << at.y << " " << at.width << "x" << at.height << ", beside its control at "
                  << control->globalBounds().x << "," << control->globalBounds().y;
  }
}

void CaptainsRoad::expectTheTipOn(const std::string& anchor, const rt::Ref<rt::Node>& control) {
  // The picture points with its tip, at its right end, or at its left where it is mirrored; it stands 5 px off its
  // control and bobs 10 px to the right of there. As it bobs the tip comes to its own control.
  constexpr double kGap = 5, kBob = 10;
  const auto picture = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide->arrowPicture();
  const rt::Rect drawn = picture->globalBounds(), target = control->globalBounds();
  const auto bobbing = picture->parent();
  const double bob = bobbing->localToGlobal({0, 0}).x - bobbing->parent()->localToGlobal({0, 0}).x;
  const double rest = (picture->scaleX() < 0 ? drawn.x : drawn.right()) - bob, middle = drawn.y + drawn.height / 2;
  // Both in the arrow's own pixels, which a window scaled to a large screen scales with it.
  const double scale = bobbing->parent()->localToGlobal({1, 0}).x - bobbing->parent()->localToGlobal({0, 0}).x;
  const double gap = kGap * std::max(1.0, scale);
  EXPECT_TRUE(rest - gap <= target.right() && rest + kBob * std::max(1.0, scale) + gap >= target.x &&
              middle >= target.y && middle <= target.bottom())
      << "the arrow at " << anchor << " points from " << rest << " to " << rest + kBob << "," << middle
      << ", not at its control at " << target.x << "," << target.y << " " << target.width << "x" << target.height;
  // Nor does its tip, from rest to the end of its bob, stand on a single pixel of a control like its own beside it,
  // such as the next button of a bar.
  const double from = picture->scaleX() < 0 ? rest : rest - 1, to = from + kBob + 1;
  const auto holder = control->parent();
  for (const auto& beside :
       holder && holder->parent() ? holder->parent()->children() : std::vector<rt::Ref<rt::Node>>{}) {
    if (beside == holder || !onScreen(beside)) continue;
    for (const auto& node : search::shownFrom(beside)) {
      if (typeid(*node) != typeid(*control)) continue;
      const rt::Rect box = node->globalBounds();
      // A frame that holds the control and its neighbours all is the ground they stand on, not one beside it.
      if (box.contains(target)) continue;
      EXPECT_FALSE(from < box.right() && to > box.x && middle >= box.y && middle <= box.bottom())
          << "the arrow at " << anchor << " points from " << from << " to " << to << "," << middle << ", onto "
          << search::pathOf(node) << " at " << box.x << " to " << box.right() << " beside its control at " << target.x
          << " to " << target.right();
    }
  }
  // Where it points in the middle of its bob, a press reaches no other control that the guide knows.
  const rt::Point pointed{rest + kBob / 2, middle};
  const auto reached = rt::stage()->pointerTargetAt(pointed);
  if (!reached || reached->isWithin(*control)) return;
  for (const std::string& key : role()->displayList->keys()) {
    const auto other = role()->displayList->get(key).as<rt::Node>();
    EXPECT_FALSE(other && other != control && reached->isWithin(*other))
        << "the arrow at " << anchor << " points at " << pointed.x << "," << pointed.y << ", on " << key << " at "
        << other->globalBounds().x << "," << other->globalBounds().y << "; its picture is " << drawn.width
        << " wide, with its caption " << bobbing->globalBounds().width;
  }
}

void CaptainsRoad::expectTheStageArrowOn(const rt::Ref<rt::Node>& button) {
  // The arrow lies level beside the stage's card and points at it, its tip on the card.
  const auto arrow = PlotHelper::getInstance()->guideArrow().cast<StageArrow>();
  const auto picture = arrow->getChildAt(0), label = arrow->getChildAt(1);
  const auto cell = button->parent() ? button->parent()->parent().as<rt::Container>() : nullptr;
  ASSERT_TRUE(cell);
  const auto card = cell->getChildByName("roundFight");
  ASSERT_TRUE(card);
  const rt::Rect own = card->globalBounds();
  const rt::Point tip = arrow->tip();
  EXPECT_EQ(picture->rotation(), 0) << "the stage's arrow is turned";
  const bool fromTheRight = picture->scaleX() < 0;
  // It sways 10 to the right of its rest, away from the card when it points to the left.
  EXPECT_TRUE(tip.x >= own.x - 1 && tip.x <= own.right() + (fromTheRight ? kBob : 0) + 1 && tip.y >= own.y &&
              tip.y <= own.bottom())
      << "the stage's arrow points " << (fromTheRight ? "left" : "right") << " at " << tip.x << "," << tip.y
      << ", off its card at " << own.x << " to " << own.right() << ", " << own.y << " to " << own.bottom();
  // As far as it sways, it and its label leave the card's picture, episode and name clear, on its own card and on the
  // one beside; nor does it lie over a control there (the layout check, below).
  const rt::Rect drawn = picture->globalBounds(), letters = label->globalBounds();
  const rt::Rect reach{std::min(drawn.x, letters.x), std::min(drawn.y, letters.y),
                       std::max(drawn.right(), letters.right()) + kBob - std::min(drawn.x, letters.x),
                       std::max(drawn.bottom(), letters.bottom()) - std::min(drawn.y, letters.y)};
  const auto textOf = [](const rt::Ref<rt::Node>& node) {
    const auto texts = search::textsIn(node);
    return texts.empty() ? std::string() : texts.front();
  };
  const auto cards = arrow->parent() ? arrow->parent()->parent() : nullptr;
  ASSERT_TRUE(cards);
  for (const char* key : {"head", "txtRound", "nameTxt"}) {
    for (const auto& part : search::byKey(key)) {
      if (!part->isWithin(*cards) || !onScreen(part) || (part.is<rt::TextBox>() && textOf(part).empty())) continue;
      const rt::Rect box = part->globalBounds();
      EXPECT_FALSE(reach.intersects(box))
          << "the stage's arrow, from " << reach.x << "," << reach.y << " to " << reach.right() << "," << reach.bottom()
          << ", lies over the " << key << " at " << box.x << "," << box.y << " to " << box.right() << ","
          << box.bottom() << (part->isWithin(*cell) ? " of its own card" : " beside");
    }
  }
  // A press on the arrow, where the player follows it, takes the arrow, which fights the stage.
  const auto reached = rt::stage()->pointerTargetAt(search::middleOf(picture));
  EXPECT_TRUE(reached && (reached->isWithin(*button) || reached->isWithin(*arrow)))
      << "a press on the stage's arrow goes to " << search::pathOf(reached);
  auto findings = layout::inspect();
  layout::check(findings);
}

void CaptainsRoad::expectTheMarkersOnTheChart(const rt::Ref<rt::Node>& stage, const rt::Ref<rt::Node>& button) {
  const auto& controls = PlotHelper::getInstance()->worldSenceGoods;
  const auto chart = controls.parent.lock();
  if (!chart) return;
  // The frame's top bar holds the chapter's title and the close; the markers stand on the picture below it.
  double barBottom = chart->globalBounds().y;
  for (const auto& child : chart->children()) {
    if (child->key() == "close") barBottom = child->globalBounds().bottom();
  }
  for (const auto& child : chart->children()) {
    // A marker is a copy of a template that the plots put there, and has no key of the layout.
    if (!child.as<Sprite>() || !child->key().empty() || !onScreen(child)) continue;
    const rt::Rect marker = child->globalBounds();
    EXPECT_GE(marker.y, barBottom) << "the chart's marker " << child->name() << " at " << marker.x << "," << marker.y
                                   << " stands on the frame's top bar, which ends at " << barBottom;
  }
  // The captain's marker goes on to the stage that the captain sails to next as the first stages of the chart clear.
  const auto captain = chart->getChildByName("{1}");
  if (!captain || !onScreen(captain) || !stage->parent()) return;
  // The stage's cell also holds the guide's arrow, which reaches past its card: the card's face marks it.
  const auto card = button->parent() ? button->parent()->parent().as<rt::Container>() : nullptr;
  const auto face = card ? card->getChildByName("roundFight") : nullptr;
  const rt::Rect own = (face ? face : button)->globalBounds();
  int cardsBefore = 0;
  for (const auto& other : stage->parent()->children()) {
    if (other != stage && onScreen(other) && other->globalBounds().right() <= own.x) ++cardsBefore;
  }
  const rt::Rect marker = captain->globalBounds();
  const double middle = marker.x + marker.width / 2;
  EXPECT_TRUE(middle >= own.x && middle <= own.right())
      << "the captain's marker at " << marker.x << "," << marker.y << " stands off the card of the stage "
      << cardsBefore + 1 << " that the chart leads to, which spans " << own.x << " to " << own.right();
}

rt::Ref<rt::Node> CaptainsRoad::guidedStage() {
  const auto cell = PlotHelper::getInstance()->guideCarrier("story");
  return onScreen(cell) && seen(PlotHelper::getInstance()->guideArrow()) ? cell : nullptr;
}

std::string CaptainsRoad::pressWhatTheGuidePointsAt() {
  // A scene's transition takes no presses until it has played.
  player_.waitUntil(
      "the guide's pointer", [] { return guides() && rt::stage()->mouseChildren(); }, std::chrono::seconds(60));
  if (const auto stage = guidedStage()) {
    for (const auto& button : player_.findAll("goFight")) {
      if (button->isWithin(*stage)) {
        expectTheStageArrowOn(button);
        expectTheMarkersOnTheChart(stage, button);
        // The player presses the arrow's body.
        const auto arrow = PlotHelper::getInstance()->guideArrow().cast<rt::Container>();
        player_.clickAt(search::middleOf(arrow->getChildAt(0)));
        return "story";
      }
    }
    ADD_FAILURE() << "no fight button on the stage that the chart points at";
    return "";
  }
  const std::string anchor = guidedAnchor();
  const auto control = role()->displayList->get(anchor).as<rt::Node>();
  // The arrow is judged as the player finds it, before the mouse heads for the control: the hover tip of what was
  // pressed before has gone, and so has the control's own, which would lie over its arrow.
  if (isWebBuild()) rt::stage()->pointerMove({0, 0});
  if (expectsArrowsOnTheScreen) expectTheArrowOnTheScreen();
  expectTheTipOn(anchor, control);
  expectTheArrowOverNoOtherControl(anchor, control);
  // The player presses the arrow's body, which may lie over the next button of a bar, and where the step masks the
  // screen around the control, over the cover that takes every press beside it.
  const auto guide = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->guide;
  // The arrow hands its press to a control that takes presses: one flying into its bar is waited for, as a player
  // waits for it to land, and so is the arrow, which hides while the bars glide their buttons.
  player_.waitUntil("the control that the arrow points at to take presses",
                    [&] { return search::openPointOf(control).has_value() && seen(guide->arrowPicture()); });
  // One press on the arrow passes the step, as one on the control itself would: where no other button shows through it,
  // which would take the press.
  const auto picture = guide->arrowPicture();
  auto& arrow = *picture->parent()->parent();
  const rt::Rect drawn = picture->globalBounds();
  rt::Point at = search::middleOf(picture);
  constexpr int kSteps = 20;
  for (int step = 1; step < kSteps && neighbourUnder(arrow, at, control); ++step) {
    const double in = drawn.width * step / kSteps;
    at = {picture->scaleX() < 0 ? drawn.x + in : drawn.right() - in, drawn.y + drawn.height / 2};
  }
  EXPECT_FALSE(neighbourUnder(arrow, at, control)) << "the arrow at " << anchor << " lies over other buttons only";
  player_.clickAt(at);
  player_.waitUntil("the guide's step to pass", [&] { return guidedAnchor() != anchor; });
  return anchor;
}

CaptainsRoad::CaptainsRoad(Driver& player) : player_(player) {
  heard_->listen(
      {FightNote::SEND_FIGHT_RESOURCE_LOAD_COMPLETE, FightNote::PLAYBACK_END, scene::SceneMapNote::AUTOMATIC_SEARCH});
}

bool CaptainsRoad::monsterAhead() {
  const auto roles = SceneUtils::sceneRole();
  return rt::stage()->mouseChildren() && roles && !roles->getAllMonster().empty();
}

bool CaptainsRoad::inTown() {
  const auto scene = SceneUtils::gameScene();
  return scene && scene->sceneInfo() && scene->sceneInfo()->Scene_ID == 1 &&
         !SceneUtils::gameSceneInstance()->isFightState;
}

void CaptainsRoad::openStageList() {
  if (player_.sees("goFight")) return;
  // The chart opens where it was left: on the sea, at the island's entrance or on its stories. Back in the town, its
  // button takes presses once the town has come in.
  const auto chartShows = [this] {
    return player_.sees("wmapline") || player_.sees("storyMode.enter") || player_.sees("goFight");
  };
  if (!chartShows()) {
    const auto button = player_.waitFor("worldmap");
    player_.clickAtUntil([&] { return search::middleOf(button); }, "the chart", chartShows);
  }
  if (player_.sees("wmapline")) {
    // An island's key is a number, which the driver would take for an index.
    const auto island = [this] {
      return player_.waitFor("wmapline").cast<rt::Container>()->getChildByName(kPalmIsland);
    };
    player_.waitUntil("the palm island", [&] { return island() && island()->visible(); });
    player_.click(island());
  }
  // The task's route may open the island's stages itself, a moment after the chart has shown.
  player_.waitUntil("the island", [this] { return player_.sees("storyMode.enter") || player_.sees("goFight"); });
  if (!player_.sees("goFight")) player_.click("storyMode.enter");
  player_.waitFor("goFight");
}

void CaptainsRoad::enterStage(std::string_view title) {
  player_.waitForText(title);
  // The list's cells are reused as it pages, so the stage's button is found through its card's title.
  const auto card = search::byText(title)->parent();
  for (const auto& button : player_.findAll("goFight")) {
    if (!button->isWithin(*card)) continue;
    // The list glides to the stage's page as it opens, and the player presses the button once it has come to rest.
    std::optional<rt::Rect> last;
    player_.waitUntil("the stage's card to stand still", [&] {
      const rt::Rect now = button->globalBounds();
      return std::exchange(last, now) == now;
    });
    return player_.click(button);
  }
  ADD_FAILURE() << "no button on the card of " << title;
}

void CaptainsRoad::closeTheLevelTip() {
  if (!player_.sees("poptip.closeBtn")) return;
  player_.click("poptip.closeBtn");
  player_.waitUntilGone("poptip.poptipbg");
}

std::string CaptainsRoad::followTheNextTask() {
  player_.waitUntil(
      "the town", [] { return inTown() && rt::stage()->mouseChildren(); }, std::chrono::seconds(60));
  // The tip of a level that the last claim or clear brought comes a moment after the town.
  player_.wait(std::chrono::milliseconds(500));
  closeTheLevelTip();
  const std::size_t routes = heard_->count(scene::SceneMapNote::AUTOMATIC_SEARCH);
  const auto routed = [&] { return heard_->count(scene::SceneMapNote::AUTOMATIC_SEARCH) > routes; };
  player_.click(player_.waitFor("nextTaskButton"));
  for (int look = 0; look < 50 && !player_.sees("lqjl") && !routed(); ++look) {
    player_.wait(std::chrono::milliseconds(100));
  }
  if (player_.sees("lqjl")) {
    player_.wait(std::chrono::seconds(1));  // faded in
    player_.click("lqjl");
    player_.waitUntilGone("lqjl");
    if (player_.sees("tiptitle")) player_.click("closeBtn");
    return "claim";
  }
  if (!routed()) return "";
  const int stageId = rt::toInt(heard_->last(scene::SceneMapNote::AUTOMATIC_SEARCH)["value"]);
  const auto stage = worldmap::WorldmapUtils::getStageTemp(stageId);
  if (!stage) {
    ADD_FAILURE() << "the route leads to stage " << stageId << ", which the tables do not have";
    return "";
  }
  const std::string name = stage->Stage_Name;
  // A story stage's route opens the chapter's stage list; an instance's, the chapter's instance entrance.
  constexpr std::string_view kEnterInstance = "entrance.repeatMode.enter_repeat";
  constexpr std::string_view kResetRun = "entrance.repeatMode.refresh";
  player_.waitUntil(
      "the chart at the stage",
      [&] { return player_.sees("goFight") || player_.sees(kEnterInstance) || player_.sees(kResetRun); },
      std::chrono::seconds(30));
  inInstance_ = !player_.sees("goFight");
  if (inInstance_) {
    player_.wait(std::chrono::seconds(1));  // faded in
    enterTheInstance(stage->Instance_Difficulty == worldmap::StageType::kHard);
  } else {
    enterStage(name);
  }
  player_.waitUntil(
      "the stage, or its refusal", [this] { return plotPlays() || monsterAhead() || player_.seesText("需要"); },
      std::chrono::seconds(60));
  if (!plotPlays() && !monsterAhead()) {
    ADD_FAILURE() << name << " refuses the captain at level " << role()->level() << ": " << [this] {
      for (const std::string& text : player_.texts()) {
        if (text.find("需要") != std::string::npos) return text;
      }
      return std::string();
    }();
    return "";
  }
  playTheStage();
  inInstance_ = false;
  if (!inTown()) player_.click("gb");
  player_.waitUntil(
      "the town", [] { return inTown() && rt::stage()->mouseChildren(); }, std::chrono::seconds(60));
  return name;
}

void CaptainsRoad::enterTheInstance(bool hard) {
  constexpr std::string_view kEnter = "entrance.repeatMode.enter_repeat", kReset = "entrance.repeatMode.refresh";
  constexpr std::string_view kHard = "entrance.repeatMode.tipInfo.diffrent";
  // The chapter's run of its other instance, beaten to its end, holds the entrance until the captain resets it.
  if (!player_.sees(kEnter)) {
    player_.click(kReset);
    player_.waitFor(kEnter);
  }
  const auto toggle = player_.find(kHard).cast<ToggleButton>();
  if (hard && !toggle->isSelected()) {
    player_.click(toggle);
    player_.waitUntil("the hard instance", [&] { return toggle->isSelected(); });
    player_.waitFor(kEnter);
  }
  player_.click(kEnter);
}

void CaptainsRoad::clickThroughThePlot() {
  player_.clickAtUntil(
      [] {
        return rt::Point{rt::stage()->stageWidth() / 2.0, rt::stage()->stageHeight() * 0.46};
      },
      "the plot's end", [] { return !plotPlays(); }, std::chrono::seconds(60));
}

void CaptainsRoad::clearStage(std::string_view title) {
  openStageList();
  enterStage(title);
  playTheStage();
}

void CaptainsRoad::playTheStage() {
  playToTheBox();
  openTheBox();
}

void CaptainsRoad::playToTheBox() {
  player_.waitUntil(
      "the stage or its plot", [] { return plotPlays() || monsterAhead(); }, std::chrono::seconds(60));
  if (plotPlays()) clickThroughThePlot();
  // The captain stands whole where he comes into the stage, at the screen's left, whatever he wears.
  player_.waitUntil("a monster", monsterAhead);
  const rt::Rect captain = SceneUtils::currentPlayer()->character()->unitMC->globalBounds();
  EXPECT_GE(captain.x, 0) << "the captain cut by the screen's left edge, from " << captain.x;
  while (!player_.sees("stageclear.box")) {
    beatTheNextMonster();
    player_.waitUntil("the next monster, the way on or the box", [this] {
      lookAtTheClear();
      return monsterAhead() || player_.sees("stageclear.box") || (inInstance_ && portalOpens());
    });
    if (!monsterAhead() && !player_.sees("stageclear.box")) walkThroughThePortal();
  }
}

bool CaptainsRoad::portalOpens() {
  const auto scene = SceneUtils::gameSceneInstance();
  return scene && scene->transferMC && scene->transferMC->visible() && rt::stage()->mouseChildren() &&
         SceneUtils::sceneRole() && SceneUtils::sceneRole()->getAllMonster().empty();
}

void CaptainsRoad::walkThroughThePortal() {
  // An instance's groups stand on screens one after the other: its portal leads on to the next. The tip of a level
  // that a group's fight brought would stand in the way: it waits for the stage's end, and where it shows it is
  // counted and closed.
  if (player_.sees("poptip.poptipbg")) ++tipsSeenBetweenGroups;
  closeTheLevelTip();
  const auto portal = SceneUtils::gameSceneInstance()->transferMC;
  const auto towardsIt = [&] {
    const auto captain = SceneUtils::currentPlayer();
    const double x = std::min(captain->x() + kStride, portal->x());
    return groundAt(x, x < portal->x() ? captain->y() : portal->y());
  };
  player_.clickAtUntil(towardsIt, "the next group",
                       [this] { return monsterAhead() || player_.sees("stageclear.box"); });
}

void CaptainsRoad::lookAtTheClear() {
  // A player notices a bare plate that stands for a quarter of a second, not the frame in which the box begins to
  // fade in on it.
  constexpr auto kNoticed = std::chrono::milliseconds(250);
  const auto plates = search::byKey("stageclear.backdrop");
  const auto boxes = search::byKey("stageclear.box");
  const bool bare = !plates.empty() && onScreen(plates.front()) && (boxes.empty() || !onScreen(boxes.front()));
  const auto now = std::chrono::steady_clock::now();
  if (!bare) {
    bareSince_.reset();
  } else if (!bareSince_) {
    bareSince_ = now;
  } else if (now - *bareSince_ >= kNoticed) {
    ++barePlatesSeen;
    bareSince_ = now;
  }
}

void CaptainsRoad::beatTheNextMonster() {
  player_.waitUntil("a monster", monsterAhead);
  const auto monster = SceneUtils::sceneRole()->getAllMonster().front();
  // Step by step over the ground on the monster's line.
  const auto towardsIt = [&] {
    return groundAt(std::min(SceneUtils::currentPlayer()->x() + kStride, monster->x()), monster->y());
  };
  player_.clickAtUntil(towardsIt, "the fight", [&] {
    lookForATipInTheFight();
    if (onTheWay && !SceneUtils::gameSceneInstance()->isFightState) onTheWay();
    return player_.sees("leftFighting");
  });
  watchTheFight();
}

void CaptainsRoad::lookForATipInTheFight() {
  // The fight hides the guide from its coming in to its end: a tip that comes meanwhile waits.
  if (SceneUtils::gameSceneInstance()->isFightState && player_.sees("poptip.poptipbg")) ++tipsSeenInFights;
}

void CaptainsRoad::watchTheFight() {
  player_.waitUntil("the fight's power", [&] {
    lookForATipInTheFight();
    return platePower() > 0;
  });
  // On the real clock the record that brings the head's new power may come a moment after the fight's start.
  for (int look = 0; look < 20 && platePower() != role()->fightTotal(); ++look)
    player_.wait(std::chrono::milliseconds(100));
  powersSeen.push_back({platePower(), role()->fightTotal()});
  player_.waitUntil(
      "the fight's end",
      [&] {
        lookForATipInTheFight();
        return heard_->count(FightNote::PLAYBACK_END) > fightsSeen_;
      },
      std::chrono::seconds(90));
  ++fightsSeen_;
  player_.waitFor("winOrLost");
  player_.clickAtUntil(
      [] {
        return rt::Point{60, 200};
      },
      "the stage again", [] { return !SceneUtils::gameSceneInstance()->isFightState; });
}

int CaptainsRoad::platePower() {
  const auto fight = rt::facade().retrieveMediator<fight::FightMsgAndCompMediator>()->fightMain();
  if (!fight || !fight->m_FightGUI->m_leftFighting) return -1;
  std::vector<rt::Ref<StateImage>> digits;
  for (const auto& node : search::shownFrom(fight->m_FightGUI->m_leftFighting)) {
    const auto digit = node.as<StateImage>();
    if (digit && digit->states().size() == 10) digits.push_back(digit);
  }
  if (digits.empty()) return -1;
  std::ranges::sort(digits, {}, [](const auto& digit) { return digit->globalBounds().x; });
  int power = 0;
  for (const auto& digit : digits) {
    const auto shown = std::ranges::find(digit->states(), digit->texture());
    if (shown == digit->states().end()) return -1;
    power = power * 10 + static_cast<int>(shown - digit->states().begin());
  }
  return power;
}

bool CaptainsRoad::plotPlays() { return plotWin() && plotWin()->isPlaying(); }

void CaptainsRoad::takeTheBox() {
  const auto box = player_.waitFor("stageclear.box");
  // The player presses the box once it has come in; until then he looks at the clear coming in.
  player_.waitUntil("the box to come in", [&] {
    lookAtTheClear();
    return box->alpha() == 1;
  });
  player_.clickAtUntil([&] { return search::middleOf(box); }, "the box's rewards",
                       [this] { return player_.seesText("沙银 X"); });
  player_.waitUntil(
      "the way on", [this] { return player_.sees("returnbtn") || player_.sees("gb"); }, std::chrono::seconds(30));
}

void CaptainsRoad::openTheBox() {
  takeTheBox();
  // A first clear may ask to go home; else the chart's close leads there. The guide's tips wait for the town then.
  const auto lookForTheTip = [this] {
    if (player_.sees("poptip.poptipbg")) ++tipsSeenBeforeTheTown;
  };
  if (player_.sees("returnbtn")) {
    lookForTheTip();
    player_.click("returnbtn");
    player_.waitUntil(
        "the town",
        [&] {
          if (inTown() && rt::stage()->mouseChildren()) return true;
          lookForTheTip();
          return false;
        },
        std::chrono::seconds(60));
    return;
  }
  player_.click("gb");
  // Or the chart opens on the island's stories again.
  player_.waitUntil(
      "the way on", [this] { return inTown() || player_.sees("goFight"); }, std::chrono::seconds(60));
}

void CaptainsRoad::atTheTenthLevel(sandbox::Player& captain) {
  auto& character = captain.state<sandbox::Character>();
  character.seeTheStory(captain);
  character.level = 10;
  for (const int greeting : {431, 432, 461}) character.flags.erase(greeting);
  auto& clears = captain.state<sandbox::Voyage>().clears;
  for (const int stage : {200101, 200102, 200103, 200104, 200105, 200106, 200107, 200108, 200109, 200201, 200202}) {
    clears[stage] = 1;
  }
  clears.emplace(200203, 0);
  // Only the stages won have set their clearance's flag, which the chart's marker follows.
  for (const auto& rollback : captain.sheet("ScriptSystem_StageRollback").rows()) {
    const auto won = clears.find(rollback.number("Stage_ID"));
    if (rollback.number("Stage_ID") > 0 && (won == clears.end() || won->second == 0)) {
      character.flags.erase(rollback.number("FLAG_ID"));
    }
  }
  auto& tasks = captain.state<sandbox::Tasks>().tasks;
  for (int task = 1001; task < 1012; ++task) tasks[task] = {sandbox::Tasks::kClaimed, 0, 0};
  tasks[1012] = {sandbox::Tasks::kInProgress, 0, 0};
}

void CaptainsRoad::greeted(bool touch, rt::Size screen) {
  player_.logIn(touch ? Scenario::NewAccount : Scenario::MouseNewAccount, screen);
  if (!touch) player_.hover("startMC");
  player_.click("startGame");
  player_.waitForTown();
  player_.waitForText("开始冒险");
  player_.wait(3s);  // the button has slid in
  player_.click("returnbtn");
  player_.waitUntilGone("welcomePanle");
  player_.wait(3s);
  if (player_.sees("leftLabel")) player_.closeActivities();
  const auto window = worldmap::WorldmapUtils::state()->worldmapWin.lock();
  player_.waitUntil(
      "the island's stages", [&] { return window->spp->visible(); }, 60s);
}

void CaptainsRoad::greetedAndHome(bool touch, rt::Size screen) {
  greeted(touch, screen);
  const auto window = worldmap::WorldmapUtils::state()->worldmapWin.lock();
  player_.wait(2s);
  player_.click("gb");
  player_.waitUntil(
      "the town", [&] { return !window->visible() && SceneUtils::mapType(role()->mapID()) == SceneUtils::kTownMap; },
      60s);
  player_.wait(5s);  // the town's banner has gone
  if (player_.sees("leftLabel")) player_.closeActivities();
  if (player_.sees("tiptitle")) player_.click("closeBtn");
}

}  // namespace kesra::test
