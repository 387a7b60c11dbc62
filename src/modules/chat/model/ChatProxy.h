#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::chat {

/// The chat's proxy. It keeps nothing: the lines live in the chat box, the conversations in the mediator.
class ChatProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "ChatProxy";
  ChatProxy() : Proxy(NAME) {}
};

}  // namespace kesra::chat
