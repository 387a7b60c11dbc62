#include <optional>

#include <fmt/format.h>

#include "FoldedMenu.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/FriendsListVO.h"
#include "engine/display/StateImage.h"
#include "modules/mail/view/MailMediator.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "ui/list/ListPanel.h"
#include "ui/utils/RectangleUtil.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kMailList = 10048, kMailRead = 10047, kMailSend = 10045, kMailDelete = 10050, kMailTake = 10055,
              kMailGuild = 10101, kMailKeep = 10220;

/// The veteran's inbox holds thirteen mails: a player's, the guild storehouse's with items, the arena's, the guild's,
/// the system's and eight more from sailors.
class MailJourney : public BothBuildsJourney {
 protected:
  /// The touch builds' bar turns like a wheel; the mail button waits beyond its right end.
  rt::Ref<rt::Node> mailButton() {
    if (isTouch() && !player.sees("emailSp.email")) {
      player.dragFrom({1000, 615}, {760, 615});
      player.wait(1s);
    }
    return player.waitFor("emailSp.email");
  }
  void openMailbox(bool large = false) {
    if (large) {
      clickInMainBar(player, isTouch(), "emailSp.email");
    } else {
      player.click(mailButton());
    }
    player.waitFor("defaultinbox.textPage");
    player.wait(1s);
  }
  std::string text(std::string_view key) { return player.waitFor(key).cast<rt::TextBox>()->text(); }
  /// A row of the list by the text it shows.
  void openMailTitled(std::string_view title) {
    player.clickText(title);
    player.waitForRequest(kMailRead);
    player.waitFor("inboxpanel.return");
    player.wait(500ms);
  }
  /// The write view's friend picker, from a login on this screen.
  void openThePicker(rt::Size screen) {
    player.logIn(GetParam(), screen);
    listFriends();
    openMailbox(true);
    player.click("labeleft.writebox");
    player.click("writemail.friendlist");
    player.waitForText("浪里白条");
    player.wait(500ms);
  }
  /// Friends, as the login's friend list brings them.
  void listFriends() {
    Body body = Body().u32(Player::kSerial, 2);
    const auto entry = [&](int id, const std::string& name, int level, int quality) {
      body.u32(id, 1001).sized(Body().text(name)).u32(level, 0, quality, 1, 1, 0, 0).u32(1, 0, 1);
    };
    entry(200417, "海风", 30, 3);
    entry(200418, "浪里白条", 25, 4);
    server.push(30020, body);
    player.waitUntil("the friends", [] { return FriendsListVO::getInstance()->friendsArr.size() >= 2; });
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(MailJourney, NewMailBlinksTheButtonAndTheInboxPages) {
  heard->listen({MainType::SHOW, newmainmenu::MenuNote::SYSTEM_CHAT});
  player.logIn(GetParam());
  player.waitUntil("the new mail",
                   [&] { return heard->count(MainType::SHOW, newmainmenu::MenuNote::HAS_NEW_MAIL) > 0; });
  EXPECT_EQ(rt::toText(heard->last(newmainmenu::MenuNote::SYSTEM_CHAT)),
            "<font color='#ff0000'>【通告】卟噜卟噜卟噜……有新邮件！</font>");
  // The mail button blinks: its picture changes, and changes back.
  const auto button = mailButton().cast<StateImage>();
  const auto first = button->texture();
  player.waitUntil(
      "the other picture", [&] { return button->texture() != first; }, 2s);
  player.waitUntil(
      "the first picture again", [&] { return button->texture() == first; }, 2s);
  openMailbox();
  EXPECT_THAT(server.received(kMailList), Words(0, 0, 1));
  EXPECT_EQ(text("defaultinbox.textPage"), "1/2");
  screenshot("mail-inbox");
  if (isTouch()) {
    // The whole box is one list, which the finger scrolls.
    EXPECT_FALSE(player.seesText("第8封信"));
    player.dragFrom({700, 470}, {700, 200});
    player.waitForText("第8封信");
    // The flick comes to rest.
    player.wait(1s);
    screenshot("mail-inbox-scrolled");
  } else {
    player.click("defaultinbox.rightarrow");
    EXPECT_EQ(text("defaultinbox.textPage"), "2/2");
    EXPECT_TRUE(player.seesText("第8封信"));
    player.click("defaultinbox.leftarrow");
    EXPECT_EQ(text("defaultinbox.textPage"), "1/2");
  }
  player.click("labeleft.outbox");
  player.waitFor("defaultinbox.textPage");
  EXPECT_THAT(server.received(kMailList), Words(0, 0, 2));
  // A list without unread mail, the outbox's too, ends the blinking.
  EXPECT_EQ(heard->count(MainType::SHOW, newmainmenu::MenuNote::NO_NEW_MAIL), 1u);
  const auto still = button->texture();
  for (int look = 0; look < 6; ++look) {
    player.wait(200ms);
    EXPECT_EQ(button->texture(), still);
  }
  const auto before = rt::facade().retrieveMediator(mail::MailMediator::NAME);
  player.click("mailPanel.close");
  player.waitUntilGone("defaultinbox.textPage");
  const auto after = rt::facade().retrieveMediator(mail::MailMediator::NAME);
  ASSERT_TRUE(after);
  // The touch builds replace a closed mailbox by a new one; the mouse build keeps it.
  EXPECT_EQ(after != before, isTouch());
  player.wait(1s);
  openMailbox();
  EXPECT_EQ(text("defaultinbox.textPage"), "1/2") << "it opens on the inbox again";
}

TEST_P(MailJourney, ALargeScreenKeepsTheListAndTheReadViewInsideTheWindow) {
  player.logIn(GetParam(), {1920, 1080});
  openMailbox(true);
  const rt::Rect frame = player.find("mailPanel.mailBg")->globalBounds();
  EXPECT_TRUE(rt::Rect(0, 0, 1920, 1080).contains(frame));
  EXPECT_NEAR(frame.x + frame.width / 2, 960, 2) << "centred";
  // The boxes' captions are lettered as much larger as their doubled tabs, in more than 7.5 % of an unselected tab.
  EXPECT_GT(player.shareOf(player.find("labeleft.outbox")->globalBounds(), 0xEAD2A4, 24), 0.075);
  screenshot("mail-large");
  for (const auto& row : player.findAll("listinfo")) EXPECT_TRUE(frame.contains(row->globalBounds()));
  openMailTitled("仓库分配");
  player.waitUntil("the item icons", [&] { return player.findAll("icon").size() >= 2; });
  screenshot("mail-large-read");
  for (const char* key : {"inboxpanel.memuBG_4", "inboxpanel.saveBTN", "inboxpanel.return", "inboxpanel.collect"}) {
    EXPECT_TRUE(frame.contains(player.find(key)->globalBounds())) << key;
  }
  // The slots of the items and the empty ones after them stand at one pitch, the row in the middle between the arrows.
  std::vector<double> lefts;
  double slotWidth = 0;
  for (const auto& slot : player.findAll("listitem")) {
    lefts.push_back(slot->globalBounds().x);
    slotWidth = slot->globalBounds().width;
  }
  std::ranges::sort(lefts);
  ASSERT_GE(lefts.size(), 7u);
  for (std::size_t k = 2; k < lefts.size(); ++k) {
    EXPECT_NEAR(lefts[k] - lefts[k - 1], lefts[1] - lefts[0], 1) << "between slots " << k << " and " << k + 1;
  }
  const rt::Rect left = player.find("adjunct.leftarrow")->globalBounds();
  const rt::Rect right = player.find("adjunct.rightarrow")->globalBounds();
  EXPECT_NEAR((lefts.front() + lefts.back() + slotWidth) / 2, (left.right() + right.x) / 2, 2) << "between the arrows";
  // The stacks' counts are lettered as large as the doubled slots, not at the small screen's size.
  int counts = 0;
  for (const auto& label : player.findAll("txt")) {
    const auto count = label.as<rt::TextBox>();
    if (!count || !count->visible() || count->text().find('3') == std::string::npos) continue;
    ++counts;
    EXPECT_GE(count->globalBounds().height, 26) << "the count of three potions";
    // It stands in its slot's corner, not across the slot's lower edge.
    const auto holder = rt::Ref<rt::Container>(count->parent());
    ASSERT_TRUE(holder && holder->getChildByName("slotBg"));
    const rt::Rect slot = holder->getChildByName("slotBg")->globalBounds();
    EXPECT_LE(count->globalBounds().bottom(), slot.bottom() + 1) << "the count of three potions";
    EXPECT_LE(count->globalBounds().right(), slot.right() + 1) << "the count of three potions";
  }
  EXPECT_EQ(counts, 1);
  // The items' pictures are drawn at the doubled slots' scale, not as small pictures in their corners.
  int pictures = 0;
  for (const auto& slot : player.findAll("listitem")) {
    const auto box = slot.as<rt::Container>();
    const auto icon = box ? box->getChildByName("icon") : nullptr;
    if (!icon || !slot->visible()) continue;
    ++pictures;
    EXPECT_GE(icon->globalBounds().width, slotWidth / 2) << "an attachment's picture";
  }
  EXPECT_GE(pictures, 2);
}

TEST_P(MailJourney, AnEventMailShowsItsTemplateAndItsItemsAndIsCollected) {
  player.logIn(GetParam());
  openMailbox();
  openMailTitled("仓库分配");
  player.waitForText("公会仓库为您分配了以下物品");
  // Every item that the warehouse hands out comes in some number.
  player.waitForText("深海蓝晶 × 2");
  for (const std::string& text : player.texts()) EXPECT_EQ(text.find("× 0"), std::string::npos) << text;
  player.waitUntil("the item icons", [&] { return player.findAll("icon").size() >= 2; });
  player.wait(1s);
  screenshot("mail-event");
  if (!isTouch()) {
    // The mouse build shows an attachment's tip under the pointer.
    player.hover("item.listitem");
    player.waitForText("邮件附件");
    screenshot("mail-attachment-tip");
  }
  const double silver = role()->silver();
  player.click("inboxpanel.collect");
  player.waitForRequest(kMailTake);
  player.waitForText("你获得了");
  player.waitUntil("the silver", [&] { return role()->silver() == silver + 5000; });
  player.click("inboxpanel.return");
  player.waitFor("defaultinbox.textPage");
}

TEST_P(MailJourney, KeepingAndDeletingGoThroughTheirRequests) {
  player.logIn(GetParam());
  openMailbox();
  // The first row holds a player's mail without attachments.
  player.click(player.findAll("checkbox").at(1));
  player.click("defaultinbox.savechoose");
  player.waitForRequest(kMailKeep);
  player.waitForText("保存邮件成功");
  player.wait(1s);
  player.click(player.findAll("checkbox").at(1));
  player.click("defaultinbox.delchoose");
  player.waitForText("删除邮件");
  player.click("okBtn");
  player.waitForRequest(kMailDelete);
  player.waitForText("删除邮件成功");
}

TEST_P(MailJourney, AReplyAndAPickedFriendAreSent) {
  player.logIn(GetParam());
  listFriends();
  openMailbox();
  openMailTitled("明早出海吗？");
  player.click("inboxpanel.resending");
  player.waitFor("writemail.send");
  EXPECT_EQ(text("writemail.mailtitle"), "Re: 明早出海吗？");
  EXPECT_EQ(text("writemail.nameadd"), "海风");
  player.type("writemail.specificontent", "好的，港口见！");
  player.click("writemail.send");
  player.waitForRequest(kMailSend);
  player.waitForText("邮件发送成功");
  EXPECT_EQ(text("writemail.mailtitle"), "") << "a sent mail empties its title";
  player.waitUntil("the note of the sent mail to pass", [&] { return !player.seesText("邮件发送成功"); });

  player.click("writemail.friendlist");
  player.waitForText("浪里白条");
  screenshot("mail-picker");
  // Over the touch builds' mail panel, and beside the mouse build's, the picker leaves the mailbox's title ribbon,
  // the top 50 pixels of its backdrop, in view: the picker's wood begins 14 pixels into its box.
  const rt::Rect mailbox = player.find("mailPanel.mailBg")->globalBounds();
  EXPECT_GE(player.find("goodfriends.friendsBg")->globalBounds().y + 14, mailbox.y + 50);
  player.clickText("浪里白条");
  EXPECT_EQ(text("writemail.nameadd"), "浪里白条");
  player.type("writemail.mailtitle", "借船");
  player.click("writemail.send");
  player.waitUntil("the second mail", [&] { return server.countReceived(kMailSend) == 2; });
  player.waitForText("邮件发送成功");

  // The outbox names the receivers, and its mails have no state.
  player.click("labeleft.outbox");
  player.waitForText("借船");
  EXPECT_TRUE(player.seesText("收件人"));
  player.wait(500ms);
  screenshot("mail-outbox");
}

// The box's list fills its inset to the foot on every screen: the touch builds' scrolling view and the mouse build's
// page of rows alike leave no bare strip where a row would fit.
TEST_P(MailJourney, TheListFillsItsInsetOnEveryScreen) {
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    player.logIn(GetParam(), screen);
    openMailbox(true);
    player.waitFor("defaultinbox.mailist");
    const rt::Rect inset = player.find("defaultinbox.listBg")->globalBounds();
    const double pitch = screen.width != 1920 ? 35 : isTouch() ? 57 : 63;
    std::optional<rt::Rect> view;
    for (const auto& node : player.find("defaultinbox.mailist").cast<rt::Container>()->children()) {
      if (const auto list = node.as<ListPanel>(); list && list->visible()) {
        const rt::Point corner = list->localToGlobal({0, 0});
        view = rt::Rect{corner.x, corner.y, list->width(), list->height()};
      }
    }
    if (!view) {
      for (const auto& row : player.findAll("defaultinbox.mailist.listinfo")) {
        view = view ? view->united(row->globalBounds()) : row->globalBounds();
      }
    }
    ASSERT_TRUE(view) << "no rows";
    EXPECT_LE(view->bottom(), inset.bottom() + 1);
    EXPECT_LT(inset.bottom() - view->bottom(), pitch / 2)
        << "a bare strip from " << view->bottom() << " to " << inset.bottom();
    screenshot(fmt::format("mail-list-{}x{}", screen.width, screen.height));
  });
}

