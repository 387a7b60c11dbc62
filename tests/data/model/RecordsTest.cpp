/*
 * Feeds hand-built streams to the readers of shared records and checks that the words land in the
 * right fields. Many cases first pass the stream to expectReadsExactly with the reader under test,
 * then read the same stream again to look at the values. Names, looks and skills are not in the
 * bytes of these records; they come from template tables, which the monster case fills itself.
 */
#include <set>

#include "ModelTest.h"
#include "data/model/VOHelper.h"
#include "data/model/idle/GameHangUp.h"
#include "data/model/partner/CommonPartner.h"
#include "data/model/social/FriendsListVO.h"
#include "data/model/tips/MonsterTipVO.h"
#include "data/model/tips/TextObjVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "support/Hex.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;

using SharedRecords = ModelTest;

// The words mostly count upwards, so two fields read in the wrong order show up as swapped
// numbers. An empty comment marks where a record or a counted list begins; the lone 0 is an empty
// list between the two filled ones.
TEST_F(SharedRecords, AFullPartnerTakesItsNameAndLookFromTheTemplate) {
  DataStream body = wordStream({1,      /**/ 1, 2,  kMiraTemplate,
                                3,      4,      5,  6,
                                7,      8,      1,  9,
                                10,     11,     12, /**/ 1,
                                13,     14,     15, 16,
                                /**/ 0, /**/ 1, 17, 18,
                                19,     20});
  expectReadsExactly(body, [](DataStream& stream) { VOHelper::readExItemBaseVOList(stream, 0); });
  const auto p = VOHelper::readExItemBaseVOList(body, 77).at(0);
  // The 77 is the role id passed as an argument, and imageID comes from the template; neither is a
  // word of its own in the stream.
  EXPECT_THAT((std::array{p->location, p->id, p->level, p->quality, p->skillID, p->lineupLocation, p->personRoleID,
                          p->jicheng, p->power, p->teamID, p->teamSlotID, p->treasureArr.at(0).slotID,
                          p->gangjinArr.at(0).level, p->roleID, p->imageID}),
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 15, 19, 77, kMiraTemplate));
  // Two words, low then high: 8 + 1 * 4294967296 = 4294967304, more than 32 bits can hold.
  EXPECT_EQ(p->experience, 4294967304.0);
  EXPECT_EQ(p->personName, "Mira");
}

// Agility is the 11 and technique the 12 right after it, so reading them the other way round would
// swap the two. The -1 must stay negative in hp.
TEST_F(SharedRecords, APartnersDetailsHaveAgilityBeforeTechnique) {
  DataStream body =
      wordStream({1,      2,  3,  4,     0, 5, 6, 7, 8, 9, 10, 11, 12, -1, /**/ 1, 13, 14, /**/ 1, 15, 16, /**/ 17,
                  /**/ 1, 18, 19, /**/ 0});
  expectReadsExactly(body, [](DataStream& stream) { return CommonPartner(stream); });
  const CommonPartner p(body);
  EXPECT_THAT((std::array{p.roleID_two, p.agi, p.tec, p.hp, p.attributeArr.at(0).value, p.equipmentArr.at(0).itemID,
                          p.inherit, p.suitArr.at(0).propertyValue, p.imageID}),
              ElementsAre(9, 11, 12, -1, 14, 16, 17, 19, 0));
}

// The first stone holds item 50, which the item table names Rope. The second has -1 in that place
// and no properties, and must still yield an entry with an empty name.
TEST_F(SharedRecords, APieceCarriesItsPropertiesAndNamesItsStones) {
  DataStream body =
      wordStream({1,      /**/ 1, 2, 3, 4, 5, 6,  /**/ 1, 101,    8, /**/ 2, /**/ 1, 1, 1, 1, 2, 3, 50, 1, 105, 9,
                  /**/ 2, 1,      2, 0, 0, 0, -1, 0,      /**/ 10});
  expectReadsExactly(body, [](DataStream& stream) { VOHelper::readEquipList(stream); });
  const auto piece = VOHelper::readEquipList(body, 11, 12).at(0);
  EXPECT_THAT((std::array{piece->partnerId, piece->level, piece->attrList.at(0)->Prop_ID, piece->attrList.at(0)->value,
                          piece->stoneList.at(0).hasStone, piece->stoneList.at(1).cardNotch, piece->skillID}),
              ElementsAre(3, 6, 101, 8, 1, 2, 10));
  // The 12 is the second number passed to the reader, not a word in the stream.
  EXPECT_EQ(piece->totalTime, 12);
  EXPECT_EQ(piece->stoneList[0].equipInlay->itemName, "Rope");
  EXPECT_EQ(piece->stoneList[1].equipInlay->itemName, "");
  // Writing a count of 1 and then the piece must give back the same bytes, so the writer has to
  // follow the reader's field order and leave out the values passed as arguments.
  EXPECT_EQ(wire::bytes(1, piece), body.bytes());
}

