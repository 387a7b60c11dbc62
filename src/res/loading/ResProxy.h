#pragma once

#include <string_view>
#include <vector>

#include "res/queue/LoaderManager.h"
#include "runtime/mvc/Proxy.h"

namespace kesra {

/// Owns the request queue. It works without a display, too.
class ResProxy : public rt::Proxy {
 public:
  static constexpr std::string_view NAME = "ResProxy";

  ResProxy();

  void setLoadingFunc(LoaderManager::Display display) { queue_->setCallback(std::move(display)); }
  void loadResList(const std::vector<rt::Ref<ResVO>>& requests);
  /// Drops the queue; no request can be served afterwards.
  void clearHandler();

 private:
  rt::Ref<LoaderManager> queue_ = rt::make<LoaderManager>();
};

}  // namespace kesra
