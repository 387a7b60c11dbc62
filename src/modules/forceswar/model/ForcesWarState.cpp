/*
 * Gives the faction war module its single shared state and a set of text helpers: names of
 * factions and players, broadcast rows, announcements and clock text. The helpers do not touch
 * that state; rows and colours are looked up through XMLHelper on each call.
 */
#include "modules/forceswar/model/ForcesWarState.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/StateImage.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/core/App.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"

namespace kesra::forceswar {

ForcesWarState& forcesWarState() { return rt::instance<ForcesWarState>(); }

std::string factionName(int faction) {
  if (faction == 1) return "翠湾";
  if (faction == 2) return "绛湾";
  return "玄湾";
}

std::string qualityName(int quality, std::string_view name) {
  // Escaping keeps markup characters in a name from breaking the font tag.
  return fmt::format("<font color='#{:x}'>{}</font>", XMLHelper::getColorByQualityByPartner(quality),
                     rt::escapeMarkup(name));
}

std::string broadcastRow(int type) {
  const auto row = XMLHelper::getBroadcasting(type);
  return row ? row->EachOther_Msg : "";
}

void announce(std::string_view text, bool chat) {
  rt::sendNotification(newmainmenu::MenuNote::BROADCAST, std::string(text));
  if (chat) rt::sendNotification(newmainmenu::MenuNote::SYSTEM_CHAT, std::string(text), "0");
}

std::string clockText(double milliseconds) {
  const auto seconds = static_cast<long long>(std::max(0.0, std::trunc(milliseconds / 1000)));
  // 3725999 ms are 3725 whole seconds and give 1:02:05; the hours are not wrapped at 24.
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace kesra::forceswar
