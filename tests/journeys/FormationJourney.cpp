#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "FoldedMenu.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Notification.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/PersonTips.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kFormationSet = 10167;
constexpr int kSeal = 1039, kHelmsman = 1103, kTorch = 1105, kRobin = 1102, kAnchor = 1101;

/// The veteran, of rank 6, may field five: the captain in front, 铁锚巴洛 and 红雀米娅 in the centre (slots 2 and 4),
/// 船医露珂 and 火药桶托比 at the rear (5 and 7), and 老舵手葛恩 in the aid slot. 海狼格雷 and 小海豹波波 (white: rear
/// or aid) wait.
class FormationJourney : public BothBuildsJourney {
 protected:
  void openFormation() {
    player.click("lineupSp.lineup");
    player.waitFor("mybag.centre");
    player.wait(1s);
  }

  void closeFormation() {
    const int sent = server.countReceived(kFormationSet);
    player.click("close");
    player.waitUntil("the formation sent", [&] { return server.countReceived(kFormationSet) > sent; });
    player.wait(500ms);
  }

  std::string counter() { return player.waitFor("warNum.number").cast<rt::TextBox>()->text(); }

  /// The portrait of that template in the partner list; the touch list is scrolled to it, a drag moving it on a row
  /// or two, to rest on a whole one.
  rt::Ref<rt::Node> portraitOf(int templateId) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      for (const auto& node : player.findAll("headImage")) {
        const auto graph = node.as<Sprite>();
        const auto stats = graph ? graph->data().as<CompanionVO>() : nullptr;
        if (stats && stats->itemID == templateId && node->isOnStage() && node->visible()) return node;
      }
      player.drag("partnerList", rt::Point{0, -220});
      player.wait(1s);
    }
    throw std::runtime_error("no portrait of " + std::to_string(templateId));
  }

  void pick(int templateId) {
    player.click(portraitOf(templateId));
    player.wait(300ms);
  }

  rt::Ref<StateImage> place(int slot) {
    if (slot == 1) return player.waitFor("beforeplace").cast<StateImage>();
    if (slot == 8) return player.waitFor("aidplace").cast<StateImage>();
    return player.findAll(slot <= 4 ? "centreplace" : "behindplace").at((slot - 2) % 3).cast<StateImage>();
  }

  void drop(int slot) {
    player.click(place(slot));
    player.wait(300ms);
  }

  /// The middle of the body of the figure that stands on the slot.
  rt::Point bodyOn(int slot) {
    const rt::Rect plate = place(slot)->globalBounds();
    const rt::Ref<rt::Container> window = player.find("mybag")->parent();
    for (int i = 0; i < window->numChildren(); ++i) {
      const auto figure = window->getChildAt(i).as<BaseRole>();
      if (!figure || !plate.contains(figure->localToGlobal({0, 0}))) continue;
      const rt::Point feet = figure->localToGlobal({0, 0});
      return {feet.x, feet.y - figure->globalBounds().height / 2};
    }
    throw std::runtime_error("no figure on place " + std::to_string(slot));
  }

  /// A click on the body of the figure that stands on the slot.
  void lift(int slot) {
    player.clickAt(bodyOn(slot));
    player.wait(300ms);
  }

  static int slotOf(int templateId) {
    for (const auto& partner : CompanionData::exItemBaseVOList()) {
      if (partner->itemid == templateId) return partner->lineupLocation;
    }
    return -1;
  }

  static int skillOf(int templateId) {
    for (const auto& partner : CompanionData::exItemBaseVOList()) {
      if (partner->itemid == templateId) return partner->skillID;
    }
    return -1;
  }

  static bool offered(const rt::Ref<StateImage>& place) { return place->mouseEnabled(); }

  /// The screen's layout draws the window at its own scale, larger or smaller than the usual screen's, and the
  /// window's own offsets follow it: the list, its marks, the counter and the skills stay in their panels.
  void expectTheListTheFiguresAndTheSkillsInsideTheWindow(rt::Size screen) {
    player.logIn(GetParam(), screen);
    clickInMainBar(player, isTouch(), "lineupSp.lineup");
    player.waitFor("mybag.centre");
    player.wait(1s);
    const rt::Rect frame = player.find("bg")->globalBounds();
    expectOnStage("bg", screen);
    const rt::Rect list = player.find("headbox.listBg")->globalBounds();
    if (const auto view = player.find("partnerList")) {
      const rt::Point corner = view->localToGlobal({0, 0});
      EXPECT_TRUE(list.contains(rt::Rect{corner.x, corner.y, view->width(), view->height()}))
          << "the touch list's view inside its panel";
      // The panel runs the column's height, level with the board beside it, and the view stands in its middle.
      const rt::Rect board = player.find("mybag.deck")->globalBounds();
      EXPECT_NEAR(list.bottom(), board.bottom(), 5 * frame.width / 940) << "the panel ends above the board";
      EXPECT_NEAR(corner.y - list.y, list.bottom() - (corner.y + view->height()), 1)
          << "the view off its panel's middle";
      // The panel is as wide as the view with a margin, so that no bare band beside it looks like a list and
      // takes drags that scroll nothing.
      EXPECT_LE(list.width - view->width(), 30) << "the panel " << list.width << " wide, the view " << view->width();
      // The view ends on whole partners: three whole items, their portraits and names, and of the fourth, which
      // the window waits for, no more than its top edge.
      const rt::Rect shown{corner.x, corner.y, view->width(), view->height()};
      int whole = 0;
      for (const auto& item : view.cast<ListPanel>()->getCurrentShowItem()) {
        const rt::Rect box = item->globalBounds();
        if (box.bottom() <= shown.bottom() + 0.5) {
          ++whole;
        } else {
          EXPECT_GT(box.y, shown.bottom() - 5)
              << "an item cut at " << box.y << " to " << box.bottom() << " by the view's end at " << shown.bottom();
        }
      }
      EXPECT_EQ(whole, 3);
    }
    for (const auto& name : player.findAll("name")) {
      const rt::Rect box = name->globalBounds();
      if (box.intersects(frame)) {
        EXPECT_TRUE(list.contains(box)) << name.cast<rt::TextBox>()->text();
      }
    }
    // Each shown 出战 mark stands on its partner's portrait, in the touch list as in the mouse build's cells.
    int marks = 0;
    std::function<void(const rt::Ref<rt::Node>&)> visit = [&](const rt::Ref<rt::Node>& node) {
      if (!node->visible()) return;
      if (node->name() == "inBattle" && list.intersects(node->globalBounds())) {
        const auto portrait = node->parent()->getChildByName("headImage");
        ASSERT_TRUE(portrait);
        ++marks;
        EXPECT_TRUE(portrait->globalBounds().intersects(node->globalBounds())) << "an 出战 mark away from its portrait";
      }
      if (const auto group = node.as<rt::Container>()) {
        for (const auto& child : group->children()) visit(child);
      }
    };
    visit(player.find("headbox"));
    EXPECT_GE(marks, 3);
    // The chosen partner's skill reads above the board, clear of the figures that stand on it.
    const auto skill = player.find("centre.skillname").cast<rt::TextBox>();
    const rt::Rect box = skill->globalBounds();
    const double inked = skill->textWidth() * box.width / skill->width();
    const rt::Rect name{box.x + (box.width - inked) / 2, box.y, inked, box.height};
    const rt::Ref<rt::Container> window = player.find("mybag")->parent();
    for (int i = 0; i < window->numChildren(); ++i) {
      if (const auto figure = window->getChildAt(i).as<BaseRole>()) {
        EXPECT_FALSE(figure->globalBounds().intersects(name)) << "a figure over " << skill->text();
      }
    }
    // On the large screen, whose figures are drawn taller than the board is doubled, the figures stand apart: no one's
    // hat, weapon or body lies far over a neighbour, their boxes sharing no more than an eighth of the smaller.
    std::vector<rt::Rect> figures;
    for (int i = 0; i < window->numChildren(); ++i) {
      if (const auto figure = window->getChildAt(i).as<BaseRole>()) figures.push_back(figure->globalBounds());
    }
    for (std::size_t a = 0; a < figures.size() && screen.width > 1600; ++a) {
      for (std::size_t b = a + 1; b < figures.size(); ++b) {
        const rt::Rect both = figures[a].intersection(figures[b]);
        const double smaller = std::min(figures[a].width * figures[a].height, figures[b].width * figures[b].height);
        EXPECT_LT(both.isEmpty() ? 0 : both.width * both.height / smaller, 0.125)
            << "the figures at " << figures[a].x << "," << figures[a].y << " and " << figures[b].x << ","
            << figures[b].y << " over each other";
      }
    }
    const rt::Rect counter = player.find("warNum.number")->globalBounds();
    EXPECT_TRUE(player.find("deck")->globalBounds().contains(counter));
    for (const auto& skill : player.findAll("skname")) {
      if (skill->visible()) {
        EXPECT_TRUE(player.find("skillBg")->globalBounds().contains(skill->globalBounds()));
      }
    }
    expectTheSkillNamesOnTheirPlates();
  }

  /// Each skill's name reads on its row's dark plate, the touch list's copies of the name as the rows' own.
  void expectTheSkillNamesOnTheirPlates() {
    int names = 0;
    std::function<void(const rt::Ref<rt::Node>&)> visit = [&](const rt::Ref<rt::Node>& node) {
      if (!node->visible()) return;
      if (const auto text = node.as<rt::TextBox>(); text && !text->text().empty()) {
        rt::Ref<rt::Node> plate;
        for (auto row = node->parent(); row && !plate; row = row->parent()) plate = row->getChildByName("nameBack");
        if (!plate) return;
        ++names;
        const rt::Rect name = node->globalBounds(), back = plate->globalBounds();
        EXPECT_TRUE(name.y >= back.y && name.bottom() <= back.bottom())
            << text->text() << " at " << name.y << " to " << name.bottom() << " on its plate at " << back.y << " to "
            << back.bottom();
      }
      if (const auto group = node.as<rt::Container>()) {
        for (const auto& child : group->children()) visit(child);
      }
    };
    visit(player.find("useskill"));
    EXPECT_GE(names, 4);
  }

  rt::Ref<ToggleButton> checkbox(int row) {
    static constexpr const char* kRows[] = {"setBefore", "setCentre", "setBehind", "setAid"};
    return player.waitFor(std::string(kRows[row]) + ".checkbox").cast<ToggleButton>();
  }
};

