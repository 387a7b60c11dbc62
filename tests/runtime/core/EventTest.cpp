/*
 * Checks how events travel along a parent chain and how notifications reach mediators, above all
 * when listeners are added or removed or fail along the way. Each listener adds a letter to heard,
 * so the final string is the exact order of calls. The Link type supplies the chain, with leaf
 * placed under root where a test needs it.
 */
#include "runtime/core/Event.h"

#include "runtime/mvc/Facade.h"
#include "support/AppTest.h"

namespace rt {
namespace {

struct Link : EventTarget {
  Ref<EventTarget> eventParent() const override { return parent; }
  // Weak, so that a child does not keep its parent alive.
  Weak<Link> parent;
};

struct EventTest : kesra::test::AppTest {
  Callback<void(Event&)> says(char letter) {
    return {this, [this, letter] { heard += letter; }};
  }
  std::string heard;
  // Members are made after the base fixture, so the app is already running when these objects are
  // created.
  Ref<Link> root = make<Link>(), leaf = make<Link>();
};

TEST_F(EventTest, CapturesThenBubblesByPriorityUntilStopped) {
  leaf->parent = root;
  root->on("ping", says('d'));
  leaf->on("ping", says('c'));
  leaf->on("ping", says('b'), {.priority = 1});
  root->on("ping", says('a'), {.capture = true});
  leaf->emit("ping", true);
  // Stopping the event keeps it from travelling on but not from the other listeners on the same
  // target. The second round is therefore a, b, c without the root's d, after a full "abcd" in the
  // first.
  leaf->on("ping", [](Event& event) { event.stopPropagation(); }, {.priority = 2});
  leaf->emit("ping", true);
  EXPECT_EQ(heard, "abcdabc");
}

TEST_F(EventTest, ListenersMayComeGoAndFailDuringADispatch) {
  expectFault("ping: overboard");
  const auto removed = says('x');
  root->on("ping", {this, [&] {
                      // Removal takes effect at once, so x is never heard, while the y added next
                      // has to wait for a later dispatch. The error thrown afterwards does not
                      // keep a from being called.
                      root->off("ping", removed);
                      root->on("ping", says('y'));
                      throw Error("overboard");
                    }});
  root->on("ping", removed);
  root->on("ping", says('a'));
  root->emit("ping");
  EXPECT_EQ(heard, "a");
}

TEST_F(EventTest, TheFrameEventGoesInTheOrderOfListening) {
  const auto first = says('a');
  leaf->on(EnterFrame, first);
  root->on(EnterFrame, says('b'));
  frames();
  leaf->off(EnterFrame, first);
  // Listening again puts the leaf at the end of the line, so the second frame gives "ba" after the
  // first frame's "ab". Once root is gone, the third gives only "a".
  leaf->on(EnterFrame, first);
  frames();
  root.reset();
  settle();
  frames();
  EXPECT_EQ(heard, "abbaa");
}

TEST_F(EventTest, MediatorsMayComeAndGoDuringANotification) {
  struct Listener : Mediator {
    Listener(std::string_view name, NotificationHandler handler) : Mediator(name) { listen("hail", handler); }
  };
  const auto add = [&](std::string name, Callback<> then = {}) {
    facade().registerMediator(make<Listener>(name, NotificationHandler(this, [this, name, then] {
                                               heard += name;
                                               // For mediators added without a second argument this
                                               // callback is empty, and calling it does nothing.
                                               then();
                                             })));
  };
  add("a", {this, [&] {
              // The first round gives "ac": a removes itself, b is gone before its turn, and d,
              // added during the round, is not called yet. The second gives "cd".
              facade().removeMediator("a");
              facade().removeMediator("b");
              add("d");
            }});
  add("b");
  add("c");
  sendNotification("hail");
  sendNotification("hail");
  EXPECT_EQ(heard, "accd");
}

}  // namespace
}  // namespace rt
