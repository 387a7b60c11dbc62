/*
 * Checks what runs before the login: decoding patch archives, choosing patches, parsing a login
 * answer, and reading the version file, the login database and the channel settings. The plain
 * tests call functions that depend on their arguments alone. The fixture's tests write files to
 * the package or storage folder first, then have a shared instance read them. That instance holds
 * its state, so a changed file takes effect only after another parse or init call.
 */
#include "res/native/PlatInfoVO.h"
#include "runtime/codec/Json.h"
#include "runtime/core/Error.h"
#include "runtime/io/Storage.h"
#include "sandbox/common/BigEndian.h"
#include "shell/applogin/LoginDBHelper.h"
#include "shell/applogin/LoginRecords.h"
#include "shell/version/VersionFile.h"
#include "shell/version/VersionManager.h"
#include "shell/version/VersionXMLParse.h"
#include "support/AppTest.h"

namespace kesra::test {
namespace {

using StartupServices = AppTest;
using testing::ElementsAre;

// The stored length counts its own four bytes and all the fields after it. `lengthError` shifts
// only that number and leaves the bytes as they are.
std::string patchRecord(const std::string& path, const std::string& body, int lengthError = 0) {
  using namespace sandbox::bigendian;
  const std::string fields = text(path) + u32(7) + u32(1) + body;
  return "123456789" + u32(4 + fields.size() + lengthError) + fields;
}

TEST(PatchArchive, RecordsFollowEachOtherToTheEnd) {
  // Two dots inside a name are no step upwards, and an empty body at the very end is still a
  // record.
  const auto patch = version::VersionFile::decode(rt::asBytes(patchRecord("a/b..c", "xyz") + patchRecord("空", "")));
  ASSERT_EQ(patch.files.size(), 2u);
  EXPECT_EQ(patch.files[0].path, "a/b..c");
  EXPECT_EQ(patch.files[0].id, 7);
  EXPECT_EQ(rt::asText(patch.files[0].body), "xyz");
  EXPECT_TRUE(patch.files[1].body.empty());
}

TEST(PatchArchive, OneBadRecordSpoilsItAll) {
  // The lengths are one too long, one too short and below zero. The paths are absolute, climb
  // upwards, are empty or end without a file name. The last text is too short for a record's
  // opening.
  for (const std::string& bad :
       {patchRecord("a", "x", 1), patchRecord("a", "", -1), patchRecord("a", "", -100), patchRecord("/etc/a", ""),
        patchRecord("a/../b", ""), patchRecord("", ""), patchRecord("a/", ""), patchRecord("a/.", ""),
        patchRecord(".", ""), std::string("1234")}) {
    EXPECT_THROW(version::VersionFile::decode(rt::asBytes(patchRecord("good", "x") + bad)), rt::Error) << bad;
  }
}

TEST(PatchArchive, PatchesAreTakenByIdFromTheLastMentionOfTheInstalledVersion) {
  // By number the order is 1:a, 2:b, 9:a, 10:d, although one id is text. "a" is last mentioned at
  // 9, so only "d" follows. An unknown version gets all four.
  const rt::Value offered = rt::json::parse(R"([{"id":10,"fileVersion":"d"},{"id":"9","fileVersion":"a"},
                                                {"id":1,"fileVersion":"a"},{"id":2,"fileVersion":"b"}])");
  EXPECT_THAT(version::patchesAfter("a", offered.list()), ElementsAre("d"));
  EXPECT_THAT(version::patchesAfter("b", offered.list()), ElementsAre("a", "d"));
  EXPECT_THAT(version::patchesAfter("d", offered.list()), ElementsAre());
  EXPECT_THAT(version::patchesAfter("?", offered.list()), ElementsAre("a", "b", "a", "d"));
}

TEST(LoginSign, OnlyAZeroWithAUserIsASuccess) {
  // The user ends at a colon or line break. A bare "0" names no user and so gives -1, while "3"
  // keeps its number.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"0:user_id=u1", 0, "u1"},
      {"0:user_Id=u1\n", 0, "u1"},
      {"0:user_id=a:b", 0, "a"},
      {"3", 3, ""},
      {"", -1, ""},
      {"ok", -1, ""},
      {"0x:user_id=u1", -1, ""},
      {"0", -1, ""},
  };
  for (const auto& [answer, result, user] : cases) {
    EXPECT_EQ(applogin::SignInfo::parse(answer).result, result) << answer;
    EXPECT_EQ(applogin::SignInfo::parse(answer).userId, user) << answer;
  }
}

TEST_F(StartupServices, APrivateVersionFileHidesThePackagesUnlessItIsDamaged) {
  const auto file = version::VersionXMLParse::getInstance();
  EXPECT_THROW(file->parseVersionXML(), rt::Error);

  package.write("assets/version.xml", R"(<info plat="1" appVersion="v1"/>)");
  storage.write("assets/version.xml", R"(<info plat="2"/>)");
  file->parseVersionXML();
  // The private file has no appVersion, and the package's "v1" does not fill the gap.
  EXPECT_EQ(file->getPlat() + file->getAppVersion(), "2");

  storage.write("assets/version.xml", "<info");
  expectFault("private version file");
  file->parseVersionXML();
  EXPECT_EQ(file->getPlat(), "1");
}

TEST_F(StartupServices, TheDatabaseKeepsOnlyTheLastPickAsText) {
  using applogin::LoginDBHelper;
  EXPECT_TRUE(LoginDBHelper::getInstance()->getAccountInfo().isNone());
  LoginDBHelper::getInstance()->updateLoginUserAccount(rt::ValueMap{{"serverId", 3}});
  LoginDBHelper::getInstance()->updateLoginUserAccount(
      rt::ValueMap{{"serverId", 12}, {"serverName", "it's \"x\"'); --"}});
  // An empty pick must leave the stored row alone.
  LoginDBHelper::getInstance()->updateLoginUserAccount({});
  // The next call has to read the row back from the database.
  LoginDBHelper::dispose();

  const rt::Value row = LoginDBHelper::getInstance()->getAccountInfo();
  EXPECT_EQ(row["serverId"].text(), "12");
  EXPECT_EQ(row["serverName"].text(), "it's \"x\"'); --");
}

TEST_F(StartupServices, ADamagedDatabaseDoesNotStopTheLogin) {
  storage.write("ValtekLoginInfo.db", std::string(200, 'x'));
  expectFault("ValtekLoginInfo.db");
  applogin::LoginDBHelper::getInstance()->updateLoginUserAccount(rt::ValueMap{{"serverId", 3}});
  EXPECT_TRUE(applogin::LoginDBHelper::getInstance()->getAccountInfo().isNone());
}

TEST_F(StartupServices, ChannelKeysAreSettingsOfTheBuild) {
  package.write("assets/PlatConfig.xml", R"(<info cp_id="7" cp_key="ab1234" kmb_host="https://kmb.example"/>)");
  PlatInfoManager::getInstance()->initPlatInfo();
  const auto platform = PlatInfoVO::getInstance();
  EXPECT_EQ(platform->getCVInfo()->cp_key(), "ab1234");
  EXPECT_EQ(platform->getCVInfo()->game_id(), 0);
  EXPECT_EQ(platform->getKMBInfo()->serviceUrl, "https://kmb.example/ws_test/kmbInfo");

  storage.write("assets/PlatConfig.xml", R"(<info cp_id="8"/>)");
  // `platform` was fetched before this second reading and still shows the new values.
  PlatInfoManager::getInstance()->initPlatInfo();
  EXPECT_EQ(platform->getCVInfo()->cp_id(), 8);
}

}  // namespace
}  // namespace kesra::test
