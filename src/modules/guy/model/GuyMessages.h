#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/model/partner/ExItemBaseVO.h"
#include "mdata/WireMessage.h"

/// The tavern's requests and replies. Every request begins with two zero words; every reply with serial, character and
/// result. Reading a successful reply already applies what it tells the character record, so a body that is cut short
/// changes nothing.
namespace kesra::guy {

/// Asks for the state of every partner on offer.
struct MessageVO10215 : wire::MessageRecord<MessageVO10215, 10215> {
  void fields(auto& io) { io(0, 0); }
};

/// A banquet: 1 sumptuous, 0 ordinary.
struct MessageVO10216 : wire::MessageRecord<MessageVO10216, 10216> {
  std::uint32_t isWin = 0;
  void fields(auto& io) { io(0, 0, isWin); }
};

/// Starts a drinking bout.
struct MessageVO10217 : wire::MessageRecord<MessageVO10217, 10217> {
  void fields(auto& io) { io(0, 0); }
};

/// One drink of the bout: 1 the gold drink, 0 an ordinary one.
struct MessageVO10218 : wire::MessageRecord<MessageVO10218, 10218> {
  std::int32_t isWin = 0;
  void fields(auto& io) { io(0, 0, isWin); }
};

/// Hires the partner of that template. Other modules send it too.
struct MessageVO10219 : wire::MessageRecord<MessageVO10219, 10219> {
  std::uint32_t partnerId = 0;
  void fields(auto& io) { io(0, 0, partnerId); }
};

/// What every tavern reply begins with.
template <class Self, int Id>
struct TavernReply : wire::MessageRecord<Self, Id> {
  std::uint32_t connectSerial = 0, characterId = 0, result = 0;

  /// The text of the result; empty for a code that has none.
  std::string_view messageInfo() const {
    const auto& texts = Self::kTexts;
    return result < texts.size() ? texts[result] : std::string_view();
  }

 protected:
  void head(auto& io) { io(connectSerial, characterId, result); }
};

/// The partner states. Read whatever the result.
struct MessageVO20215 : TavernReply<MessageVO20215, 20215> {
  struct PartnerState {
    std::uint32_t partnerId = 0;  ///< The template.
    std::uint32_t state = 0;      ///< 0 locked, 1 may be hired, 2 hired.
    void fields(auto& io) { io(partnerId, state); }
  };
  static constexpr std::array<std::string_view, 0> kTexts{};

  std::vector<PartnerState> partnerList;

  void fields(auto& io) {
    head(io);
    io(wire::list(partnerList));
  }
};

/// A banquet's outcome.
struct MessageVO20216 : TavernReply<MessageVO20216, 20216> {
  static constexpr std::array<std::string_view, 4> kTexts{"成功", "角色不存在", "您的货币不足", "条件不满足"};

  double silver = 0, gold = 0, favour = 0, giftGold = 0;
  /// The favour won by each pick, in the order of the picks; 0 a refusal.
  std::vector<std::uint32_t> list;
  /// The total as it came, and once read, what it adds to the character's.
  double goldFavourTotal = 0, goldFavour = 0;

  void fields(auto& io) {
    head(io);
    if (result != 0) return;
    io(wire::i64(silver), wire::i64(gold), wire::i64(favour), wire::list(list), wire::i64(giftGold),
       wire::i64(goldFavourTotal));
  }
  void parse(DataStream& body) override;
};

/// The start of a drinking bout. Result 4 carries the bout without money.
struct MessageVO20217 : TavernReply<MessageVO20217, 20217> {
  static constexpr std::uint32_t kBoutWithoutMoney = 4;
  static constexpr std::array<std::string_view, 4> kTexts{"成功", "角色不存在", "条件不满足", "您的货币不足"};

  std::uint32_t tavernNumRemain = 0;
  std::vector<std::uint32_t> favorbilityList;
  double silver = 0, gold = 0, giftGold = 0;

  bool startsBout() const { return result == 0 || result == kBoutWithoutMoney; }
  void fields(auto& io) {
    head(io);
    if (!startsBout()) return;
    io(tavernNumRemain, wire::list(favorbilityList));
    if (result == 0) io(wire::i64(silver), wire::i64(gold), wire::i64(giftGold));
  }
  void parse(DataStream& body) override;
};

/// One drink's outcome.
struct MessageVO20218 : TavernReply<MessageVO20218, 20218> {
  static constexpr std::array<std::string_view, 4> kTexts{"成功", "角色不存在", "您的货币不足", "条件不满足"};

  std::uint32_t currentFavour = 0;  ///< 0 when the guest refused.
  double silver = 0, gold = 0, favour = 0, giftGold = 0;

  void fields(auto& io) {
    head(io);
    if (result == 0) io(currentFavour, wire::i64(silver), wire::i64(gold), wire::i64(favour), wire::i64(giftGold));
  }
  void parse(DataStream& body) override;
};

/// A hire's outcome, with the new partner's record.
struct MessageVO20219 : TavernReply<MessageVO20219, 20219> {
  static constexpr std::array<std::string_view, 5> kTexts{"成功", "角色不存在", "好感度不够", "条件不满足",
                                                          "当前称号不能获得更多的伙伴了。"};

  double favour = 0, goldFavour = 0;
  std::uint32_t guyId = 0;  ///< The shop's `ID`.
  rt::Ref<ExItemBaseVO> exItemBaseVO;

  void fields(auto& io) {
    head(io);
    if (result != 0) return;
    if (io.reading) exItemBaseVO = rt::make<ExItemBaseVO>();
    auto& p = *exItemBaseVO;
    // Not the general partner record: no slot word first, the look before the treasures, no gangjin list.
    io(wire::i64(favour), wire::i64(goldFavour), guyId, p.id, p.itemid, p.level, p.quality, p.skillID, p.lineupLocation,
       p.personRoleID, wire::i64(p.experience), p.jicheng, p.power, p.teamID, p.teamSlotID, p.imageID,
       wire::list(p.treasureArr));
  }
  void parse(DataStream& body) override;
};

/// Registers the five replies with the message dispatch, each under that notification.
void registerReplies(std::string_view notification);

}  // namespace kesra::guy
