#pragma once

#include <string>
#include <vector>

#include "mdata/BasicVO.h"
#include "mdata/Wire.h"

namespace kesra {

/// The island war's guild ranking, best first: the answer to 10238. The timed events read it and hand it on under
/// `NOTE`, to the guild window among others.
struct Msg20238 : BasicVO {
  static constexpr int MSG_ID = 20238;
  static constexpr char NOTE[] = "msg20238";

  struct GuildRank {
    int guildId = 0;
    std::string guildName;
    int quality = 0;  ///< Colours the name.
    int forces = 0;   ///< The faction; 0 for none.
    int guildPoint = 0;

    void fields(auto& io) { io(guildId, wire::sizedText(guildName), quality, forces, guildPoint); }
  };

  int playerSerialNum = 0;
  std::vector<GuildRank> guildRankList;

  void fields(auto& io) { io(playerSerialNum, wire::list(guildRankList)); }

  static rt::Ref<Msg20238> readMsg20238(DataStream& body) {
    auto record = rt::make<Msg20238>();
    wire::read(body, *record);
    return record;
  }
};

}  // namespace kesra
