#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra {
class MessageVO;
}

namespace kesra::task {

/// Sends the task requests. It keeps nothing: the lists go straight to their windows.
class TaskProxy : public rt::Proxy {
 public:
  static constexpr std::string_view NAME = "taskProxy";

  TaskProxy() : rt::Proxy(NAME) {}

  void sendSocketData(const rt::Ref<MessageVO>& message);
};

}  // namespace kesra::task
