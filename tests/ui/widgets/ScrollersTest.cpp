/*
 * Drives three kinds of scroller with simulated presses: a touch view that glides and shows an
 * indicator, a container that shifts its content's clip rectangle, and a value-only scrollbar with
 * coasting and wrapping. The touch tests share a fixture that logs scroll and click events in
 * order, so a click caused by a drag would show up as an extra entry. The other two are built over
 * blocks or the stage itself and are read through their clip or value.
 */
#include "ui/list/MouseScrollbar.h"
#include "ui/touchscroll/ScrollContainer.h"
#include "ui/touchscroll/ScrollableContainer.h"
#include "ui/widgets/WidgetTest.h"

namespace kesra::test {
namespace {

using touchscroll::ScrollableContainer;

struct TouchScrollTest : WidgetTest {
  // The members below are initialised before this body runs, so `view` and `content` already exist
  // here.
  TouchScrollTest() {
    view->setHorizontalScrollEnabled(false);
    view->addChild(content);
    view->setWidth(200);
    view->setHeight(300);
    const auto note = [this](rt::Event& event) { events.push_back(event.type()); };
    content->on(rt::Click, {this, note});
    view->on(ScrollableContainer::START_SCROLL, {this, note});
    view->on(ScrollableContainer::END_SCROLL, {this, note});
    frames();
    rt::stage()->addChild(view);
    frames();
  }
  double contentY() const { return content->globalBounds().y; }

  rt::Ref<ScrollableContainer> view = rt::make<ScrollableContainer>();
  rt::Ref<Graph> content = makeBlock(nullptr, {0, 0, 200, 900}, 0xFF0000);
  std::vector<std::string> events;
};

TEST_F(TouchScrollTest, AFlingGlidesOnAndClicksNothing) {
  pull({100, 280}, {100, 80}, 200ms);
  const double held = contentY();
  rt::stage()->pointerRelease({100, 80});
  EXPECT_EQ(view->speedY(), -20);
  advance(2s);
  // The pull and the glide together are at most 404 pixels of the 600 available, so the end of the
  // content does not cut the glide short.
  EXPECT_EQ(contentY(), held - 204);
  tap({100, 100});
  EXPECT_THAT(events, ElementsAre("startScroll", "endScroll", "click"));

  drag({100, 280}, {100, 10}, 100ms);
  advance(2s);
  // 300 in view less 900 of content.
  EXPECT_EQ(contentY(), -600);
  view->addChild(makeBlock(nullptr, {0, 900, 200, 50}));
  frames();
  // Adding a child sends the view back to its start as well as making the content longer.
  EXPECT_EQ(contentY(), 0);
  EXPECT_EQ(view->contentHeight(), 950);
}

TEST_F(TouchScrollTest, ContentPulledPastItsStartJumpsBackUnderAFadingIndicator) {
  const auto shown = [](int x, int y) {
    // Rendered anew for each look, because the pixel is read from the screen's bitmap.
    rt::stage()->render();
    return rt::stage()->screen()->getPixel(x, y);
  };
  pull({100, 100}, {150, 150}, 100ms);
  frames();
  // The sideways half of the pull is ignored, as horizontal scrolling is off.
  EXPECT_EQ(content->globalBounds().topLeft(), (rt::Point{0, 50}));
  EXPECT_EQ(shown(190, 70), 0xFFFFFFu) << "the thumb";
  // The track halves the red of the content beneath it, from 0xFF to about 0x80.
  EXPECT_NEAR(shown(190, 100) >> 16, 0x80, 1) << "the track";
  rt::stage()->pointerRelease({150, 150});
  EXPECT_EQ(contentY(), 0);
  advance(1s);
  EXPECT_EQ(shown(190, 70), 0xFF0000u);
  EXPECT_NE(shown(100, 310), 0xFF0000u) << "outside the view";
}

TEST_F(TouchScrollTest, LeavingTheStageInADragLeavesTheContentUsable) {
  pull({100, 280}, {100, 200}, 100ms);
  view->detach();
  // The release comes while the view is off the stage; a drag left open by that would swallow the
  // tap below.
  rt::stage()->pointerRelease({100, 200});
  rt::stage()->addChild(view);
  tap({100, 100});
  EXPECT_THAT(events, ElementsAre("startScroll", "click"));
}

using ScrollerTest = WidgetTest;

TEST_F(ScrollerTest, AScrollContainerMovesTheClipWithinItsContent) {
  const auto content = makeBlock(rt::stage(), {0, 0, 100, 500});
  const auto scroller = rt::make<touchscroll::ScrollContainer>(content, rt::stage());
  scroller->setHeight(200);
  scroller->realHeight = 500;
  // x 600 is far outside the 100 pixel wide content: the drag counts because the stage was given
  // as the area to listen on.
  drag({600, 400}, {600, 280});
  EXPECT_EQ(content->scrollRect()->y, 120);
  drag({600, 600}, {600, 0});
  // Stopped at 500 - 200, where the clip reaches the end of the content.
  EXPECT_EQ(content->scrollRect()->y, 300);
  scroller->dispose();
  drag({600, 0}, {600, 600});
  EXPECT_EQ(content->scrollRect()->y, 300);
}

TEST_F(ScrollerTest, AMouseScrollbarFollowsCoastsAndTellsADragFromAClick) {
  std::vector<int> values;
  const auto scroller = rt::make<MouseScrollbar>(
      makeBlock(rt::stage(), {50, 50, 100, 300}),
      MouseScrollbarOptions{.area = {0, 0, 100, 300},
                            .maxPixel = 900,
                            .moveAccelerate = 10,
                            .onValueChange = {this, [&](const auto& bar) { values.push_back(bar->value()); }}});
  rt::stage()->pointerPress({100, 300});
  rt::stage()->pointerMove({100, 290});
  frames();
  EXPECT_FALSE(scroller->bMovingLastClick());
  rt::stage()->pointerMove({100, 255});
  frames();
  rt::stage()->pointerRelease({100, 255});
  frames(10);
  // The last frame of the drag moved 35 pixels; after the release each frame moves 10 less: 25,
  // 15, 5, then rest.
  EXPECT_THAT(values, ElementsAre(10, 45, 70, 85, 90));
  EXPECT_TRUE(scroller->bMovingLastClick());

  drag({400, 300}, {400, 100});
  // A press outside the area clears the flag of the last drag but leaves the value alone.
  EXPECT_FALSE(scroller->bMovingLastClick());
  EXPECT_EQ(scroller->value(), 90);
  scroller->setValue(5000);
  // Held to `maxPixel` less the 300 of the area.
  EXPECT_EQ(scroller->value(), 600);
  scroller->release();
  frames();
  // The jump to 600 was not reported: `release` came before the next frame.
  EXPECT_EQ(values.back(), 90);
}

TEST_F(ScrollerTest, ARingWraps) {
  const auto ring = rt::make<MouseScrollbar>(
      rt::stage(), MouseScrollbarOptions{.area = {0, 0, 300, 50}, .horizontal = true, .maxPixel = 1000, .ring = true});
  ring->setValue(1100);
  EXPECT_EQ(ring->value(), 100);
  rt::stage()->pointerPress({10, 10});
  rt::stage()->pointerMove({1210, 10});
  frames();
  // 100 - 1200 = -1100 wraps by 1000 and keeps its sign.
  EXPECT_EQ(ring->value(), -100);
}

}  // namespace
}  // namespace kesra::test
