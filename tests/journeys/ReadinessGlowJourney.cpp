#include <fmt/format.h>

#include <cmath>
#include <string>

#include "FoldedMenu.h"
#include "Places.h"
#include "engine/display/MovieClip.h"
#include "runtime/display/Container.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Guild.h"
#include "support/driver/Journey.h"

namespace kesra::test {
namespace {

using sandbox::Player;

struct Build {
  Scenario scenario;
  rt::Size screen;
};

/// One glow rings what is ready in three windows: the rank-up of the roster and of the partner management, and the
/// guild's bonus tab. The touch builds place it up and left of its button, the mouse build at the button itself.
class ReadinessGlowJourney : public Journey, public testing::WithParamInterface<Build> {
 protected:
  bool isTouch() const { return GetParam().scenario == Scenario::Veteran; }
  double scale() const { return GetParam().screen.height > 1000 ? 2 : 1; }
  void logIn() { player.logIn(GetParam().scenario, GetParam().screen); }

  /// The glow among the button's neighbours: the shown clip whose middle lies nearest the button's.
  rt::Ref<MovieClip> glowBeside(const rt::Ref<rt::Node>& button) const {
    const rt::Rect near = button->globalBounds();
    const auto distance = [&](const rt::Rect& box) {
      return std::hypot(box.x + box.width / 2 - near.x - near.width / 2,
                        box.y + box.height / 2 - near.y - near.height / 2);
    };
    rt::Ref<MovieClip> nearest;
    const auto consider = [&](const rt::Ref<rt::Node>& node) {
      const auto clip = node.as<MovieClip>();
      if (!clip || !clip->visible()) return;
      if (!nearest || distance(clip->globalBounds()) < distance(nearest->globalBounds())) nearest = clip;
    };
    const auto row = button->parent();
    for (int i = 0; row && i < row->numChildren(); ++i) {
      const auto child = row->getChildAt(i);
      if (child == button || !child->visible()) continue;
      consider(child);
      if (const auto holder = child.as<rt::Container>()) {
        for (int k = 0; k < holder->numChildren(); ++k) consider(holder->getChildAt(k));
      }
    }
    return nearest;
  }

  /// The glow lies around the button, a little wider on every side and about as much on each.
  void expectRinged(std::string_view key) {
    const auto button = player.waitFor(key);
    player.screenshot(fmt::format("glow-{}-{}-{}", key, isTouch() ? "touch" : "mouse", int(GetParam().screen.width)));
    const auto glow = glowBeside(button);
    ASSERT_TRUE(glow) << key;
    const rt::Rect ring = glow->globalBounds(), box = button->globalBounds();
    const double left = box.x - ring.x, right = ring.x + ring.width - box.x - box.width;
    const double top = box.y - ring.y, bottom = ring.y + ring.height - box.y - box.height;
    for (const double margin : {left, right, top, bottom}) {
      EXPECT_GE(margin, 0) << key << ": the glow leaves the button's edge bare";
      EXPECT_LE(margin, 24 * scale()) << key << ": the glow stands away from the button";
    }
    EXPECT_LE(std::abs(left - right), 8 * scale())
        << key << ": the glow is off to one side, " << left << " against " << right;
    EXPECT_LE(std::abs(top - bottom), 8 * scale())
        << key << ": the glow is off to one side, " << top << " against " << bottom;
  }
};

TEST_P(ReadinessGlowJourney, RingsTheRostersRankUp) {
  logIn();
  goTo(player, isTouch(), Place::Roster);
  player.wait(1s);
  choosePartner(player, isTouch(), 5);  // 老舵手葛恩 reaches his next rank's level and favour
  player.waitFor("infopartner.compLevelup");
  expectRinged("infopartner.lvstage");
}

TEST_P(ReadinessGlowJourney, RingsThePartnerManagementsRankUp) {
  logIn();
  goTo(player, isTouch(), Place::PartnerSkill);
  player.wait(1s);
  player.click(player.findAll("labelpartner.package").at(1));  // 红雀米娅 has the favour for her next rank
  player.wait(1s);
  expectRinged("inbox.lvstage");
}

/// The large screen draws the guild window half as large again, its tabs too, while the glow is drawn for doubled
/// buttons.
class GuildBonusGlowJourney : public ReadinessGlowJourney {};

TEST_P(GuildBonusGlowJourney, RingsTheBonusTabWhileABonusWaits) {
  server.prepare([](Player& p) {
    p.state<sandbox::Character>().guildId = sandbox::GuildWorld::kOwnGuild;
    p.state<sandbox::Character>().guildName = "海狼帮";
    p.state<sandbox::GuildWorld>().post = sandbox::GuildWorld::kChief;
  });
  logIn();
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  clickInMainBar(player, isTouch(), "guildSp.guild");
  player.waitFor("joinguild.infoMember.memberList.0.member");
  player.wait(1500ms);
  expectRinged("joinguild.labenButten.guildbonus");
}

std::string nameOf(const testing::TestParamInfo<Build>& build) {
  return std::string(build.param.scenario == Scenario::Veteran ? "Touch_" : "Mouse_") +
         std::to_string(int(build.param.screen.width)) + "x" + std::to_string(int(build.param.screen.height));
}

INSTANTIATE_TEST_SUITE_P(, ReadinessGlowJourney,
                         testing::Values(Build{Scenario::Veteran, {1250, 650}}, Build{Scenario::Veteran, {1920, 1080}},
                                         Build{Scenario::MouseVeteran, {1250, 650}},
                                         Build{Scenario::MouseVeteran, {1920, 1080}}),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(, GuildBonusGlowJourney,
                         testing::Values(Build{Scenario::Veteran, {1250, 650}}, Build{Scenario::Veteran, {1920, 1080}},
                                         Build{Scenario::MouseVeteran, {1250, 650}},
                                         Build{Scenario::MouseVeteran, {1920, 1080}}),
                         nameOf);

}  // namespace
}  // namespace kesra::test
