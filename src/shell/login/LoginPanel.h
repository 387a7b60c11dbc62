#pragma once

#include "engine/display/Graph.h"

namespace kesra::login {

class LoginWin;

/// Holds the developer login window, when there is need of one.
class LoginPanel : public Graph {
 public:
  /// Made and added on first use.
  const rt::Ref<LoginWin>& loginWin();
  void clear();

 private:
  rt::Ref<LoginWin> loginWin_;
};

}  // namespace kesra::login