// On every screen the picker's wood stands clear of the mailbox's title ribbon, which hangs 240 pixels wide (twice that
// on the large screen) from the middle of the backdrop's top edge, 42 down, and the mailbox and the picker with its
// close stand inside the screen. The mouse build stands them side by side where the pair fits, from 1136 wide; on the
// narrower screens the picker stands over the mail panel, as in the touch builds.
TEST_P(MailJourney, TheFriendPickerLeavesTheTitleRibbonInViewOnEveryScreen) {
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    openThePicker(screen);
    const double s = screen.width == 1920 ? 2 : 1;
    const rt::Rect mailbox = player.find("mailPanel.mailBg")->globalBounds();
    const rt::Rect ribbon(mailbox.x + mailbox.width / 2 - 120 * s, mailbox.y, 240 * s, 42 * s);
    const rt::Rect picker = player.find("goodfriends.friendsBg")->globalBounds(), wood = picker.inflated(-14, -14);
    EXPECT_FALSE(wood.intersects(ribbon)) << "the picker at " << wood.x << "," << wood.y << " covers the ribbon";
    const rt::Rect stage(0, 0, screen.width, screen.height);
    EXPECT_TRUE(stage.contains(mailbox)) << "the mailbox runs off the screen, at " << mailbox.x << ".."
                                         << mailbox.right();
    EXPECT_TRUE(stage.contains(picker)) << "the picker runs off the screen, at " << picker.x << ".." << picker.right();
    EXPECT_TRUE(stage.contains(player.find("goodfriends.close")->globalBounds())) << "the picker's close is cut";
    const bool beside = !isTouch() && screen.width >= 1136;
    EXPECT_EQ(picker.x >= mailbox.right() - 1, beside)
        << "the picker at " << picker.x << ", the mailbox ending at " << mailbox.right();
    screenshot(fmt::format("mail-picker-{}x{}", screen.width, screen.height));
  });
}

