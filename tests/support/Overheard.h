#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/mvc/Notification.h"

namespace kesra::test {

/// Keeps every notification of the names that it listens to, in the order they came. It belongs to the app that made
/// it: after a restart, make another.
///
///     const auto heard = rt::make<Overheard>();
///     heard->listen(MainType::SHOW);
///     player.click("rank");
///     EXPECT_EQ(heard->count(MainType::SHOW, MainType::RANK), 1u);
class Overheard : public rt::Object {
 public:
  void listen(std::string_view name);
  void listen(std::initializer_list<std::string_view> names);
  /// How many came under a name, of any type or of the one given.
  std::size_t count(std::string_view name) const;
  std::size_t count(std::string_view name, std::string_view type) const;
  /// The bodies of those of a name, oldest first.
  std::vector<rt::Value> bodies(std::string_view name) const;
  /// The body of the latest of a name, of any type or of the one given; the test fails when none came.
  rt::Value last(std::string_view name) const;
  rt::Value last(std::string_view name, std::string_view type) const;
  /// Each one's name and type, written together, in order.
  std::vector<std::string> names() const;
  /// Forgets what came so far, and listens on.
  void clear() { notes_.clear(); }

 private:
  rt::Value lastWhere(const std::function<bool(const rt::Notification&)>& match, std::string_view what) const;
  void hear(const rt::Notification& note) { notes_.push_back(note); }

  std::vector<rt::Notification> notes_;
};

}  // namespace kesra::test
