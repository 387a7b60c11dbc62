#pragma once

#include <optional>

#include "runtime/core/Value.h"
#include "runtime/io/Database.h"

namespace kesra::applogin {

/// Remembers the server that the player picked last. A database that fails is reported, and never stops a login.
class LoginDBHelper : public rt::Object {
 public:
  static rt::Ref<LoginDBHelper> getInstance();
  /// Closes the database; the next `getInstance` opens it anew.
  static void dispose();

  LoginDBHelper();

  void updateLoginUserAccount(const rt::Value& server);
  /// The stored entry, in which every value but "ID" is text; none before the first pick.
  rt::Value getAccountInfo();
  /// Nothing is kept of the other servers.
  void updateServerInfo(const rt::Value& /*server*/) {}

 private:
  std::optional<rt::Database> database_;
};

}  // namespace kesra::applogin