TEST_P(FormationJourney, ALargeScreenKeepsTheListTheFiguresAndTheSkillsInsideTheWindow) {
  expectTheListTheFiguresAndTheSkillsInsideTheWindow({1920, 1080});
  screenshot("formation-large");
}

TEST_P(FormationJourney, TheUsualScreensKeepThemInsideTheWindow) {
  expectTheListTheFiguresAndTheSkillsInsideTheWindow({1250, 650});
  restart();
  expectTheListTheFiguresAndTheSkillsInsideTheWindow({960, 640});
}

TEST_P(FormationJourney, ASmallScreenKeepsThemInsideItsSmallerWindow) {
  expectTheListTheFiguresAndTheSkillsInsideTheWindow({800, 480});
  screenshot("formation-small");
}

TEST_P(FormationJourney, TheFiguresStandOverTheBoardsPlaces) {
  player.logIn(GetParam());
  openFormation();
  const auto board = player.find("mybag");
  const rt::Ref<rt::Container> window = board->parent();
  int figures = 0;
  for (int i = 0; i < window->numChildren(); ++i) {
    if (!window->getChildAt(i).as<BaseRole>()) continue;
    ++figures;
    EXPECT_GT(i, window->getChildIndex(board)) << "a figure under the places";
  }
  EXPECT_EQ(figures, 6) << "the five who fight and the aid";
  // Each figure stands on its own place, and that place shows beside its feet: the veteran's line-up does not crowd
  // its figures onto two lines of the board, where the figures in front hid the places of those behind them.
  int standing = 0;
  for (int slot = 1; slot <= 8; ++slot) {
    const rt::Rect plate = place(slot)->globalBounds();
    int own = -1;
    for (int i = 0; i < window->numChildren(); ++i) {
      const auto figure = window->getChildAt(i).as<BaseRole>();
      if (!figure || !plate.contains(figure->localToGlobal({0, 0}))) continue;
      EXPECT_EQ(own, -1) << "two figures on place " << slot;
      own = i;
    }
    if (own < 0) continue;
    ++standing;
    double hidden = 0;
    for (int i = own + 1; i < window->numChildren(); ++i) {
      const auto figure = window->getChildAt(i).as<BaseRole>();
      const rt::Rect both = figure ? plate.intersection(figure->globalBounds()) : rt::Rect{};
      if (!both.isEmpty()) hidden += both.width * both.height / (plate.width * plate.height);
    }
    EXPECT_LT(hidden, 2.0 / 3) << "place " << slot << " behind the figures in front of its own";
  }
  EXPECT_EQ(standing, 6) << "a figure beside the places";
}

