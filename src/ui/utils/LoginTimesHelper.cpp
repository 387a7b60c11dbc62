/*
 * Keeps start-up counters in one cookie and prints six of them as a single labelled line. A
 * counter under another key is stored too, but that line leaves it out. Progress posts are
 * separate: they neither read nor change the counters.
 */
#include "ui/utils/LoginTimesHelper.h"

#include "data/model/ClientConfigVO.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "runtime/host/Page.h"
#include "runtime/io/Http.h"

namespace kesra {

rt::Ref<LoginTimesHelper> LoginTimesHelper::getInstance() { return &rt::instance<LoginTimesHelper>(); }

// Reads the stored count, adds one and writes it back under the same key, so 4 becomes 5.
void LoginTimesHelper::addTimes(std::string_view key) { counters_.put(key, rt::toInt(counters_.get(key)) + 1); }

std::string LoginTimesHelper::getTimes() const {
  static constexpr std::pair<const char*, const char*> kCounters[] = {
      {"k100", "壳加载成功:"}, {"k101", "主程序加载成功:"}, {"k102", "SOCKET1(S):"},
      {"k103", "SOCKET1(C):"}, {"k104", "SOCKET2(S):"},     {"k105", "SOCKET2(C):"},
  };
  std::vector<std::string> pieces;
  for (const auto& [key, label] : kCounters) pieces.push_back(label + std::to_string(rt::toInt(counters_.get(key))));
  return rt::text::join(pieces, "    ");
}

void LoginTimesHelper::removeAll() { counters_.removeAll(); }

void LoginTimesHelper::postFlagId(int flagId) const {
  if (!rt::page::isAvailable()) return;
  const std::string key = rt::text::slice(rt::launchParameter("key").value_or(""), 0, -1);
  rt::http::post(clientConfig()->reporturl, {{"key", key}, {"act", std::to_string(flagId)}});
}

}  // namespace kesra
