/*
 * Builds the war's requests and finishes the replies that need more than a field-by-field read.
 * Most requests differ only in their id and share one helper, while replies are rewound, sorted or
 * given a text here.
 */
#include "data/model/war/CrossServerWarMessages.h"

#include <algorithm>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"

namespace kesra {
namespace {

constexpr char kPlatforms[] = "ServersBattle_ServerPlatList";
constexpr int kAnnouncementBase = 150;

// The character id is taken when the request is made, so the role data must be filled in before.
rt::Ref<MessageVO> withCharacter(int id) { return wire::message(id, 0, role()->roleID()); }

}  // namespace

std::string crossServerPlatName(int pid) {
  // The table is searched on each call, and the first matching row gives the name.
  const XMLHelper::Rows rows = XMLHelper::getDataByExactKey(kPlatforms, {"PlatID"}, {pid});
  return rows.empty() ? "未知" : rt::toText(rows.front()["PlatName"]);
}

rt::Ref<StakeInfo> StakeInfo::create(DataStream& stream) {
  auto made = rt::make<StakeInfo>();
  wire::read(stream, *made);
  return made;
}

rt::Ref<MessageVO> M10318::create() { return withCharacter(kId); }
rt::Ref<MessageVO> M10320::create() { return withCharacter(kId); }
rt::Ref<MessageVO> M10321::create() { return withCharacter(kId); }
rt::Ref<MessageVO> M10322::create() { return withCharacter(kId); }
rt::Ref<MessageVO> M10323::create() { return withCharacter(kId); }
rt::Ref<MessageVO> M10327::create() { return withCharacter(kId); }
rt::Ref<MessageVO> M10355::create() { return withCharacter(kId); }
rt::Ref<MessageVO> M10356::create() { return withCharacter(kId); }

rt::Ref<MessageVO> M10328::create(int site, int cid, std::uint32_t money) {
  return wire::message(kId, 0, role()->roleID(), site, cid, money);
}

M20319 M20319::readData(DataStream& stream) {
  // Rewinding makes the result independent of how far the stream was read before; the four skipped
  // bytes are counted from the start of the body.
  stream.setPosition(0);
  return wire::read<M20319>(stream);
}

M20325 M20325::readData(DataStream& stream) {
  M20325 reply = wire::read<M20325>(stream);
  // Entries with the same site keep the order in which they were sent.
  std::ranges::stable_sort(reply.list, {}, &Site::site);
  return reply;
}

// Result 4 gives "钱不足"; a code outside the table gives an empty text.
std::string M20328::getMessage() const { return crossServerText(kTexts, result); }

std::string M20355::getMessage() const { return "成功提取" + std::to_string(pickNum) + "沙银"; }

std::string M30257::getMessage() const {
  // Result 5 looks up type 150 + 5 = 155; a type without a row gives an empty text.
  const auto row = XMLHelper::getBroadcasting(kAnnouncementBase + result);
  return row ? row->EachOther_Msg : "";
}

}  // namespace kesra