// The board of a low screen is drawn smaller: the figures on it follow, each as tall beside its place as on the usual
// screen.
TEST_P(FormationJourney, TheFiguresStandAtTheBoardsScaleOnALowScreen) {
  std::vector<double> tallness;
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{800, 480}}) {
    if (screen.width != 1250) restart();
    player.logIn(GetParam(), screen);
    clickInMainBar(player, isTouch(), "lineupSp.lineup");
    player.waitFor("mybag.centre");
    player.wait(1s);
    const rt::Ref<rt::Container> window = player.find("mybag")->parent();
    double tallest = 0;
    for (int i = 0; i < window->numChildren(); ++i) {
      if (const auto figure = window->getChildAt(i).as<BaseRole>())
        tallest = std::max(tallest, figure->globalBounds().height);
    }
    tallness.push_back(tallest / place(1)->globalBounds().width);
  }
  EXPECT_NEAR(tallness[1], tallness[0], 0.05 * tallness[0]);
}

TEST_P(FormationJourney, TheSkillRowsEndInsideTheirPanel) {
  player.logIn(GetParam());
  openFormation();
  player.wait(1s);
  const rt::Rect panel = player.find("skillBg")->globalBounds();
  int rows = 0;
  for (const auto& row : player.findAll("rowBg")) {
    bool drawn = row->isOnStage();
    for (rt::Ref<rt::Node> up = row; drawn && up; up = up->parent()) drawn = up->visible();
    const rt::Rect box = row->globalBounds();
    if (!drawn || !panel.contains(box.topLeft())) continue;
    ++rows;
    EXPECT_LE(box.bottom(), panel.bottom()) << "a skill row past the panel's foot";
  }
  EXPECT_GE(rows, 3);
}

