#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Object.h"

namespace kesra {
class StateImage;
}

namespace kesra::forceswar {

/// What the whole faction module shares: the round last shown, the ships under way, and the template of the ships'
/// faction marks.
struct ForcesWarState : rt::Object {
  /// The round of the last reply 20345 in the fighting state; 0 before the war's first round.
  int LUNCI = 0;
  /// The sprites that have set off and have neither sunk nor come home.
  int goNum = 0;
  rt::Ref<StateImage> forcesIco;
};

ForcesWarState& forcesWarState();

/// "翠湾", "绛湾", or "玄湾" for any other id.
std::string factionName(int faction);
/// A player's name in markup, in the colour of his quality. The name is escaped.
std::string qualityName(int quality, std::string_view name);
/// The `EachOther_Msg` of a broadcast type, or nothing.
std::string broadcastRow(int type);
/// Sends "BroadCastNoteShow"; with `chat` also "System_Chat" into chat tab 0.
void announce(std::string_view text, bool chat = false);
/// h:mm:ss of whole seconds, below 0 as 0.
std::string clockText(double milliseconds);

}  // namespace kesra::forceswar
