/*
 * Turns the platform's colon-separated sign answer and the channel's user data into plain records.
 */
#include "shell/applogin/LoginRecords.h"

#include <charconv>

#include "runtime/core/Text.h"

namespace kesra::applogin {

SignInfo SignInfo::parse(std::string_view answer) {
  const auto fields = rt::text::split(rt::text::trimmed(answer), ":");
  const std::string& code = fields.front();
  SignInfo sign;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), sign.result);
  // The whole first field has to be a number: "0x" stops at the "x" and gives the default record
  // with -1.
  if (error != std::errc() || end != code.data() + code.size()) return {};
  if (sign.result != kAccepted) return sign;

  if (fields.size() > 1) {
    // Either spelling of the label is removed, so "0:user_Id=ann" and "0:user_id=ann" both give
    // "ann".
    sign.userId = rt::text::replaceFirst(rt::text::replaceFirst(fields[1], "user_Id=", ""), "user_id=", "");
  }
  return sign.userId.empty() ? SignInfo() : sign;
}

AirLoginUserInfo AirLoginUserInfo::parse(const rt::Value& data) {
  AirLoginUserInfo user;
  user.userId = rt::toText(data["uid"]);
  return user;
}

}  // namespace kesra::applogin
