/*
 * Feeds pointer, key and text input to the stage and checks which node receives it and in what
 * order the events arrive. Listeners write names and event types into one string, which a test
 * reads and empties between steps, so each expectation covers just what happened since the last.
 * Some effects, such as a node moving away under a resting pointer, are noticed only when frames
 * are run.
 */
#include "support/DisplayTest.h"

namespace rt {
namespace {

/// Stands for a text box.
class TypingField : public Node {
 public:
  std::string typed;

 protected:
  std::optional<Rect> ownBounds() const override { return Rect{0, 0, 20, 20}; }
  bool isInteractive() const override { return true; }
  bool takesFocus() const override { return true; }
  bool acceptsText() const override { return true; }
  Rect caretBounds() const override { return {2, 0, 1, 10}; }
  void respondToText(const std::string& text) override { typed += text; }
  // Compositions go into the same string in brackets, so their order among typed text can be
  // checked.
  void respondToComposition(const std::string& text, int) override { typed += "(" + text + ")"; }
};

class DisplayInput : public DisplayTest {
 public:
  void record(const Ref<Node>& node, std::string name, std::initializer_list<std::string_view> types) {
    for (const auto type : types) {
      // The name is captured by copy, because the listener outlives this call.
      node->on(type, {this, [this, name](Event& event) { heard_ += name + ":" + event.type() + " "; }});
    }
  }
  std::string heard() { return std::exchange(heard_, {}); }
  static void click(Point point) {
    stage()->pointerPress(point);
    stage()->pointerRelease(point);
  }

