/*
 * Builds windows from layout descriptions and checks what comes out: the widgets, their lookup by
 * key, the binding of handlers and fields, and the life of windows kept in the registry. A test
 * takes either the ready sampler layout or a small one it stores as XML under a module name.
 * Building is not immediate, so tests wait or advance time between asking for a layout and looking
 * at the result. Faults that a test provokes on purpose are announced with expectFault before the
 * step that causes them.
 */
#include "engine/display/Button.h"
#include "engine/display/CLoading.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "res/shared/ResourceVO.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "support/driver/ContentTest.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/custom/CompHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/ChildPanel.h"
#include "ui/win/Win.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char kSampler[] = "sandbox.Sampler";

struct LayoutTest : ContentTest {
  // Puts the window on the root, so it stays alive there even if the caller drops the returned
  // reference, and returns only once the window reports itself initialised.
  template <class Window = BaseWin>
  rt::Ref<Window> build(std::string_view layout) {
    const auto window = rt::make<Window>();
    root->addChild(window);
    window->requestLayout(layout);
    player.waitUntil("the layout", [&] { return window->isInit(); });
    return window;
  }
  // Makes a layout that requestLayout finds under the module name. The items go into the XML as
  // they are, so they must be well formed.
  static void store(const std::string& module, const std::string& items) {
    resources()->setXML(
        rt::Xml::parse("<element module='" + module + "'><TextureAtlas/><rec>" + items + "</rec></element>"));
  }
};

struct LayoutBuildTest : LayoutTest, testing::WithParamInterface<Scenario> {};

TEST_P(LayoutBuildTest, EveryKindOfItemIsBuiltAndFreedAgain) {
  loadContent(GetParam());
  const auto buildAndDispose = [&] {
    const auto window = build(kSampler);
    EXPECT_EQ(window->widgets("tab").size(), 3u);
    EXPECT_EQ(window->widget<TextField>("cell.1.name")->text(), "黄铜罗盘");
    EXPECT_EQ(window->widget<Button>("cell.0.buy")->text(), "购买");
    EXPECT_GT(window->widget<MovieClip>("busy")->numFrames(), 1);
    EXPECT_EQ(window->widget("panel")->width(), 688);
    EXPECT_EQ(window->widget("bg")->width(), 760);
    window->widget<CLoading>("progress")->gotoAndStop(60);
    player.type("input", "朗姆酒");
    EXPECT_EQ(window->widget<TextField>("input")->text(), "朗姆酒");
    window->dispose();
    window->detach();
    player.wait(1s);
  };
  // The first round runs before the count is taken, so that whatever is created once and then kept
  // does not pass for a leak. The count follows the lambda's return, when its own reference to the
  // window is gone too.
  buildAndDispose();
  const rt::Census before = census();
  buildAndDispose();
  EXPECT_EQ(census(), before);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, LayoutBuildTest, testing::Values(Scenario::Veteran, Scenario::MouseVeteran));

TEST_F(LayoutTest, TheQueueGoesOnAfterAMissingLayoutAndAFailingInit) {
  struct FailingWin : BaseWin {
    void init() override { widget("nowhere"); }
  };
  loadContent();
  expectFault("no.such.layout没有找到,请找执行美术解决");
  expectFault("no widget \"nowhere\" in sandbox.Sampler");
  store("plain", "<i t='blank' key='a'/>");

  // The string shows who got an answer and when. The failing window never adds its "x", and the
  // missing layout does not hold up those behind it. The request made inside the callback joins
  // the end of the queue, behind the one already waiting, hence "abc" and not "acb"; were it
  // answered on the spot, "c" would even come before "a".
  std::string order;
  rt::make<FailingWin>()->requestLayout(kSampler, {}, {this, [&] { order += "x"; }});
  rt::make<BaseWin>()->requestLayout("no.such.layout");
  rt::make<BaseWin>()->requestLayout("plain", {},
                                     {this, [&] {
                                        rt::make<BaseWin>()->requestLayout("plain", {}, {this, [&] { order += "c"; }});
                                        order += "a";
                                      }});
  rt::make<BaseWin>()->requestLayout(kSampler, {}, {this, [&] { order += "b"; }});
  player.wait(1s);
  EXPECT_EQ(order, "abc");
}

