#include "SeededJourney.h"

#include <cstdio>
#include <cstdlib>

#include "FoldedMenu.h"
#include "data/model/MainType.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/Graph.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/MarkupNames.h"
#include "support/driver/StageSearch.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/Monsters.h"

namespace kesra::test {

testing::internal::ParamGenerator<int> SeededJourney::seeds() {
  int first = 1, last = 5;
  const char* range = std::getenv("KESRA_SEEDS");
  if (range && std::sscanf(range, "%d-%d", &first, &last) == 1) last = first;
  return testing::Range(first, last + 1);
}

int SeededJourney::steps(int usual) {
  const char* wanted = std::getenv("KESRA_STEPS");
  return wanted ? std::atoi(wanted) : usual;
}

SeededJourney::SeededJourney() {
  host.seed = GetParam();
  server.prepare([](sandbox::Player& p) { p.state<sandbox::MarkupNames>().on = true; });
}

// The places after the roster are visited from the town only.
SeededJourney::Place SeededJourney::place() const { return Place(GetParam() % (int(Place::Roster) + 1)); }

void SeededJourney::logIn() { player.logIn(isTouch() ? Scenario::Veteran : Scenario::MouseVeteran); }

rt::Ref<rt::Node> SeededJourney::pactIcon() {
  for (const auto& node : search::shownFrom(rt::stage())) {
    const auto graph = node.as<Graph>();
    const auto tip = graph ? graph->obj().as<TipDataVO>() : nullptr;
    const auto goods = tip ? tip->data.as<GoodDataVO>() : nullptr;
    if (goods && goods->itemID == kPartnerPact) return node;
  }
  return nullptr;
}

rt::Ref<rt::Node> SeededJourney::volcano() {
  return player.waitFor("wmapline").cast<rt::Container>()->getChildByName("2004");
}

void SeededJourney::goTo(Place place) {
  switch (place) {
    case Place::Town:
      return;
    case Place::Chart:
      player.click("worldmap");
      player.waitUntil("the islands", [this] { return volcano()->visible(); });
      player.click(volcano());
      player.waitFor("storyMode.enter");
      return;
    case Place::Stage:
      goTo(Place::Chart);
      player.click("storyMode.enter");
      player.click("goFight.1");
      player.waitUntil("a monster", [] {
        return rt::stage()->mouseChildren() && !SceneUtils::sceneRole()->getAllMonster().empty();
      });
      return;
    case Place::Fight:
      rt::sendNotification(MainType::START_FIGHT_PVP, 3);
      player.waitFor("jumpFight");
      return;
    case Place::Challenge:
      if (isTouch()) {
        player.click("riChangLei");
        player.wait(1s);
        player.drag("iconpirate", rt::Point{0, -200});
        player.wait(2s);
      }
      player.click("tiaoZhanBtnSp.tiaoZhanBtn");
      player.waitFor("neiRong.firstKill.lookFight");
      return;
    case Place::Workshop:
      player.click("intensify");
      player.waitFor("qiangh.blueNormalBtn");
      return;
    case Place::Shells:
      player.click("heChengBtn");
      player.waitFor("yingyong.rgpartdown.allclear");
      return;
    case Place::Bag:
      player.click("mybagSp.mybag");
      player.waitFor("mybag.close_1");
      return;
    case Place::Info:
      player.click("playerHead.plHead");
      player.waitFor("personal.close");
      return;
    case Place::Friends:
      player.click("haoYouFriendsSp.haoYouFriends");
      player.waitFor("goodfriends.close");
      return;
    case Place::Formation:
      player.click("lineupSp.lineup");
      player.waitFor("mybag.centre");
      return;
    case Place::PartnerSkill:
      player.click("ibSkillSp.ibSkill");
      player.waitFor("myskill.close");
      return;
    case Place::Roster:
      // The mouse build's bar has no room for the partner button; the bag's partner pact leads there too.
      if (isTouch()) {
        player.click("companionSp.companion");
      } else {
        goTo(Place::Bag);
        for (const auto& tab : player.findAll("baglabel.labelbtn")) {
          player.click(tab);
          player.wait(300ms);
          if (const auto pact = pactIcon()) {
            player.click(pact);
            break;
          }
        }
        player.click("menuLKBTN");
      }
      player.waitFor("myxinfobg.close");
      return;
    case Place::Wheel:
      if (player.sees("max.minbtn")) player.click("max.minbtn");
      clickInSecondBar(player, isTouch(), "turnplateBtnSp.turnplateBtn");
      player.waitFor("luckyWin.circleStart");
      return;
    case Place::Guild:
      if (player.sees("max.minbtn")) player.click("max.minbtn");
      clickInMainBar(player, isTouch(), "guildSp.guild");
      player.waitFor("notguild.guiMemberList.mercenaryList.0.guildName");
      return;
    case Place::Hunt:
      clickInSecondBar(player, isTouch(), "treasureHuntSp.treasureHunt", "riChangLei");
      player.waitFor("rightPersonalInfo.todayTitleTB.tenceTB");
      return;
    case Place::Feast:
      clickInMainBar(player, isTouch(), "gamingBtnSp.gamingBtn");
      player.waitFor("rocker");
      return;
    case Place::Fishing:
      clickInSecondBar(player, isTouch(), "fishingSp.fishing", "riChangLei");
      player.waitFor("catchFish");
      return;
    case Place::Ship:
      clickInMainBar(player, isTouch(), "corsairSp.corsair");
      player.waitFor("ordinaryReform");
      return;
    case Place::Treasures:
      clickInMainBar(player, isTouch(), "weaponSp.wpBingQi");
      player.waitFor("rightBF.levelupBtn");
      return;
    case Place::Blessing:
    case Place::Jump:
    case Place::Gold: {
      const auto [button, shown] = place == Place::Blessing ? std::pair{"serviveEnterSp.serviveEnter", "blessWin.close"}
                                   : place == Place::Jump   ? std::pair{"jumpDudurSp.jumpDudur", "jumpWin.dingBtn"}
                                                            : std::pair{"GoldMain.GoldMains", "gold.bt"};
      if (player.sees("max.minbtn")) player.click("max.minbtn");
      clickInSecondBar(player, isTouch(), button);
      player.waitFor(shown);
      return;
    }
  }
}

void SeededJourney::leave(Place place) {
  if (place == Place::Chart) {
    player.click("entrance.close");
    player.click("gb");
  } else if (place == Place::Fight) {
    player.click("jumpFight");
    player.waitFor("returnPlay");
    player.wait(1100ms);
    player.clickAt({60, 200});
  } else if (place == Place::Challenge || place == Place::Workshop || place == Place::Shells) {
    player.click("close");
  } else if (place == Place::Bag) {
    player.click("mybag.close_1");
  } else if (place == Place::Info) {
    player.click("personal.close");
  } else if (place == Place::Friends) {
    player.click("goodfriends.close");
  } else if (place == Place::Formation) {
    player.click("close");
  } else if (place == Place::PartnerSkill) {
    player.click("myskill.close");
  } else if (place == Place::Roster) {
    player.click("myxinfobg.close");
  } else if (place == Place::Wheel) {
    player.click("luckyWin.close");
  } else if (place == Place::Guild) {
    player.click("notguild.close");
  } else if (place == Place::Ship) {
    player.click("panelcorsair.close");
  } else if (place == Place::Hunt || place == Place::Feast || place == Place::Fishing || place == Place::Treasures) {
    player.click("close");
  } else if (place == Place::Blessing) {
    player.click("blessWin.close");
  } else if (place == Place::Jump) {
    player.click("jumpWin.close");
  } else if (place == Place::Gold) {
    player.click("close");
  }
  player.wait(1s);
  player.waitUntil("the town to take input", [] { return rt::stage()->mouseChildren(); });
}

}  // namespace kesra::test