TEST_P(FormationJourney, PartnersArePlacedUnderTheRowRulesAndTheCap) {
  player.logIn(GetParam());
  openFormation();
  EXPECT_EQ(counter(), "5/5");
  screenshot("formation-full");

  pick(kSeal);
  for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(offered(place(slot))) << slot << ": no usable skill of its row";
  for (int slot = 5; slot <= 8; ++slot) EXPECT_TRUE(offered(place(slot))) << slot;
  player.hover("aidplace");
  player.wait(300ms);
  screenshot("formation-carried");
  drop(6);
  player.waitForText("出阵人数已满！");
  EXPECT_EQ(slotOf(kSeal), 0);

  pick(kSeal);
  drop(8);
  EXPECT_EQ(slotOf(kSeal), 8) << "the aid slot is not counted";
  EXPECT_EQ(slotOf(kHelmsman), 0) << "replaced";
  EXPECT_EQ(counter(), "5/5");

  lift(8);
  drop(7);
  EXPECT_EQ(slotOf(kSeal), 7);
  EXPECT_EQ(slotOf(kTorch), 0) << "replaced at the cap";
  EXPECT_EQ(counter(), "5/5");

  lift(1);
  EXPECT_EQ(counter(), "4/5");
  player.click("warNum.number");
  player.wait(300ms);
  EXPECT_EQ(slotOf(1001), 1) << "a cancelled carry puts the captain back";
  EXPECT_EQ(counter(), "5/5");

  closeFormation();
  const auto words = server.received(kFormationSet).words();
  ASSERT_EQ(words.size(), 3u + 3 * 8);
  EXPECT_EQ(words.at(2), 8);
  const auto list = CompanionData::exItemBaseVOList();
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(words.at(3 + 3 * k), list.at(k)->lineupLocation) << k;
    EXPECT_EQ(words.at(4 + 3 * k), list.at(k)->id) << k;
    EXPECT_EQ(words.at(5 + 3 * k), list.at(k)->skillID) << k;
  }
  player.waitUntil("no reinforcement", [&] { return role()->reinForcement() == 0; });
  int power = 0;
  for (const auto& partner : list)
    power += partner->lineupLocation >= 1 && partner->lineupLocation <= 7 ? partner->power : 0;
  EXPECT_EQ(role()->fightTotal(), power);

  openFormation();
  EXPECT_EQ(counter(), "5/5") << "the board as it was left";
  EXPECT_EQ(slotOf(kSeal), 7);
  server.replaceNextReply(kFormationSet, Player::head().u32(4, 0));
  closeFormation();
  player.waitForText("出阵伙伴溢出");
}