TEST_P(MailJourney, OnTheLargeScreenTheFriendPickerStandsBesideTheWriteViewInTheMouseBuild) {
  openThePicker({1920, 1080});
  screenshot("mail-picker-large");
  const rt::Rect screen(0, 0, 1920, 1080), mailbox = player.find("mailPanel.mailBg")->globalBounds(),
                                           picker = player.find("goodfriends.friendsBg")->globalBounds();
  EXPECT_TRUE(screen.contains(mailbox));
  EXPECT_TRUE(screen.contains(picker));
  if (isTouch()) {
    EXPECT_TRUE(mailbox.contains(picker)) << "over the mail panel, which stays";
  } else {
    EXPECT_GE(picker.x, mailbox.x + mailbox.width - 1) << "side by side, covering none of the mailbox";
    for (const char* key : {"writemail.friendlist", "writemail.send", "writemail.specificontent"}) {
      EXPECT_FALSE(picker.intersects(player.find(key)->globalBounds())) << key;
    }
  }
  EXPECT_TRUE(picker.contains(player.find("goodfriends.close")->globalBounds()));
  // Rows and arrows stand on the picker's paper, inside the 20 pixels of wood around it.
  const rt::Rect paper = picker.inflated(-20, -20);
  for (const char* key : {"plist.arrow.cuparrow", "plist.arrow.cdownarrow"}) {
    EXPECT_TRUE(paper.contains(player.find(key)->globalBounds())) << key;
  }
  const auto rows = player.findAll("goodfriends.playerchoosetbtn");
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) EXPECT_TRUE(paper.contains(row->globalBounds())) << "a row";
  player.clickText("浪里白条");
  EXPECT_EQ(text("writemail.nameadd"), "浪里白条");
  player.click("goodfriends.close");
  player.waitUntilGone("goodfriends.friendsBg");
  EXPECT_NEAR(player.find("mailPanel.mailBg")->globalBounds().x, mailbox.x + (isTouch() ? 0 : 150), 1)
      << "the mail panel goes back";
}

TEST_P(MailJourney, AGuildMailGoesToTheGuild) {
  player.logIn(GetParam());
  // The guild's mail of a player without a guild is refused.
  rt::sendNotification("guildMailInterface");
  player.waitFor("writemail.send");
  EXPECT_EQ(text("writemail.nameadd"), "全体公会成员");
  player.click("writemail.send");
  player.waitForText("请输入邮件标题");
  player.type("writemail.mailtitle", "集合");
  player.click("writemail.send");
  player.waitForRequest(kMailGuild);
  player.waitForText("玩家没有公会");
  EXPECT_EQ(text("writemail.mailtitle"), "集合") << "a refused mail keeps its fields";

  server.player().state<sandbox::Character>().guildId = 7;
  const int asked = server.countReceived(kMailList);
  player.click("writemail.send");
  player.waitUntil("the inbox", [&] { return server.countReceived(kMailList) == asked + 1; });
  EXPECT_EQ(text("writemail.mailtitle"), "");
  EXPECT_EQ(server.countReceived(kMailSend), 0);
}

PLAY_IN_BOTH_BUILDS(MailJourney);

}  // namespace
}  // namespace kesra::test
