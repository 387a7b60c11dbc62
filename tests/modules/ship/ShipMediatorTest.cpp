/*
 * Feeds server replies, written as 32-bit words, through the message registry and the notification
 * facade, then checks the role, the bag and the notifications that follow. The fixture has
 * ShipCommand build the ship panel on a bare root, and from then on a chosen set of notifications
 * is kept in notes. Replies pass through receive(), which parses the body and sends on the result
 * as the registry names it. Other tests send notifications directly, for the quantity dialog,
 * window loading and clip atlases. Notes pile up within a test, so a count covers everything since
 * the last clear.
 */
#include "data/model/MainType.h"
#include "data/model/ModelTest.h"
#include "data/model/goods/GoodsNote.h"
#include "data/model/goods/GoodsVO.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "mdata/MessageFactory.h"
#include "mdata/message/MessageVO10150.h"
#include "modules/commonmultiuse/model/CommonMultiUseRecords.h"
#include "modules/fight/model/FightNote.h"
#include "modules/ship/controller/ShipCommand.h"
#include "modules/ship/model/ShipMessages.h"
#include "modules/ship/model/ShipNote.h"
#include "modules/ship/view/ShipPanel.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Bitmap.h"
#include "ui/basic/Requests.h"
#include "ui/custom/BaseWin.h"
#include "ui/utils/ConstString.h"

