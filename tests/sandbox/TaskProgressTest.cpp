#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/Player.h"
#include "sandbox/server/features/Tasks.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

constexpr int kBeach = 200101, kReef = 200102, kInkPools = 200103;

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
// not yet open and the tracer and its next-task button had nothing; that task is won in the ink pools' fights, as its
// condition says, where nothing the captain could do finished it.
TEST_F(TaskProgressTest, AClaimedStoryTaskPutsTheNextOneUnderWayAndItsFightsFinishIt) {
  sandbox::Player& peer = server.player();
  auto& board = peer.state<sandbox::Tasks>();
  auto& tasks = board.tasks;
  tasks[sandbox::Tasks::kCrabTask] = {.state = sandbox::Tasks::kClaimable};
  tasks[sandbox::Tasks::kSquidTask] = {.state = sandbox::Tasks::kNotAvailable};
  peer.state<sandbox::Voyage>().clears = {{kReef, 1}, {kInkPools, 0}};

  constexpr int kClaim = 10058;
  rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, wire::message(kClaim, 0, 0, sandbox::Tasks::kCrabTask));
  settle();
  EXPECT_EQ(tasks[sandbox::Tasks::kCrabTask].state, sandbox::Tasks::kClaimed);
  ASSERT_EQ(tasks[sandbox::Tasks::kSquidTask].state, sandbox::Tasks::kInProgress);

  const sandbox::Team squidAndCrab{
      .fighters = {{.id = 1, .monsterId = sandbox::Tasks::kSquid}, {.id = 2, .monsterId = sandbox::Tasks::kCrab}}};
  board.countFelled(peer, kReef, squidAndCrab);
  EXPECT_EQ(tasks[sandbox::Tasks::kSquidTask].reached, 0) << "a squid away from the ink pools";
  board.countFelled(peer, kInkPools, squidAndCrab);
  EXPECT_EQ(tasks[sandbox::Tasks::kSquidTask].reached, 1) << "the ink pools' squid, not the crab";
  EXPECT_EQ(tasks[sandbox::Tasks::kSquidTask].state, sandbox::Tasks::kInProgress);
  board.countFelled(peer, kInkPools, squidAndCrab);
  EXPECT_EQ(tasks[sandbox::Tasks::kSquidTask].state, sandbox::Tasks::kClaimable) << "two, as its condition asks";
  EXPECT_EQ(tasks[sandbox::Tasks::kCrabTask].state, sandbox::Tasks::kClaimed) << "a claimed task counts no more";
}

// The story leads on through the whole first chapter and over into the next ones: each claimed task opens the next,
// which names its stage and is won by felling the monster on that stage's card there, up to the fight at the crater.
// Where the chain stopped after the ink pools, the tracer stayed empty for the rest of the chapter; where it stopped
// at the bounty on the one-eyed captain, the task window stood empty after its claim.
TEST_F(TaskProgressTest, TheStoryTasksLeadThroughTheChapters) {
  sandbox::Player& peer = server.player();
  auto& board = peer.state<sandbox::Tasks>();
  auto& tasks = board.tasks;
  tasks[sandbox::Tasks::kSquidTask] = {.state = sandbox::Tasks::kClaimable};
  // Each stage is cleared only once its task is under way.
  peer.state<sandbox::Voyage>().clears = {{200103, 1}};
  struct Step {
    int task, stage, monster, count;
  };
  constexpr Step kChapter[] = {{1004, 200104, 5004, 2}, {1005, 200105, 5002, 2}, {1006, 200106, 5005, 2},
                               {1007, 200107, 5004, 2}, {1008, 200108, 5005, 2}, {1009, 200109, 5006, 1},
                               {1010, 200201, 5003, 2}, {1011, 200202, 5004, 2}, {1012, 200203, 5005, 2},
                               {1013, 200204, 5006, 1}, {1014, 200301, 5004, 2}, {1015, 200302, 5003, 2},
                               {1016, 200401, 5005, 2}, {1017, 200402, 5004, 2}, {1018, 200403, 5006, 1}};
  constexpr int kClaim = 10058;
  int claimed = sandbox::Tasks::kSquidTask;
  for (const Step& step : kChapter) {
    SCOPED_TRACE(step.task);
    rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, wire::message(kClaim, 0, 0, claimed));
    settle();
    EXPECT_EQ(tasks[claimed].state, sandbox::Tasks::kClaimed);
    ASSERT_EQ(tasks[step.task].state, sandbox::Tasks::kInProgress) << "the next story task is under way";
    const sandbox::Team foe{.fighters = {{.id = 1, .monsterId = step.monster}}};
    board.countFelled(peer, step.stage - 1, foe);
    EXPECT_EQ(tasks[step.task].reached, 0) << "the stage before it";
    for (int felled = 0; felled < step.count; ++felled) board.countFelled(peer, step.stage, foe);
    EXPECT_EQ(tasks[step.task].state, sandbox::Tasks::kClaimable);
    claimed = step.task;
  }
}

// A captain who cleared the palm grove before claiming the squids' task finds the grove's task, which comes with the
// claim, done and waiting for its reward, with both musketeers felled, where it read 0/2 for a stage already won and
// could never be finished; a stage not cleared yet leaves the next task under way.
TEST_F(TaskProgressTest, AStoryTaskWhoseStageWasClearedBeforeItCameIsDone) {
  constexpr int kClaim = 10058, kGroveTask = 1004, kGrove = 200104, kWreckTask = 1005;
  sandbox::Player& peer = server.player();
  auto& tasks = peer.state<sandbox::Tasks>().tasks;
  auto& clears = peer.state<sandbox::Voyage>().clears;
  clears = {{kInkPools, 1}, {kGrove, 1}, {kGrove + 1, 0}};
  tasks[sandbox::Tasks::kSquidTask] = {.state = sandbox::Tasks::kClaimable};

  rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, wire::message(kClaim, 0, 0, sandbox::Tasks::kSquidTask));
  settle();
  EXPECT_EQ(tasks[kGroveTask].state, sandbox::Tasks::kClaimable);
  EXPECT_EQ(tasks[kGroveTask].reached, 2);

  rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, wire::message(kClaim, 0, 0, kGroveTask));
  settle();
  EXPECT_EQ(tasks[kWreckTask].state, sandbox::Tasks::kInProgress) << "the wreck, opened but not cleared";
  EXPECT_EQ(tasks[kWreckTask].reached, 0);
}

}  // namespace
}  // namespace kesra::test
