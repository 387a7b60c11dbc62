#pragma once

#include <string>

#include "runtime/core/Callback.h"
#include "runtime/io/Http.h"

namespace kesra {

/// Gets the bytes at an address: http or https, "app-storage:/", "app:/", or a path in the package.
/// It never answers inside `start`, and keeps itself and its listener alive until it has.
class Download : public rt::Object {
 public:
  struct Handlers {
    rt::Callback<void(const rt::Bytes&)> onBytes = {};
    /// No such file, no connection, or fewer bytes than were announced.
    rt::Callback<> onFailure = {};
    rt::http::OnProgress onProgress = {};
  };

  static rt::Ref<Download> start(const std::string& address, Handlers handlers);
  /// No handler runs after this.
  void cancel();

 private:
  void readLocal(const std::string& address);
  void onResponse(const rt::http::Response& response);

  Handlers handlers_;
  rt::Ref<rt::Object> waitingOwner_;
  rt::http::RequestId request_ = rt::http::RequestId::None;
};

}  // namespace kesra
