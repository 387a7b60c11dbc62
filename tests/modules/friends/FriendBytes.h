#pragma once

#include <string_view>

#include "data/model/social/FriendsListVO.h"
#include "mdata/DataStream.h"
#include "mdata/MessageVO.h"

namespace kesra::friends {

/// Little-endian words, units and summaries, as the friend lists' traffic carries them.
struct FriendBytes {
  DataStream stream;
  FriendBytes& u32(std::uint32_t word) {
    stream.writeUnsignedInt(word);
    return *this;
  }
  FriendBytes& units(std::u16string_view text) {
    for (const char16_t unit : text) stream.writeShort(unit);
    return *this;
  }
  /// id, figure, name, level, VIP, quality, rank, faction, image, world rank.
  FriendBytes& summary(std::uint32_t id, std::u16string_view name, int level = 10, int quality = 3) {
    u32(id).u32(1001).u32(2 * static_cast<std::uint32_t>(name.size())).units(name);
    return u32(level).u32(2).u32(quality).u32(0).u32(0).u32(0).u32(0);
  }
  DataStream& body() {
    stream.setPosition(0);
    return stream;
  }
  /// As the socket hands it over.
  rt::Ref<MessageVO> message(int id) const {
    const auto made = rt::make<MessageVO>(id);
    made->contentData.writeBytes(stream.bytes());
    made->contentData.setPosition(0);
    return made;
  }
};

}  // namespace kesra::friends