TEST_P(FormationJourney, SkillsFollowTheLockAndTheTypeRule) {
  player.logIn(GetParam());
  openFormation();
  pick(kAnchor);  // in the centre, its skill 沉锚击 of the front type
  EXPECT_TRUE(checkbox(0)->isSelected());
  EXPECT_FALSE(checkbox(0)->disabled());
  EXPECT_TRUE(checkbox(1)->disabled()) << "连环铳 is of another type";
  EXPECT_FALSE(checkbox(3)->disabled()) << "铁壁 is of the front type too";
  player.click(checkbox(3));
  player.wait(300ms);
  EXPECT_EQ(skillOf(kAnchor), 2021);

  pick(kRobin);
  const auto locked = player.find("setBehind.checkbox");
  EXPECT_TRUE(!locked || !locked->visible()) << "雷霆一击 asks for orange";
  EXPECT_TRUE(player.waitFor("setBehind.unopen")->visible());
  closeFormation();
}

// The aid row's label reads on the parchment in every part of its letters, the lighter tops of its blue too.
TEST_P(FormationJourney, TheAidRowsLabelReadsOnTheParchment) {
  player.logIn(GetParam());
  openFormation();
  const rt::Rect label = player.waitFor("baseaid.tag")->globalBounds();
  const auto luminance = [](std::uint32_t pixel) {
    return layout::contrast(pixel & 0xFFFFFF, 0);  // grows with the pixel's luminance
  };
  std::vector<std::uint32_t> letters, ground;
  for (const std::uint32_t pixel : player.pixelsIn(label)) {
    const int red = int(pixel >> 16 & 0xFF), green = int(pixel >> 8 & 0xFF), blue = int(pixel & 0xFF);
    if (blue > red + 40) letters.push_back(pixel & 0xFFFFFF);
    if (red > 200 && green > 180 && blue < red) ground.push_back(pixel & 0xFFFFFF);
  }
  ASSERT_GT(letters.size(), 50u);
  ASSERT_FALSE(ground.empty());
  std::ranges::sort(letters, {}, luminance);
  std::ranges::sort(ground, {}, luminance);
  const std::uint32_t light = letters[letters.size() * 9 / 10], parchment = ground[ground.size() / 2];
  EXPECT_GE(layout::contrast(light, parchment), 3)
      << fmt::format("援军's letters in #{:06X} on #{:06X}", light, parchment);
  closeFormation();
}

