#include "res/storage/Cookie.h"

#include <algorithm>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/io/LocalStore.h"

namespace kesra {

namespace {

constexpr double kMsPerHour = 3'600'000;

bool isLiveEntry(const rt::Value& entry) {
  return entry.isMap() && entry.map().contains("value") && rt::toNumber(entry["expires"]) > rt::now().ms;
}

}  // namespace

Cookie::Cookie(std::string_view name, std::uint32_t hours)
    : name_(name), expires_(std::max(hours, 1u)), store_(rt::LocalStore::open(name)) {
  std::vector<std::string> dead;
  for (const auto [key, entry] : store_->data()) {
    if (!isLiveEntry(entry)) dead.push_back(key);
  }
  for (const std::string& key : dead) store_->remove(key);
}

bool Cookie::contains(std::string_view key) const {
  if (isLiveEntry(store_->get(key))) return true;
  if (store_->data().contains(key)) erase(key);
  return false;
}

rt::Value Cookie::get(std::string_view key) const { return contains(key) ? store_->get(key)["value"] : rt::Value(); }

rt::Value Cookie::put(std::string_view key, rt::Value value) const {
  rt::Value previous = get(key);
  store_->set(key, rt::ValueMap{{"expires", rt::now().ms + expires_ * kMsPerHour}, {"value", std::move(value)}});
  return previous;
}

rt::Value Cookie::remove(std::string_view key) const {
  rt::Value previous = get(key);
  if (!previous.isNone()) erase(key);
  return previous;
}

void Cookie::removeAll() const { store_->clear(); }

void Cookie::erase(std::string_view key) const {
  store_->remove(key);
  rt::guarded("local store", [this] { store_->flush(); });
}

}  // namespace kesra
