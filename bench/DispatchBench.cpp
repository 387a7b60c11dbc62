// Many small frames in one arrival, through all three roads. The time shown is per message.

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "mdata/Core.h"
#include "mdata/MessageFactory.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/SwapProxy.h"
#include "mdata/WireMessage.h"
#include "runtime/mvc/Facade.h"
#include "support/LoopbackPeer.h"

namespace kesra::bench {
namespace {

constexpr int kParsedId = 30901, kRawId = 30902;

// The raw id has no such record, so its messages go out as bytes while these are also read into
// the two fields.
struct ParsedPush : wire::MessageRecord<ParsedPush, kParsedId> {
  int playerId = 0, amount = 0;
  void fields(auto& io) { io(playerId, amount); }
};

// Even numbers take the raw id and odd ones the parsed id, so that an even count holds as many of
// each. The size of 8 covers the two ints after the head, 7 and i.
rt::Bytes arrivalOf(int frames) {
  DataStream arrival;
  for (int i = 0; i < frames; ++i) {
    MessageHead head;
    head.id = i % 2 ? kParsedId : kRawId;
    head.size = 8;
    SecurePackage::Pack(arrival, DataStream(wire::bytes(head, 7, i)));
  }
  return arrival.bytes();
}

void dispatchFrames(benchmark::State& state) {
  BenchApp app;
  const test::LoopbackPeer server;
  rt::instance<ServerInfo>().Socket_Port = static_cast<std::uint32_t>(server.port());
  const auto proxy = rt::make<SwapProxy>();
  rt::facade().registerProxy(proxy);
  while (!proxy->socket()->connected()) app.turn();

  benchmark::IterationCount heard = 0;
  MessageFactory::getInstance()->registerMessageCallBack<ParsedPush>(kParsedId, "parsed");
  for (const std::string& name : {std::string("parsed"), SwapNoteStr::forMessage(kRawId)}) {
    rt::facade().observe(name, {&app, [&] { ++heard; }});
  }
  for (const int id : {kParsedId, kRawId}) Core::msg().addListener(id, {&app, [&] { ++heard; }});

  const rt::Bytes arrival = arrivalOf(static_cast<int>(state.range()));
  // Each pass counts as one iteration per message, which turns the measured time into time per
  // message.
  while (state.KeepRunningBatch(state.range())) {
    proxy->socket()->receive(arrival);
    app.turn();
  }
  // Each message is heard twice, once as a notification and once by the listener on its id: 1000
  // messages must give 2000 calls.
  if (heard != 2 * state.iterations()) state.SkipWithError("messages were lost");
}

BENCHMARK(dispatchFrames)->Name("Dispatch")->Arg(1000)->Arg(100'000);

}  // namespace
}  // namespace kesra::bench
