#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/reward/Bonus.h"
#include "data/model/reward/BonusResult.h"
#include "mdata/MessageVO.h"
#include "mdata/Wire.h"
#include "mdata/WireMessage.h"

namespace kesra::mail {

// Requests, replies and pushes of the mailbox. Every request begins with two zero words, every answer with the
// player's serial and character id, which nobody reads.
inline constexpr int kSend = 10045, kRead = 10047, kList = 10048, kDelete = 10050, kTake = 10055, kGuildSend = 10101,
                     kKeep = 10220;
inline constexpr int kSent = 20045, kMailRead = 20047, kListed = 20048, kDeleted = 20050, kTaken = 20055,
                     kGuildSent = 20101, kKept = 20220, kNewMail = 30034, kNewMailToo = 30035;

// Boxes, and the states of a mail.
inline constexpr int kInbox = 1, kOutbox = 2, kKeptBox = 3;
inline constexpr int kUnread = 0, kTakenState = 2;

/// What every mail record begins with: the mail, its type and state, its sender and its receiver.
struct MailHead {
  int mailId = 0, mailType = 0, mailState = 0, mailSenderId = 0;
  std::string mailSenderName;
  int mailReciewerId = 0;
  std::string mailReciewerName;
  std::uint32_t mailTitleLeng = 0;
  std::string mailTitle;

  void headFields(auto& io) {
    io(mailId, mailType, mailState, mailSenderId, wire::text<32>(mailSenderName), mailReciewerId,
       wire::text<32>(mailReciewerName), mailTitleLeng, wire::textOf(mailTitle, mailTitleLeng));
  }
};

/// One entry of a box list.
struct BaseMail : rt::Object, MailHead {
  BaseMail() = default;
  /// Reads one from the stream's position, and leaves the stream behind it.
  explicit BaseMail(DataStream& stream) { wire::read(stream, *this); }

  double time = 0;
  int hasMailItem = 0;

  void fields(auto& io) {
    headFields(io);
    io(wire::i64(time), hasMailItem);
  }
  /// The attachments are there and not taken yet.
  bool offersAttachments() const { return hasMailItem == 1 && mailState != kTakenState; }
};

/// A whole mail. A title or content of no bytes is left empty. The time comes after the attachments.
struct Mail : rt::Object, MailHead {
  Mail() = default;
  explicit Mail(DataStream& stream) { wire::read(stream, *this); }

  std::uint32_t mailContentLeng = 0;
  std::string mailContent;
  std::uint32_t mailItemLeng = 0;
  std::vector<Bonus> mailItemContentList;
  double time = 0;

  void fields(auto& io) {
    headFields(io);
    io(mailContentLeng, wire::textOf(mailContent, mailContentLeng), mailItemLeng,
       wire::repeat(mailItemContentList, mailItemLeng), wire::i64(time));
  }
};

/// A mail being written. The guild mail takes only the title and the content.
struct MailVO : rt::Object {
  std::string sender, title, content, reciewer;
  double sendTime = std::numeric_limits<double>::quiet_NaN();  // never set
};

/// Mails of one box to delete.
struct DelmailVO : rt::Object {
  int mailtype = 0;
  std::uint32_t mailnum = 0;
  std::vector<int> mailIDList;
};

struct Msg10045 {
  static rt::Ref<MessageVO> createMsg(std::string_view reciewer, std::string_view title, std::string_view content) {
    return wire::message(kSend, 0, 0, 0, wire::text<32>(reciewer), wire::sizedText(title), wire::sizedText(content));
  }
};
struct Msg10047 {
  static rt::Ref<MessageVO> createMsg(int mailId) { return wire::message(kRead, 0, 0, mailId); }
};
struct Msg10048 {
  static rt::Ref<MessageVO> createMsg(int boxType) { return wire::message(kList, 0, 0, boxType); }
};
struct Msg10050 {
  /// The first `count` ids, filled up with zeros when there are fewer.
  static rt::Ref<MessageVO> createMsg(int boxType, std::uint32_t count, const std::vector<int>& ids) {
    return wire::message(kDelete, 0, 0, boxType, count, wire::repeat(ids, count));
  }
};
struct Msg10055 {
  static rt::Ref<MessageVO> createMsg(int mailId) { return wire::message(kTake, 0, 0, mailId); }
};
struct Msg10220 {
  static rt::Ref<MessageVO> createMsg(int mailId) { return wire::message(kKeep, 0, 0, mailId); }
};

/// The guild mail, a message that writes itself.
struct Msg10101 : wire::MessageRecord<Msg10101, kGuildSend> {
  std::string title, content;
  static rt::Ref<Msg10101> createMsg(std::string title, std::string content);
  void fields(auto& io) { io(0, 0, wire::sizedText(title), wire::sizedText(content)); }
};

/// Replies 20045 and 20101: a result alone.
struct Msg20045 {
  int sn = 0, roleId = 0, result = 0;
  void fields(auto& io) { io(sn, roleId, result); }
};
using Msg20101 = Msg20045;

struct Msg20047 {
  static constexpr int kFound = 1;
  int sn = 0, roleId = 0, result = 0;
  rt::Ref<Mail> mail;
  void fields(auto& io) {
    io(sn, roleId, result);
    if (result == kFound) io(mail);
  }
};

struct Msg20048 {
  int sn = 0, playerId = 0, mailType = 0;
  std::vector<rt::Ref<BaseMail>> list;
  void fields(auto& io) { io(sn, playerId, mailType, wire::list(list)); }
};

/// The result stands after the ids.
struct Msg20050 {
  int sn = 0, playerId = 0, mailType = 0;
  std::vector<int> idList;
  int result = 0;
  void fields(auto& io) { io(sn, playerId, mailType, wire::list(idList), result); }
};

struct Msg20055 {
  int sn = 0, playerId = 0;
  std::uint32_t itemNum = 0;
  BonusList bonusList;
  void fields(auto& io) { io(sn, playerId, itemNum, wire::repeat(bonusList, itemNum)); }
};

struct Msg20220 {
  int sn = 0, playerId = 0, mailId = 0, result = 0;
  void fields(auto& io) { io(sn, playerId, mailId, result); }
};

/// Pushes 30034 and 30035: new mail waits.
struct Msg30034 {
  int sn = 0, roleid = 0;
  void fields(auto& io) { io(sn, roleid); }
};

// What the player reads for each result. A code without a text shows nothing.
inline constexpr int kSentOk = 1, kReadOk = 1, kDeletedOk = 1, kKeptOk = 1, kGuildSentOk = 0;
std::optional<std::string_view> sendResultText(int result);
std::optional<std::string_view> readResultText(int result);
std::optional<std::string_view> deleteResultText(int result);
std::optional<std::string_view> guildSendResultText(int result);
std::optional<std::string_view> keepResultText(int result);

}  // namespace kesra::mail
