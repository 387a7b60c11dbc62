/*
 * Checks the bodies that matchSysStyle builds for system mails from a mail type, a content string
 * and a rewards text. The fixture puts small tables in place, and the tests compare whole strings,
 * so the expected markup follows from those rows. Content mostly carries its values apart by {,}.
 * The last test takes the pieces one by one: shortForm, getItemDesc, titleOf and paramsOf. A
 * lookup that finds no row raises a fault, which the test has to announce with expectFault.
 */
#include <gmock/gmock.h>

#include "modules/mail/model/MailType.h"
#include "modules/mail/model/SystemMailText.h"
#include "runtime/text/TextBox.h"
#include "support/AppTest.h"
#include "support/Tables.h"
#include "ui/overlay/TextBoxWnd2.h"

namespace kesra::mail {
namespace {

using namespace SystemMailText;

/// Templates that show every value they are given.
class SystemMailTextTest : public test::AppTest {
 protected:
  SystemMailTextTest() {
    // A template marks with [n] the place of value n, counted from 0. The bars and letters between
    // the places show in the result which value landed where.
    test::putGrid("Broadcasting_Broadcasting",
                  {"Broadcasting_ID", "Broadcasting_HostType", "Broadcasting_Type", "Action_SubType", "Mail_Title",
                   "OneSelf_Msg"},
                  {
                      {1, 14, 59, -1, 7, "仓库：<br><br>[0]"},
                      {2, 14, 51, -1, 6, "头[0]{,}甲[1]。乙[2]丙[3]丁[4]。戊{,}"},
                      {3, 14, 101, -1, 8, "岛101:[0]|[1]|[2]|[3]"},
                      {4, 14, 102, -1, 8, "岛102:[0]|[1]{,}x。短[2][3][4]。{,}"},
                      {5, 14, 49, -1, 8, "岛49:[0]|[1]|[2]|[3]|[4]{,}x。短[3]|[4]。"},
                      {6, 25, 157, -1, 27, "晋级[0]|[1]"},
                      {7, 25, 156, -1, 26, "<押[0]|[1]|[2]|[3]|[4]|[5]|[6]>"},
                      {8, 21, 122, -1, 21, "[0]|[1]|[2]"},
                      {9, 22, 138, -1, 23, "押注[0]|[1]|[2]"},
                      {10, 22, 141, -1, 24, "退还[0]|[1]|[2]"},
                      {11, 14, 56, -1, 3, "竞技[0]|[1]"},
                  });
    // Platform 1 has two rows. The stakes below expect 金沙湾 for it, so the later row must win.
    test::putGrid("ServersBattle_ServerPlatList", {"ID", "PlatID", "PlatName"},
                  {{1, 1, "旧名"}, {2, 1, "金沙湾"}, {3, 2, "白帆港"}});
    test::putGrid("ItemSystem_Item", {"Item_Id", "Item_Name", "Item_Quality"}, {{2001, "朗姆酒", 2}});
    // The colour is stored without a hash sign; getItemDesc adds it and writes 00FF00 as #ff00,
    // without the leading zeros.
    test::putGrid("ItemSystem_ItemsColor", {"Item_Quality", "Color_Code"}, {{2, "00FF00"}});
    test::putGrid("CharacterSystem_InfluenceConfig", {"ID", "Influence_ID", "Influence_Name"}, {{1, 1, "海盗"}});
    test::putGrid("MailSystem_MailTitleColor", {"Mail_Type", "Event_Title", "Color_Code"}, {{7, "仓库分配", "33ccff"}});
  }
};

TEST_F(SystemMailTextTest, EachTypeFillsItsTemplate) {
  expectFault("ItemSystem_Item");  // the item of a battle that gave none
  const std::string gold = "<font color='#ffea00'>";
  // What getItemDesc yields for an item without a row: an empty name in white and a count of 0.
  const std::string kNoItem = "<font color='#FFFFFF'></font><font color='#FFFF33'>×0</font>";
  struct Case {
    int type;
    std::string content, rewards, body;
  };
  // The same placeholder content is blanked for a normal mail but kept for a system mail, and type
  // 99 gives an empty body. For MAIN_TYPE_FU the number selects the round: 16 becomes the last 32,
  // 17 the last 16, 30 the semi-final, 31 the final and 32 first place.
  const Case cases[] = {
      {MailType::MAIL_TYPE_UNION_STOREHOUSE, "", "R", "仓库：<br/>R"},
      {MailType::MAIL_TYPE_UNION_STOREHOUSE, "", "", "仓库：<br/>"},
      {MailType::MAIL_TYPE_NORMAL, "邮件内容为空", "R", ""},
      {MailType::MAIL_TYPE_SYSTEM, "邮件内容为空", "R", "邮件内容为空"},
      {MailType::MAIL_TYPE_PVP, "12", "R", "竞技12|R"},
      {MailType::MAIN_TYPE_FU, "30", "", "晋级半决赛|"},
      {MailType::MAIN_TYPE_FU, "31", "", "晋级决赛|"},
      {MailType::MAIN_TYPE_FU, "32", "", "晋级第1名|"},
      {MailType::MAIN_TYPE_FU, "16", "", "晋级32强|"},
      {MailType::MAIN_TYPE_FU, "17", "", "晋级16强|"},
      {MailType::MAIL_TYPE_PAY, "1;5;142", "R", "5|R|遗世神兵"},
      // The guild battle: without a date the short form, in which [3] and [4] are [2] and [3].
      {MailType::MAIL_TYPE_UNION_BATTLE, "{,}甲{,}乙{,}0{,}9", "R", "头甲乙" + kNoItem + "丙" + kNoItem + "丁R。"},
      // The island battle: an empty p3 is 0, and takes the whole of template 101.
      {MailType::MAIL_TYPE_ISLANDS_BATTLE, "A{,}{,}B{,}", "R", "岛101:A|B|" + kNoItem + "|R"},
      {MailType::MAIN_TYPE_QUXIAO, "300", "",
       "亲爱的玩家：<br>由于服务器维护，本次跨服战暂时取消,现返还您之前报名费用" + gold + "300</font>沙银."},
      {MailType::MAIN_TYPE_QUXIAO, "300{,}0", "",
       "亲爱的玩家：<br>由于服务器维护，本次跨服战暂时取消,现返还您之前报名费用" + gold + "300</font>沙银."},
      {MailType::MAIL_TYPE_QUXIAO, "0", "",
       "亲爱的玩家：<br>由于服务器维护，今日的势力战暂时取消,给您带来的不便，敬请谅解！"},
      {MailType::MAIL_TYPE_ERSAN, "1{,}2{,}0{,}5{,}0{,}0{,}0", "",
       "押注<font color='#ff0000'>绛湾</font>|<font color='#ffea00'>金币:</font>5|"},
      {99, "x", "R", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matchSysStyle(c.type, c.content, c.rewards), c.body) << c.type << " " << c.content;
}

TEST_F(SystemMailTextTest, StakesStopAtTheLastOneThatIsWhole) {
  // Two stakes, the second using p7 to p12, with p8 as its server.
  std::string content = "2";
  // Each parameter holds its own index, so the result shows where it landed. Only p2 and p8
  // differ: they are looked up as platforms, and the table knows just 1 and 2.
  for (int k = 1; k <= 12; ++k) content += "{,}" + std::to_string(k == 2 ? 1 : k == 8 ? 2 : k);
  const std::string gold = "<font color='#ffea00'>";
  EXPECT_EQ(matchSysStyle(MailType::MAIN_TYPE_KUA, content, ""),
            "<押1|金沙湾|3|" + gold + "4</font>|5|6|6><押7|白帆港|9|" + gold + "10</font>|11|12|7>");
  // A count far beyond the parameters reads only the stakes that are there.
  EXPECT_EQ(matchSysStyle(MailType::MAIN_TYPE_KUA, "1000000{,}1{,}1{,}3{,}4{,}5{,}6", ""),
            "<押1|金沙湾|3|" + gold + "4</font>|5|6|6>");
  // 300 is the fee, 999999 the number of stakes, and the four values after it make the one stake
  // that is there.
  EXPECT_EQ(matchSysStyle(MailType::MAIN_TYPE_QUXIAO, "300{,}999999{,}1{,}张三{,}10{,}20", ""),
            "亲爱的玩家：<br>由于服务器维护，本次跨服战暂时取消,现返还您之前报名费用" + gold +
                "300</font>沙银.<br>您之前押注玩家:<font color='#00ffff'>金沙湾张三服" + gold +
                "10</font></font>,返还您押注" + gold + "20</font>沙银。");
  // Only three camp refunds end with the sentence on the attachments.
  const std::string three = matchSysStyle(MailType::MAIL_TYPE_QUXIAO, "3{,}1{,}5{,}0{,}2{,}0{,}6{,}3{,}7{,}0", "");
  EXPECT_TRUE(three.ends_with("  请您及时领取邮件附件取回您押注的货币。")) << three;
  EXPECT_EQ(std::ranges::count(std::string_view(three), '<') > 0, true);
  EXPECT_FALSE(matchSysStyle(MailType::MAIL_TYPE_QUXIAO, "2{,}1{,}5{,}0{,}2{,}0", "").ends_with("货币。"));
}

TEST_F(SystemMailTextTest, NoStakeShowsItsTextOnce) {
  EXPECT_EQ(matchSysStyle(MailType::MAIN_TYPE_KUA, "0", "R"), "");
  frames(2);
  // Stops here unless there is exactly one line: front() below needs one, and a second would mean
  // that the text was shown twice.
  ASSERT_EQ(TextBoxWnd2::instance()->lines().size(), 1u);
  rt::TextBox shown;
  shown.setHtmlText(TextBoxWnd2::instance()->lines().front());
  EXPECT_EQ(shown.text(), "没有押注");
}

TEST_F(SystemMailTextTest, PiecesOfTheTexts) {
  expectFault("ItemSystem_Item 9");
  expectFault("MailSystem_MailTitleColor 8");
  // Keeps the text before {,} and the second sentence after it, and lowers [3] and [4] by one.
  // Text without a separator comes back whole with a full stop added.
  EXPECT_EQ(shortForm("头{,}一。二[3][4]。三"), "头二[2][3]。");
  EXPECT_EQ(shortForm("没有分隔"), "没有分隔。");
  // The count comes first and the item id second: 3 of item 2001.
  EXPECT_EQ(getItemDesc({"3", "2001"}), "<font color='#ff00'>朗姆酒</font><font color='#FFFF33'>×3</font>");
  EXPECT_EQ(getItemDesc({"9"}), "<font color='#FFFFFF'></font><font color='#FFFF33'>×0</font>");
  EXPECT_EQ(titleOf(7), "<font color=\"#33ccff\">仓库分配</font>");
  EXPECT_EQ(titleOf(8), "");
  // The empty piece between two separators still counts, so the values behind it keep their
  // positions.
  EXPECT_EQ(paramsOf("a{,}{,}b").size(), 3u);
}

}  // namespace
}  // namespace kesra::mail
