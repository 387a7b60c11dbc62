/*
 * Unpacks the body of a request to spend, looks up and stores its "not again today" choice, and
 * carries the request out once it is confirmed. The choice is kept as the time of the tick in the
 * store that AlertBox names, and AlertBox also judges whether it still holds.
 */
#include "modules/consume/model/ConsumeRequest.h"

#include "mdata/WireMessage.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/io/LocalStore.h"
#include "runtime/mvc/Facade.h"
#include "ui/win/AlertBox.h"

namespace kesra::consume {
namespace {

std::string textOf(const rt::Value& part) { return part.isText() ? part.text() : std::string(); }

}  // namespace

ConsumeRequest ConsumeRequest::from(const rt::Value& body) {
  if (!body.isList()) return {};
  return {.question = textOf(body[0]), .request = body[1], .key = textOf(body[2])};
}

bool choiceHolds(const std::string& key) { return AlertBox::isTickedForToday(key); }

void saveChoice(const std::string& key, bool ticked) {
  if (key.empty()) return;
  // Anything but a date asks again.
  rt::LocalStore::open(AlertBox::CHECK_STATE)->set(key, ticked ? rt::Value(rt::now()) : rt::Value(false));
}

void confirm(const ConsumeRequest& pending) {
  // A message goes out as it is and wins over text; the text "buy" would raise the notification
  // "buy_back".
  if (const auto message = pending.request.as<MessageVO>()) return wire::send(message);
  if (pending.request.isText()) return rt::sendNotification(pending.request.text() + "_back");
  rt::log("a confirmed spending has nothing to send");
}

}  // namespace kesra::consume
