#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::answeronline {

/// The quiz keeps nothing in a proxy.
class AnswerOnlineProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "AnswerOnlineProxy";
  AnswerOnlineProxy() : Proxy(NAME) {}
};

}  // namespace kesra::answeronline
