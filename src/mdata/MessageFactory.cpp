/*
 * Maps message ids to a record maker and a notification name, so that a received body becomes a
 * parsed record with the name to announce it under.
 */
#include "mdata/MessageFactory.h"

#include "runtime/core/App.h"

namespace kesra {

rt::Ref<MessageFactory> MessageFactory::getInstance() { return &rt::instance<MessageFactory>(); }

void MessageFactory::registerMessageCallBack(int messageID, MakeRecord makeRecord, std::string_view noteName) {
  registrations_[messageID] = {makeRecord, std::string(noteName)};
}

std::optional<NoteVO> MessageFactory::messgaeBackExcute(MessageVO& received) const {
  const auto found = registrations_.find(received.messageID);
  if (found == registrations_.end()) return std::nullopt;
  NoteVO note{found->second.noteName, found->second.makeRecord()};
  // Parsing works on the received message's own stream, so what it consumes stays consumed for
  // later readers.
  note.m->parse(received.contentData);
  return note;
}

std::vector<int> MessageFactory::registeredIds() const {
  std::vector<int> ids;
  for (const auto& [id, registration] : registrations_) ids.push_back(id);
  return ids;
}

}  // namespace kesra
