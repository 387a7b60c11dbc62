/*
 * Tests the playing of music and sounds with real downloads from a small HTTP server that runs on
 * its own thread for the length of a test. The fixture points assetsurl at that server before a
 * test asks for a sound. Playing is asynchronous: a call such as PlayBgm() returns before the
 * stream has opened, so the tests look at the loudspeaker through volumes(), which settles first.
 * The voices found there, with their volumes, show what is really heard.
 */
#include "ui/utils/SoundManager.h"

#include <httplib.h>

#include <thread>

#include "data/model/ClientConfigVO.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "support/AppTest.h"
#include "support/Tone.h"
#include "ui/utils/DataHelper.h"

namespace kesra::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

/// An asset server that has one second of music, "port".
class SoundManagerTest : public AppTest {
 protected:
  SoundManagerTest() {
    // The served path has .dat after .mp3, while callers use the address without it.
    server.Get("/audios/fightmusic/port.mp3.dat",
               [](const auto&, auto& reply) { reply.set_content(toneFile(1000), "audio/wav"); });
    // The connection closes after one response, so an idle one does not keep a worker of the
    // server busy.
    server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, because the system picks the port and the address
    // has to contain it.
    clientConfig()->assetsurl = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/";
    music = clientConfig()->assetsurl + "audios/fightmusic/port.mp3";
    // The constructor then waits until the server runs, as a stop() that came earlier would not
    // end a listen begun after it.
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~SoundManagerTest() override {
    // The order matters: the thread returns from listening once the server has stopped, and join()
    // would wait forever without that.
    server.stop();
    serving.join();
  }

  std::vector<double> volumes() {
    settle();
    std::vector<double> result;
    for (const auto& [voice, playing] : host.loudspeaker.voices()) result.push_back(playing.playback.volume);
    return result;
  }

  httplib::Server server;
  std::thread serving;
  std::string music;
  rt::Ref<SoundManager> sounds = SoundManager::instance();
};

TEST_F(SoundManagerTest, EnteringASceneAgainFadesItsMusicOutUnderANewLoop) {
  const auto scene = SceneInfoVO::readData(rt::ValueMap{{"Music", "port"}});
  DataHelper::playSoundBySceneId(scene);
  // Set after the play call, the volume still applies to the music of the scene.
  sounds->SetBgmVolume(0.5);
  EXPECT_THAT(volumes(), ElementsAre(0.5));

  // Entering again starts a second voice at 0.5 while the first fades, to about 0.2 after 1.5
  // seconds, and is gone two seconds later. The file lasts one second, so the voice that remains
  // after 3.5 seconds must be looping.
  DataHelper::playSoundBySceneId(scene);
  advance(1500ms);
  EXPECT_THAT(volumes(), ElementsAre(DoubleNear(0.2, 0.1), 0.5));
  advance(2s);
  EXPECT_THAT(volumes(), ElementsAre(0.5));
}

TEST_F(SoundManagerTest, AStopBeforeTheStreamOpensCancelsThePlayUnlessItIsAskedForAgain) {
  for (const bool askedAgain : {false, true}) {
    // The suffix gives each pass an address of its own, so the second does not find a sound that
    // the first has left behind.
    const std::string address = music + (askedAgain ? "?b" : "?a");
    sounds->registerSE(address);
    sounds->PlayBgm(address);
    sounds->StopBgm(address);
    // The stop cancels the pending play, but a later request revives it. Being registered as an
    // effect, the sound plays its one second once and has ended when two have passed.
    if (askedAgain) sounds->PlayBgm(address);
    EXPECT_EQ(volumes().size(), askedAgain ? 1u : 0u);
    advance(2s);
    EXPECT_FALSE(sounds->isPlayingBgm(address));
  }
}

TEST_F(SoundManagerTest, UnregisteredAndMissingSoundsStaySilent) {
  sounds->PlayBgm(music);
  // The file does not exist on the server, which raises the fault. The name in it shows where .dat
  // goes: right after .mp3, ahead of whatever follows.
  expectFault("port.mp3.dat.gone");
  sounds->registerBGM(music + ".gone");
  sounds->PlayBgm(music + ".gone");
  settle();
  // A second request after the failed load must stay silent as well.
  sounds->PlayBgm(music + ".gone");
  EXPECT_THAT(volumes(), IsEmpty());
}

}  // namespace
}  // namespace kesra::test
