/*
 * Checks what the player sees while files load: the loading bar, the tips, the status line and the
 * background with its input lock. The fixture sends the init command with the stage, which puts
 * the panel at the bottom of it; after that the tests act through notifications, the managers or
 * the UI services. Since bar and line are animated, time is moved on by frames() or advance()
 * before a state is read, and a reading taken too early shows the state before the change.
 */
#include "ResTest.h"
#include "res/UiServices.h"
#include "res/loading/LoadingBarManager.h"
#include "res/loading/MobileCustomBg.h"
#include "res/loading/ResCommand.h"
#include "res/loading/StatusBarManager.h"
#include "res/request/ActionVO.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"

namespace kesra::test {
namespace {

class LoadingPanelTest : public ResTest {
 public:
  LoadingPanelTest() {
    installLoadingArt();
    rt::facade().registerCommand<ResInitCommand>(ResInitCommand::NAME);
    rt::sendNotification(ResInitCommand::NAME, rt::stage());
  }

  static rt::Ref<rt::Container> panel() { return rt::stage()->getChildAt(0).cast<rt::Container>(); }
  static rt::Ref<LoadingControlBar> bar() { return LoadingBarManager::getInstance()->loadingBar(); }
  static rt::Ref<rt::Container> strip() { return StatusBarManager::getInstance()->getChildAt(0).cast<rt::Container>(); }

