#pragma once

#include <string>

#include "runtime/core/Value.h"

namespace kesra::consume {

/// What a module hands to the dialog: the body of "show" with the type "CONSUME",
/// `rt::ValueList{question, request, key}`.
struct ConsumeRequest {
  /// Whatever the body holds; a part of the wrong kind is left empty.
  static ConsumeRequest from(const rt::Value& body);

  /// Plain text: it may hold players' names.
  std::string question;
  /// A MessageVO to send, or the name of a notification to raise with "_back" appended.
  rt::Value request;
  /// Under which a "not again today" is kept. Without one the dialog always asks.
  std::string key;
};

/// Whether OK was given today, in UTC, with the tick under that key.
bool choiceHolds(const std::string& key);
/// Remembers the tick, or its absence, of an OK under that key.
void saveChoice(const std::string& key, bool ticked);
/// Sends the request, or raises its notification. Anything else does nothing.
void confirm(const ConsumeRequest& pending);

}  // namespace kesra::consume
