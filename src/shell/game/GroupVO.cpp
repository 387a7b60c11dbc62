/*
 * Reads a row of the group table into a GroupVO and picks the loading bar's place for the current
 * screen. The list of files stays empty here; LoadingGroups fills it from Resource_ID.
 */
#include "shell/game/GroupVO.h"

#include "engine/FZObj.h"
#include "runtime/core/Text.h"

namespace kesra::game {

rt::Ref<GroupVO> GroupVO::parse(const rt::Value& row) {
  auto group = rt::make<GroupVO>();
  group->id = rt::toInt(row["Group_Id"]);
  group->Group_Type = rt::toInt(row["Group_Type"]);
  group->quene = rt::toInt(row["Group_Quene"]);
  group->name = rt::toText(row["Group_Name"]);
  group->key = rt::toText(row["Group_Key"]);
  group->isShowBg = rt::toInt(row["Showbg"]) == 1;
  group->Resource_ID = rt::toText(row["Resource_ID"]);
  group->point = pointForViewport(rt::toText(row["OffsetXY"]));
  return group;
}

std::optional<rt::Point> pointForViewport(std::string_view entries) {
  const rt::Rect& viewPort = FZObj::getInstance()->viewPort;
  // Sizes are compared as text, so an entry has to match exactly: a viewport of 960 by 640 takes
  // 10,20 from "960*640,10,20". Entries with fewer than three fields are passed over, and without
  // a match there is no point.
  const std::string size = rt::toText(viewPort.width) + "*" + rt::toText(viewPort.height);
  std::optional<rt::Point> point;
  for (const std::string& entry : rt::text::split(entries, ";")) {
    const auto fields = rt::text::split(entry, ",");
    if (fields.size() >= 3 && fields[0] == size) point = rt::Point{rt::toNumber(fields[1]), rt::toNumber(fields[2])};
  }
  return point;
}

}  // namespace kesra::game
