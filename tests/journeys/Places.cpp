/*
 * Takes a driven player from the town to a chosen place and back, and measures what the scene
 * shows there. goTo presses the way to a place and returns once a node of it shows; leave closes
 * it and waits until the stage takes input. Some routes are built on others: a stage is reached
 * through the chart, and the mouse build's roster through the bag. The remaining helpers find
 * items, cells, ground and figures by walking the live stage. No state is kept between calls, so a
 * returned point or box holds for the moment it was measured.
 */
#include "Places.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "FoldedMenu.h"
#include "data/model/MainType.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/MovieClip.h"
#include "modules/chat/view/ChatMediator.h"
#include "modules/chat/view/ChatPanel.h"
#include "modules/chat/view/ChatWin.h"
#include "runtime/core/Error.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "support/driver/StageSearch.h"
#include "ui/picture/TFImage.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"
#include "world/scene/role/NPC.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;

/// The veteran's stack of a partner item, whose menu leads to the roster.
constexpr int kPartnerPact = 2109;

// Null while no shown icon carries the pact, which lets the way to the roster try one tab of the
// bag after another.
rt::Ref<rt::Node> pactIcon() { return iconOfItem(kPartnerPact); }

// Looked up afresh at each call, after waiting for the chart, so a caller may use it right after
// opening the chart.
rt::Ref<rt::Node> volcano(Driver& player) {
  return player.waitFor("wmapline").cast<rt::Container>()->getChildByName("2004");
}

}  // namespace

