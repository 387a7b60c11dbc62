#pragma once

#include <string_view>
#include <vector>

#include "data/model/goods/GoodDataVO.h"
#include "data/model/partner/MsgCOMMONPARTNER.h"
#include "mdata/WireMessage.h"

/// The partner requests and replies that the roster, the partner management and the inheritance windows share. Each
/// reply is read whole from the start of its body, which is then rewound for the next module that hears it; a body
/// shorter than its layout throws EndOfDataError before anything is applied.
namespace kesra::PartnerMessages {

// ---- Requests

rt::Ref<MessageVO> detailRequest(int ownerID, int recordID);
rt::Ref<MessageVO> listRequest(int characterID);
rt::Ref<MessageVO> dismissalRequest(int characterID, int recordID);
rt::Ref<MessageVO> rankUpRequest(int characterID, int recordID);
rt::Ref<MessageVO> giveExpRequest(int characterID, int giverID, int receiverID);

// ---- Replies

/// The result that every reply but the rank-up's carries in its third word.
enum Result : int { kDone = 0 };

/// One partner's detail.
struct DetailReply {
  int serial = 0, characterID = 0, result = 0;
  rt::Ref<MsgCOMMONPARTNER> detail;  ///< On kDone; its quality is already in the character's partner lists.

  void fields(auto& io) {
    io(serial, characterID, result);
    if (result == kDone) io(detail);
  }
  static DetailReply of(const rt::Notification& note);
};

/// A character's partner list, the main character among the entries: ExItemBaseVO for the roster and the shell,
/// MsgFORMATIONPARTNER for the management windows.
template <class Entry>
struct ListReply {
  int serial = 0, characterID = 0, result = 0;
  std::vector<int> skills;  ///< What the main character has learned.
  std::vector<rt::Ref<Entry>> partners;
  int totalPower = 0;

  void fields(auto& io) {
    io(serial, characterID, result);
    if (result == kDone) io(wire::list(skills), wire::list(partners), totalPower);
  }
};

/// A partner dismissed, the totals after it and what it put into the bag.
struct DismissalReply {
  int serial = 0, characterID = 0, result = 0;
  int recordID = 0;
  double favour = 0, goldFavour = 0;
  std::vector<rt::Ref<GoodDataVO>> goods;

  void fields(auto& io) {
    io(serial, characterID, result);
    if (result == kDone) io(recordID, wire::i64(favour), wire::i64(goldFavour), wire::list(goods));
  }
};

/// A rank-up: the record id comes before the result here.
struct RankUpReply {
  int serial = 0, characterID = 0, recordID = 0, result = 0;
  double silver = 0, gold = 0;
  rt::Ref<MsgCOMMONPARTNER> detail;  ///< The partner at its new quality.
  double giftGold = 0, favour = 0, goldFavour = 0;
  int power = 0;

  void fields(auto& io) {
    io(serial, characterID, recordID, result);
    if (result != kDone) return;
    io(wire::i64(silver), wire::i64(gold), detail, wire::i64(giftGold), wire::i64(favour), wire::i64(goldFavour));
    io(power);
  }
  static RankUpReply of(const rt::Notification& note);
};

/// Experience moved from a giver to a receiver; the totals are after the move.
struct GiveExpReply {
  int serial = 0, characterID = 0, result = 0;
  int giverID = 0;
  double giverExp = 0;
  int targetID = 0;
  double targetExp = 0, changeExp = 0;

  void fields(auto& io) {
    io(serial, characterID, result);
    if (result == kDone) io(giverID, wire::i64(giverExp), targetID, wire::i64(targetExp), wire::i64(changeExp));
  }
};

/// Reads a reply from its body's start and rewinds the body for the next listener, also when it is short:
/// `PartnerMessages::read<DismissalReply>(note)`. A reply with a detail in it is read with its `of`.
template <class Reply>
Reply read(const rt::Notification& note) {
  DataStream& body = wire::body(note);
  struct Rewind {
    DataStream& body;
    ~Rewind() { body.setPosition(0); }
  } rewind{body};
  return wire::read<Reply>(body);
}

/// What the player is told of a reply's result; empty where nothing is shown. The inheritance's success is worded by
/// the management module.
std::string_view resultText(int replyID, int result);

}  // namespace kesra::PartnerMessages
