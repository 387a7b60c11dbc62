// A host that embeds the client hands it what it has loaded before the client starts.

#include "data/model/ClientConfigVO.h"
#include "res/shared/ResourceVO.h"
#include "res/storage/SharedObjectHelper.h"
#include "res/version/LoadConfigDatHelper.h"
#include "runtime/codec/Xml.h"
#include "runtime/display/Bitmap.h"
#include "runtime/io/Storage.h"
#include "sandbox/server/Settings.h"
#include "shell/Kesra_Pro.h"
#include "support/driver/Journey.h"

namespace kesra::test {
namespace {

// Stands in for a host program: startClient hands the client its configuration, the host's user
// values, a background bitmap and the decoded load table, and only then starts it. The test checks
// that the client runs on what it was given.
class EmbeddedJourney : public Journey {
 protected:
  static constexpr std::uint32_t kHostBackground = 0x7A1F5C;

  void startClient() override {
    const auto client = kesra::makeClient();
    // The background is opaque: 0xFF000000 | 0x7A1F5C gives 0xFF7A1F5C.
    client->initInforMation(
        rt::Xml::parse(sandbox::settings::configXml(server.web().origin(), Scenario::MouseVeteran, 1)),
        {.name = "host-user"}, rt::make<rt::Bitmap>(1250, 650, false, 0xFF000000 | kHostBackground));
    client->initLoadConfig(LoadConfigDatHelper::decode(rt::Storage::package().read("assets/xml/loadConfig.dat")));
    kesra::startClient(client);
  }
};

TEST_F(EmbeddedJourney, TheHostsConfigurationAndTableAreUsed) {
  // Written before the launch, so a client that read this path itself would meet text that is no
  // table and not reach the town.
  storage.write("assets/xml/loadConfig.dat", "not a table: the host's is read in its place");
  player.launch();
  EXPECT_TRUE(isWebBuild()) << "the host's configuration, until the chosen server's replaces it";
  EXPECT_TRUE(SharedObjectHelper::WRITE()) << "the mouse build opens its file store";
  player.openServerList();
  player.pickServer(Scenario::Veteran);
  player.waitForTown();
  EXPECT_FALSE(resources()->LOAD_CONFIG_DATA) << "the host's table is read once";
}

}  // namespace
}  // namespace kesra::test