namespace kesra::test {
namespace {

using namespace ship;

// Puts the parts end to end, as entries follow each other in a message body.
std::vector<std::int64_t> joined(std::initializer_list<std::vector<std::int64_t>> parts) {
  std::vector<std::int64_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Reads from a copy, so the position of the message's own stream does not move.
std::vector<std::int64_t> wordsOf(const DataStream& body) {
  DataStream copy(body.bytes());
  std::vector<std::int64_t> words;
  while (copy.bytesAvailable() >= 4) words.push_back(copy.readInt());
  return words;
}

/// A goods entry of the wire: record id, item id, owner, state, flag, count, experience, date, no attributes.
std::vector<std::int64_t> goodsWords(int id, int itemID, int count) { return {id, itemID, 0, 0, 0, count, 0, 0, 0, 0}; }

/// Reply 20251: silver 500, gold 70, experience 1234, level 6, two rolls, the goods, then the gift gold if given.
DataStream reformReply(int result, const std::vector<std::int64_t>& goods, std::optional<std::int64_t> giftGold) {
  // Silver, gold and experience take two words each, low word first, so 500, 0 is 500. A goods
  // entry is ten words long, hence the count: 20 words make 20 / 10 = 2 entries.
  std::vector<std::int64_t> words{0, 7, result, 500, 0, 70, 0, 1234, 0, 6, 2, 40, -1, std::ssize(goods) / 10};
  words.insert(words.end(), goods.begin(), goods.end());
  // Gift gold is a 64-bit value as well, so a negative one needs a high word of -1: -8 is sent as
  // -8, -1. Without a value the body ends after the goods, as the refused replies here do.
  if (giftGold) words.insert(words.end(), {*giftGold, *giftGold < 0 ? -1 : 0});
  return wordStream(words);
}

class ShipMediatorTest : public ModelTest {
 protected:
  // The command has to be registered before the notification that runs it. Overhearing begins
  // after the panel is made, and the role's starting values differ from those in the replies, so a
  // stored value can be told from an untouched one.
  ShipMediatorTest() {
    rt::facade().registerCommand<ShipCommand>(ShipCommand::NAME);
    rt::sendNotification(ShipCommand::NAME, rt::make<CreatePanelVo>(root));
    for (const auto name : {GoodsNote::CHANGE_GOODS, fight::FightNote::REFRESH_QUICK_TASK_BOARD, ACTIVITY_SEND_MESSAGE,
                            ShipNote::SEND_MESSAGE, ConstString::ANALYSIS_XML})
      overhear(name);
    role()->gold = 10;
    role()->silver = 20;
    role()->shipID = 3;
    role()->giftGold = 5;
  }

  /// Lets the registry read the body as the socket would, and sends what it makes.
  void receive(int id, DataStream body) {
    MessageVO message(id);
    message.contentData = std::move(body);
    const auto parsed = MessageFactory::getInstance()->messgaeBackExcute(message);
    // A fatal assertion can only stand in a function returning void, so this helper has to stay
    // one.
    ASSERT_TRUE(parsed);
    rt::sendNotification(parsed->noteName, parsed->m);
  }

  const rt::Ref<Sprite> root = rt::make<Sprite>();

  std::size_t heard(std::string_view name) const { return std::ranges::count(notes, name, &rt::Notification::name); }

  // Stacks share item id 50 and differ in their record id, which is what a reply uses to name the
  // stack it changes.
  static rt::Ref<GoodDataVO> stack(int id, int count) {
    auto goods = rt::make<GoodDataVO>();
    goods->id = id;
    goods->itemID = 50;
    goods->maxNum = count;
    GoodsVO::getInstance()->addGoods(goods);
    return goods;
  }
};

// Results 0 and 4 both count as done. The notes are cleared on each pass so that a count of 1
// belongs to that result alone.
TEST_F(ShipMediatorTest, AReformDoneIsStoredAndPassedOn) {
  for (const int result : {0, 4}) {
    notes.clear();
    receive(20251, reformReply(result, {}, 900));
    EXPECT_EQ(role()->silver(), 500) << result;
    EXPECT_EQ(role()->gold(), 70);
    EXPECT_EQ(role()->pirateShipLevel(), 6);
    EXPECT_EQ(role()->shipExp(), 1234);
    EXPECT_EQ(role()->giftGold(), 900);
    EXPECT_EQ(heard(GoodsNote::CHANGE_GOODS), 1u);
    EXPECT_EQ(heard(fight::FightNote::REFRESH_QUICK_TASK_BOARD), 1u);
    EXPECT_EQ(heard(ACTIVITY_SEND_MESSAGE), 1u);
  }
}

// The body still carries silver 500 and gold 70, but with results 2 and 5 they must not reach the
// role. The request for the activities goes out all the same.
TEST_F(ShipMediatorTest, AReformRefusedChangesNothingButAsksForTheActivities) {
  for (const int result : {2, 5}) {
    notes.clear();
    receive(20251, reformReply(result, {}, std::nullopt));
    EXPECT_EQ(role()->silver(), 20) << result;
    EXPECT_EQ(role()->gold(), 10);
    EXPECT_EQ(role()->giftGold(), 5);
    EXPECT_EQ(heard(GoodsNote::CHANGE_GOODS), 0u);
    EXPECT_EQ(heard(fight::FightNote::REFRESH_QUICK_TASK_BOARD), 0u);
    EXPECT_EQ(heard(ACTIVITY_SEND_MESSAGE), 1u);
  }
}

TEST_F(ShipMediatorTest, ReadingAReformTakesEmptiedStacksOutOfTheBagWhateverTheResult) {
  stack(1, 4);
  stack(2, 9);
  // The bag changes while the body is being read, before anyone looks at the result, so even the
  // refusal 2 removes stack 1, whose count is 0. Stack 2 arrives with 3 and keeps its 9.
  receive(20251, reformReply(2, joined({goodsWords(1, 50, 0), goodsWords(2, 50, 3)}), std::nullopt));
  const auto& bag = GoodsVO::getInstance();
  ASSERT_EQ(bag->allgoodsArr.size(), 1u);
  EXPECT_EQ(bag->allgoodsArr[0]->id, 2);
  EXPECT_EQ(bag->allgoodsArr[0]->maxNum, 9) << "counts above 0 are left to the bag";
  // The bag keeps this second list beside allgoodsArr, and the emptied stack has to leave both.
  EXPECT_EQ(bag->daojuArr.size(), 1u);
}

TEST_F(ShipMediatorTest, ANegativeGiftGoldStoresZero) {
  receive(20251, reformReply(0, {}, -8));
  EXPECT_EQ(role()->giftGold(), 0);
}

TEST_F(ShipMediatorTest, AReformReplyIsReadWholeOrNotAtAll) {
  // One goods entry and the gift gold are included, so the parts of varying length are read too.
  // Each call parses into a new reply, and nothing carries over.
  expectReadsExactly(reformReply(0, goodsWords(1, 50, 2), 900), [](DataStream& body) {
    ShipUpgradeResultMessageVo reply;
    reply.parse(body);
  });
}

TEST_F(ShipMediatorTest, ALookChosenIsStoredOnlyWhenAccepted) {
  // The third word is the result and the fourth the look: 2 leaves look 3 in place, 0 stores 9.
  receive(20252, wordStream({0, 7, 2, 9}));
  EXPECT_EQ(role()->shipID(), 3);
  receive(20252, wordStream({0, 7, 0, 9}));
  EXPECT_EQ(role()->shipID(), 9);
  // Both replies ask for the activities, the refused one too.
  EXPECT_EQ(heard(ACTIVITY_SEND_MESSAGE), 2u);
}

TEST_F(ShipMediatorTest, ATransformationStoresLevelAndUnlockLevel) {
  role()->pirateShipLevel = 2;
  // After the result come the experience in two words, the level 9 and the unlock level 10. Result
  // 3 leaves level 2 as it was.
  receive(20287, wordStream({0, 7, 3, 5, 1, 9, 10}));
  EXPECT_EQ(role()->pirateShipLevel(), 2);
  receive(20287, wordStream({0, 7, 0, 5, 1, 9, 10}));
  EXPECT_EQ(role()->pirateShipLevel(), 9);
  EXPECT_EQ(role()->pirateShipUnlockLv(), 10);
  EXPECT_EQ(heard(ACTIVITY_SEND_MESSAGE), 2u);
}

TEST_F(ShipMediatorTest, ATransformationReplyKeepsItsWholeExperience) {
  Msg20287 reply;
  DataStream body = wordStream({0, 7, 0, 5, 1, 9, 10});
  reply.parse(body);
  // Low word 5 and high word 1 make 1 * 4294967296 + 5; a reader that dropped the high word would
  // give 5.
  EXPECT_EQ(reply.pirateShipExp, 5 + 4294967296.0);
}

// The dialog's answer becomes a request of type 2 with the count as its times. On the wire two
// zero words come first, then 2 and 12.
TEST_F(ShipMediatorTest, TheQuantityDialogsCountSendsGoldReforms) {
  auto answer = rt::make<commonmultiuse::CommonMultiUseResultVo>();
  answer->count = 12;
  rt::sendNotification(ShipNote::MULTI_UPGRADE, answer);
  ASSERT_EQ(heard(ShipNote::SEND_MESSAGE), 1u);
  const auto reform = notes.back().body.cast<ShipUpgradeMessageVo>();
  EXPECT_EQ(reform->type, 2);
  EXPECT_EQ(reform->times, 12);
  EXPECT_EQ(wordsOf(reform->outgoingBody()), (std::vector<std::int64_t>{0, 0, 2, 12}));
}

TEST_F(ShipMediatorTest, LoadWinAsksTheLayoutBuilder) {
  const auto window = rt::make<BaseWin>("dialog");
  rt::sendNotification(ShipNote::LOAD_WIN, rt::make<LoadWinVo>("com.quorin.swc.EmployTIP", "generalTip", window));
  ASSERT_EQ(heard(ConstString::ANALYSIS_XML), 1u);
  // The request is a list: class name, layout name and, in slot 3, the window itself, which has to
  // be the same object and not a new one.
  const rt::Value request = notes.back().body;
  EXPECT_EQ(rt::toText(request[0]), "com.quorin.swc.EmployTIP");
  EXPECT_EQ(rt::toText(request[1]), "generalTip");
  EXPECT_EQ(request[3].as<BaseWin>(), window);
}

/// Stands where the ship window will be filed, and keeps what it was asked to play.
class ClipWindow : public BaseWin, public ShipClipPlayer {
 public:
  // Nothing hands this window to the mediator; it is merely a child of the panel under the ship
  // window's name.
  ClipWindow() : BaseWin(ShipNote::SHIP_WIN) {}
  void showShipAnimtaion(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) override {
    // The prefix records which of the two methods was called, since the clip name may be the same
    // for both.
    played.emplace_back("ship " + clip, atlas);
  }
  void showShipCrit(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) override {
    played.emplace_back("crit " + clip, atlas);
  }
  std::vector<std::pair<std::string, rt::Ref<TextureAtlas>>> played;
};

TEST_F(ShipMediatorTest, ClipAtlasesAnsweredUnderTheClipKeysReachTheWindow) {
  const auto window = rt::make<ClipWindow>();
  // The panel is the first child of root, put there by the fixture's command.
  root->getChildAt(0).cast<ShipPanel>()->addChild(window);
  // Builds a finished load request: the atlas description is always present, the picture only on
  // demand, since an atlas cannot be made without it.
  const auto answer = [](std::string_view key, bool withPicture) {
    const auto request = ResVO::createResLoad(key);
    request->addFile(FileType::kXml, "clip.xml", "xml")->fileData = rt::Value::of(rt::Xml::parse(
        R"(<TextureAtlas imagePath="shipLv"><SubTexture name="a0" x="0" y="0" width="2" height="2"/></TextureAtlas>)"));
    if (withPicture) request->addFile(FileType::kImage, "clip.png", "png")->fileData = rt::make<rt::Bitmap>(4, 4);
    return request;
  };
  for (const auto key :
       {MainType::LOAD_SHIP_LEVEL, MainType::LOAD_SHIP_UPDATE_SMALL_CRIT, MainType::LOAD_SHIP_UPDATE_BIT_CRIT}) {
    // Each key is answered twice, with and without a picture. Six answers must lead to three
    // clips, as those without a picture are dropped.
    rt::sendNotification(std::string(key) + "_back", answer(key, true));
    rt::sendNotification(std::string(key) + "_back", answer(key, false));
  }
  ASSERT_EQ(window->played.size(), 3u);
  // The clip's name comes from imagePath in the atlas description, not from the file name
  // clip.png.
  EXPECT_EQ(window->played[0].first, "ship shipLv");
  EXPECT_EQ(window->played[1].first, "crit shipLv");
  EXPECT_EQ(window->played[2].first, "crit shipLv");
  for (const auto& [clip, atlas] : window->played) {
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getNames(), std::vector<std::string>{"a0"});
  }
}

}  // namespace
}  // namespace kesra::test
