/*
 * Small probes derived from the UI module bases are driven through the facade, and their effects
 * are read back from panel names, counters and overheard notifications. The fixture registers one
 * mediator over one panel, and tests send notifications straight through the facade or from a
 * window inside that panel. Message tests go the other way: a raw wire message is decoded, handed
 * to a proxy and then announced. Registration has to come before sending.
 */
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "runtime/mvc/Facade.h"
#include "support/AppTest.h"
#include "support/Overheard.h"
#include "ui/basic/BasicMediator.h"
#include "ui/basic/BasicPanel.h"
#include "ui/basic/BasicProxy.h"
#include "ui/basic/ReplyCommand.h"
#include "ui/basic/ViewMediator.h"
#include "ui/custom/BaseWin.h"

namespace kesra::test {
namespace {

struct DeckWin : BaseWin {
  using BaseWin::BaseWin;
  void tell(const std::string& name) { callBack_(name, rt::make<CreateWinVo>("record")); }
};

struct DeckPanel : BasicPanel {
  void initialize(const rt::Ref<BasicVO>& record) override {
    // The cast is dereferenced unchecked, so a record must be a CreateWinVo. Another window name
    // adds nothing, which is why asking for "hold" yields null.
    if (record.cast<CreateWinVo>()->winName == "deck") addChild(rt::make<DeckWin>("deck"));
  }
};

struct NamingNotification : BasicNotification {
  using BasicNotification::BasicNotification;
  // The panel's name shows whether a record arrived: a bare 5 is no BasicVO, so it reaches this
  // object as null and gives "none".
  void execute(const rt::Ref<BasicVO>& record) override { panel()->setName(record ? "record" : "none"); }
};

struct DeckMediator : ViewMediator<DeckMediator, DeckPanel, BasicMediator> {
  DeckMediator(std::string_view name, const rt::Ref<DeckPanel>& panel) : ViewMediator(name, panel) {
    registerNotification(rt::make<NamingNotification>("name"));
    registerNotification(
        "show", {this, [this](const rt::Notification& note) { view()->setName(rt::toText(note.body) + note.type); }});
    watch(panel, "rung", {this, [this] { ++rings; }});
  }
  int rings = 0;
};

struct Haul : rt::Object {
  static constexpr int MSG_ID = 20999;
  static constexpr char MSG_NAME[] = "MSG_HAUL";
  int gold = 0;
  void fields(auto& io) { io(gold); }
};

struct Catch : rt::Object {
  static constexpr int MSG_ID = 30999;
  static constexpr char MSG_NAME[] = "MSG_CATCH";
  int fish = 0;
  void fields(auto& io) { io(fish); }
};

/// One reply is kept as it came, the other only counted.
struct HoldProxy : BasicProxy {
  static constexpr char NAME[] = "HoldProxy";
  HoldProxy() : BasicProxy(NAME) {}
  // The two overloads differ in parameter type, by reference-counted handle and by plain
  // reference, so both delivery forms are exercised.
  void onRecieve(const rt::Ref<Haul>& haul) { lastHaul = haul; }
  void onRecieve(const Catch& catched) { fish += catched.fish; }
  rt::Ref<Haul> lastHaul;
  int fish = 0;
};

struct ModuleBasesTest : AppTest {
  ModuleBasesTest() {
    // The panel sits between two siblings, at index 1 of 3, so a replacement appended at the end
    // would be noticed.
    for (const rt::Ref<Graph>& child : {rt::make<Graph>(), rt::Ref<Graph>(panel), rt::make<Graph>()})
      container->addChild(child);
    rt::facade().registerMediator(mediator);
  }
  rt::Ref<Graph> container = rt::make<Graph>();
  // Declared before the mediator because members initialise in this order and the mediator's
  // constructor takes the panel.
  rt::Ref<DeckPanel> panel = rt::make<DeckPanel>();
  rt::Ref<DeckMediator> mediator = rt::make<DeckMediator>("DeckMediator", panel);
};

TEST_F(ModuleBasesTest, ObjectsGetOnlyRecordsAndHandlersGetEverything) {
  rt::sendNotification("name", 5);
  EXPECT_EQ(panel->name(), "none");
  rt::sendNotification("show", 5, "deck");
  EXPECT_EQ(panel->name(), "5deck");
  mediator->removeNotification("show");
  EXPECT_THROW(rt::sendNotification("show"), rt::Error);
}

TEST_F(ModuleBasesTest, AWindowReachesItsOwnMediatorDirectlyAndOthersThroughTheFacade) {
  std::string overheard;
  for (const char* name : {"name", "elsewhere"}) {
    // The facade observes both names, yet only "elsewhere" is expected here: "name" is handled by
    // the window's own mediator first.
    rt::facade().observe(name, {this, [&](const rt::Notification& note) { overheard += note.name; }});
  }
  panel->getWin<DeckWin>("deck")->tell("name");
  panel->getWin<DeckWin>("deck")->tell("elsewhere");
  EXPECT_EQ(panel->name(), "record");
  EXPECT_EQ(overheard, "elsewhere");
  EXPECT_EQ(panel->numChildren(), 1);
  EXPECT_FALSE(panel->getWin("hold"));
}

TEST_F(ModuleBasesTest, AResetReplacesMediatorAndViewInPlace) {
  // The second pass hands in the mediator that the first has already replaced; there must still be
  // one successor view, at index 1.
  for (int twice = 0; twice < 2; ++twice) resetMediator(mediator);
  const auto successor = rt::facade().retrieveMediator<DeckMediator>("DeckMediator");
  EXPECT_NE(successor->view(), panel);
  EXPECT_EQ(container->getChildIndex(successor->view()), 1);
  EXPECT_EQ(container->numChildren(), 3);
  // The old panel rings first and must reach neither mediator; the successor's single ring comes
  // from its own view.
  panel->emit("rung");
  successor->view()->emit("rung");
  EXPECT_EQ(mediator->rings, 0);
  EXPECT_EQ(successor->rings, 1);
}

TEST_F(ModuleBasesTest, AReplyIsAppliedByTheProxyAndThenAnnouncedWithItsBodyRewound) {
  const auto proxy = rt::make<HoldProxy>();
  rt::facade().registerProxy(proxy);
  registerReplyCommands<HoldProxy, Haul, Catch>();
  const auto heard = rt::make<Overheard>();
  heard->listen({announcementOf<Haul>(), announcementOf<Catch>()});
  std::uint32_t leftForOthers = 0;
  // This observer reads the same message after the proxy's command has decoded it. Haul holds one
  // int, so 4 bytes must be left; without the rewind there would be 0.
  rt::facade().observe(SwapNoteStr::forMessage(Haul::MSG_ID),
                       {this, [&](const rt::Notification& note) {
                          leftForOthers = note.body.cast<MessageVO>()->contentData.bytesAvailable();
                        }});

  rt::sendNotification(SwapNoteStr::forMessage(Haul::MSG_ID), wire::message(Haul::MSG_ID, 7));
  rt::sendNotification(SwapNoteStr::forMessage(Catch::MSG_ID), wire::message(Catch::MSG_ID, 3));

  EXPECT_EQ(proxy->lastHaul->gold, 7);
  EXPECT_EQ(proxy->fish, 3);
  EXPECT_THAT(heard->names(), testing::ElementsAre("onRecieve_MSG_HAUL", "onRecieve_MSG_CATCH"));
  // The announcement carries the very object the proxy kept, not a second decoding.
  EXPECT_EQ(heard->last(announcementOf<Haul>()).cast<Haul>(), proxy->lastHaul);
  EXPECT_EQ(leftForOthers, 4u);
}

}  // namespace
}  // namespace kesra::test
