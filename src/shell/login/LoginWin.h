#pragma once

#include "ui/custom/BaseWin.h"

namespace rt {
class KeyEvent;
}

namespace kesra {
class TextField;
}

namespace kesra::login {

/// Asks a developer for an account and a password when no channel has named a user. The launch parameters
/// "devAccount" and "devPassword" fill the fields in.
class LoginWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Login";

  void init() override;
  void addListener();
  void removeListener();

 private:
  rt::Ref<TextField> inputField(std::string_view key, std::string_view setting);
  void onKey(const rt::KeyEvent& event);
  void confirm();

  rt::Ref<TextField> account_, password_;
};

}  // namespace kesra::login