TEST_F(LayoutTest, TheDimLayerIsNotLeftOnByAnAnswerThatComesAtOnce) {
  loadContent();
  resources()->setXML(rt::Xml::parse("<e module='dim'><TextureAtlas loadintype='2'/><rec><i t='image'/></rec></e>"));
  // Holds only the latest of the two notifications, so an unlock that came before its lock would
  // leave it true at the end.
  bool dimmed = false;
  rt::facade().observe("LOCK_LOADING_BG", {this, [&] { dimmed = true; }});
  rt::facade().observe("UNLOCK_LOADING_BG", {this, [&] { dimmed = false; }});
  build("dim");
  EXPECT_FALSE(dimmed);
}

TEST_F(LayoutTest, CopiesAndMissingPicturesKeepTheirPlacesInTheLists) {
  loadContent();
  expectFault("texture: gone");
  // One item with comma-separated values makes several copies: three x values give three stars,
  // named "star", "star1" and "star2". The other lists are read by position and may be shorter. In
  // vb, 0 leaves the first star visible, 1 hides the second, and the third, without an entry,
  // stays visible. Likewise the two texts, trimmed of their outer spaces, leave the third button
  // blank.
  store("copies", R"(<i t='si' key='star' n='gone' x='1,2,3' y='5,5,5' vb='0,1'/>
                     <i t='tog' key='group' mouse='1'><i t='blank' key='inner'/></i>
                     <i t='sor' key='a' n='gone'/><i t='x' sor='1' key='b' n='gone'/><i t='pgb' key='c' n='gone'/>
                     <i t='tbtn' key='d' n='gone'/><i t='btn' key='e' n='gone' x='0,0,0' text=' 甲,乙 '/>)");
  const auto window = build("copies");
  frames();

  std::vector<std::string> stars, labels;
  for (const auto& star : window->widgets<StateImage>("star"))
    stars.push_back(star->name() + (star->visible() ? "" : "-"));
  for (const auto& button : window->widgets<Button>("e")) labels.push_back(button->text());
  EXPECT_THAT(stars, ElementsAre("star", "star1-", "star2"));
  EXPECT_THAT(labels, ElementsAre("甲", "乙", ""));
  EXPECT_TRUE(window->widgets("group").empty());
  EXPECT_EQ(window->numChildren(), 10);
}

TEST_F(LayoutTest, AWindowDrawnLargerGrowsFromItsOwnPlaceAndItsShadeStillCoversTheStage) {
  loadContent();
  resources()->setXML(
      rt::Xml::parse("<e module='larger'><TextureAtlas/><rec x='10' y='20' scale='2'><i t='blank' key='inner' x='3' "
                     "y='4'/></rec></e>"));
  const auto window = build("larger");
  window->setMode(true);
  frames();

  EXPECT_EQ(window->position(), (rt::Point{10, 20}));
  EXPECT_EQ(window->scaleX(), 2);
  // The inner place is scaled before the window's own is added: 10 + 3 * 2 = 16 and 20 + 4 * 2 =
  // 28. One unit further inside moves the result by two.
  EXPECT_EQ(window->widget("inner")->localToGlobal({}), (rt::Point{16, 28}));
  EXPECT_EQ(window->widget("inner")->localToGlobal({1, 1}), (rt::Point{18, 30}));
  // The last point still on the stage is one less than its size in both directions.
  const auto shade = rt::stage()->pointerTargetAt({rt::stage()->size().width - 1, rt::stage()->size().height - 1});
  EXPECT_TRUE(shade && shade->isWithin(*window)) << "the stage's far corner is not the shade's";
}