// The name field is 8 bytes long: B, o, a zero and a stray X. Reading stops the text at the zero
// but must still step over the X, or the level 3 behind it would be misread.
TEST_F(SharedRecords, EveryRecordWithASummaryReadsTheSameBytes) {
  // The name "Bo" in a field of four units.
  const std::string summary =
      "01000000 02000000 08000000 42006f00 00005800 03000000 04000000 05000000 06000000 07000000 08000000 09000000";
  DataStream entry(hex(summary + "00000000 00000000 01000000"));
  const auto contact = wire::read<rt::Ref<FriendsVO>>(entry);
  EXPECT_EQ(contact->role->roleName, "Bo");
  EXPECT_THAT((std::array{contact->role->roleLv, contact->role->worldRank, contact->isOnline}), ElementsAre(3, 9, 1));
  // Compares addresses, because listFor must return the singleton's own list and not an equal
  // copy.
  EXPECT_EQ(&FriendsListVO::getInstance()->listFor(*contact), &FriendsListVO::getInstance()->blackArr);
  expectReadsExactly(DataStream(hex(summary)), BASE_CHARACTER::readData);

  // The text is 7 bytes long: three 16-bit units and one odd byte. The odd byte has to be consumed
  // but adds nothing to the text.
  DataStream line(hex(summary + "0a000000 0b000000 00000000 07000000 680069002100 ff"));
  expectReadsExactly(line, VOHelper::readChatBack);
  const auto chat = VOHelper::readChatBack(line);
  EXPECT_THAT((std::array{chat->personVip, chat->titleID, chat->imageID, chat->type}), ElementsAre(4, 6, 8, 10));
  EXPECT_EQ(chat->info, "hi!");

  // Here the summary comes after three other words, so personId must be its first word, 1, and not
  // the 99 (hex 63) before it.
  DataStream info(hex("00000000 63000000 00000000" + summary));
  expectReadsExactly(info, VOHelper::readPriChatInfo);
  EXPECT_EQ(VOHelper::readPriChatInfo(info)->personId, 1);
}

// The low words of the two times lie on either side of 2147483648. Read as unsigned they differ by
// 5000; read as signed, the later time would turn negative. Of the three waves in bout 1, the
// first two bring nothing and are dropped, so the first one kept is wave 3.
TEST_F(SharedRecords, AnIdleFightKeepsTheWavesThatBroughtSomething) {
  DataStream body = wordStream({1,
                                2,
                                0x7FFFFC18,
                                0,
                                0x80000FA0,
                                0,
                                10,
                                12,
                                0,
                                2,
                                /* bout 1 */ 1,
                                3,
                                /**/ 0,
                                /**/ 2,
                                0,
                                /**/ 3,
                                1,
                                13,
                                5,
                                /* stage */ 1,
                                18,
                                6,
                                /* bout 2, ending before its stage count */ 2,
                                0});
  const auto fight = GameHangUp::readData(body);
  EXPECT_EQ(fight->currentTime - fight->startTime, 5000);
  const auto first = fight->gameHangUpBonus.at(0);
  EXPECT_THAT((std::array{fight->overNum, fight->len, first->mNum, first->monsterList.at(0)->mWave, first->gkNum,
                          first->gkList->list.at(0)->dataBonus}),
              ElementsAre(10, 2, 1, 3, 1, 6));
  // The stream stops after bout 2's number and its wave count of 0, so there is no stage list and
  // the pointer stays null.
  EXPECT_FALSE(fight->gameHangUpBonus.at(1)->gkList);

  // The ninth word is 2 where the stream above has 0. The record then ends without a bout count,
  // and the 99 must be left for the next reader.
  DataStream ended = wordStream({1, 2, 0, 0, 0, 0, 1, 1, 2, 99});
  EXPECT_EQ(GameHangUp::readData(ended)->len, 0);
  EXPECT_EQ(ended.readInt(), 99);
}

// Monster 1 is in the first table and monster 2 in the event table; 3 is in neither and gives
// null.
TEST_F(SharedRecords, AMonsterTipShowsAnyOfItsSkills) {
  putGrid("MonsterSystem_BattleMonsterTemp", {"monster_id", "monster_name", "skill_ID"}, {{1, "Crab", "5,6"}});
  putGrid("MonsterSystem_EventMonsterTemp", {"monster_id", "Lv", "monster_name", "skill_ID"}, {{2, 9, "Kraken", 6}}, 2);
  std::set<std::string> skills;
  // One skill is picked per call, so the set gathers both over many calls. With even picks, 64
  // calls would miss one of them with a chance of 1 in 2 to the power 63.
  for (int i = 0; i < 64; ++i) skills.insert(MonsterTipVO::readData(1)->skill);
  EXPECT_THAT(skills, ElementsAre("Guard", "Slash"));
  EXPECT_EQ(MonsterTipVO::readData(2)->level, 9);
  EXPECT_FALSE(MonsterTipVO::readData(3));
}

// Size 14 and white appear although the run sets neither, so they are its defaults.
TEST_F(SharedRecords, ADialogueRunShowsUnderlineButNotBold) {
  TextObjVO run;
  run.value = "A";
  run.isU = run.isB = true;
  EXPECT_EQ(run.create(), "<font size=\"14\" color='#FFFFFF'><u>A</u></font>");
}

}  // namespace
}  // namespace kesra::test