// A new captain, white still, fights with the skill that its first quality opened: the mouse build's rows show it open
// and ticked, as the touch builds' list does, not locked.
TEST_P(FormationJourney, ANewCaptainsFirstSkillIsOpenToIt) {
  if (isTouch()) GTEST_SKIP() << "the touch builds list the captain's skills without locks";
  int captain = 0;
  server.prepare([&](sandbox::Player& peer) {
    auto& character = peer.state<sandbox::Character>();
    std::erase_if(character.partners, [&](const sandbox::Partner& partner) { return partner.slot != 1; });
    auto& own = character.partners.at(0);
    own.quality = 1;
    own.skill = peer.sheet("MonsterSystem_PartnerTemp").row(own.templateId).number("Default_Skill");
    captain = own.templateId;
  });
  player.logIn(GetParam());
  openFormation();
  pick(captain);
  const std::string skill = player.find("centre.skillname").cast<rt::TextBox>()->text();
  ASSERT_FALSE(skill.empty());
  bool shown = false;
  for (const char* row : {"setBefore", "setCentre", "setBehind", "setAid"}) {
    const auto name = player.find(std::string(row) + ".skname");
    if (!name || !name->visible() || name.cast<rt::TextBox>()->text() != skill) continue;
    shown = true;
    const auto lock = player.find(std::string(row) + ".unopen");
    EXPECT_FALSE(lock && lock->visible()) << skill << " locked in " << row;
    const auto box = player.waitFor(std::string(row) + ".checkbox").cast<ToggleButton>();
    EXPECT_TRUE(box->visible() && box->isSelected()) << skill << " not ticked in " << row;
  }
  EXPECT_TRUE(shown) << "the captain's skill " << skill << " in no row";
  closeFormation();
}

// The touch builds list all the captain's skills: each shows the picture of its type, as the four rows do.
TEST_P(FormationJourney, TheCaptainsListedSkillsShowThePicturesOfTheirTypes) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build shows the captain's skills in the four rows";
  player.logIn(GetParam());
  openFormation();
  const std::map<std::string, int> types = {{"破浪斩", 1}, {"沉锚击", 1}, {"铁壁", 1},
                                            {"乱射", 2},   {"暗流", 3},   {"海雾援护", 4}};
  std::map<int, std::set<const void*>> pictures;
  int listed = 0;
  for (const auto& name : player.findAll("lp1Name")) {
    rt::Ref<rt::TextBox> text;
    for (rt::Ref<rt::Node> at = name; !text && at;) {
      const auto holder = at.as<rt::Container>();
      at = holder && holder->numChildren() > 0 ? holder->getChildAt(0) : nullptr;
      text = at.as<rt::TextBox>();
    }
    const auto picture = name->parent()->getChildByName("centre").as<Image>();
    ASSERT_TRUE(text) << "the skill's name";
    ASSERT_TRUE(picture) << "its picture";
    const auto type = types.find(text->text());
    ASSERT_NE(type, types.end()) << text->text();
    pictures[type->second].insert(picture->texture().get());
    ++listed;
  }
  EXPECT_EQ(listed, 6);
  std::set<const void*> all;
  for (const auto& [type, seen] : pictures) {
    EXPECT_EQ(seen.size(), 1u) << "the skills of type " << type << " under one picture";
    all.insert(seen.begin(), seen.end());
  }
  EXPECT_EQ(all.size(), pictures.size()) << "each type its own picture";
  closeFormation();
}

TEST_P(FormationJourney, APartnersTipHidesTheWindowBeneathIt) {
  player.logIn(GetParam());
  openFormation();
  const auto portrait = portraitOf(kRobin);
  // A finger holds the portrait; the pointer rests on it in the mouse build.
  if (isTouch()) {
    player.press(portrait);
  } else {
    player.hover(portrait);
  }
  player.wait(800ms);
  const auto tip = PersonTips::getInstance();
  ASSERT_TRUE(tip->visible() && tip->isOnStage());
  const auto back = tip->getChildByName("bg");
  ASSERT_TRUE(back);
  // A column just inside the rim, beside no text of the tip: the tip's own dark glass from top to foot, with
  // nothing of the skills and plates beneath showing through it.
  const rt::Rect box = back->getBounds(rt::stage());
  const auto column = player.pixelsIn({box.right() - 9, box.y + 12, 3, box.height - 24});
  ASSERT_FALSE(column.empty());
  const auto [darkest, lightest] = std::ranges::minmax(column, {}, [](std::uint32_t rgb) { return rgb & 0xFF00; });
  EXPECT_LE(int(lightest >> 8 & 0xFF) - int(darkest >> 8 & 0xFF), 2);
  if (isTouch()) player.release();
}

