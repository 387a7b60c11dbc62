/*
 * Drives the inheritance window through a simulated player and checks what lands on its two
 * stands, the paging of its heads and the place of a carried figure. The fixture puts the role and
 * partner records into the ModelLocator, and `open` then fills the partner list, attaches the
 * window and waits for its layout. `onto` needs that layout, because it finds heads and stands by
 * widget key. Results are read back from the window's ids, text fields and button state. One
 * window serves a whole test, so a test that opens it again must dispose and detach it first.
 */
#include <string>
#include <vector>

#include "data/model/ModelLocator.h"
#include "data/model/partner/MsgFORMATIONPARTNER.h"
#include "data/model/partner/PartnerData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/text/TextField.h"
#include "modules/inherit/view/PartnerInheritWnd.h"
#include "res/animation/MovieClipLoader.h"
#include "res/icon/QelModuleMediator.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

using inherit::PartnerInheritWnd;

// Used as the character's roleType and as the m_PartnerID of the first list entry, so that both
// records name the same template.
constexpr int kCaptain = 1001;
/// Partner templates of the sandbox's table.
constexpr int kTemplates[] = {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1039, 1040};

struct Partner {
  int id;
  double experience;
  // Defaults to false so that most rows can leave it out; `open` writes it as 1 or 0.
  bool inherited = false;
};

/// The inheritance window alone, on the sandbox's layout, over a list of partners that the test gives.
class Inheritance : public ContentTest {
 protected:
  Inheritance() {
    loadContent();
    // Loads the partners' figures and portraits.
    rt::facade().registerMediator(rt::make<QelModuleMediator>());
    const auto character = rt::make<CMD_MSG_ROLE_DATA>();
    character->roleType = kCaptain;
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character, true);
    ModelLocator::getInstance()->setVO(ModelKey::PARTNER_DATA, rt::make<PartnerData>(), true);
  }

  /// The captain first, whom the window leaves out; then the partners in their order.
  void open(const std::vector<Partner>& partners, int named = -1) {
    FormationPartnerList list;
    const auto captain = rt::make<MsgFORMATIONPARTNER>();
    captain->m_ID = 1;
    captain->m_PartnerID = kCaptain;
    list->push_back(captain);
    for (std::size_t i = 0; i < partners.size(); ++i) {
      const auto partner = rt::make<MsgFORMATIONPARTNER>();
      partner->m_ID = partners[i].id;
      // Templates repeat after ten partners: index 10 gets 1101 again. Partners are therefore told
      // apart by m_ID and not by template.
      partner->m_PartnerID = kTemplates[i % std::size(kTemplates)];
      partner->m_Level = 10;
      partner->m_Exp = partners[i].experience;
      partner->m_bInherit = partners[i].inherited ? 1 : 0;
      list->push_back(partner);
    }
    PartnerData::stored()->updateFormationPartnerList(list);
    // Set before the window is attached and laid out, so that the selection is already there when
    // the heads are first shown.
    window->m_CurrSelectID = named;
    root->addChild(window);
    window->requestLayout("com.quorin.swc.Inherit", "inherit");
    // Widgets are looked up in `dic`, so nothing may be pressed or read before it is set.
    player.waitUntil("the window", [this] { return bool(window->dic); });
    player.wait(100ms);
  }

  /// Picks up the partner of a head of the page and puts it down on a stand.
  void onto(int head, bool giver) {
    // The release follows on the head itself, without a move. The partner stays carried after it,
    // and the click on the stand is what puts him down.
    player.press(window->widgets("headbox.alonehead").at(head));
    player.release();
    const auto stand = window->widget<Graph>(giver ? "centre.inheritStart" : "centre.inheritEnd");
    // The stand's x and y are in its parent's coordinates, so the parent converts them. The aim is
    // the middle: a stand at x 100 with width 60 is hit at 130.
    player.clickAt(stand->parent()->localToGlobal({stand->x() + stand->width() / 2, stand->y() + stand->height() / 2}));
    player.wait(100ms);
  }

  std::string text(std::string_view key) const { return window->widget<TextField>(key)->text(); }
  bool canInherit() const { return !window->widget<Button>("centre.smriti")->disabled(); }

  // Made before the constructor's body runs, hence before the content is loaded. This works
  // because the layout is not requested until `open`.
  const rt::Ref<PartnerInheritWnd> window = rt::make<PartnerInheritWnd>();
};

