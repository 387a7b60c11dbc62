// The online quiz: five questions a day, each answered for a reward.
#include "sandbox/server/features/Quiz.h"
#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr int kSilver = 1, kReward = 500;

Body progress(const Quiz& quiz) {
  return Player::head().u32(quiz.result()).u64(quiz.lastAnswer).u32(quiz.done, quiz.question());
}

void answer(Player& player, Request& request) {
  request.skipHead();
  request.u32();  // Right or wrong, every answer is rewarded.
  Quiz& quiz = player.state<Quiz>();
  Character& character = player.state<Character>();
  if (quiz.result() != 0) return request.reply(progress(quiz).u32(0));
  ++quiz.done;
  quiz.lastAnswer = player.nowMs();
  request.reply(progress(quiz).u32(1, kSilver, kReward).u64(character.silver += kReward));
}

const Feature kQuiz([](Routes& on) {
  on.request(10331, [](Player& player, Request& request) { request.reply(progress(player.state<Quiz>())); });
  on.request(10332, answer);
  on.event("everyWindowOffered", [](Player& player) { player.state<Quiz>().done = 0; });
});

}  // namespace
}  // namespace sandbox