TEST_P(FormationJourney, AWindowThatClosesTheOthersClosesTheFormationWhole) {
  player.logIn(GetParam());
  openFormation();
  const int sent = server.countReceived(kFormationSet);
  if (isTouch()) {
    player.pressKey(rt::key::Back);
  } else {
    // The management window closes every window but the roster; the shade keeps the menu from the pointer.
    rt::sendNotification("InitPartnerSkillWnd", -1);
  }
  player.waitUntilGone("mybag.centre");
  player.waitUntil("the formation sent", [&] { return server.countReceived(kFormationSet) == sent + 1; });
  if (!isTouch()) {
    player.click("myskill.close");
    player.waitUntilGone("myskill.close");
  }
  openFormation();  // and it opens again
  EXPECT_EQ(counter(), "5/5");
}

TEST_P(FormationJourney, ACaptainOutOfTheBoardGoesBackOutWhenHisCarryIsCancelled) {
  player.logIn(GetParam());
  openFormation();
  lift(1);
  player.click("warNum.number");  // the captain back on the front place
  player.wait(300ms);
  closeFormation();
  // The list that the next opening finds has the captain out and 铁锚巴洛 in front.
  for (const auto& partner : CompanionData::exItemBaseVOList()) {
    if (partner->itemid == 1001) partner->lineupLocation = 0;
    if (partner->itemid == kAnchor) partner->lineupLocation = 1;
  }
  openFormation();
  pick(1001);
  player.click("warNum.number");
  player.wait(300ms);
  EXPECT_EQ(slotOf(1001), 0) << "no slot of an earlier opening to go back to";
  EXPECT_EQ(slotOf(kAnchor), 1);
  closeFormation();
}

// Every place taken, the centre's and the rear's three one before the other: a figure in front of another may stand
// on its feet, but leaves its face and its body clear.
TEST_P(FormationJourney, AFullBoardsFiguresLeaveEachOthersFacesAndBodiesClear) {
  server.prepare([](sandbox::Player& peer) {
    auto& partners = peer.state<sandbox::Character>().partners;
    const std::map<int, int> slots = {{1001, 1},   {kAnchor, 2}, {kRobin, 3}, {1104, 4},
                                      {kTorch, 5}, {1040, 6},    {kSeal, 7},  {kHelmsman, 8}};
    for (auto& partner : partners) partner.slot = slots.at(partner.templateId);
  });
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 640}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    player.logIn(GetParam(), screen);
    clickInMainBar(player, isTouch(), "lineupSp.lineup");
    player.waitFor("mybag.centre");
    player.wait(1s);
    const rt::Ref<rt::Container> window = player.find("mybag")->parent();
    // Each figure's person: the middle half of its picture, from its hat to its feet, without the weapon that it
    // holds out beside it.
    std::vector<rt::Rect> drawn;
    for (int i = 0; i < window->numChildren(); ++i) {
      const auto figure = window->getChildAt(i).as<BaseRole>();
      if (!figure) continue;
      const rt::Rect bounds = figure->globalBounds();
      const double feet = figure->localToGlobal({0, 0}).x;
      drawn.push_back({feet - bounds.width / 4, bounds.y, bounds.width / 2, bounds.height});
    }
    ASSERT_EQ(drawn.size(), 8u);
    for (std::size_t behind = 0; behind < drawn.size(); ++behind) {
      const rt::Rect& back = drawn[behind];
      // Its head and its body: all but its shins and feet.
      const rt::Rect upper{back.x, back.y, back.width, back.height * 0.7};
      for (std::size_t front = behind + 1; front < drawn.size(); ++front) {
        const rt::Rect both = upper.intersection(drawn[front]);
        EXPECT_LT(both.isEmpty() ? 0 : both.width * both.height, 0.02 * upper.width * upper.height)
            << "figure " << front << " of the drawing order over the face or the body of figure " << behind;
      }
    }
  });
}

