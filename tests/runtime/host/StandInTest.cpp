/*
 * Checks the extension and the page functions that answer an app in place of the real services.
 * Calls go in by name; answers come back as Status events, whose code and level the fixture
 * collects in order, or show up in the test host as dialogs and opened addresses. Status events
 * arrive only after settle(), so statuses is read after it.
 */
#include "runtime/codec/Json.h"
#include "runtime/host/NativeExtension.h"
#include "runtime/host/Page.h"
#include "support/AppTest.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::Pair;

class StandInTest : public kesra::test::AppTest {
 protected:
  StandInTest() {
    extension->on(Status, {this, [this](StatusEvent& status) { statuses.emplace_back(status.code, status.level); }});
  }

  Ref<NativeExtension> extension = make<NativeExtension>("com.valtek.ANEManager", "aneutilmanager");
  std::vector<std::pair<std::string, std::string>> statuses;
};

TEST_F(StandInTest, ALoginIsAnsweredLaterWithTheLaunchAccount) {
  // A quote, a backslash and a character beyond ASCII: the account must survive being written into
  // JSON and parsed again, and arrive bare in the LOGINQRV answer.
  const std::string account = "路\"飞\\$";
  host.setLaunchParameter("account", account);
  extension->call("init_orbel_SDK");
  extension->call("login_orbel_SDK", {true, true});
  extension->call("qrvLogin");
  EXPECT_TRUE(statuses.empty());

  settle();
  ASSERT_THAT(statuses, ElementsAre(Pair("GET_ORBEL_SDK_INFO_USERINFO", testing::_), Pair("LOGINQRV", account)));
  const Value data = json::parse(statuses[0].second)["data"];
  EXPECT_EQ(toText(data["user"]["id"]), account);
  EXPECT_TRUE(data["token"]["access_token"]);

  // Names are matched with their case, and an unknown extension is refused when it is made.
  EXPECT_THROW(extension->call("login_orbel_sdk"), Error);
  EXPECT_THROW(make<NativeExtension>("com.valtek.Other", "aneutilmanager"), Error);
}

TEST_F(StandInTest, DialogsAnswerAsThePlayerChoseAndAPaymentNeverSucceeds) {
  extension->call("show_dialog_win", {"标题", "内容", "取消", "继续"});
  extension->call("PAY_ORBEL_SDK");
  extension->call("PAY_ORBEL_SDK");
  EXPECT_EQ(host.dialogs.front().confirmLabel, "继续");
  // The three dialogs are answered in the order they were asked for: the first gives "1", the
  // declined payment -1, the confirmed one 1.
  host.answerDialog(true);
  host.answerDialog(false);
  // Nothing is charged, so going on with the payment must not be reported as paid.
  host.answerDialog(true);
  settle();
  EXPECT_THAT(statuses, ElementsAre(Pair(testing::_, "1"), Pair("GET_ORBEL_SDK_INFO_PAY", R"({"error_code":-1})"),
                                    Pair("GET_ORBEL_SDK_INFO_PAY", R"({"error_code":1})")));
  // The page functions exist only inside a page, which the next test switches on.
  EXPECT_THROW(page::call("alert", {"no page"}), Error);
}

TEST_F(StandInTest, ThePageOpensOnlyWebAddresses) {
  host.setInPage(true);
  // The file address is passed over without an error, and the space in the next one is escaped
  // before it is opened.
  page::call("createa", {"file:///etc/passwd"});
  page::call("createa", {"http://forum.example/a b"});
  page::call("getAlert", {"无法连接服务器...", "https://home.example/"});
  EXPECT_EQ(host.dialogs.front().text, "无法连接服务器...");
  host.answerDialog(true);
  EXPECT_THAT(host.browsed, ElementsAre("http://forum.example/a%20b", "https://home.example/"));
}

}  // namespace
}  // namespace rt
