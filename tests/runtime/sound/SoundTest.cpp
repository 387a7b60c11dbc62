/*
 * Plays a tone, loaded from a local server, on the test host's loudspeaker. The sound's own events
 * and the ends of its channels go through one callback into events. settle() lets a load finish
 * and advance() lets playing time pass, so positions and ends can be foretold exactly. The server
 * runs on its own thread and is stopped and joined before the fixture goes.
 */
#include "runtime/sound/Sound.h"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

#include "runtime/sound/SoundMixer.h"
#include "support/AppTest.h"
#include "support/Tone.h"

namespace rt {
namespace {

using testing::ElementsAre;

/// A server that has one second of sound at "/tone".
class SoundTest : public kesra::test::AppTest {
 protected:
  SoundTest() {
    server.Get("/tone", [](const auto&, auto& reply) { reply.set_content(kesra::test::toneFile(1000), "audio/wav"); });
    server.set_keep_alive_max_count(1);  // Else stopping waits for the kept connection.
    address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    for (const std::string_view type : {SoundOpen.name, Complete.name, SoundError.name}) sound->on(type, note);
  }
  ~SoundTest() override {
    server.stop();
    serving.join();
  }

  httplib::Server server;
  std::thread serving;
  std::string address;
  Ref<Sound> sound = make<Sound>();
  std::vector<std::string> events;
  Callback<void(Event&)> note{this, [this](Event& event) { events.push_back(event.type()); }};
};

TEST_F(SoundTest, AChannelStartedAtTheOpeningRepeatsAndEnds) {
  // A weak reference, so the test does not keep the channel alive itself and can see it vanish
  // when playing ends.
  Weak<SoundChannel> channel;
  sound->on(SoundOpen, {this, [&] { channel = sound->play(250, 2, 0.5); }});
  sound->load(address + "/tone");
  settle();
  channel->on(SoundComplete, note);

  advance(1s);
  // Each round runs from 250 to 1000, which is 750 ms. After one second the second round is 250 ms
  // in: 250 + 250 = 500. Both rounds end at 1500 ms, within the next 600.
  EXPECT_DOUBLE_EQ(channel->position(), 500);
  channel->setVolume(0.2);
  EXPECT_EQ(host.loudspeaker.voices().begin()->second.playback.volume, 0.2);
  advance(600ms);
  EXPECT_THAT(events, ElementsAre("open", "complete", "soundComplete"));
  EXPECT_FALSE(channel);
  EXPECT_TRUE(host.loudspeaker.voices().empty());
}

TEST_F(SoundTest, VoicesRunOutAndTheGlobalStopFreesThemQuietly) {
  sound->load(address + "/tone");
  settle();
  // Takes up each voice of the device with practically endless repeats, so that one more play()
  // gets no channel.
  for (int i = 0; i < AudioDevice::kVoices; ++i) sound->play(0, INT_MAX)->on(SoundComplete, note);
  advance(5s);
  EXPECT_FALSE(sound->play());

  instance<SoundMixer>().stopAll();
  advance(2s);
  EXPECT_TRUE(host.loudspeaker.voices().empty());
  // The stopped channels report no soundComplete, though each of them had a listener for it.
  EXPECT_THAT(events, ElementsAre("open", "complete"));
  EXPECT_TRUE(sound->play());
}

TEST_F(SoundTest, AMissingFileStaysSilent) {
  sound->load(address + "/missing");
  // Played before the failure is known, this still gives a channel, which then ends silently;
  // after the failure play() gives none.
  const Ref<SoundChannel> early = sound->play();
  settle();
  EXPECT_THAT(events, ElementsAre("ioError"));
  EXPECT_FALSE(early->isPlaying());
  EXPECT_FALSE(sound->play());
}

}  // namespace
}  // namespace rt
