#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/Player.h"
#include "sandbox/server/features/Tasks.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

constexpr int kBeach = 200101, kReef = 200102;

class TaskProgressTest : public ContentTest {
 protected:
  TaskProgressTest() {
    loadContent();
    connect();
  }
};

// The crab task says "在礁石滩击败赤钳蟹": the crabs of the beach before it are no part of it.
TEST_F(TaskProgressTest, OnlyTheCrabsOfTheStageThatTheTaskNamesCountTowardIt) {
  sandbox::Player& peer = server.player();
  auto& tasks = peer.state<sandbox::Tasks>();
  auto& crabs = tasks.tasks[sandbox::Tasks::kCrabTask];
  crabs = {.state = sandbox::Tasks::kInProgress};
  const sandbox::Team twoCrabs{
      .fighters = {{.id = 1, .monsterId = sandbox::Tasks::kCrab}, {.id = 2, .monsterId = sandbox::Tasks::kCrab}}};

  tasks.countFelled(peer, kBeach, twoCrabs);
  EXPECT_EQ(crabs.reached, 0) << "the beach's crabs";
  tasks.countFelled(peer, kReef, twoCrabs);
  EXPECT_EQ(crabs.reached, 2) << "the reef's crabs";
  EXPECT_EQ(crabs.state, sandbox::Tasks::kInProgress);
  tasks.countFelled(peer, kReef, twoCrabs);
  EXPECT_EQ(crabs.state, sandbox::Tasks::kClaimable);
}

// Claiming the crab task leads the captain on to the next story task, which the tracer then shows, where it stayed
// not yet open and the tracer and its next-task button had nothing.
TEST_F(TaskProgressTest, AClaimedStoryTaskPutsTheNextOneUnderWay) {
  constexpr int kNextStoryTask = 1003;
  auto& tasks = server.player().state<sandbox::Tasks>().tasks;
  tasks[sandbox::Tasks::kCrabTask] = {.state = sandbox::Tasks::kClaimable};
  tasks[kNextStoryTask] = {.state = sandbox::Tasks::kNotAvailable};

  constexpr int kClaim = 10058;
  rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, wire::message(kClaim, 0, 0, sandbox::Tasks::kCrabTask));
  settle();
  EXPECT_EQ(tasks[sandbox::Tasks::kCrabTask].state, sandbox::Tasks::kClaimed);
  EXPECT_EQ(tasks[kNextStoryTask].state, sandbox::Tasks::kInProgress);
}

// The next story task sends the captain to the tavern for news ("找港口酒馆打听消息"): coming into the tavern does
// it, where nothing the player could do finished it and the tracer showed it at 0/1 for good. Only while it is
// under way.
TEST_F(TaskProgressTest, TheStoryTaskOfTheTavernsNewsIsDoneOnComingIntoTheTavern) {
  constexpr int kTavernOffers = 10215;
  auto& news = server.player().state<sandbox::Tasks>().tasks[sandbox::Tasks::kTavernNewsTask];
  for (const int state : {sandbox::Tasks::kNotAvailable, sandbox::Tasks::kClaimed, sandbox::Tasks::kInProgress}) {
    SCOPED_TRACE(state);
    news = {.state = state};
    rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, wire::message(kTavernOffers, 0, 0));
    settle();
    const bool underWay = state == sandbox::Tasks::kInProgress;
    EXPECT_EQ(news.state, underWay ? sandbox::Tasks::kClaimable : state);
    EXPECT_EQ(news.reached, underWay ? 1 : 0);
  }
}

}  // namespace
}  // namespace kesra::test
