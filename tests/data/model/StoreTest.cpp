/*
 * Checks the shared model store, the ordered anchor map and the connection handshake. The store
 * cases fix when a key may be written again and which read leaves a trace. The handshake cases
 * push server messages as notifications through the registered command, then look at the
 * notifications sent in answer, the stored serial and the server clock, which has no value until
 * the front-end push arrives.
 */
#include <cmath>

#include "ModelTest.h"
#include "data/model/ModelNote.h"
#include "data/model/ServerClock.h"
#include "data/model/connect/DataAndResCommand.h"
#include "data/model/connect/HeartMessageVO.h"
#include "data/model/event/EventHelper.h"
#include "data/model/story/StorySysEvent.h"
#include "mdata/SwapNoteStr.h"
#include "support/Hex.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

using ModelStore = ModelTest;

TEST_F(ModelStore, AKeyIsWrittenOnceUnlessAskedOtherwise) {
  const auto store = ModelLocator::getInstance();
  // An empty value does not occupy the key, so the next write still succeeds.
  store->setVO("a", {});
  store->setVO("a", 1);
  EXPECT_THAT([&] { store->setVO("a", 2); }, ThrowsMessage<rt::Error>(StrEq("已经有了")));
  EXPECT_THAT([&] { store->setXML("a", rt::ValueMap{{"b", 1}}); }, ThrowsMessage<rt::Error>(StrEq("已经有了XML")));
  EXPECT_EQ(store->getVO("a"), rt::Value(1));
  // The refused map left nothing behind: its entries did not become keys of the store.
  EXPECT_FALSE(store->containsKey("b"));

  // Under the name "set" the entries overwrite existing keys, so "a" goes from 1 to 3 without an
  // error.
  store->setXML("set", rt::ValueMap{{"a", 3}});
  EXPECT_EQ(store->getVO("a"), rt::Value(3));
}

TEST_F(ModelStore, OnlyGetDataCountsAndLogs) {
  const auto store = ModelLocator::getInstance();
  store->getVO("absent");
  EXPECT_FALSE(logged("XML节点不存在absent"));
  EXPECT_TRUE(store->getData("absent").isNone());
  EXPECT_TRUE(logged("XML节点不存在absent"));
  // The count is 1 after two reads, because getVO neither counts nor logs.
  EXPECT_EQ(store->countObj.get("absent"), rt::Value(1));
}

TEST_F(ModelStore, AnchorsKeepTheirOrderAreAnnouncedAndDoNotKeepANodeAlive) {
  std::string announced;
  EventHelper::getInstance()->on(StorySysEvent::DISPLAY_INIT_RESULT_EVENT,
                                 {this, [&](StorySysEvent& event) { announced += event.data.text(); }});
  MyMap anchors;
  auto button = rt::make<rt::EventTarget>();
  anchors.put("b", 1);
  anchors.put("a", button);
  // Replacing a value returns the old one and keeps the key in its place, but announces the key
  // again, hence "bab".
  EXPECT_EQ(anchors.put("b", 2), rt::Value(1));
  EXPECT_THAT(anchors.keys(), ElementsAre("b", "a"));
  EXPECT_EQ(announced, "bab");
  EXPECT_TRUE(anchors.containsValue(button));

  button.reset();
  frames();
  EXPECT_FALSE(anchors.containsKey("a"));
  // The key of the vanished node is still listed last, though containsKey denies it. Removing it
  // leaves "b", and putting the map into itself must not change or duplicate that entry.
  anchors.remove(anchors.keys().back());
  anchors.putAll(anchors);
  EXPECT_EQ(anchors.toString(), "b:2\n");
}

class Handshake : public ModelTest {
 public:
  Handshake() {
    rt::facade().registerCommand<DataAndResCommand>(ModelNote::DATA_RES_INIT);
    // The command runs before the listeners below are added, so notes holds only what the pushes
    // cause.
    rt::sendNotification(ModelNote::DATA_RES_INIT);
    for (const char* name : {"swap_send_command", "OpeSocketCommand", "start_game_app"}) overhear(name);
  }

  static void push(int id, const rt::Bytes& body = {}) {
    const auto message = rt::make<MessageVO>(id);
    message->contentData = DataStream(body);
    rt::sendNotification(SwapNoteStr::forMessage(id), message);
  }

  // 10.0.0.7, port 12001 under a high half of 1, serial 2^32 - 2, time 2^32 + 5.
  const rt::Bytes frontEnd = hex("31302e302e302e37 0000000000000000 e12e0100 feffffff 05000000 01000000");
};

TEST_F(Handshake, IdentifiesMovesToTheFrontEndAndStarts) {
  EXPECT_TRUE(std::isnan(serverNow()));
  // These 700 ms must not count: the clock starts from the time in the push, and only the 2500 ms
  // after it are added.
  advance(700ms);
  push(30004);
  push(30005, frontEnd);
  push(30006);

  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].body.cast<MessageVO>()->messageID, 10003);
  EXPECT_EQ(notes[0].body.cast<MessageVO>()->outgoingBody().bytes(), hex("64000000 64000000"));
  EXPECT_EQ(notes[1].body["ip"].text(), "10.0.0.7");
  // Only the low half of the port word is used: 0x00012EE1 is 65536 + 12001.
  EXPECT_EQ(notes[1].body["port"].number(), 12001);
  EXPECT_EQ(notes[2].name, "start_game_app");
  EXPECT_EQ(ModelLocator::getInstance()->getVO("M_ConnectSerial").number(), 4294967294.0);

  advance(2500ms);
  EXPECT_EQ(serverNow(), 4294967301.0 + 2500);
}

TEST_F(Handshake, AShortOrSecondFrontEndPushMovesNothing) {
  // The push needs 32 bytes. Failing on 31 must leave nothing stored, or the full push after it
  // would be refused as a second one.
  EXPECT_THROW(push(30005, rt::Bytes(31)), EndOfDataError);
  push(30005, frontEnd);
  EXPECT_THROW(push(30005, rt::Bytes(32)), rt::Error);
  EXPECT_EQ(notes.size(), 1u);
  EXPECT_EQ(serverNow(), 4294967301.0);
}

TEST_F(Handshake, TheStatusPollAsksForOneCounter) {
  EXPECT_EQ(HeartMessageSendVO(HeartType::kVigour).outgoingBody().bytes(), hex("00000000 00000000 02000000"));
  // The first word, 9, appears in none of the three fields checked, and the last word is read as
  // signed, so 0xFFFFFFFF becomes -1.
  DataStream body = wordStream({9, 7, 5, 0xFFFFFFFF});
  HeartMessageVO reply;
  reply.parse(body);
  EXPECT_THAT((std::array{reply.playerId, reply.heartType, reply.isInActive}), ElementsAre(7, 5, -1));
}

}  // namespace
}  // namespace kesra::test
