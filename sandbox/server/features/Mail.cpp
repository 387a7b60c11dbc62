// The mailbox: a box of player, guild, system and event mails for the veteran, every request answered, and the new
// mail push after the login burst while unread mail waits.
#include "sandbox/server/features/Mail.h"

#include <algorithm>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/MarkupNames.h"

namespace sandbox {
namespace {

// Keeps a player's inbox, outbox and kept mails in one Mailbox state and answers the mail requests
// from it. Ids come from one counter for all three boxes, so a mail can be found by id alone and
// keeps its id when it moves from the inbox to the kept ones. Reading and taking attachments
// advance a mail's state, and the taken state is what prevents a second payout. deliver is the way
// in for other code: it puts a system mail into the inbox and pushes 30034, the same push that
// request 10273 brings while unread mail waits.
constexpr int kInbox = 1, kOutbox = 2, kKept = 3;
constexpr int kUnread = 0, kRead = 1, kTaken = 2;
constexpr int kSilver = MailAttachment::kSilver, kGold = MailAttachment::kGold, kItem = MailAttachment::kItem;
constexpr int kOtherId = 200417;
constexpr std::int64_t kDay = 24LL * 3600 * 1000;

using Attachment = MailAttachment;

// Filled by position in the brace lists of Mailbox, sendMail, sendGuildMail and deliver, so moving
// a field or adding one in between shifts the values in all of them.
struct StoredMail {
  int id = 0, type = 0, state = kUnread;
  int senderId = 0;
  std::string sender;
  int receiverId = 0;
  std::string receiver, title, content;
  std::vector<Attachment> attachments;
  std::int64_t time = 0;

  Body units(const std::string& text) const { return Body().text(text); }
  /// As a box list carries it.
  Body entry() const {
    // The last number merely tells whether there are attachments. It stays 1 after they are taken,
    // because taking changes the state and leaves the list alone.
    return Body()
        .u32(id, type, state, senderId)
        .text(32, sender)
        .u32(receiverId)
        .text(32, receiver)
        .sized(units(title))
        .u64(time)
        .u32(attachments.empty() ? 0 : 1);
  }
  /// As reply 20047 carries it: the time after the attachments.
  Body whole() const {
    Body body = Body().u32(id, type, state, senderId).text(32, sender).u32(receiverId).text(32, receiver);
    body.sized(units(title)).sized(units(content)).u32(attachments.size());
    // An attachment goes out as its kind, the number of its values and the values: three pieces of
    // item 2001 are kItem, 3, 2001, 0, 3.
    for (const Attachment& attachment : attachments) {
      body.u32(attachment.kind, attachment.values.size());
      for (int value : attachment.values) body.u32(value);
    }
    return body.u64(time);
  }
};

/// The three boxes of one player.
struct Mailbox {
  explicit Mailbox(Player& player) {
    const Character& me = player.state<Character>();
    // Other players start with three empty boxes.
    if (!player.isVeteran()) return;
    const std::int64_t now = player.nowMs();
    // Appends, so the calls below go from the youngest mail to the oldest, in keeping with
    // sendGuildMail and deliver, which insert at the front.
    const auto add = [&](int type, std::string sender, std::string title, std::string content,
                         std::vector<Attachment> attachments, std::int64_t age) {
      inbox.push_back({nextId++, type, kUnread, kOtherId, std::move(sender), Player::kCharacterId, me.name,
                       std::move(title), std::move(content), std::move(attachments), now - age});
    };
    add(0, "海风", "明早出海吗？",
        markedOr(player, "船长，明早一起去打海怪吧！\n<b>带上朗姆酒</b>", "船长，明早一起去打海怪吧！\n带上朗姆酒"), {},
        3600 * 1000);
    // An item's values hold its id first and its number of pieces third, where takeAttachments
    // reads them; silver and gold have just the amount.
    add(7, "公会仓库", "仓库分配", "",
        {{kItem, {2001, 0, 3}}, {kItem, {2003, 0, 1}}, {kItem, {2007, 0, 2}}, {kSilver, {5000}}}, 2 * 3600 * 1000);
    add(3, "竞技场", "竞技场排名奖励", "12", {{kGold, {50}}}, 3 * 3600 * 1000);
    add(2, "老船长", "今晚集合", "八点整在港口集合，不见不散。", {}, 5 * 3600 * 1000);
    add(1, "系统", "欢迎来到凯斯拉", "祝您航行顺利，满载而归！", {{kSilver, {1000}}}, kDay);
    inbox.back().state = kRead;  // read, its silver still waiting
    // These are 25 to 32 hours old, which continues the order after the mail of one day.
    for (int n = 1; n <= 8; ++n) {
      add(0, "水手" + std::to_string(n), "第" + std::to_string(n) + "封信", "港口见。", {}, kDay + n * 3600 * 1000);
    }
  }

