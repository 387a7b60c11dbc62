// The training tree: a point is unlocked when it is the next one and the training points cover its cost.
#include "sandbox/server/features/TrainingTree.h"
#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr int kTooFewPoints = 2, kNotNext = 3, kNoSuchPoint = 4;

void unlock(Player& player, Request& request) {
  request.skipHead();
  const int point = request.u32();
  Character& character = player.state<Character>();
  Training& training = player.state<Training>();
  const Sheet& points = player.sheet("ExperienceSystem_ExperiencePoint");
  const std::string key = std::to_string(character.templateId) + "_" + std::to_string(point);
  int result = 0;
  if (!points.has(key)) {
    result = kNoSuchPoint;
  } else if (point != training.reached + 1) {
    result = kNotNext;
  } else if (character.practice < points.row(key).number("Cost")) {
    result = kTooFewPoints;
  } else {
    character.practice -= points.row(key).number("Cost");
    training.reached = point;
  }
  Body body = Player::head().u32(result).u64(character.practice).u32(training.reached);
  for (int id = 1; id <= training.reached; ++id) body.u32(id);
  const Partner& self = character.partners.at(0);
  body.u32(self.id, self.templateId, self.level)
      .u64(0)
      .u32(self.quality, 0, self.skill, self.slot, Player::kCharacterId);
  body.u32(0, 0, 0, 0, /*attributes*/ 0, /*equipment*/ 0, /*inheritance*/ 0, /*suits*/ 0, /*look*/ 0);
  request.reply(body.u32(0, 0));  // the two powers
}

const Feature kTrainingTree([](Routes& on) { on.request(10242, unlock); });

}  // namespace
}  // namespace sandbox
