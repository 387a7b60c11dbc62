#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/Player.h"
#include "sandbox/server/features/Tasks.h"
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

}  // namespace
}  // namespace kesra::test
