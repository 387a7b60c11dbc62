#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace rt {
class Node;
}

namespace kesra::crossserverwar {

/// A player's name in markup, in the colour of a partner quality. The name is escaped.
std::string nameInQuality(int quality, std::string_view name);

/// The `EachOther_Msg` of a broadcast type, or nothing when the table has no row.
std::string broadcastText(int type);

/// Sends "BroadCastNoteShow" with the text.
void announce(std::string_view text);

/// The name as the bracket shows it: "s" + server + "." in front, once.
std::string prefixedName(int sid, std::string_view name);

/// The reward lines of a placing, by its row of the reward table; entries without a label are left out.
std::vector<std::string> rewardLines(int placing);

/// Whether the name is the character's own, with the server prefix or without.
bool isOwnName(int sid, std::string_view name);

/// Empties the holder and loads the 64-pixel head of the player's picture, or of his main partner without one.
void showPartnerHead(const rt::Ref<rt::Node>& holder, int imageID, int monsterId);

/// A child of a container widget by name; none for a node without children.
rt::Ref<rt::Node> childNamed(const rt::Ref<rt::Node>& node, std::string_view name);

/// The data slot of a widget of the layouts; none for a node without slots.
rt::Value dataOf(const rt::Ref<rt::Node>& node);
void setDataOf(const rt::Ref<rt::Node>& node, rt::Value data);

}  // namespace kesra::crossserverwar
