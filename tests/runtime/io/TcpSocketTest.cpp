/*
 * Checks the socket against a peer on the loopback address. The socket's callbacks append to
 * events, so a single list shows what happened and in which order. Peers that have to act while
 * the app is waiting run on a second thread, because settle() keeps the test's own thread busy.
 */
#include "runtime/io/TcpSocket.h"

#include <future>

#include "support/AppTest.h"
#include "support/LoopbackPeer.h"

namespace rt {
namespace {

using kesra::test::LoopbackPeer;
using testing::ElementsAre;

class TcpSocketTest : public kesra::test::AppTest {
 protected:
  TcpSocketTest() {
    socket->onConnect = {this, [this] { events.push_back("connect"); }};
    socket->onData = {this, [this](ByteView bytes) { events.emplace_back(asText(bytes)); }};
    socket->onClose = {this, [this] { events.push_back("close"); }};
    socket->onFailure = {this, [this](TcpSocket::Failure failure, const std::string& reason) {
                           // A refusal by policy is noted by its kind, other failures by their
                           // reason text.
                           events.push_back(failure == TcpSocket::Failure::Security ? "security" : reason);
                         }};
  }

  void connectTo(int port, const char* hostName = "127.0.0.1") {
    socket->connect(hostName, port);
    settle();
  }

  LoopbackPeer peer;
  Ref<TcpSocket> socket = make<TcpSocket>();
  std::vector<std::string> events;
};

TEST_F(TcpSocketTest, SendsMoreThanTheSystemBuffersAndReadsUpToThePeersClose) {
  connectTo(peer.port(), "localhost");
  peer.accept();
  Bytes large(12 << 20);
  // Marks every thousandth byte with a running number, so that a lost or misplaced stretch shows
  // up and not just a wrong length.
  for (std::size_t i = 0; i < large.size(); i += 1000) large[i] = static_cast<std::uint8_t>(i / 1000);
  socket->send(large);
  EXPECT_TRUE(socket->isBusy());
  // 12 MB do not fit into the system's buffers, so the peer must read while settle() goes on
  // sending; on one thread each would wait for the other.
  auto arrived = std::async(std::launch::async, [&] { return peer.receive(large.size()); });
  settle();
  EXPECT_TRUE(arrived.get() == large);

  peer.send(asBytes("bye"));
  // The data sent before the hang-up must be delivered before the close is told.
  peer.hangUp();
  while (socket->connected()) settle();
  EXPECT_THAT(events, ElementsAre("connect", "bye", "close"));
  EXPECT_EQ(instance<TcpTraffic>().bytesSent, large.size());
  EXPECT_EQ(instance<TcpTraffic>().bytesReceived, 3u);
}

TEST_F(TcpSocketTest, AConnectFailsWhenRefusedOrOutOfTime) {
  LoopbackPeer full(LoopbackPeer::State::Down);
  connectTo(full.port());
  // Port numbers end at 65535, so this fails without reaching the network.
  connectTo(70000);
  // With a backlog of 0 the first connection fills the queue, as nobody accepts it, and the next
  // gets no reply until its 5 ms are over.
  full.listen(0);
  connectTo(full.port());
  socket->timeout = Millis(5);
  connectTo(full.port());
  EXPECT_THAT(events, ElementsAre("Connection refused", "Invalid argument", "connect", "the connect timed out"));
}

TEST_F(TcpSocketTest, ThePolicyFileDecidesWhichPortsMayBeReached) {
  LoopbackPeer policyServer;
  auto request = std::async(std::launch::async, [&] {
    policyServer.accept();
    // The request is 22 characters and a closing zero byte.
    const Bytes asked = policyServer.receive(23);
    // Allows port 5 and everything from the peer's port upward, so the port just below the peer's
    // is refused and the peer's own is reached.
    const std::string ports = "5," + std::to_string(peer.port()) + "-65535";
    policyServer.send(asBytes("<cross-domain-policy><allow-access-from domain='*' to-ports='" + ports +
                              "'/></cross-domain-policy>" + '\0'));
    return asked;
  });
  socket->loadPolicyFile("xmlsocket://127.0.0.1:" + std::to_string(policyServer.port()));
  connectTo(peer.port() - 1);
  connectTo(peer.port());
  EXPECT_EQ(asText(request.get()), std::string("<policy-file-request/>") + '\0');

  const LoopbackPeer down(LoopbackPeer::State::Down);
  // A policy that cannot be fetched does not keep the socket from the port it was allowed before.
  socket->loadPolicyFile("xmlsocket://127.0.0.1:" + std::to_string(down.port()));
  connectTo(peer.port());
  EXPECT_THAT(events, ElementsAre("security", "connect", "connect"));
}

}  // namespace
}  // namespace rt
