#pragma once

#include <string>
#include <string_view>

#include "data/model/BaseVO.h"
#include "runtime/core/Value.h"

namespace kesra::applogin {

/// The platform's answer to the signed login check.
struct SignInfo : BaseVO {
  static constexpr int kAccepted = 0;

  /// From "0:user_id=name", or a bare failure code. What cannot be read, a success without a user too, gives -1.
  static SignInfo parse(std::string_view answer);

  int result = -1;
  /// The account's name on the game server.
  std::string userId;
};

/// The user as a channel's SDK describes them.
struct AirLoginUserInfo : BaseVO {
  static AirLoginUserInfo parse(const rt::Value& data);

  std::string userId, timestamp, sign;
};

}  // namespace kesra::applogin