// A young captain's board: he fights in front beside 红雀米娅, whose only skill of her quality is of the centre row,
// with room for one more. A finger lifts her and puts her back by a tap on her and a tap on a place, and by a drag
// from her portrait or from her figure to a place.
TEST_P(FormationJourney, AFingerPutsAPartnerBackByTapsAndByADrag) {
  if (!isTouch()) GTEST_SKIP() << "the mouse carries the partner under its pointer";
  server.prepare([](sandbox::Player& peer) {
    auto& character = peer.state<sandbox::Character>();
    character.level = 5;
    character.rank = 1;
    std::erase_if(character.partners, [](const sandbox::Partner& partner) {
      return partner.templateId != 1001 && partner.templateId != kRobin;
    });
    auto& robin = character.partners.at(1);
    robin.quality = 2, robin.slot = 2, robin.skill = 2002;
  });
  player.logIn(GetParam(), {960, 640});
  clickInMainBar(player, isTouch(), "lineupSp.lineup");
  player.waitFor("mybag.centre");
  player.wait(1s);
  ASSERT_EQ(counter(), "2/3");
  lift(2);
  EXPECT_EQ(counter(), "1/3");
  player.click("warNum.number");
  player.wait(300ms);
  ASSERT_EQ(slotOf(kRobin), 0) << "a tap beside the places puts her down off the board";

  player.click(portraitOf(kRobin));
  player.wait(300ms);
  player.click(place(4));
  player.wait(300ms);
  EXPECT_EQ(slotOf(kRobin), 4) << "a tap on her portrait, then one on a place of her row";
  EXPECT_EQ(counter(), "2/3");

  lift(4);
  player.click("warNum.number");
  player.wait(300ms);
  ASSERT_EQ(slotOf(kRobin), 0);
  // A slow drag, held longer than a hold for her tip takes.
  const auto portrait = portraitOf(kRobin);
  const rt::Point start = search::middleOf(portrait), end = search::middleOf(place(3));
  player.press(portrait);
  for (int step = 1; step <= 8; ++step) {
    rt::stage()->pointerMove({start.x + (end.x - start.x) * step / 8, start.y + (end.y - start.y) * step / 8});
    player.wait(200ms);
  }
  EXPECT_FALSE(PersonTips::getInstance()->visible()) << "her tip over the board she is carried over";
  player.release();
  player.wait(300ms);
  EXPECT_EQ(slotOf(kRobin), 3) << "a drag from her portrait to a place of her row";
  EXPECT_EQ(counter(), "2/3");
  screenshot("formation-dragged-back");
  // She fights with the skill that she came with, which her quality opens, as her skill tree has it.
  EXPECT_EQ(skillOf(kRobin), 2002);
  EXPECT_EQ(player.find("centre.skillname").cast<rt::TextBox>()->text(), "连环铳");
  for (const char* row : {"setBefore", "setCentre", "setBehind"}) {
    if (player.find(std::string(row) + ".skname").cast<rt::TextBox>()->text() != "连环铳") continue;
    EXPECT_FALSE(player.find(std::string(row) + ".unopen")) << "连环铳 locked in " << row;
    const auto boxes = player.findAll(std::string(row) + ".checkbox");
    EXPECT_TRUE(!boxes.empty() && boxes.front().cast<ToggleButton>()->isSelected()) << "连环铳 not ticked in " << row;
  }

  player.dragFrom(bodyOn(3), search::middleOf(place(2)));
  player.wait(300ms);
  EXPECT_EQ(slotOf(kRobin), 2) << "a drag of her figure to another place of her row";
  EXPECT_EQ(counter(), "2/3");

  // A drag to a rear place, which her skills do not offer: the lift puts her down off the board, as a tap there
  // would, and no faded copy of her stays standing on that place.
  player.dragFrom(search::middleOf(place(2)), search::middleOf(place(6)));
  player.wait(300ms);
  EXPECT_EQ(slotOf(kRobin), 0);
  EXPECT_EQ(counter(), "1/3");
  const rt::Ref<rt::Container> window = player.find("mybag")->parent();
  int figures = 0;
  for (int i = 0; i < window->numChildren(); ++i) figures += window->getChildAt(i).as<BaseRole>() ? 1 : 0;
  EXPECT_EQ(figures, 1) << "the captain's figure alone on the board";
  for (int slot = 1; slot <= 8; ++slot) EXPECT_TRUE(offered(place(slot))) << slot << " back to its idle face";
  screenshot("formation-dragged-off");
  closeFormation();
}

PLAY_IN_BOTH_BUILDS(FormationJourney);

}  // namespace
}  // namespace kesra::test
