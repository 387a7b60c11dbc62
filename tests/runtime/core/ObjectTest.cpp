/*
 * Checks the lifetime rules of counted objects and what is built on them: strong and weak handles,
 * callbacks, timers and bound properties. A dropped object stays until the turn ends, so the tests
 * call settle() or advance the clock before they expect a handle to be empty. The small Sailor
 * type counts calls in hails and can hold a reference to another of its kind.
 */
#include "runtime/core/Object.h"

#include "runtime/core/Property.h"
#include "runtime/core/Timer.h"
#include "support/AppTest.h"

namespace rt {
namespace {

using ObjectTest = kesra::test::AppTest;
using testing::ElementsAre;

// Does not derive from Object, so a handle to it shows that an object can be held through a plain
// interface.
struct Named {
  virtual ~Named() = default;
  virtual std::string name() const = 0;
};

struct Sailor : Object, Named {
  std::string name() const override { return "sailor"; }
  void hail() { ++hails; }
  void wave(int times) { hails += times; }
  Ref<Sailor> mate;
  int hails = 0;
};

// A lambda with captures must name an owner, or nothing would tell the callback when the captured
// things are gone. Checked at compile time.
static_assert(!std::is_constructible_v<Callback<>, decltype([n = 1] { return n; })>);

TEST_F(ObjectTest, ADroppedObjectLastsUntilTheEndOfTheTurn) {
  // Only a weak handle remains after this line, yet the next call still reaches the object because
  // the turn has not ended.
  Weak<Sailor> sailor = make<Sailor>();
  sailor->hail();
  settle();
  EXPECT_FALSE(sailor);
  EXPECT_THROW(sailor->hail(), NullError);
}

TEST_F(ObjectTest, ADroppedObjectCanBeTakenUpAgain) {
  const Weak<Sailor> dropped = make<Sailor>();
  // Taking a strong handle within the same turn cancels the pending removal, so the object is
  // still there after settle().
  const Ref<Named> taken = dropped;
  settle();
  EXPECT_EQ(taken->name(), "sailor");
  EXPECT_EQ(taken.as<Sailor>(), dropped);
  EXPECT_THROW(taken.cast<Timer>(), TypeError);
}

TEST_F(ObjectTest, HandlesGivenOutByAFailedConstructorGoEmpty) {
  struct Leaky : Object {
    explicit Leaky(Ref<Object>& out) {
      // The handle is given away before construction fails, so it has to be emptied when the
      // object goes, or it would point at freed memory.
      out = this;
      throw Error("no");
    }
  };
  Ref<Object> escaped;
  EXPECT_THROW(make<Leaky>(escaped), Error);
  EXPECT_FALSE(escaped);
}

TEST_F(ObjectTest, TheCensusFindsACycleAndTheEndOfTheAppFreesIt) {
  // Clears what earlier steps dropped, so that the count taken next does not shrink on its own.
  settle();
  const Census before = census();
  const Weak<Sailor> sailor = make<Sailor>();
  // The object now holds itself, so counting alone can never free it.
  sailor->mate = sailor;
  EXPECT_NE(census(), before);
  restart();
  EXPECT_FALSE(sailor);
}

TEST_F(ObjectTest, ACallbackIsOwnerPlusMethodAndDiesWithItsOwner) {
  auto sailor = make<Sailor>();
  using Hail = Callback<void(int)>;
  // The method takes no argument while the callback passes an int; the extra argument is ignored.
  const Hail hail(sailor, &Sailor::hail);
  // Two callbacks built separately from the same owner and method are equal, which allows one to
  // be removed without keeping the original.
  EXPECT_EQ(hail, Hail(sailor, &Sailor::hail));
  EXPECT_NE(hail, Hail(sailor, &Sailor::wave));
  EXPECT_NE(hail, Hail(make<Sailor>(), &Sailor::hail));
  hail(5);
  EXPECT_EQ(sailor->hails, 1);

  sailor.reset();
  settle();
  EXPECT_FALSE(hail);
  // The owner is gone, so this call does nothing and does not throw.
  hail(5);
}

TEST_F(ObjectTest, AOneShotKeepsItsOwnerAndARepeatingTimerDoesNot) {
  const Weak<Sailor> waiting = make<Sailor>(), ticking = make<Sailor>();
  // Both sailors have lost their strong handles. The pending one-shot keeps its owner until it
  // fires at 100 ms, while the repeating timer lets its owner go at the end of the turn and then
  // goes itself.
  after(100ms, {waiting, &Sailor::hail});
  const Weak<Timer> timer = every(10ms, {ticking, &Sailor::hail});
  advance(99ms);
  EXPECT_TRUE(waiting);
  EXPECT_FALSE(ticking);
  EXPECT_FALSE(timer);
  advance(1ms);
  EXPECT_FALSE(waiting);
}

TEST_F(ObjectTest, ATimerCountsItsTicksAndSurvivesAnError) {
  expectFault("timer: overboard");
  std::vector<double> times;
  const auto timer = make<Timer>(40ms,
                                 Callback<>(this,
                                            [&] {
                                              times.push_back(elapsedMs());
                                              // Thrown on the first tick, at 40 ms; the ticks at
                                              // 80 and 120 ms have to follow all the same.
                                              if (times.size() == 1) throw Error("overboard");
                                            }),
                                 3);
  timer->onComplete = {this, [&] { times.push_back(-1); }};
  timer->start();
  // Cancelled before it is due. Had it run at 50 ms, the tick noted at 40 would be missing.
  cancel(after(50ms, {this, [&] { times.clear(); }}));
  advance(1s);
  EXPECT_THAT(times, ElementsAre(40, 80, 120, -1));
}

TEST_F(ObjectTest, ABindingHearsOnceWhenBoundAndThenEachChange) {
  Property<int> gold(5, [](int amount) { return std::max(amount, 0); });
  std::vector<std::pair<int, int>> heard;
  const Property<int>::Listener listener(this,
                                         [&](int current, int previous) { heard.emplace_back(current, previous); });
  gold.bind(listener);
  // Binding the same listener again neither adds it twice nor calls it.
  gold.bind(listener);
  gold = 5;
  // 5 - 9 is -4, which the filter raises to 0, so the listener hears (0, 5). Setting 5 over 5
  // before was no change and stayed silent.
  gold -= 9;
  gold.unbind(listener);
  gold = 7;
  EXPECT_THAT(heard, ElementsAre(std::pair(5, 0), std::pair(0, 5)));
}

}  // namespace
}  // namespace rt
