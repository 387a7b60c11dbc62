#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "mdata/WireMessage.h"

/// The aura's requests and replies. Success is 1 here. Building a reply from its message reads it and, on success,
/// applies it to the character record and the partner.
namespace kesra::gangjin {

inline constexpr int kLevelUpRequest = 10357, kResetRequest = 10358, kConversionRequest = 10359;
inline constexpr int kLevelUpReply = 20357, kResetReply = 20358, kConversionReply = 20359;
inline constexpr std::uint32_t kSuccess = 1;

/// Raises a style by one level.
struct Msg10357 {
  static rt::Ref<MessageVO> createMsg(std::uint32_t partnerID, std::uint32_t style) {
    return wire::message(kLevelUpRequest, 0, 0, partnerID, style);
  }
};

/// Takes a style back to level 0.
struct Msg10358 {
  static rt::Ref<MessageVO> createMsg(std::uint32_t partnerID, std::uint32_t style) {
    return wire::message(kResetRequest, 0, 0, partnerID, style);
  }
};

/// Turns practice points into a style's experience.
struct Msg10359 {
  static rt::Ref<MessageVO> createMsg(std::uint32_t partnerID, std::uint32_t style, std::uint32_t practice) {
    return wire::message(kConversionRequest, 0, 0, partnerID, style, practice);
  }
};

/// What the three replies begin with.
struct GangjinReply {
  std::uint32_t sn = 0, playerID = 0, parterID = 0, style = 0, result = 0;

  bool succeeded() const { return result == kSuccess; }

 protected:
  void readHead(DataStream& body) { wire::read(body, sn, playerID, parterID, style, result); }
  /// Sets the style's entries of the partner to that level and no experience, when the list holds the partner; the
  /// partner's stats, the line-up's power and the aura on the figure follow.
  void setLevels(int (*level)(int before)) const;
};

struct Msg20357 : GangjinReply {
  static constexpr std::array<std::string_view, 11> kTips{"",
                                                          "升级成功！",
                                                          "角色不存在！",
                                                          "伙伴不存在！",
                                                          "伙伴等级不足 ！",
                                                          "有一个超过 5级了！",
                                                          "升级数据不存在 ！",
                                                          "历练不足！",
                                                          "沙银不足！",
                                                          "突破点不足 ！",
                                                          "罡劲不存在！"};

  explicit Msg20357(const rt::Ref<MessageVO>& message);
  std::string_view getTips() const { return result < kTips.size() ? kTips[result] : ""; }

  double telm = 0, exploit = 0, tupo = 0;
};

struct Msg20358 : GangjinReply {
  static constexpr std::array<std::string_view, 7> kTips{
      "", "重置成功！", "角色不存在！", "伙伴不存在！", "罡劲不存在  ！", "vip等级不足  ！", "金币不足 ！"};

  explicit Msg20358(const rt::Ref<MessageVO>& message);
  std::string_view getTips() const { return result < kTips.size() ? kTips[result] : ""; }

  double exploit = 0, tupo = 0, telm = 0, gold = 0, lijin = 0;
};

struct Msg20359 : GangjinReply {
  static constexpr std::array<std::string_view, 8> kTips{"",
                                                         "历练转换成功！",
                                                         "角色不存在！",
                                                         "伙伴不存在！",
                                                         "伙伴等级不足 ！",
                                                         "有一个超过 5级了！",
                                                         "您已升至顶级 ！",
                                                         "历练不足！"};

  explicit Msg20359(const rt::Ref<MessageVO>& message);
  std::string_view getTips() const { return result < kTips.size() ? kTips[result] : ""; }

  double exploit = 0;
  std::uint32_t gangjinExp = 0;
};

}  // namespace kesra::gangjin