TEST_F(Inheritance, TheGiverMustHaveMoreExperienceThanTheReceiverAndMustNotHaveGivenBefore) {
  const struct {
    Partner giver, receiver;
    bool giverFirst;
    // Ids expected on the stands, 0 for an empty one. With 5000 against 5000 the partner put down
    // second is turned away: 11 and 0 if the giver came first, 0 and 12 if the receiver did.
    int left, right;
    std::string refusal;
  } cases[] = {
      {{11, 5000}, {12, 4999}, true, 11, 12, ""},
      {{11, 5000}, {12, 5000}, true, 11, 0, "继承者的总经验值必须小于传承者"},
      {{11, 5000}, {12, 4999}, false, 11, 12, ""},
      {{11, 5000}, {12, 5000}, false, 0, 12, "传承者的总经验值必须大于继承者"},
      {{11, 5000, true}, {12, 10}, true, 0, 12, "该伙伴已经传承过"},
      {{11, 5000}, {12, 10, true}, true, 11, 12, ""},  // a receiver may have given before
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.refusal.empty() ? "accepted" : each.refusal);
    open({each.giver, each.receiver});
    if (each.giverFirst) {
      // The captain has no head, so head 0 is the giver and head 1 the receiver.
      onto(0, true);
      onto(1, false);
    } else {
      onto(1, false);
      onto(0, true);
    }
    EXPECT_EQ(window->getLeftID(), each.left);
    EXPECT_EQ(window->getRightID(), each.right);
    EXPECT_EQ(canInherit(), each.left != 0 && each.right != 0);
    if (!each.refusal.empty()) player.waitForText(each.refusal);
    // All cases share the fixture's window, so it is taken down here before the next `open`
    // attaches it again.
    window->dispose();
    window->detach();
  }
}

TEST_F(Inheritance, AStandTakesBackItsPartnerOnAPressWithNothingCarried) {
  open({{11, 5000}, {12, 10}});
  onto(0, true);
  onto(1, false);
  EXPECT_TRUE(canInherit());
  // The name belongs to template 1101, which `open` gives to the first partner; the level 10 is
  // set there too.
  EXPECT_EQ(text("centre.lagetext"), "铁锚巴洛");
  EXPECT_EQ(text("centre.leftRole_Level"), "LV.10");

  const auto stand = window->widget<Graph>("centre.inheritStart");
  // The partner was already put down by `onto`, so this click carries nothing and empties the
  // stand.
  player.clickAt(stand->parent()->localToGlobal({stand->x() + 5, stand->y() + 5}));
  player.wait(100ms);
  EXPECT_EQ(window->getLeftID(), 0);
  EXPECT_FALSE(canInherit());
  EXPECT_EQ(text("centre.lagetext"), "");
  EXPECT_EQ(text("centre.leftRole_Level"), "LV.0");
}

TEST_F(Inheritance, EightHeadsAPageAndTheNamedPartnerStandsOnItsPage) {
  std::vector<Partner> seventeen;
  // Ids run from 100 to 116. At eight heads a page, 116 has index 16 and stands alone on the third
  // page.
  for (int i = 0; i < 17; ++i) seventeen.push_back({100 + i, 1000.0 - i});
  open(seventeen, 116);
  EXPECT_EQ(window->getLeftID(), 116);
  EXPECT_EQ(text("headbox.pageBox.spotpage"), "3/3");
  player.click(window->widget("headbox.pageBox.nextPage"));
  player.wait(100ms);
  EXPECT_EQ(text("headbox.pageBox.spotpage"), "3/3");
  // Two steps lead back to the first page, and the third press must leave it there.
  for (const std::string page : {"2/3", "1/3", "1/3"}) {
    player.click(window->widget("headbox.pageBox.backPage"));
    player.wait(500ms);
    EXPECT_EQ(text("headbox.pageBox.spotpage"), page);
  }
}

TEST_F(Inheritance, AnEmptyListShowsNoHeadAndOnePage) {
  // The list still holds the captain, so this also shows that he gets no head of his own.
  open({});
  EXPECT_EQ(text("headbox.pageBox.spotpage"), "1/1");
  for (const auto& head : window->widgets("headbox.alonehead")) EXPECT_FALSE(head->visible());
}

TEST_F(Inheritance, TheCarriedFigureHangsLeftOfThePointerWhereverTheWindowStands) {
  open({{11, 5000}, {12, 10}});
  // Moves the window off its place so that window and stage coordinates differ; a figure placed
  // with the wrong ones would otherwise go unnoticed.
  window->setPosition(window->x() + 140, window->y() + 20);
  player.press(window->widgets("headbox.alonehead").at(0));
  player.wait(100ms);
  rt::Ref<MovieClipLoader> carried;
  // The figure is looked for among the window's direct children; if there were several loaders,
  // the last, drawn topmost, would be taken.
  for (int i = 0; i < window->numChildren(); ++i) {
    if (const auto figure = window->getChildAt(i).as<MovieClipLoader>()) carried = figure;
  }
  ASSERT_TRUE(carried);
  // As the player sees it: the figure's origin stands 165 left of the pointer, wherever the window stands.
  const rt::Point seen = carried->localToGlobal({0, 0}), at = window->stage()->pointerPosition();
  EXPECT_DOUBLE_EQ(seen.x, at.x - 165);
  EXPECT_DOUBLE_EQ(seen.y, at.y);
  player.release();
}

}  // namespace
}  // namespace kesra::test