  /// The status line's characters, with "_" for those that are not there at all.
  static std::string glyphs() {
    // The glyph box is the strip's last child. A half-faded glyph still counts as shown; just
    // alpha 0 gives "_".
    std::string seen;
    for (const auto& glyph : strip()->children().back().cast<rt::Container>()->children()) {
      seen += glyph->alpha() > 0 ? glyph.cast<rt::TextBox>()->text() : "_";
    }
    return seen;
  }
};

TEST_F(LoadingPanelTest, TheBarFollowsARequestInTheWebBuildOnly) {
  for (const int platform : {Platform::kWeb, Platform::kAndroid}) {
    clientConfig()->platform = platform;
    // A path of its own for each build, so that the second round cannot be answered with what the
    // first one loaded.
    const std::string path = "file" + rt::toText(platform);
    server.put(path + ".dat", {"<a/>"});
    const auto request = ResVO::createResLoad("group");
    request->isNeedShowLoading = true;
    request->addFile(FileType::kXml, path, "a");
    request->addFile(FileType::kXml, path, "b");
    request->send();
    EXPECT_EQ(bar()->visible(), platform == Platform::kWeb);
    // Position and text are set in both builds, even where the bar stays hidden.
    EXPECT_EQ(bar()->position(), (rt::Point{425, 585}));
    EXPECT_EQ(bar()->nametxt()->text() + bar()->fileTxt()->text(), "文件加载中1/2");
    settle();
    EXPECT_FALSE(bar()->visible());
  }
}

TEST_F(LoadingPanelTest, TheBarGlidesToItsPercentAndRewindsWhenHidden) {
  int forwarded = 0;
  rt::facade().observe("updateLoadingInfoupdateLoadingInfo", {this, [&] { ++forwarded; }});
  const auto progress = rt::make<ActionVO>(ActionVO::kProgress);
  progress->percent = 40;
  rt::sendNotification("TOGGLE_LOADING", progress);
  // The text jumps to its percent at once, while the frame has yet to glide there from 1.
  EXPECT_EQ(std::pair(bar()->precentext()->text(), bar()->loadingFrame()), std::pair(std::string("40%"), 1));
  frames(2);
  EXPECT_EQ(bar()->loadingFrame(), 40);
  // Starts a new glide from 40 to 42 right before hiding, which has to break it off: the bar must
  // end at frame 1, not 42.
  LoadingBarManager::getInstance()->showPercentTxt(42);
  rt::sendNotification("TOGGLE_LOADING", rt::make<ActionVO>(ActionVO::kHide));
  advance(1s);
  EXPECT_EQ(std::pair(bar()->precentext()->text(), bar()->loadingFrame()), std::pair(std::string("0%"), 1));
  EXPECT_EQ(forwarded, 2);

  LoadingBarManager::getInstance()->toggle(LoadingControlBar::kCircle);
  LoadingBarManager::getInstance()->align();
  LoadingBarManager::getInstance()->setX(5);
  EXPECT_TRUE(bar()->visible());
  // The circle keeps its own place, so setX(5) does not move it.
  EXPECT_EQ(bar()->position(), (rt::Point{600, 300}));
}

TEST_F(LoadingPanelTest, TipsTurnFromTheStartUntilTheyAreSwitchedOff) {
  int tips = 0;
  LoadingBarManager::getInstance()->on(LoadingBarManager::NextTip, {this, [&] { ++tips; }});
  advance(9s);
  rt::sendNotification("HIDE_LOADING_TIPS");
  advance(9s);
  EXPECT_EQ(tips, 2);
  rt::sendNotification("SHOW_LOADING_TIPS");
  // Switching the tips on again brings one at once, without waiting for the next turn.
  EXPECT_EQ(tips, 3);
}

TEST_F(LoadingPanelTest, TheStatusLineLoopsFadesAndComesBack) {
  uiServices().showStatusInfoFunc(true, "连接中");
  std::vector<std::string> ticks;
  // Shifts the readings away from the moments at which the glyphs change.
  advance(100ms);
  for (int i = 0; i < 7; ++i, advance(150ms)) ticks.push_back(glyphs());
  EXPECT_THAT(ticks, ElementsAre("连接中", "___", "连__", "连接_", "连接中", "连接中", "___"));

  uiServices().showStatusInfoFunc(false, "");
  advance(1s);
  uiServices().showStatusInfoFunc(true, "连接中");
  EXPECT_EQ(glyphs(), "连接中");
  // Longer than a whole fade, so one left running from the hide above would have emptied the strip
  // by now.
  advance(3s);
  EXPECT_TRUE(strip()->visible() && strip()->alpha() == 1);
  uiServices().showStatusInfoFunc(false, "");
  advance(2100ms);
  EXPECT_FALSE(strip()->visible());

  uiServices().showStatusInfoFunc(true, "连接中");
  // The four calls span 2.4 seconds, enough for one fade from the first. Were each to start it
  // afresh, the last would have had 0.6 seconds and the strip would still show.
  for (int i = 0; i < 4; ++i, advance(600ms)) uiServices().showStatusInfoFunc(false, "");
  EXPECT_FALSE(strip()->visible()) << "hiding it again does not start the fade afresh";
}

TEST_F(LoadingPanelTest, TheStatusLinesGlyphsStayWithinItsBar) {
  // Measured before the text is set, because the glyphs are part of the strip and a long line
  // could widen its bounds.
  const rt::Rect bar = strip()->bounds();
  uiServices().showStatusInfoFunc(true, "资源加载失败，请重新启动游戏，资源加载失败，请重新启动游戏");
  const auto glyphBox = strip()->children().back();
  for (int tick = 0; tick < 40; ++tick, advance(50ms)) {
    const rt::Rect shown = glyphBox->getBounds(strip());
    ASSERT_GE(shown.x, bar.x) << tick;
    ASSERT_LE(shown.x + shown.width, bar.x + bar.width) << tick;
  }
}

TEST_F(LoadingPanelTest, OneBackgroundLiesBeneathAndTheLockTakesInput) {
  // Hiding before there is a background must do no harm, and asking twice must add no second one.
  for (const char* name : {"HIDDEN_BIG_BG", "GET_LOADING_BG", "GET_LOADING_BG"}) rt::sendNotification(name);
  EXPECT_EQ(panel()->numChildren(), 3);
  EXPECT_EQ(panel()->getChildAt(0).cast<MobileCustomBg>()->numChildren(), 1 + 11);
  rt::sendNotification("HIDDEN_BIG_BG", 0);
  rt::sendNotification("LOCK_LOADING_BG");
  EXPECT_EQ(rt::stage()->pointerTargetAt({5, 5}), panel());
  rt::sendNotification("UNLOCK_LOADING_BG");
  EXPECT_EQ(rt::stage()->pointerTargetAt({5, 5}), rt::stage());
}

}  // namespace
}  // namespace kesra::test