TEST_F(LayoutTest, TheThreeLookupsFailEachInItsOwnWay) {
  loadContent();
  const auto dic = build(kSampler)->dic;
  // The two helpers spell the same path differently: "cell.1" for one is "cell_rec_1" for the
  // other, and an index can be part of the key or a separate argument.
  EXPECT_EQ(CompHelper::getComp(dic, "tab.2"), DisplayHelper::getChildByKey("tab", dic, 2));
  EXPECT_EQ(CompHelper::getComp(dic, "cell.1.buy"), DisplayHelper::getChildByKey("cell_rec_1.buy", dic));
  EXPECT_EQ(dic->sub("cell", 1), DisplayHelper::getChildDic("cell_rec_1", dic));

  EXPECT_THAT([&] { dic->get<TextField>("close"); },
              ThrowsMessage<rt::TypeError>(HasSubstr("\"close\" in sandbox.Sampler is a kesra::Button")));

  // There are three tabs, so index 3 is one past the end: a known key with no such copy gives
  // null, whereas an unknown key throws, except when the whole list is asked for, which is then
  // empty.
  EXPECT_FALSE(DisplayHelper::getChildByKey("tab", dic, 3));
  EXPECT_TRUE(DisplayHelper::getChildrenByKey("absent", dic).empty());
  EXPECT_THROW(DisplayHelper::getChildByKey("absent", dic), rt::Error);
  EXPECT_THROW(DisplayHelper::getChildDic("absent.deeper", dic), rt::Error);

  // CompHelper neither throws nor stays silent: it reports a fault, and the caller gets null or,
  // for setText on a button, no effect.
  expectFault("widget: \"absent.deeper\"");
  expectFault("widget: \"close\"");
  EXPECT_FALSE(CompHelper::getComp(dic, "absent.deeper"));
  CompHelper::setText(dic, "close", "not a text field");
  // The number is written without decimals, and the trailing 0 does not turn the text black: the
  // colour reads 0xFFF799 afterwards.
  CompHelper::setText(dic, "cell.0.price", 2.0, 0);
  EXPECT_EQ(dic->get<TextField>("cell.0.price")->text(), "2");
  EXPECT_EQ(dic->get<TextField>("cell.0.price")->textColor(), 0xFFF799u);
}

// Binds by name: describe pairs each name with a field or method, and the names spell out widget
// paths. A field joins index and key directly, as in m_cell_rec_1name, while a handler puts an
// underscore between them, as in onClick_cell_rec_1_buy. The clicks and the timer leave their
// traces in heard and seconds.
struct BoundWin : BaseWin, IAutoBound {
  void describe(BindingTable& table) override {
    table.field("m_close", m_close);
    table.field("m_tab", m_tab);
    table.field("m_cell_rec_", m_cell_rec_);
    table.field("m_cell_rec_1name", m_cell_rec_1name);
    table.handler("onClick_close", {this, &BoundWin::onClick_close});
    table.handler("onClick_cell_rec_1_buy", {this, &BoundWin::onClick_cell_rec_1_buy});
    table.onTimer = {this, &BoundWin::onTimer};
  }
  void onClick_close() { heard += "c"; }
  void onClick_cell_rec_1_buy() { heard += "b"; }
  void onTimer() { ++seconds; }

  rt::Ref<Button> m_close;
  Widgets m_tab;
  std::map<int, rt::Ref<LayoutDic>> m_cell_rec_;
  rt::Ref<TextField> m_cell_rec_1name;
  std::string heard;
  int seconds = 0;
};

TEST_F(LayoutTest, HandlersAndFieldsAreBoundByNameAndOnlyTheFirstLevelIsUnbound) {
  loadContent();
  const auto window = build<BoundWin>(kSampler);
  window->widget<TextField>("cell.1.name")->setText("");
  AutoAddListener::addListenerAndParams(window, window->dic);
  window->widget<TextField>("cell.0.name")->setText("");
  // Binding a second time must not double the handlers, or a single click would be heard twice.
  // The empty text of cell.0.name, which has no field in the table, also stays empty, while
  // cell.1.name, cleared before the first binding, ends up showing its own name.
  AutoAddListener::addListenerAndParams(window, window->dic);
  EXPECT_EQ(window->widget<TextField>("cell.0.name")->text(), "");
  EXPECT_EQ(window->m_tab.at(2)->name(), "tab2");
  EXPECT_EQ(window->m_cell_rec_.at(1), window->dic->sub("cell", 1));
  EXPECT_EQ(window->m_cell_rec_1name->text(), "name");
  advance(2100ms);
  for (const char* key : {"close", "cell.0.buy", "cell.1.buy"}) player.click(key);

  // Unbinding clears m_close and stops the timer, but the nested buy button keeps its handler. So
  // the first three clicks give "cb", as cell.0.buy has no handler, and the last two add only "b".
  AutoAddListener::removeListenerAndParam(window, window->dic);
  const int seconds = window->seconds;
  advance(2s);
  for (const char* key : {"close", "cell.1.buy"}) player.click(key);
  EXPECT_EQ(window->heard, "cbb");
  EXPECT_FALSE(window->m_close);
  EXPECT_GE(seconds, 2);
  EXPECT_EQ(window->seconds, seconds);
}

