/*
 * Drives the socket, the framing and the message dispatch end to end, with loopback peers standing
 * for the servers and the app's loop turned by the test. The fixture's hooks, observers and
 * listeners write into one ordered list, so a test pushes bytes and then compares that list, order
 * included. start() only announces the configuration, connect() also lets the loop run and
 * accepts, and push() needs a connection to deliver anything. The traffic counters tell when
 * pushed bytes have arrived and how often the client tried to connect or sent something.
 */
#include <future>

#include "mdata/Core.h"
#include "mdata/MessageFactory.h"
#include "mdata/SwapCommands.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/SwapProxy.h"
#include "mdata/WireMessage.h"
#include "runtime/core/Log.h"
#include "runtime/display/Container.h"
#include "runtime/io/Storage.h"
#include "runtime/mvc/Facade.h"
#include "support/AppTest.h"
#include "support/Hex.h"
#include "support/LoopbackPeer.h"

namespace kesra {
namespace {

using test::hex;
using test::LoopbackPeer;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds an unscrambled frame as a server sends it: id and reserves in 16 bits each, a 32-bit
// size, then the fields. The size stays 0 even when a body follows, because the reading side goes
// by the length of the frame. frameOf(1, 0, 5) takes 20 bytes: 8 of frame head, 8 of message head
// and 4 for the int.
template <class... Fields>
rt::Bytes frameOf(int id, int reserves, Fields... fields) {
  DataStream frame;
  SecurePackage::Pack(frame, DataStream(wire::bytes(wire::u16(id), wire::u16(reserves), 0, fields...)));
  return frame.bytes();
}

// Joined frames go out in one push, so the receiver has to find the borders between them itself.
rt::Bytes operator+(rt::Bytes first, const rt::Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// The network layer against a server played by hand. `heard` collects what the player and the modules get.
class ConnectionTest : public test::AppTest {
 protected:
  // The hooks look at the members when they are called, not now, so a test may still change
  // settings or empty heard later. Each hook is bound to the fixture as its owner.
  ConnectionTest() {
    SwapHooks& hooks = swapHooks();
    hooks.settings = {this, [this] { return settings; }};
    hooks.showInfoTxt = {this, [this](const std::string& text) { heard.push_back(text); }};
    hooks.showStatusInfo = {this, [this](bool show, const std::string& text) { status = show ? text : ""; }};
    hooks.showAlert = {this, [this](const SwapAlert& shown) { alert = shown; }};
    hooks.reloadself = note("reload");
    for (const char* name : {"SOCEKT_IO_ERROR", "socket_closed"}) listenTo(name);
    rt::facade().registerCommand<SwapInitCommand>("swap_init_command");
    rt::sendNotification("swap_init_command", rt::make<rt::Container>());
  }

  rt::Callback<> note(std::string text) {
    return {this, [this, text] { heard.push_back(text); }};
  }
  Message::Listener listener(std::string text) {
    return {this, [noted = note(text)] { noted(); }};
  }
  void listenTo(const std::string& name) {
    rt::facade().observe(name, {this, [noted = note(name)] { noted(); }});
  }
  void listenTo(int id) {
    rt::facade().observe(SwapNoteStr::forMessage(id), {this, [noted = note(std::to_string(id))] { noted(); }});
  }
  // Leaves heard empty, so the next expectation sees only what came after this call.
  std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

  // Returns before the loop has turned, which lets a test look at the state while the connection
  // is still being made.
  void start(const LoopbackPeer& peer) {
    settings.port = static_cast<std::uint32_t>(peer.port());
    rt::sendNotification("GET_CONFIG_XML_BACK");
  }
  void connect() {
    start(server);
    settle();
    server.accept();
  }
  // Turns the loop until the counter has grown by the size of the bytes; the count is taken before
  // the send so that the target is fixed first. The check for a connection ends the wait when a
  // frame makes the client close. An empty push returns at once.
  void push(const rt::Bytes& bytes) {
    const std::uint64_t expected = traffic().bytesReceived + bytes.size();
    server.send(bytes);
    while (traffic().bytesReceived < expected && proxy()->socket()->connected()) settle();
  }
  static rt::Value addressOf(const LoopbackPeer& peer) {
    return rt::ValueMap{{"ip", "127.0.0.1"}, {"port", peer.port()}};
  }
  static rt::TcpTraffic& traffic() { return rt::instance<rt::TcpTraffic>(); }
  static rt::Ref<SwapProxy> proxy() { return rt::facade().retrieveProxy<SwapProxy>(); }

  LoopbackPeer server, down{LoopbackPeer::State::Down};
  SwapSettings settings{.FEPTryTimes = 3};
  std::vector<std::string> heard;
  std::string status;
  SwapAlert alert;
};

struct Charge : wire::MessageRecord<Charge, 20150> {
  int amount = 0;
  void fields(auto& io) { io(amount); }
};

TEST_F(ConnectionTest, RequestsGoOutAsPlainFramesOnlyWhileConnected) {
  start(server);
  // Nothing has turned the loop yet, so this request finds no connection. It is dropped and not
  // queued: the first bytes the server reads below belong to 10005.
  wire::send(10001);
  EXPECT_EQ(status, "开始连接服务器");
  EXPECT_THAT(heard, ElementsAre("服务器链接无效，请重新登录"));
  settle();
  server.accept();
  EXPECT_EQ(status, "");

  wire::send(10005);
  // Numbers travel low byte first: length 16, the marker, id 10005 as 15 27, reserves 0, and size
  // 8 for a message head without a body.
  EXPECT_EQ(server.receive(16), hex("10000000 49000000 1527 0000 08000000"));
  const auto record = rt::make<Charge>();
  record->amount = 7;
  Core::msg().send(record, [] {});
  // The int makes the length 20 and the size 12. Sending with a callback fills the reserves with
  // 10 27, which is 10000, the first sequence number.
  EXPECT_EQ(server.receive(20), hex("14000000 49000000 b64e 1027 0c000000 07000000"));
}

TEST_F(ConnectionTest, FramesAreCutWhereverTheStreamIsSplit) {
  connect();
  for (const int id : {1, 2, 3}) listenTo(id);
  const rt::Bytes stream = frameOf(1, 0, 5) + frameOf(2, 0) + frameOf(3, 0, wire::u8(1));
  // The frames take 20, 16 and 17 bytes, so the loop tries 53 cuts, from an empty first part up to
  // a last part of one byte. Each round must leave no remainder behind, or the next one would be
  // read out of step.
  for (auto split = stream.begin(); split != stream.end(); ++split) {
    push({stream.begin(), split});
    push({split, stream.end()});
    EXPECT_THAT(takeHeard(), ElementsAre("1", "2", "3"));
  }
  // With 16 bytes of heads this frame is exactly msgLenMax long, the largest that must still pass.
  // It is handed to the socket object directly, not through the peer.
  proxy()->socket()->receive(frameOf(1, 0, wire::skip<SwapSocket::msgLenMax - 16>));
  EXPECT_THAT(heard, ElementsAre("1"));
}

TEST_F(ConnectionTest, AScrambledFrameIsReadWithThePackagesTable) {
  ScrambleTable table{};
  table[5] = 0x11223344;
  // The init command has already run in the constructor, so the table has to be read from the
  // package later than that.
  rt::Storage(package.path()).write(SecurePackage::kScrambleTableFile, wire::bytes(table));
  connect();
  rt::Bytes body;
  Core::msg().addListener(30001, {this, [&](const auto& message) { body = message->contentData.bytes(); }});
  // The byte after the marker, 05, picks the table entry, and 01 00 is the sequence. Entry 5 lies
  // in memory as 44 33 22 11: 75 46 XOR 44 33 gives 31 75, which is 30001, and 45 31 21 15 gives
  // 01 02 03 04. The last two bytes do not fill a word and come through as they are.
  push(hex("1a000000 71050100  75462211 42332211 45312115 0506  e03630ee"));
  EXPECT_EQ(body, hex("01 02 03 04 05 06"));
}

TEST_F(ConnectionTest, AFailingFrameDoesNotHoldUpTheNext) {
  connect();
  expectFault("socket error");
  MessageFactory::getInstance()->registerMessageCallBack<Charge>(Charge::kId, "charged");
  Core::msg().addListener(Charge::kId, listener("a later road"));
  listenTo(2);
  // The middle frame states its 12 bytes correctly, so the reader still knows where the third one
  // starts, although 4 bytes are too few for a message head.
  push(frameOf(Charge::kId, 0) + hex("0c000000 49000000 0200 0000") + frameOf(2, 0));
  // The record that cannot be read ends its own road only; the frame too short for a message head is lost.
  EXPECT_THAT(heard, ElementsAre("a later road", "2"));
}

TEST_F(ConnectionTest, AFailingReaderOnOneRoadStarvesNoOther) {
  connect();
  MessageFactory::getInstance()->registerMessageCallBack<Charge>(Charge::kId, "charged");
  listenTo("charge20150");
  // The body holds its int, so the record is read without trouble and the failure comes from the
  // observer alone.
  rt::facade().observe("charged", {this, [](const rt::Notification&) { throw rt::Error("the window is gone"); }});
  Core::msg().addListener(Charge::kId, listener("a later road"));
  listenTo(3);
  // Message 3 arrives without a body, so this read throws, yet the notification for 3 must still
  // be heard.
  Core::msg().addListener(3, [](const auto& raw) { raw->contentData.readInt(); });

  const int faultsBefore = rt::faultCount();
  expectFault("the window is gone");
  expectFault("socket error");
  push(frameOf(Charge::kId, 0, 7) + frameOf(3, 0));
  EXPECT_THAT(heard, ElementsAre("charge20150", "a later road", "3"));
  EXPECT_EQ(rt::faultCount(), faultsBefore + 2);
}

TEST_F(ConnectionTest, EachStageGivesUpOnceAfterItsTries) {
  const auto gaveUp = ElementsAre("网络异常，不能连接服务器", "SOCEKT_IO_ERROR", "无法连接服务器..");
  start(down);
  settle();
  // The login stage makes five tries whatever FEPTryTimes says; that setting governs the front-end
  // stage, which makes three.
  EXPECT_EQ(traffic().connectsTried, 5);
  EXPECT_THAT(takeHeard(), gaveUp);

  // The tries that the login stage used up are not held against the front-end stage.
  LoopbackPeer late(LoopbackPeer::State::Down);
  // Single turns of the loop stop the login after its third try, where settle() would have let it
  // use up all five.
  start(late);
  while (traffic().connectsTried < 5 + 3) app->turn();
  late.listen();
  settle();
  rt::sendNotification("OpeSocketCommand", addressOf(down));
  settle();
  // The sum leaves no room for a fourth login try: the third, already counted when the peer begins
  // to listen, is the one that connects.
  EXPECT_EQ(traffic().connectsTried, 5 + 3 + 3);
  EXPECT_THAT(heard, gaveUp);
}

TEST_F(ConnectionTest, ThePolicyIsAskedOnceOfTheConfiguredServerBeforeTheFirstConnect) {
  LoopbackPeer policyServer;
  // The policy server's calls wait for the client, so they run on a thread of their own while this
  // one turns the app's loop.
  auto asked = std::async(std::launch::async, [&] {
    policyServer.accept();
    const rt::Bytes request = policyServer.receive(23);
    policyServer.send(rt::asBytes("<cross-domain-policy><allow-access-from domain='*' to-ports='" +
                                  std::to_string(server.port()) + "'/></cross-domain-policy>" + '\0'));
    return request;
  });
  settings.isNeedPolicy = 1;
  settings.policyport = policyServer.port();
  connect();
  // The request is 22 characters and a closing zero. The zero is appended as a char, since the one
  // that ends a literal is lost in the conversion to std::string.
  EXPECT_EQ(rt::asText(asked.get()), std::string("<policy-file-request/>") + '\0');
  while (!proxy()->socket()->connected()) settle();

  // The front-end server gets no request of its own, so a port the policy leaves out stays out of reach.
  LoopbackPeer frontEnd;
  // This peer does listen, but the policy names only the port of server. The three tries therefore
  // fail, and just the first of the three give-up signs is heard.
  rt::sendNotification("OpeSocketCommand", addressOf(frontEnd));
  settle();
  EXPECT_EQ(traffic().connectsTried, 1 + 3);
  EXPECT_THAT(heard, ElementsAre("网络异常，不能连接服务器"));
}

TEST_F(ConnectionTest, MovingToTheFrontEndDropsTheOldFramesWithoutAnAlert) {
  connect();
  LoopbackPeer frontEnd;
  listenTo(2);
  Core::msg().addListener(30005, {this, [&] { rt::sendNotification("OpeSocketCommand", addressOf(frontEnd)); }});
  // The move happens while message 30005 is being handled, with a whole frame and two loose bytes
  // still waiting. Had those bytes survived, they would be taken for the start of the front end's
  // first frame.
  push(frameOf(30005, 0) + frameOf(2, 0) + hex("ff 00"));
  // An empty read shows that the client has closed the old connection.
  EXPECT_THAT(server.receive(1), IsEmpty());
  frontEnd.accept();
  frontEnd.send(frameOf(2, 0));
  while (heard.empty()) settle();
  EXPECT_THAT(heard, ElementsAre("2"));
  EXPECT_EQ(traffic().connectionsOpened, 2);
}

TEST_F(ConnectionTest, AKickClosesTheConnectionAndOnlyTheGameMastersIsPassedOn) {
  for (const int id : {30239, 4216, 2}) listenTo(id);
  listenTo("SHOW_INFO_TIP");
  connect();
  // Frame 2 sits behind the kick in the same push and must not be heard, because the kick has
  // closed the connection by then. Neither kick brings the alert for a lost connection.
  push(frameOf(30239, 0) + frameOf(2, 0));
  EXPECT_THAT(takeHeard(), ElementsAre("SHOW_INFO_TIP", "你被GM踢下线了", "30239"));
  connect();
  push(frameOf(4216, 0));
  wire::send(10005);
  EXPECT_THAT(heard, ElementsAre("SHOW_INFO_TIP", "你被踢下线了", "服务器链接无效，请重新登录"));
}

// Before the scene there is no box for a kick's own alert, so the login's wait goes on through it, and the alert for a
// lost connection is the word that stays.
TEST_F(ConnectionTest, AKickDuringTheLoginStillEndsInTheAlertWhenTheAnswerDoesNotCome) {
  listenTo("SHOW_INFO_TIP");
  settings.socketTimeout = 3000;
  connect();
  // Names the request and the answers that settle it, here 30000 alone.
  proxy()->awaitAnswers({{10009, {30000}}});
  wire::send(10009);
  push(frameOf(4216, 0));
  EXPECT_THAT(takeHeard(), ElementsAre("SHOW_INFO_TIP", "你被踢下线了"));
  advance(2999ms);
  EXPECT_THAT(takeHeard(), IsEmpty());
  advance(1ms);
  EXPECT_THAT(heard, ElementsAre("SHOW_INFO_TIP", "连接断开..", "socket_closed"));
  EXPECT_EQ(alert.title, "服务器连接断开");
}

TEST_F(ConnectionTest, ALostConnectionOrAnImpossibleLengthEndsInAnAlertThatExits) {
  // Where the entry is empty the server hangs up. The other two are frame heads with lengths 7,
  // shorter than the head itself, and 200001, above the limit; they end the connection without
  // waiting for a body.
  for (const char* lastWords : {"", "07000000 49000000", "410d0300 49000000"}) {
    connect();
    push(hex(lastWords));
    if (!*lastWords) server.hangUp();
    while (proxy()->socket()->connected() && !*lastWords) settle();
    EXPECT_THAT(takeHeard(), ElementsAre("连接断开..", "socket_closed")) << lastWords;
  }
  EXPECT_EQ(alert.title, "服务器连接断开");
  EXPECT_FALSE(host.hasQuit);
  // Showing the alert does not quit the app; only its callback does.
  alert.callback(0);
  EXPECT_TRUE(host.hasQuit);
}

TEST_F(ConnectionTest, AnAwaitedAnswerThatIsLateOrUnreadableEndsTheConnection) {
  settings.socketTimeout = 3000;
  const rt::Bytes cutShort = hex("0c000000 49000000 0200 0000");
  expectFault("socket error");
  // Each call adds another reader for 30000 and nothing here takes one away. A body is not rewound
  // between readers, so the good answer, which holds a single int, belongs to the first round.
  const auto awaitAccount = [&] {
    connect();
    proxy()->awaitAnswers({{10009, {30000}}});
    Core::msg().addListener(30000, [](const auto& raw) { raw->contentData.readInt(); });
    wire::send(10009);
  };

  awaitAccount();
  advance(2999ms);
  push(frameOf(30000, 0, 1));
  advance(5s);
  // The same frame that ends the connection during a wait is merely logged as a fault when no
  // answer is due.
  push(cutShort);
  EXPECT_THAT(takeHeard(), IsEmpty()) << "an answer in time, and nothing awaited when the frame came";

  const std::pair<const char*, std::function<void()>> failures[] = {
      {"late", [&] { advance(1ms); }},
      {"unreadable", [&] { push(frameOf(30000, 0)); }},
      {"a frame cut short meanwhile", [&] { push(cutShort); }},
  };
  for (const auto& [what, fail] : failures) {
    awaitAccount();
    advance(2999ms);
    EXPECT_THAT(heard, IsEmpty()) << what;
    fail();
    EXPECT_THAT(takeHeard(), ElementsAre("连接断开..", "socket_closed")) << what;
    EXPECT_FALSE(proxy()->socket()->connected()) << what;
    alert = {};
  }

  awaitAccount();
  // Ends the wait without an answer, so neither the clock nor a broken frame can close the
  // connection afterwards.
  proxy()->stopAwaiting();
  advance(5s);
  push(cutShort);
  EXPECT_THAT(heard, IsEmpty()) << "once nothing is awaited";
  EXPECT_TRUE(proxy()->socket()->connected());
}

TEST_F(ConnectionTest, ClosingOnCommandAsksForAReload) {
  connect();
  rt::sendNotification("CloseSocketCommand");
  // The client closed on purpose, so the list holds the reload but no word of a lost connection.
  EXPECT_THAT(server.receive(1), IsEmpty());
  wire::send(10005);
  EXPECT_THAT(heard, ElementsAre("reload", "服务器链接无效，请重新登录"));
}

TEST_F(ConnectionTest, ARegisteredRecordReplacesTheRawNotificationAndNothingRewindsTheBody) {
  connect();
  MessageFactory::getInstance()->registerMessageCallBack<Charge>(Charge::kId, "charged");
  listenTo(Charge::kId);
  listenTo("charge20150");
  rt::facade().observe("charged", {this, [&](const rt::Notification& n) {
                                     heard.push_back(rt::toText(n.body.cast<Charge>()->amount));
                                   }});
  Core::msg().addListener(Charge::kId,
                          {this, [&](const auto& raw) { heard.push_back(rt::toText(raw->contentData.readInt())); }});
  // The record takes the 7 and leaves the read position behind it, so the raw listener gets the 8.
  // The plain notification for 20150 is missing from the list because the record took its place.
  push(frameOf(Charge::kId, 0, 7, 8));
  EXPECT_THAT(heard, ElementsAre("7", "charge20150", "8"));
}

TEST_F(ConnectionTest, ACallbackIsAnsweredOnceBySequenceAndTheSequenceWraps) {
  connect();
  const auto request = wire::message(10001);
  const Message::ReplyCallback onReply{
      this, [this](const auto&, const rt::Value& extra) { heard.push_back(rt::toText(extra)); }};
  // The loop below sends 55537 requests, so the text for a missing connection is switched off and
  // the socket closed. Callbacks are registered all the same.
  swapHooks().showInfoTxt = nullptr;
  proxy()->socket()->close();
  // Sequence numbers run from 10000 to 65535. The last send is one more than that range holds, so
  // it gets 10000 again and replaces the callback of the first.
  for (int sequence = 10000; sequence <= 65536; ++sequence) Core::msg().send(request, onReply, sequence);
  EXPECT_EQ(request->reserves, 10000);
  // The second 40000 finds its callback used up and 0 belongs to none; 10000 reaches the last
  // request, whose extra value is 65536.
  for (const int sequence : {40000, 40000, 0, 10000}) proxy()->socket()->receive(frameOf(20001, sequence));
  EXPECT_THAT(heard, ElementsAre("40000", "65536"));
}

TEST_F(ConnectionTest, EachMessageGoesToTheOldestOneShotListenerOnly) {
  connect();
  for (const char* name : {"first", "second", "third"})
    Core::msg().sendAndListener(wire::message(10304), 20304, listener(name));
  Core::msg().addListener(20304, listener("standing"));
  // Right behind the one-shot listener that takes a message, the standing one misses it.
  const std::vector<std::string> expected[] = {{"first", "standing"}, {"second", "standing"}, {"third"}, {"standing"}};
  // After two messages only third and standing are left, side by side, which is why the third
  // message misses the standing listener and the fourth reaches it.
  for (const auto& names : expected) {
    push(frameOf(20304, 0));
    EXPECT_EQ(takeHeard(), names);
  }
}

TEST_F(ConnectionTest, AOneShotListenerThatFailsHasHadItsTurn) {
  connect();
  expectFault("socket error");
  Core::msg().sendAndListener(wire::message(10304), 20304, [](const auto& reply) { reply->contentData.readInt(); });
  Core::msg().sendAndListener(wire::message(10304), 20304, listener("second"));
  // The failing listener is gone after the first frame, so the second frame goes to the next in
  // line and not to the same one again.
  push(frameOf(20304, 0) + frameOf(20304, 0));
  EXPECT_THAT(heard, ElementsAre("second"));
}

TEST_F(ConnectionTest, ACachedReplyAnswersAnEqualRequestAtOnceUntilItIsDropped) {
  connect();
  const Message::Listener read{
      this, [this](const auto& reply) { heard.push_back(rt::toText(reply->contentData.readInt())); }};
  // Tells by the byte counter whether a request went out or was answered from the cache.
  const auto isSent = [&](int chapter) {
    const auto before = traffic().bytesSent;
    Core::msg().sendAndListener(wire::message(10164, chapter), 20164, read, true);
    return traffic().bytesSent > before;
  };
  EXPECT_TRUE(isSent(1));
  push(frameOf(20164, 0, 42));
  // The listener reads 42 a second time, so the cached reply starts at its first byte although the
  // body was read before.
  EXPECT_FALSE(isSent(1));
  EXPECT_THAT(heard, ElementsAre("42", "42"));
  EXPECT_TRUE(isSent(2));
  // Without a reply, setData drops the entry for this request. Requests are equal when id and body
  // match, so chapter 2 had needed a send of its own.
  Core::msg().serverBackCache.setData(wire::message(10164, 1));
  EXPECT_TRUE(isSent(1));
}

TEST_F(ConnectionTest, AReplyThatItsListenerCannotReadIsNotCached) {
  connect();
  expectFault("socket error");
  const Message::Listener read{this, [](const auto& reply) { reply->contentData.readInt(); }};
  Core::msg().sendAndListener(wire::message(10164, 1), 20164, read, true);
  push(frameOf(20164, 0));
  EXPECT_FALSE(Core::msg().serverBackCache.has(wire::message(10164, 1)));
}

TEST_F(ConnectionTest, OnlyTheLatestMessagesWithAListenerAreKept) {
  connect();
  const auto poll = listener("poll");
  Core::msg().addListener(20289, poll);
  // The same listener counts twice: 40 messages give the 80 entries checked below, and a single
  // removeListener takes both away.
  Core::msg().addListener(20289, poll);
  // Nothing else holds the owner of this listener, so message 2 counts as having no listener and
  // is not kept.
  Core::msg().addListener(2, {rt::make<rt::Object>(), [] {}});
  settle();
  for (int i = 0; i < 40; ++i) push(frameOf(20289, 0, i) + frameOf(2, 0));
  EXPECT_EQ(heard.size(), 80u);
  const auto kept = Core::msg().messageCache.getMessage(20289);
  ASSERT_EQ(kept.size(), MessageCache::kMostPerId);
  EXPECT_EQ(wire::reply<int>(kept.back()), 39);
  EXPECT_FALSE(Core::msg().messageCache.has(2));
  Core::msg().removeListener(20289, poll);
  EXPECT_THAT(Core::msg().listenedIds(), IsEmpty());
}

}  // namespace
}  // namespace kesra
