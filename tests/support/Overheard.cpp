/*
 * Subscribes one handler to any number of notification names, and answers every question from the
 * one list that the handler fills. Each query scans that list afresh, so it covers only what came
 * after listen() and since the last clear(). A name that was never listened to counts as zero and
 * raises no error of its own.
 */
#include "support/Overheard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/mvc/Facade.h"

namespace kesra::test {

void Overheard::listen(std::string_view name) { rt::facade().observe(name, {this, &Overheard::hear}); }

void Overheard::listen(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) listen(name);
}

std::size_t Overheard::count(std::string_view name) const {
  return std::ranges::count_if(notes_, [&](const rt::Notification& note) { return note.name == name; });
}

std::size_t Overheard::count(std::string_view name, std::string_view type) const {
  return std::ranges::count_if(notes_,
                               [&](const rt::Notification& note) { return note.name == name && note.type == type; });
}

std::vector<rt::Value> Overheard::bodies(std::string_view name) const {
  std::vector<rt::Value> found;
  for (const rt::Notification& note : notes_) {
    if (note.name == name) found.push_back(note.body);
  }
  return found;
}

rt::Value Overheard::last(std::string_view name) const {
  return lastWhere([&](const rt::Notification& note) { return note.name == name; }, name);
}

rt::Value Overheard::last(std::string_view name, std::string_view type) const {
  return lastWhere([&](const rt::Notification& note) { return note.name == name && note.type == type; },
                   std::string(name) + " " + std::string(type));
}

// Searches from the newest note backwards. When none matches, the test is marked as failed but
// goes on, and the caller gets an empty value; `what` serves only the failure message.
rt::Value Overheard::lastWhere(const std::function<bool(const rt::Notification&)>& match, std::string_view what) const {
  const auto found = std::ranges::find_if(notes_.rbegin(), notes_.rend(), match);
  if (found != notes_.rend()) return found->body;
  ADD_FAILURE() << "nothing came as " << what;
  return {};
}

std::vector<std::string> Overheard::names() const {
  std::vector<std::string> found;
  // No separator goes between the two: name "show" with type "rank" reads "showrank".
  for (const rt::Notification& note : notes_) found.push_back(note.name + note.type);
  return found;
}

}  // namespace kesra::test
