/*
 * Sets up a complete fight view with a small hand-made record, for tests of what the battlefield
 * displays. SetUp loads the content and builds the record and the view, but leaves the field
 * without fighters; a test that needs them calls takeTheField(), which loads the shared art, lays
 * out the slots and places both teams. Tests then reach the fighters by id and the layers by name,
 * and collect callbacks as marks in one string.
 */
#pragma once

#include "modules/fight/model/FightResources.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/view/FightContainer.h"
#include "modules/fight/view/FightMain.h"
#include "modules/fight/view/FighterDisplayer.h"
#include "modules/fight/view/LoadingManager.h"
#include "modules/fight/view/LoadingWnd.h"
#include "res/animation/GameResXMLManager.h"
#include "res/icon/QelModuleMediator.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Picture.h"
#include "runtime/mvc/Facade.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {

/// A fight's view over the sandbox's art, with fighters 1 (the master) and 2 on the left and 3 on the right.
class BattlefieldFixture : public ContentTest {
 public:
  void SetUp() override {
    loadContent();
    startTips();
    rt::facade().registerMediator(rt::make<QelModuleMediator>());
    fight::registerResource();

    record->m_bFight = fight::kShownFight;
    record->m_GameResult = fight::kWon;
    // Attacker and left side are one and the same team object, as are defender and right side, so
    // a change through one name shows through the other.
    record->m_AttackerStartData = record->m_LeftStartData = team(20, {member(1, 1001, 1), member(2, 1101, 3)});
    record->m_DefenderStartData = record->m_RightStartData = team(21, {member(3, 1102, 4)});
    view = rt::make<fight::FightMain>();
    root->addChild(view);
    view->m_Loading->setVisible(false);
    view->m_BMP->setVisible(false);
    // Borrowed from the view, so it is null until SetUp has run.
    field = view->m_FightMapRoot;
  }

  /// Loads the shared art and puts the teams on the field. Slot n of the layout lies at (10 + 50n, 400 + n).
  void takeTheField() {
    // The art has to be there before fighters are placed, hence the settling in between.
    loader->startDefaultLoading();
    settle();
    const rt::Xml layout = rt::Xml::element("layout").setAttr("x", "10").setAttr("y", "400");
    // The order of the keys sets the slot numbers: "rightone" is slot 8 and lies at (410, 408).
    for (int slot = 0; const char* key : {"leftone", "lefttwo", "leftthree", "leftfour", "leftfive", "leftsix",
                                          "leftseven", "lefteight", "rightone", "righttwo", "righthree", "rightfour",
                                          "rightfive", "rightsix", "rightseven", "righteight"}) {
      layout.append("sprite").setAttr("key", key).setAttr("x", rt::toText(50 * slot)).setAttr("y", rt::toText(slot));
      ++slot;
    }
    // The slots come before the fighters who are to stand on them.
    field->initPosition(layout);
    field->initStartFighter(*record->m_LeftStartData, *record->m_RightStartData);
    frames(2);
  }

  rt::Ref<fight::FighterDisplayer> fighter(int id) const { return field->findFighter(id); }
  rt::Ref<rt::Container> layer(const char* name) const { return field->getChildByName(name).cast<rt::Container>(); }
  /// Appends its mark to `calls`.
  rt::Callback<> note(char mark) {
    // The callback writes to this fixture, and the order of the marks is the order of the calls.
    return {this, [this, mark] { calls += mark; }};
  }

  const rt::Ref<fight::MsgGameData> record = rt::make<fight::MsgGameData>();
  const rt::Ref<fight::LoadingManager> loader = rt::make<fight::LoadingManager>();
  rt::Ref<fight::FightMain> view;
  rt::Ref<fight::FightContainer> field;
  std::string calls;

 private:
  static fight::MsgBattleStartPlayer member(int id, int partner, int position) {
    return {.m_PartnerID = partner, .m_Position = position, .m_FightID = id, .m_HPMax = 100, .m_HP = 100};
  }

  static rt::Ref<fight::MsgBattleStartTeam> team(int reinforcementID,
                                                 std::vector<fight::MsgBattleStartPlayer> members) {
    const auto made = rt::make<fight::MsgBattleStartTeam>();
    made->m_CharName = "船长";
    // The first member becomes the master, so the list must not be empty, and the id has to be
    // taken before the list is moved away below.
    made->m_MasterID = members.front().m_FightID;
    made->m_ReinforceFighterID = reinforcementID;
    made->m_FighterList = std::move(members);
    return made;
  }
};

}  // namespace kesra::test
