#include <gmock/gmock.h>

#include "modules/rob/model/RobRecordTexts.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::rob {
namespace {

constexpr char kCaptured[] =
    "<font color='#fff799'>很不幸，你被</font>[0]<font color='#fff799'>抓捕了，TA成为了你的主人</font>";
constexpr char kCapturer[] =
    "<font color='#fff799'>你成功抓捕了</font>[0]，<font color='#fff799'>TA成为了你的奴隶。</font>";

class RobRecordTextsTest : public test::AppTest {
 protected:
  RobRecordTextsTest() {
    test::putGrid("MonsterSystem_PartnerColor", {"Partner_Quality", "Quality_Color"}, {{3, "4FB4FF"}});
    test::putGrid("Broadcasting_Broadcasting",
                  {"ID", "Broadcasting_HostType", "Broadcasting_Type", "OneSelf_Msg", "EachOther_Msg"},
                  {{401, 2, 4, kCapturer, "抓捕失败"},
                   {402, 2, 4, "你抓捕了[0]", "[0]没能抓捕你"},
                   {501, 2, 5, "[0]的奴隶[1]", ""},
                   {1101, 2, 11, "[0]<font color='#fff799'>向你申请了求救。</font>", ""},
                   {1201, 2, 12, "你从[0]收取了[1]经验", ""}});
  }

  static MSG_RECORD_LIST record(int type, int result) {
    MSG_RECORD_LIST entry;
    entry.typeId = type;
    entry.result = result;
    entry.roleAId = 7;
    entry.roleAName = "Ann";
    entry.roleAQuality = 3;
    entry.roleBId = 8;
    entry.roleBName = "我";
    entry.roleBQuality = 3;
    entry.roleCId = 9;
    entry.roleCName = "<i>C</i>";
    entry.roleCQuality = 5;
    entry.action = "120";
    return entry;
  }
};

TEST_F(RobRecordTextsTest, ARecordIsWrittenFromThePlayersSide) {
  expectFault("MonsterSystem_PartnerColor 5");
  const std::string ann = "<u><font color='#4fb4ff'><a href='event:7,Ann,3'>Ann</a></font></u>";
  // B of a successful capture takes row 0, which the table words for the capturer: it is turned round.
  EXPECT_EQ(recordText(record(1, 1), "我"), "<font color='#fff799'>很不幸，你被</font>" + ann +
                                                "<font color='#fff799'>抓捕了，TA成为了你的主人</font>");
  // A of a successful capture takes row 1; a failure takes the role's row of the other column.
  EXPECT_EQ(recordText(record(1, 1), "Ann"),
            "你抓捕了<u><font color='#4fb4ff'><a href='event:8,我,3'>我</a></font></u>");
  EXPECT_EQ(recordText(record(1, 2), "我"),
            "<u><font color='#4fb4ff'><a href='event:7,Ann,3'>Ann</a></font></u>没能抓捕你");
  // One row serves only A of a success; the names are escaped, and a missing colour is 0.
  EXPECT_EQ(recordText(record(2, 1), "我"), "");
  EXPECT_EQ(recordText(record(2, 1), "Ann"),
            "<u><font color='#4fb4ff'><a href='event:8,我,3'>我</a></font></u>的奴隶<u><font color='#0'><a "
            "href='event:9,&lt;i&gt;C&lt;/i&gt;,5'>&lt;i&gt;C&lt;/i&gt;</a></font></u>");
  EXPECT_EQ(recordText(record(8, 1), "Ann"),
            "<font color='#fff799'>你向</font><u><font color='#4fb4ff'><a href='event:8,我,3'>我</a></font></u><font "
            "color='#fff799'>申请求救了。</font>");
  EXPECT_EQ(recordText(record(9, 1), "Ann"),
            "你从<u><font color='#4fb4ff'><a href='event:8,我,3'>我</a></font></u>收取了120经验");
  EXPECT_EQ(recordText(record(5, 1), "Ann"), "") << "a type without templates";
  // Nobody named as the player: read as A, with all three names.
  EXPECT_EQ(recordTexts({rt::make<MSG_RECORD_LIST>(record(1, 1))}, "Zed").front(),
            "你抓捕了<u><font color='#4fb4ff'><a href='event:7,Ann,3'>Ann</a></font></u>");
}

}  // namespace
}  // namespace kesra::rob