 private:
  std::string heard_;
};

TEST_F(DisplayInput, TheTargetIsTheTopmostNodeThatWantsThePoint) {
  const auto below = addBox(stage(), {0, 0, 100, 100});
  const auto panel = add(stage());
  const auto button = addBox(panel, {10, 10, 20, 20}, kRed, 0);
  add<Picture>(panel, make<Bitmap>(50, 50));
  const auto targetAt = [](double x, double y) { return stage()->pointerTargetAt({x, y}); };

  EXPECT_EQ(targetAt(15, 15), button) << "an invisible fill takes input, even beneath a picture";
  EXPECT_EQ(targetAt(40, 40), panel);
  EXPECT_EQ(targetAt(60, 60), below);
  EXPECT_EQ(targetAt(150, 60), stage());

  panel->setMouseChildren(false);
  EXPECT_EQ(targetAt(15, 15), panel);
  panel->setMouseEnabled(false);
  EXPECT_EQ(targetAt(15, 15), below);
  // The panel still takes no input itself, so its button is hit again, while the picture's area
  // falls through to the box below.
  panel->setMouseChildren(true);
  EXPECT_EQ(targetAt(15, 15), button);
  EXPECT_EQ(targetAt(40, 40), below);

  button->setMask(addBox(stage(), {20, 0, 100, 100}));
  EXPECT_EQ(targetAt(15, 15), below);
  EXPECT_EQ(targetAt(25, 15), button);
  panel->setScrollRect(Rect{0, 0, 22, 50});
  EXPECT_EQ(targetAt(25, 15), below);
  below->setVisible(false);
  EXPECT_EQ(targetAt(25, 15), stage());
}

// The square inside the circle becomes a hole. The point 12, 12 lies within the bounds, which
// start at 10, but about 54 from the centre, beyond the radius of 40.
TEST_F(DisplayInput, HolesAndCornersOfAnOutlineAreNotHit) {
  const auto ring = add(stage());
  ring->graphics().beginFill(kRed);
  ring->graphics().drawCircle(50, 50, 40);
  ring->graphics().drawRect(40, 40, 20, 20);
  EXPECT_TRUE(ring->hitTestPoint({20, 50}, true));
  EXPECT_FALSE(ring->hitTestPoint({50, 50}, true));
  EXPECT_FALSE(ring->hitTestPoint({12, 12}, true));
  EXPECT_TRUE(ring->hitTestPoint({12, 12}));
  EXPECT_EQ(row(50, 38, 4), "RR..");
}

TEST_F(DisplayInput, AClickNeedsPressAndReleaseOnOneNode) {
  const auto button = addBox(stage(), {10, 10, 20, 20});
  record(button, "b", {Press, Release, Click, DoubleClick});
  stage()->pointerPress({15, 15});
  stage()->pointerRelease({90, 90});
  stage()->pointerPress({90, 90});
  stage()->pointerRelease({15, 15});
  EXPECT_EQ(heard(), "b:press b:release ");

  click({15, 15});
  click({15, 15});
  EXPECT_EQ(heard(), "b:press b:release b:click b:press b:release b:click ");

  button->removeAllListeners();
  record(button, "b", {Click, DoubleClick});
  button->setDoubleClickEnabled(true);
  // The second click comes 600 ms after the first, too late to pair with it. The third follows by
  // 100 ms and makes the double click; the fourth starts anew, although it is just as close.
  for (const Millis pause : {0ms, 600ms, 100ms, 100ms}) {
    advance(pause);
    click({15, 15});
  }
  EXPECT_EQ(heard(), "b:click b:click b:doubleClick b:click ");
}

TEST_F(DisplayInput, CrossingsAreToldToTheNodesThatWereEnteredOrLeft) {
  const auto panel = addBox(stage(), {0, 0, 100, 100});
  const auto button = addBox(panel, {10, 10, 20, 20});
  record(panel, "p", {Over, Out, RollOver, RollOut});
  record(button, "b", {RollOver, RollOut});
  record(stage(), "s", {PointerLeave});
  button->setButtonMode(true);

  stage()->pointerMove({15, 15});
  EXPECT_EQ(heard(), "p:rollOver b:rollOver p:over ");
  EXPECT_EQ(host.cursor, Host::Cursor::Hand);

  // Over and Out bubble, so the panel hears the Out of the button it holds and then an Over of its
  // own. It gets no RollOut, since the pointer has not left it.
  button->setX(50);
  frames();
  EXPECT_EQ(heard(), "p:out b:rollOut p:over ") << "the pointer was at rest";
  EXPECT_EQ(host.cursor, Host::Cursor::Arrow);

  // While the button is held, leaving the stage is not reported; the events follow after the
  // release outside.
  stage()->pointerPress({15, 15});
  stage()->pointerLeave();
  EXPECT_EQ(heard(), "");
  stage()->pointerRelease({-5, 15});
  frames();
  EXPECT_EQ(heard(), "p:out p:rollOut s:pointerLeave ");
}

TEST_F(DisplayInput, EventsCarryThePlaceAndANodeMayDropItselfInItsOwnClick) {
  // Held weakly, the window belongs to the tree alone, so detaching it in its own listener gives
  // up that hold while the click is still under way.
  Weak<Container> window = addBox(stage(), {10, 10, 20, 20});
  window->setScale(2);
  Point local;
  int lines = 0;
  stage()->on(Wheel, {this, [&](PointerEvent& event) { lines = event.delta; }}, {.capture = true});
  window->on(Click, {this, [&](PointerEvent& event) {
                       local = {event.localX, event.localY};
                       window->detach();
                     }});
  stage()->pointerWheel({20, 30}, -3);
  click({20, 30});
  frames(2);
  EXPECT_EQ(lines, -3);
  // Position and scale are taken out: (20 - 10) / 2 = 5 and (30 - 10) / 2 = 10.
  EXPECT_EQ(local, (Point{5, 10}));
  EXPECT_FALSE(window);
}

TEST_F(DisplayInput, ADraggedNodeKeepsItsGripAndItsLimits) {
  const auto bin = addBox(stage(), {100, 0, 50, 50});
  const auto handle = addBox(stage(), {10, 10, 20, 20});
  stage()->pointerPress({15, 15});
  // Pressed 5 pixels into the handle, the grip stays 5: the pointer at 55 puts it at 50. At 115 it
  // would be at 110, which the limits cut to 100, and their height of 0 holds y at 10.
  handle->startDrag(false, Rect{0, 10, 100, 0});
  stage()->pointerMove({55, 40});
  EXPECT_EQ(handle->position(), (Point{50, 10}));
  stage()->pointerMove({115, 15});
  EXPECT_EQ(handle->position(), (Point{100, 10}));
  EXPECT_EQ(handle->dropTarget(), bin);

  // This time the handle's origin jumps to the pointer, at 115, 15, and stays there once the drag
  // has stopped.
  handle->startDrag(true);
  handle->stopDrag();
  stage()->pointerMove({0, 0});
  EXPECT_EQ(handle->position(), (Point{115, 15}));
}

TEST_F(DisplayInput, KeysAndTextGoToTheFocus) {
  const auto first = add<TypingField>(stage());
  const auto second = add<TypingField>(stage());
  second->setX(50);
  record(first, "1", {FocusIn, FocusOut, KeyDown});
  record(second, "2", {FocusIn, FocusOut});
  record(stage(), "s", {KeyDown});
  first->on(TextInput, {this, [](TextEvent& event) {
                          if (event.text == "!") event.preventDefault();
                        }});

  click({5, 5});
  stage()->textComposition("hai", 3);
  stage()->textInput("海");
  stage()->textInput("!");
  stage()->keyDown(key::Tab);
  EXPECT_EQ(first->typed, "(hai)海");
  EXPECT_EQ(heard(), "1:focusIn 1:keyDown s:keyDown 1:focusOut 2:focusIn ");
  EXPECT_EQ(stage()->textInputArea(), (Rect{52, 0, 1, 10}));

  // With its focused node gone, the text reaches nobody and the key goes to the stage, whose
  // listener makes keyDown return false. The FocusOut follows with the next frame.
  second->detach();
  stage()->textInput("x");
  stage()->on(KeyDown, {this, [](KeyEvent& event) { event.preventDefault(); }});
  EXPECT_FALSE(stage()->keyDown(key::Back));
  frames();
  EXPECT_EQ(second->typed, "");
  EXPECT_EQ(heard(), "s:keyDown 2:focusOut ");
}

}  // namespace
}  // namespace rt
