#pragma once

#include <string>
#include <string_view>

#include "res/storage/Cookie.h"

namespace kesra {

/// Counts how far start-ups got on this device, and reports the web build's progress.
class LoginTimesHelper : public rt::Object {
 public:
  static rt::Ref<LoginTimesHelper> getInstance();

  /// The keys that the report line shows are "k100" to "k105".
  void addTimes(std::string_view key);
  std::string getTimes() const;
  void removeAll();

  /// Posts a step to the report address. Does nothing outside a web page, and ignores the answer.
  void postFlagId(int flagId) const;

 private:
  Cookie counters_{"LOGINTIMES", 1000};
};

}  // namespace kesra
