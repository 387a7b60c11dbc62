/*
 * Reacts to three server pushes, the steps of the handshake. The first is answered with a request,
 * the second anchors the server clock and passes the new connection's details to the socket
 * command and the store, and the third starts the game. No step is remembered here; the pushes
 * alone set the pace.
 */
#include "data/model/connect/DataAndResMediator.h"

#include "data/model/ModelLocator.h"
#include "data/model/ModelNote.h"
#include "data/model/ServerClock.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "runtime/core/Log.h"

namespace kesra {
namespace {

constexpr int kIdentifyPush = 30004;
constexpr int kIdentifyRequest = 10003;
constexpr int kFrontEndPush = 30005;
constexpr int kReadyPush = 30006;

struct FrontEnd {
  std::string ip;
  std::uint16_t port = 0;
  std::uint32_t connectSerial = 0;
  double serverTime = 0;

  // The port is held in 16 bits but read as 32, so that the serial and the time after it are taken
  // from the right place.
  void fields(auto& io) { io(wire::latin1<16>(ip), wire::u32(port), connectSerial, wire::i64(serverTime)); }
};

}  // namespace

DataAndResMediator::DataAndResMediator() : rt::Mediator(NAME) {
  listen(SwapNoteStr::forMessage(kIdentifyPush), {this, &DataAndResMediator::identify});
  listen(SwapNoteStr::forMessage(kFrontEndPush), {this, &DataAndResMediator::moveToFrontEnd});
  listen(SwapNoteStr::forMessage(kReadyPush), {this, &DataAndResMediator::startGame});
}

void DataAndResMediator::identify() {
  rt::log("get 8192");
  // Travels through DataAndResCommand to the proxy's `sedData`, which sends it.
  rt::sendNotification(ModelNote::DATA_TRANSFER, wire::message(kIdentifyRequest, 100, 100));
}

void DataAndResMediator::moveToFrontEnd(const rt::Notification& push) {
  rt::log("get 8195");
  const auto frontEnd = wire::reply<FrontEnd>(push);
  anchorServerClock(frontEnd.serverTime);  // throws for a second push, which so moves nothing
  const rt::Value record = rt::ValueMap{{"ip", frontEnd.ip},
                                        {"port", frontEnd.port},
                                        {"M_ConnectSerial", frontEnd.connectSerial},
                                        {"FEPdate", frontEnd.serverTime}};
  rt::sendNotification(SwapNoteStr::OPE_SOCKET_COMMAND, record);
  // Also makes `ip`, `port`, `M_ConnectSerial` and `FEPdate` keys of their own in the store.
  ModelLocator::getInstance()->setXML(ModelKey::CDKEY, record);
}

void DataAndResMediator::startGame() {
  rt::log("get 8196");
  rt::sendNotification(ModelNote::START_GAME_APP);
}

}  // namespace kesra
