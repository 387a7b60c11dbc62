/*
 * Exercises the sandbox server from the client's side, over messages and over web addresses. A
 * word is sent as a notification, the feature registered for its id answers, and the first word of
 * each observed message lands in a shared list. The web tests start from addresses in the packaged
 * version file and follow what each answer names. The helpers settle before they return, so
 * results can be read straight after a call.
 */
#include <fmt/format.h>

#include "mdata/MessageVO.h"
#include "mdata/SwapNoteStr.h"
#include "res/request/ResVO.h"
#include "runtime/codec/Digest.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Http.h"
#include "runtime/io/Storage.h"
#include "runtime/mvc/Facade.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

struct Tally {
  explicit Tally(sandbox::Player& player) : count(player.isVeteran() ? 10 : 0) {}
  int count;
};

void countUp(sandbox::Player& player, sandbox::Request& request) {
  request.reply(Body().u32(player.state<Tally>().count += request.u32()));
  // Only the leading 77 is heard: listenTo reads one word and leaves the three bytes.
  player.after(1000, [](sandbox::Player& later) { later.push(39001, Body().u32(77).u8(1, 2, 3)); });
}

// No other code names this object; constructing it is what makes 19001 answerable.
const sandbox::Feature kTally([](sandbox::Routes& on) { on.request(19001, countUp); });

class ServerTest : public ContentTest {
 protected:
  // Content is loaded but not connected, so a test that sends messages must call connect() first.
  ServerTest() { loadContent(); }

  void listenTo(int id) {
    rt::facade().observe(SwapNoteStr::forMessage(id),
                         {this, [this](const rt::Notification& notification) {
                            // The cast back to int lets a reply written as u32(-1) be heard as -1.
                            heard.push_back(int(notification.body.cast<MessageVO>()->contentData.readUnsignedInt()));
                          }});
  }

  void send(int id, unsigned word) {
    const auto message = rt::make<MessageVO>(id);
    message->contentData.writeUnsignedInt(word);
    rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, message);
    settle();
  }

  std::string get(const std::string& address) {
    std::string text;
    // The callback fills a local, so settle() has to come before the return.
    rt::http::get(address, {this, [&](rt::http::Response& response) { text = response.text(); }});
    settle();
    return text;
  }

  std::vector<int> heard;
};

TEST_F(ServerTest, AFeatureAnswersWithItsStateAndPushesLater) {
  connect();
  // Replies to 19001 arrive under 29001; the push keeps its own id, 39001.
  listenTo(29001);
  listenTo(39001);
  send(19001, 5);
  // The replacement stands in for the feature: 6 is received but not added, and no push is
  // scheduled. The count stays at 10 + 5 = 15, so the later 1 gives 16, not 22, and 77 is heard
  // once.
  server.replaceNextReply(19001, Body().u32(-1));
  send(19001, 6);
  EXPECT_THAT(server.received(19001), Words(6));
  EXPECT_THAT(heard, testing::ElementsAre(15, -1));

  advance(1100ms);
  send(19001, 1);
  EXPECT_THAT(heard, testing::ElementsAre(15, -1, 77, 16));

  expectFault("request 19002: no feature handles it");
  send(19002, 0);
}

TEST_F(ServerTest, TheWebServicesLeadFromThePackageToASignedLogin) {
  const rt::Xml version = rt::Xml::parse(rt::Storage::package().read("assets/version.xml"));
  EXPECT_EQ(rt::json::parse(get(version.attr("versionUrl") + "=33"))[0]["appVersion"].text(),
            version.attr("appVersion"));

  const rt::Value entry = rt::json::parse(get(version.attr("serverListUrl") + "33"))[0];
  const rt::Xml config = rt::Xml::parse(get(entry["url"].text() + "/assets/xml/33/1/config.xml?versions=1"));
  EXPECT_EQ(config.child("platform").child("item").text(), "1");

  const std::string key = rt::Xml::parse(rt::Storage::package().read("assets/PlatConfig.xml")).attr("sign_key");
  const std::string login =
      config.child("checkuserurl").text() + "login?user_id=u1&agent=33&is_adult=1&server_id=3&pid=33&time=5&sign=";
  // The signed text leaves out pid, which the address carries, and ends with the key, which the
  // address does not.
  EXPECT_EQ(get(login + rt::md5("user_id=u1&agent=33&is_adult=1&server_id=3&time=5&key=" + key)), "0:user_id=u1");
  EXPECT_EQ(get(login + rt::md5("forged")), "3");
}

TEST_F(ServerTest, TheMouseBuildsServerNamesAFolderOfItsOwnFilesBesideEveryones) {
  const rt::Xml version = rt::Xml::parse(rt::Storage::package().read("assets/version.xml"));
  const std::string origin = rt::json::parse(get(version.attr("serverListUrl") + "33"))[0]["url"].text();
  // The scenario's integer value serves as the server number in the config path.
  const auto assetsOf = [&](int server) {
    const std::string config = get(fmt::format("{}/assets/xml/33/{}/config.xml", origin, server));
    return rt::Xml::parse(config).child("updateassersturl").child("item").text() + "sd/";
  };
  const std::string mouse = assetsOf(int(Scenario::MouseVeteran)), touch = assetsOf(int(Scenario::Veteran));
  ASSERT_NE(mouse, touch);

  const std::string glow = "screensize/1250x650/images/mcFiles/compLevelup.valtek.dat";
  EXPECT_NE(get(mouse + glow), get(touch + glow)) << "the mouse build places the glow at the button itself";
  EXPECT_FALSE(get(mouse + glow).empty());
  // Two empty answers would also compare equal, so the touch copy must first prove to have
  // content.
  EXPECT_FALSE(get(touch + "xml/loadConfig.dat").empty());
  EXPECT_EQ(get(mouse + "xml/loadConfig.dat"), get(touch + "xml/loadConfig.dat")) << "the others' files serve it too";
}

TEST_F(ServerTest, AFailedFileIsGoneForThisTestOnly) {
  server.failFile("images/shadow0.png");
  expectFault("images/shadow0.png");
  const auto request = ResVO::createResLoad("shadows");
  const auto failed = request->addFile(FileType::kImage, "images/shadow0.png");
  const auto neighbour = request->addFile(FileType::kImage, "images/shadow1.png");
  request->send();
  advance(1s);
  EXPECT_TRUE(failed->fileData.isNone());
  EXPECT_FALSE(neighbour->fileData.isNone());

  const TempFolder otherPackage;
  // Declared after its folder, so it is destroyed before the folder is.
  const sandbox::Server other(otherPackage.path());
  EXPECT_TRUE(rt::Storage(otherPackage.path()).isFile("assets/images/shadow0.png.dat"));
}

}  // namespace
}  // namespace kesra::test
