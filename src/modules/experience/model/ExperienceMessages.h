#pragma once

#include <cstdint>
#include <vector>

#include "data/model/partner/CommonPartner.h"
#include "mdata/WireMessage.h"

namespace kesra::experience {

inline constexpr int kUnlockRequest = 10242, kUnlockReply = 20242;

/// Unlocks one training point; the server decides whether it may.
struct Msg10242 {
  static rt::Ref<MessageVO> createMsg(int pointID);
};

/// The training after an unlock; every field is there whatever the result.
struct ExperienceVO {
  std::uint32_t palyerSerialNum = 0, roleId = 0, result = 0;
  double experience = 0;  ///< Training points left, never below 0.
  std::uint32_t experienceNum = 0;
  std::vector<int> experienceArr;  ///< The points reached.
  CommonPartner roleInfo;
  std::uint32_t rolePower = 0, generalPower = 0;
};

struct Msg20242 {
  /// Reads the whole body.
  static ExperienceVO readMsg20242(DataStream& body);
};

}  // namespace kesra::experience
