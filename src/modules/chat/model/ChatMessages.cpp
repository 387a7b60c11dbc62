/*
 * Turns a typed line into the request of its channel.
 */
#include "modules/chat/model/ChatMessages.h"

#include "mdata/WireMessage.h"
#include "runtime/core/Text.h"

namespace kesra::chat {

std::string withoutAngleBrackets(std::string_view text) {
  return rt::text::replaceAll(rt::text::replaceAll(text, "<", "《"), ">", "》");
}

// The byte size is taken from the same text that is sent. Field order depends on the channel:
// guild and private lines begin with the target's id, and the faction line puts the tag before the
// size. Other channels become world lines.
rt::Ref<MessageVO> lineRequest(int channel, const std::string& text, int guildOrPartner) {
  const std::uint32_t size = wire::byteSize(text);
  const auto units = wire::textOf(text, size);
  const auto tag = static_cast<std::uint16_t>(channel);
  switch (channel) {
    case kGuild:
      return wire::message(kGuildLine, 0, guildOrPartner, size, tag, units);
    case kFaction:
      return wire::message(kFactionLine, 0, tag, size, units);
    case kPrivate:
      return wire::message(kPrivateLine, 0, guildOrPartner, size, tag, units);
    default:
      return wire::message(kWorldLine, 0, size, tag, units);
  }
}

}  // namespace kesra::chat