  // A type that is neither the outbox nor the kept box means the inbox.
  std::vector<StoredMail>& box(int type) { return type == kOutbox ? outbox : type == kKept ? kept : inbox; }
  // The pointer leads into one of the vectors, so it must not be used after a mail is added to or
  // erased from that box.
  StoredMail* find(int id) {
    for (auto* list : {&inbox, &outbox, &kept}) {
      for (StoredMail& mail : *list) {
        if (mail.id == id) return &mail;
      }
    }
    return nullptr;
  }
  // Looks at the inbox alone: an unread mail that was moved to the kept ones is no longer
  // announced.
  bool unread() const {
    return std::ranges::any_of(inbox, [](const StoredMail& mail) { return mail.state == kUnread; });
  }

  std::vector<StoredMail> inbox, outbox, kept;
  int nextId = 9001;
};

// The length comes in bytes, two to a unit of text: 24 bytes are 12 units. A negative length
// becomes 0 first, as it would otherwise turn into a huge size_t.
std::string sizedText(Request& request) {
  const int bytes = request.u32();
  return request.text(std::size_t(std::max(0, bytes)) / 2);
}

void listBox(Player& player, Request& request) {
  request.skipHead();
  const int type = request.u32();
  const auto& mails = player.state<Mailbox>().box(type);
  Body body = Player::head().u32(type, mails.size());
  for (const StoredMail& mail : mails) body.append(mail.entry());
  request.reply(body);
}

void readMail(Player& player, Request& request) {
  request.skipHead();
  StoredMail* mail = player.state<Mailbox>().find(request.u32());
  if (!mail) return request.reply(Player::head().u32(2));
  // Raised before whole() writes the mail, so the reply already shows it as read. A taken mail
  // must not fall back to read, or its attachments could be taken again.
  if (mail->state == kUnread) mail->state = kRead;
  request.reply(Player::head().u32(1).append(mail->whole()));
}

void sendMail(Player& player, Request& request) {
  request.skipHead();
  // Read and dropped, to bring the request to the receiver's name.
  request.u32();
  const std::string receiver = request.text(32);
  const std::string title = sizedText(request), content = sizedText(request);
  const Character& me = player.state<Character>();
  int result = 1;
  // Later tests override earlier ones: a mail to oneself with neither title nor content gives 7,
  // not 8. One of the two texts is enough to pass.
  if (receiver == me.name) result = 8;
  if (receiver == "查无此人") result = 2;
  if (title.empty() && content.empty()) result = 7;
  if (result == 1) {
    Mailbox& box = player.state<Mailbox>();
    // Stored as read, in the outbox only; no box of the receiver is touched.
    box.outbox.push_back({box.nextId++,
                          0,
                          kRead,
                          Player::kCharacterId,
                          me.name,
                          kOtherId,
                          receiver,
                          title,
                          content,
                          {},
                          player.nowMs()});
  }
  request.reply(Player::head().u32(result));
}

/// Result 0 is success here. A player without a guild has nobody to write to.
void sendGuildMail(Player& player, Request& request) {
  request.skipHead();
  const std::string title = sizedText(request), content = sizedText(request);
  const Character& me = player.state<Character>();
  if (me.guildId == 0) return request.reply(Player::head().u32(2));
  Mailbox& box = player.state<Mailbox>();
  // The player is both sender and receiver, so the guild mail comes back as unread in the same
  // inbox. Unlike deliver, nothing is pushed here; request 10273 will announce it.
  box.inbox.insert(box.inbox.begin(), {box.nextId++,
                                       2,
                                       kUnread,
                                       Player::kCharacterId,
                                       me.name,
                                       Player::kCharacterId,
                                       me.name,
                                       title,
                                       content,
                                       {},
                                       player.nowMs()});
  request.reply(Player::head().u32(0));
}

void deleteMails(Player& player, Request& request) {
  request.skipHead();
  const int type = request.u32(), count = request.u32();
  std::vector<int> ids;
  for (int n = 0; n < count; ++n) ids.push_back(request.u32());
  auto& mails = player.state<Mailbox>().box(type);
  // A mail that is not in the box fails the whole request, which then deletes nothing.
  const bool all = std::ranges::all_of(ids, [&](int id) { return std::ranges::count(mails, id, &StoredMail::id) > 0; });
  // With 9001 in the box and 9050 not, asking for both deletes neither and gives 2. An empty list
  // passes and gives 1, and a repeated id does no harm, since the mails are matched against the
  // list.
  if (all) std::erase_if(mails, [&](const StoredMail& mail) { return std::ranges::count(ids, mail.id) > 0; });
  Body body = Player::head().u32(type, ids.size());
  for (int id : ids) body.u32(id);
  request.reply(body.u32(all ? 1 : 2));
}

void keepMail(Player& player, Request& request) {
  request.skipHead();
  const int id = request.u32();
  Mailbox& box = player.state<Mailbox>();
  const auto found = std::ranges::find(box.inbox, id, &StoredMail::id);
  // A missing mail is reported ahead of a full box. The box holds 20, so the twenty-first is
  // refused and stays in the inbox.
  int result = found == box.inbox.end() ? 2 : box.kept.size() >= 20 ? 3 : 1;
  if (result == 1) {
    // Copied before the erase, which makes the iterator invalid.
    box.kept.push_back(*found);
    box.inbox.erase(found);
  }
  request.reply(Player::head().u32(id, result));
}

void takeAttachments(Player& player, Request& request) {
  request.skipHead();
  StoredMail* mail = player.state<Mailbox>().find(request.u32());
  // An unknown mail, one already taken and one without attachments all get the same answer, a
  // count of 0.
  if (!mail || mail->state == kTaken || mail->attachments.empty()) return request.reply(Player::head().u32(0));
  Character& character = player.state<Character>();
  Body rewards;
  int count = 0;
  for (const Attachment& attachment : mail->attachments) {
    // The first value is the amount for silver and gold, but the item's id for an item.
    const int value = attachment.values.empty() ? 0 : attachment.values.front();
    if (attachment.kind == kSilver) rewards.u32(kSilver, value).u64(character.silver += value);
    if (attachment.kind == kGold) rewards.u32(kGold, value).u64(character.gold += value);
    if (attachment.kind == kItem) {
      // An item needs three values; at() throws if there are fewer.
      const int items = attachment.values.at(2);
      // Leaves before the count goes up, because no entry is written for it.
      if (items <= 0) continue;
      rewards.u32(kItem, value, 0, items, 1).append(character.addItem(value, items).record());
    }
    ++count;
  }
  // Set even if the mail was never opened, so taking the attachments also ends its unread state.
  mail->state = kTaken;
  request.reply(Player::head().u32(count).append(rewards));
}

const Feature kMail([](Routes& on) {
  on.request(10048, listBox);
  on.request(10047, readMail);
  on.request(10045, sendMail);
  on.request(10101, sendGuildMail);
  on.request(10050, deleteMails);
  on.request(10220, keepMail);
  on.request(10055, takeAttachments);
  // The login burst's request: new mail is announced while any waits unread.
  on.request(10273, [](Player& player, Request&) {
    // One push, however many mails are unread, and it carries no more than the head.
    if (player.state<Mailbox>().unread()) player.push(30034, Player::head());
  });
});

}  // namespace

// Takes the mail by value and moves its texts and attachments into the box. The sender's id is 0,
// as no player sent it. The insert shifts the inbox, so pointers from Mailbox::find do not survive
// this call.
void deliver(Player& player, SystemMail mail) {
  Mailbox& box = player.state<Mailbox>();
  const Character& me = player.state<Character>();
  box.inbox.insert(box.inbox.begin(),
                   {box.nextId++, mail.type, kUnread, 0, std::move(mail.sender), Player::kCharacterId, me.name,
                    std::move(mail.title), std::move(mail.content), std::move(mail.attachments), player.nowMs()});
  // Comes after the insert, so the mail is already in the box when the client is told of it.
  player.push(30034, Player::head());
}

}  // namespace sandbox