// Each case ends by waiting for a node of the place itself, so the caller can press inside it at
// once. The town needs no step, as the player must stand there already.
void goTo(Driver& player, bool touch, Place place) {
  switch (place) {
    case Place::Town:
      return;
    case Place::Chart:
      player.click("worldmap");
      // The chart's node can be there before its islands are visible, so the press waits for the
      // island itself.
      player.waitUntil("the islands", [&] { return volcano(player)->visible(); });
      player.click(volcano(player));
      player.waitFor("storyMode.enter");
      return;
    case Place::Stage:
      goTo(player, touch, Place::Chart);
      player.click("storyMode.enter");
      player.click("goFight.1");
      // Two conditions have to hold together: the stage takes input again, and the role layer has
      // at least one group of monsters.
      player.waitUntil("a monster", [] {
        return rt::stage()->mouseChildren() && !SceneUtils::sceneRole()->getAllMonster().empty();
      });
      return;
    case Place::Fight:
      rt::sendNotification(MainType::START_FIGHT_PVP, 3);
      player.waitFor("jumpFight");
      return;
    case Place::Challenge:
      clickInSecondBar(player, touch, "tiaoZhanBtnSp.tiaoZhanBtn", "riChangLei");
      player.waitFor("neiRong.firstKill.lookFight");
      return;
    case Place::Workshop:
      clickInMainBar(player, touch, "intensify");
      player.waitFor("qiangh.blueNormalBtn");
      return;
    case Place::Shells:
      clickInMainBar(player, touch, "heChengBtn");
      player.waitFor("yingyong.rgpartdown.allclear");
      return;
    case Place::Bag:
      clickInMainBar(player, touch, "mybagSp.mybag");
      player.waitFor("mybag.close_1");
      return;
    case Place::Info:
      player.click("playerHead.plHead");
      player.waitFor("personal.close");
      return;
    case Place::Friends:
      clickInMainBar(player, touch, "haoYouFriendsSp.haoYouFriends");
      player.waitFor("goodfriends.close");
      return;
    case Place::Formation:
      clickInMainBar(player, touch, "lineupSp.lineup");
      player.waitFor("mybag.centre");
      return;
    case Place::PartnerSkill:
      clickInMainBar(player, touch, "ibSkillSp.ibSkill");
      player.waitFor("myskill.close");
      return;
    case Place::Roster:
      // The mouse build's bar has no room for the partner button; the bag's partner pact leads there too.
      if (touch) {
        clickInMainBar(player, touch, "companionSp.companion");
      } else {
        goTo(player, touch, Place::Bag);
        // The pact may lie in any tab, so the tabs are opened in turn, with a pause for their
        // icons to show. The search stops at the first tab with the pact, whose press leads to the
        // menu button pressed after the loop.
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
      clickInSecondBar(player, touch, "turnplateBtnSp.turnplateBtn");
      player.waitFor("luckyWin.circleStart");
      return;
    case Place::Guild:
      if (player.sees("max.minbtn")) player.click("max.minbtn");
      clickInMainBar(player, touch, "guildSp.guild");
      player.waitFor("notguild.guiMemberList.mercenaryList.0.guildName");
      return;
    case Place::Hunt:
      clickInSecondBar(player, touch, "treasureHuntSp.treasureHunt", "riChangLei");
      player.waitFor("rightPersonalInfo.todayTitleTB.tenceTB");
      return;
    case Place::Feast:
      clickInMainBar(player, touch, "gamingBtnSp.gamingBtn");
      player.waitFor("rocker");
      return;
    case Place::Fishing:
      clickInSecondBar(player, touch, "fishingSp.fishing", "riChangLei");
      player.waitFor("catchFish");
      return;
    case Place::Ship:
      clickInMainBar(player, touch, "corsairSp.corsair");
      player.waitFor("ordinaryReform");
      return;
    case Place::Treasures:
      clickInMainBar(player, touch, "weaponSp.wpBingQi");
      player.waitFor("rightBF.levelupBtn");
      return;
    case Place::Blessing:
    case Place::Jump:
    case Place::Gold: {
      // These three places differ in two names: the button to press and the node that proves the
      // window open. For Place::Jump that is jumpDudurSp.jumpDudur, then jumpWin.dingBtn. A new
      // place in this group needs its own pair here, since the last pair serves whatever the two
      // tests before it let through.
      const auto [button, shown] = place == Place::Blessing ? std::pair{"serviveEnterSp.serviveEnter", "blessWin.close"}
                                   : place == Place::Jump   ? std::pair{"jumpDudurSp.jumpDudur", "jumpWin.dingBtn"}
                                                            : std::pair{"GoldMain.GoldMains", "gold.bt"};
      if (player.sees("max.minbtn")) player.click("max.minbtn");
      clickInSecondBar(player, touch, button);
      player.waitFor(shown);
      return;
    }
  }
}

// The chart is opened only if it does not show yet, so the call works both from the town and from
// an open chart.
void openThePalmIslandsStages(Driver& player) {
  constexpr int kPalmIsland = 2001;
  if (!player.sees("wmapline")) player.click("worldmap");
  const auto island = [&] {
    return player.waitFor("wmapline").cast<rt::Container>()->getChildByName(std::to_string(kPalmIsland));
  };
  player.waitUntil("the islands", [&] { return island()->visible(); });
  // A task's link may have opened the island's entrance already.
  if (!player.sees("storyMode.enter")) player.click(island());
  player.click("storyMode.enter");
}

// The ninth stage's text marks the list as filled. The arrow is pressed after that, and a second
// passes before autoFight.0 is looked up, so that the index counts on the list as the arrow leaves
// it.
void openIdleFighting(Driver& player) {
  openThePalmIslandsStages(player);
  player.waitForText("【第9话】");
  player.click("allRound.leftarrow");
  player.wait(1s);
  player.click("autoFight.0");
  player.waitFor("enterView.startBtn");
}

// Each press is followed by a wait for text that the next state shows, which keeps a press from
// landing on the window before it. The last text is the offer to stop, so the idle fighting is
// running on return.
void startTheInstancesIdleFighting(Driver& player) {
  player.click("transcriptFB");
  player.waitForText("0/3");
  player.click("auto");
  player.waitForText("怪物波数");
  player.click("enterView.startBtn");
  player.waitForText("停止挂机");
}

// The group's button is pressed only if neither the wanted button nor the column shows. Then come
// up to twelve looks, each followed by a pull of 80 pixels, until a press can reach the button.
// After twelve pulls the button is returned as soon as it is found, whether or not a press reaches
// it.
rt::Ref<rt::Node> showInDailyColumn(Driver& player, std::string_view key) {
  if (!player.sees(key) && !player.sees("threeButtonView")) player.click("riChangLei");
  player.wait(1s);
  for (int pull = 0; pull < 12; ++pull) {
    const auto button = player.find(key);
    if (button && search::openPointOf(button)) return button;
    // Gripped near its top, which shows on every screen.
    const auto bg = player.waitFor("threeButtonView.bg");
    // A background 400 high is gripped 110 below its top, and one 150 high at its middle, 75.
    const rt::Point column = bg->localToGlobal({bg->width() / 2, std::min(bg->height() / 2, 110.0)});
    // A button above the grip is brought down by dragging downwards. One below it, or one not
    // found yet, is sought by dragging upwards.
    const bool isAbove = button && search::middleOf(button).y < column.y;
    player.dragFrom(column, {column.x, column.y + (isAbove ? 80 : -80)});
    // The column gets time to come to rest, so the next look measures the button where it stays.
    player.wait(2s);
  }
  return player.waitFor(key);
}

void clickInDailyColumn(Driver& player, std::string_view key) { player.click(showInDailyColumn(player, key)); }

// An icon is known by its data, not by its name: a Graph whose object is a tip, whose data in turn
// is a good with this itemID. A node that fails at one of these links is passed over. With several
// stacks of the item shown, the first in the order of the walk is returned.
rt::Ref<rt::Node> iconOfItem(int itemId) {
  for (const auto& node : search::shownFrom(rt::stage())) {
    const auto graph = node.as<Graph>();
    const auto tip = graph ? graph->obj().as<TipDataVO>() : nullptr;
    const auto goods = tip ? tip->data.as<GoodDataVO>() : nullptr;
    if (goods && goods->itemID == itemId) return node;
  }
  return nullptr;
}

rt::Ref<rt::Node> bagCell(Driver& player, bool touch, int k) {
  // By where a press reaches each cell: a wide screen draws the list's cells elsewhere than their places say.
  std::vector<std::pair<rt::Point, rt::Ref<rt::Node>>> cells;
  // Cells that no press can reach are left out, so k counts among the reachable ones alone.
  for (const auto& cell : player.findAll("bagbox")) {
    if (const auto point = search::openPointOf(cell)) cells.emplace_back(*point, cell);
  }
  // Touch builds count down a column before going to the next, mouse builds along a row. With
  // cells at (10,10), (60,10) and (10,60), k = 1 is (10,60) on touch and (60,10) with the mouse.
  // The coordinates are compared exactly.
  std::ranges::stable_sort(cells, {}, [touch](const auto& cell) {
    const rt::Point at = cell.first;
    return touch ? std::pair(at.x, at.y) : std::pair(at.y, at.x);
  });
  // Throws std::out_of_range when fewer than k + 1 cells can be reached.
  return cells.at(k).second;
}

void choosePartner(Driver& player, bool touch, int k) {
  if (touch) {
    auto cells = player.findAll("labelpartner.package");
    // Hidden cells and cells without a parent would shift the count of k.
    std::erase_if(cells, [](const auto& cell) { return !cell->visible() || !cell->parent(); });
    // The order in which the cells are found need not be their order on the screen, so they are
    // counted by the height at which they stand.
    std::ranges::stable_sort(cells, {}, [](const auto& cell) { return cell->localToGlobal({0, 0}).y; });
    player.click(cells.at(k));
  } else {
    player.click(player.findAll("labelpartner.package").at(k));
  }
  player.wait(500ms);
}

// The place must be the one that is open, since each branch presses that place's own closing
// button. Town and Stage have no branch: for them the call just waits until the stage takes input.
void leave(Driver& player, Place place) {
  if (place == Place::Chart) {
    // Two things lie open on this route, the island's entrance and the chart under it, and the
    // entrance is closed first.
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
  // Without this pause the check below could pass at once, on a stage that has not yet begun to
  // change.
  player.wait(1s);
  player.waitUntil("the town to take input", [] { return rt::stage()->mouseChildren(); });
}

// May be called whether or not the tip shows; on return it is gone, so the next press reaches what
// lay under it.
void putAwayTheGuidesTip(Driver& player) {
  if (!player.sees("poptip.closeBtn")) return;
  player.click("poptip.closeBtn");
  player.waitUntilGone("poptip");
}

void untilTheCaptainStands(Driver& player) {
  const auto captain = SceneUtils::currentPlayer();
  const auto scene = SceneUtils::gameSceneInstance();
  // The start at (-1,-1) differs from where he stands, so at least one interval is watched. Seen
  // at 100, 140 and 140 across, he counts as standing after two waits. The fight state ends the
  // loop too, as he may be moved about by a fight.
  for (rt::Point at{-1, -1}; at != captain->position() && !scene->isFightState;) {
    at = captain->position();
    player.wait(400ms);
  }
}

// The chat's mediator must be registered before this is called. A panel or a window that does not
// exist yet counts as not shown.
bool chatBoxShown() {
  const auto panel = rt::facade().retrieveMediator(chat::ChatMediator::NAME)->viewComponent().cast<chat::ChatPanel>();
  return panel && panel->chatWin() && panel->chatWin()->isShowing();
}

// Walks at most eight times and looks again after each walk. A townsman who is in sight already
// costs no press, as the loop is skipped and the last wait passes at once.
void comeInSightOf(Driver& player, const rt::Ref<rt::Node>& townsman) {
  const rt::Ref<rt::Node> scene = SceneUtils::gameSceneInstance();
  // A part of him at the screen's edge is not yet in sight: a player walks on until he stands wholly on the screen.
  const auto inSight = [&] {
    const rt::Rect box = townsman->globalBounds();
    return box.x >= 0 && box.x + box.width <= rt::stage()->size().width && search::openPointOf(townsman).has_value();
  };
  // Seeks a point to press, from the screen's edge on his side inwards to the middle. On a screen
  // 960 wide with him past the right edge, the columns tried are 936, 912 and so on. For a box at
  // y 200 and 100 high, the heights are 290, 270, 310 and 330. A point counts if the topmost node
  // there belongs to the scene.
  const auto groundTowards = [&]() -> std::optional<rt::Point> {
    const rt::Rect box = townsman->globalBounds();
    const double width = rt::stage()->size().width, towards = box.x < 0 ? 1 : -1, edge = box.x < 0 ? 0 : width;
    for (double inward = 24; inward < width / 2; inward += 24) {
      for (double down : {0.9, 0.7, 1.1, 1.3}) {
        const rt::Point ground{edge + towards * inward, box.y + box.height * down};
        if (rt::stage()->pointerTargetAt(ground)->isWithin(*scene)) return ground;
      }
    }
    return std::nullopt;
  };
  for (int walks = 0; walks < 8 && !inSight(); ++walks) {
    const auto ground = groundTowards();
    // With the whole half of the screen on his side covered, a further press could not bring him
    // nearer, so the journey stops with the reason.
    if (!ground) throw rt::Error("no open ground on the way to the townsman");
    player.clickAt(*ground);
    // The walk has ended once the player stands still for half a second of frames.
    rt::Point last{-1, -1};
    int still = 0;
    player.waitUntil("the walk's end", [&] {
      const rt::Point now = SceneUtils::currentPlayer()->position();
      // The exchange stores the new position and compares it with the one before, so a single step
      // sets the count back to zero. The first look cannot count as still, because of the start at
      // (-1,-1).
      still = std::exchange(last, now) == now ? still + 1 : 0;
      return inSight() || still >= 15;
    });
  }
  player.waitUntil("the townsman in sight", inSight);
}

// The table holds the point as text, so "820,410" becomes (820, 410). Text that does not split
// into exactly two parts gives the default point.
rt::Point townHomePoint() {
  const auto point = rt::text::split(rt::toText(XMLHelper::findData(TownMapVO::kSheet, 1)["ScrollBackTown"]), ",");
  if (point.size() != 2) return {};
  return {std::stod(point[0]), std::stod(point[1])};
}

rt::Point groundAt(double x, double y) {
  const auto scene = SceneUtils::gameSceneInstance()->gameScene;
  // Climbs from the topmost node under the point to the root. Meeting the scene on the way means
  // that no piece of the main screen takes the press there.
  const auto onTheScene = [&](rt::Point at) {
    for (rt::Ref<rt::Node> node = rt::stage()->pointerTargetAt(at); node; node = node->parent()) {
      if (node == scene) return true;
    }
    return false;
  };
  rt::Point at = SceneUtils::sceneRole()->localToGlobal({x, y});
  // Rises by 20 pixels at a time, at most twelve times or 240 pixels. Ground at y 600 that is
  // covered down from 550 is pressed at 540. The point after the last step is returned without
  // another look.
  for (int step = 0; step < 12 && !onTheScene(at); ++step) at.y -= 20;
  return at;
}

rt::Rect figureWithItsNames(const rt::Ref<Figure>& figure) {
  // A figure whose picture is not there yet starts from an empty box, and its names alone then
  // make up the result.
  rt::Rect box =
      figure->character() && figure->character()->unitMC ? figure->character()->unitMC->globalBounds() : rt::Rect{};
  for (const auto& node : search::shownFrom(figure)) {
    const auto text = node.as<rt::TextBox>();
    if (!node.as<TFImage>() && !(text && !text->text().empty())) continue;
    const rt::Rect name = node->globalBounds();
    if (!name.isEmpty()) box = box.isEmpty() ? name : box.united(name);
  }
  return box;
}

// A scope under 10 counts as standing still, and an empty box has nothing to sweep.
rt::Rect acrossItsWander(const rt::Ref<Monsters>& group, const rt::Ref<Monster>& monster, const rt::Rect& drawn) {
  if (group->moveScope < 10 || drawn.isEmpty()) return drawn;
  const rt::Point place = group->localToGlobal({0, 0}), now = monster->localToGlobal({0, 0});
  // The scope is in the group's own units; the distance between its points 0 and 1 on the screen
  // turns it into pixels. The same scale serves for the height.
  const double scope = group->moveScope * (group->localToGlobal({1, 0}).x - place.x);
  // With the group at 500, a scope of 100 pixels and the monster now at 530, the box reaches 130
  // further left and 70 further right, so a width of 40 becomes 240. The zeros keep the drawn box
  // inside the result even when the monster stands outside its circle.
  const double left = std::min(0.0, place.x - scope - now.x), right = std::max(0.0, place.x + scope - now.x);
  const double up = std::min(0.0, place.y - scope - now.y), down = std::max(0.0, place.y + scope - now.y);
  return {drawn.x + left, drawn.y + up, drawn.width + right - left, drawn.height + down - up};
}

std::vector<std::pair<std::string, rt::Rect>> sightsOfTheScene(Wander monsters) {
  std::vector<std::pair<std::string, rt::Rect>> sights;
  const rt::Rect screen{0, 0, rt::stage()->stageWidth(), rt::stage()->stageHeight()};
  // Empty boxes and boxes wholly off the screen are dropped here, for all kinds of sights alike.
  const auto inSight = [&](const std::string& what, const rt::Rect& box) {
    if (!box.isEmpty() && box.intersects(screen)) sights.emplace_back(what, box);
  };
  if (const auto captain = SceneUtils::currentPlayer()) inSight("the captain", figureWithItsNames(captain));
  if (const auto roles = SceneUtils::sceneRole()) {
    for (const auto& group : roles->getAllMonster()) {
      for (const auto& monster : group->getMonsterInstanceList()) {
        const rt::Rect drawn = figureWithItsNames(monster.cast<Figure>());
        // The widened box is what is tested against the screen, so a monster now outside it is
        // listed if its wander may bring it in.
        inSight("a monster", monsters == Wander::kAcrossIt ? acrossItsWander(group, monster, drawn) : drawn);
      }
    }
    for (const auto& node : search::shownFrom(roles)) {
      const auto townsman = node.as<NPC>();
      if (!townsman) continue;
      inSight(fmt::format("the townsman {}", townsman->id()), figureWithItsNames(townsman));
      // The signs are listed apart from the figure's box: the visible pictures among his direct
      // children.
      for (int n = 0; n < townsman->numChildren(); ++n) {
        const auto child = townsman->getChildAt(n);
        if (child->visible() && child.as<rt::Picture>())
          inSight(fmt::format("the sign of the townsman {}", townsman->id()), child->globalBounds());
      }
    }
  }
  const auto chat = rt::facade().retrieveMediator(chat::ChatMediator::NAME)->viewComponent().cast<chat::ChatPanel>();
  // Without a chat panel the walk runs over an empty list, and the scene's sights are returned
  // without chat lines.
  for (const auto& node : chat ? search::shownFrom(chat) : search::Nodes{}) {
    const auto text = node.as<rt::TextBox>();
    if (text && !text->text().empty()) inSight("a chat line: " + text->text(), node->globalBounds());
  }
  return sights;
}

void openArena(Driver& player, bool touch) {
  clickInMainBar(player, touch, "jingji");
  player.waitForText("今日可挑战次数");
  // The window's text can show while the stage still refuses input, and a press made then would be
  // lost.
  player.waitUntil("the scene's transition", [] { return rt::stage()->mouseChildren(); });
}

/// From the arena, a challenge of 独眼杰克, until its fight plays.
void challengeInTheArena(Driver& player, bool touch) {
  openArena(player, touch);
  player.waitForText("独眼杰克");
  for (const auto& label : player.findAll("pyName")) {
    if (label.cast<rt::TextBox>()->text() != "独眼杰克") continue;
    // The slot's button is named after its challenger.
    const auto slot = label->parent();
    for (int i = 0; i < slot->numChildren(); ++i) {
      // The button is told from the slot's other children by its key, as its name changes with the
      // challenger.
      if (const auto button = slot->getChildAt(i).as<Button>(); button && button->key() == "threat")
        player.click(button);
    }
  }
  player.waitFor("jumpFight");
}

}  // namespace kesra::test