TEST_F(LayoutTest, TheDebuggingAidsDescribeATreeAndPassOverNone) {
  const auto outer = rt::make<Graph>(), inner = rt::make<Graph>(), leaf = rt::make<Graph>();
  outer->setName("outer");
  inner->setName("inner");
  leaf->setName("leaf");
  inner->setPosition(5, 7);
  outer->addChild(inner);
  inner->addChild(leaf);

  ValtekDebug::setIsDebug(true);
  AutoAddListener::traceObjParent(leaf);
  EXPECT_TRUE(logged("[kesra::Graph]outer.[kesra::Graph]inner.leaf[kesra::Graph]"));
  // Each level down adds one "|" and a tab, and the brackets begin with the position, so inner,
  // set to 5, 7, reads (5,7,0,0).
  EXPECT_EQ(
      AutoAddListener::displayToString(outer),
      "outer = [kesra::Graph](0,0,0,0)\n|\tinner = [kesra::Graph](5,7,0,0)\n|\t|\tleaf = [kesra::Graph](0,0,0,0)\n");

  AutoAddListener::traceObjParent(nullptr);
  EXPECT_EQ(AutoAddListener::displayToString(nullptr), "");
  EXPECT_EQ(AutoAddListener::ObjtoString(rt::Value(outer)), "");
}

TEST_F(LayoutTest, ARegistryWindowIsBuiltOnceAndRunsItsCallbacksInOrder) {
  loadContent();
  std::string order;
  const auto says = [&](char letter) { return rt::Callback<>(this, [&order, letter] { order += letter; }); };
  const auto window = Core::win().get(kSampler, says('i'), says('o'), says('c'));
  root->addChild(window);
  root->setPosition(15, 35);
  window->open(says('1'));
  // The second get returns the window already registered and ignores the callback passed with it,
  // so "x" is never heard. Both open callbacks wait for the build and then run in the order of the
  // calls.
  Core::win().get(kSampler, says('x'))->open(says('2'));
  player.wait(1s);
  EXPECT_EQ(order, "io12");

  // The root is shifted by 15, 35 on purpose: the background must still be centred on the 1250 by
  // 650 stage, not on its parent.
  window->setLayout();
  EXPECT_EQ(window->widget("bg")->globalBounds().center(), (rt::Point{625, 325}));
  const auto section = rt::make<ChildPanel>();
  // Read before init, which moves the cell under the section; on the screen it must not shift.
  const rt::Rect before = window->widget("cell")->globalBounds();
  section->init("cell", window->dic);
  EXPECT_EQ(section->childInfo.target->parent(), section);
  EXPECT_EQ(section->globalBounds(), before);

  Core::win().clean(kSampler);
  // Cleaning runs the second callback once more and then the third. The test still holds the old
  // window, so the one that get now returns cannot merely have reused its address.
  EXPECT_EQ(order, "io12oc");
  EXPECT_NE(Core::win().get(kSampler), window);
}

TEST_F(LayoutTest, ARegistryWindowCleanedDuringItsBuildCallsNobodyAndStaysDisposed) {
  loadContent();
  int calls = 0;
  const rt::Callback<> count(this, [&] { ++calls; });
  const auto window = Core::win().get(kSampler, count, count);
  window->open(count);
  // Comes before any time has passed, so the build is still under way. The wait afterwards gives a
  // late build its chance to call back or to fill dic, and neither may happen.
  Core::win().clean(kSampler);
  player.wait(1s);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(window->dic);
}

}  // namespace
}  // namespace kesra::test
