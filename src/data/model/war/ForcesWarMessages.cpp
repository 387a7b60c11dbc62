/*
 * Builds the faction war's requests and finishes the replies that need work after decoding. Most
 * requests differ in id alone and share factionRequest, which puts in the player's own id for -1;
 * the stake request takes no character and always uses the player's. A 20345 reply has its two
 * faction lists joined into one. A 30253 push carries just a type, which getMsg looks up in a
 * table that is filled once and then kept.
 */
#include "data/model/war/ForcesWarMessages.h"

#include <map>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"

namespace kesra {
namespace {

int factionCharacter(int roleID) { return roleID == -1 ? role()->roleID() : roleID; }

rt::Ref<MessageVO> factionRequest(int id, int roleID) { return wire::message(id, 0, factionCharacter(roleID)); }

/// The announcements of 30253 by type, built from the table by the first push that is read.
struct ForcesAnnouncements : rt::Object {
  std::map<int, std::string> texts;
  bool built = false;

  void build() {
    built = true;
    const auto text = [](int row, std::string_view count) {
      const auto found = XMLHelper::getBroadcasting(row);
      std::string line = found ? found->EachOther_Msg : "";
      if (count.empty()) return line;
      // The search resumes behind the inserted count, so that text is not scanned again: with " 5
      // " put in at position 4, it goes on from 7.
      for (auto at = line.find("[0]"); at != std::string::npos; at = line.find("[0]", at + count.size())) {
        line.replace(at, 3, count);
      }
      return line;
    };
    // Types 5 to 7 share row 128 and differ only in the count, 10, 5 or 1.
    texts = {{0, ""},
             {1, text(124, " 5 ")},
             {2, text(133, "")},
             {3, text(134, "")},
             {4, text(135, "")},
             {5, text(128, " 10 ")},
             {6, text(128, " 5 ")},
             {7, text(128, " 1 ")}};
  }
};

}  // namespace

rt::Ref<MessageVO> M10342::create(int roleID) { return factionRequest(kId, roleID); }
rt::Ref<MessageVO> M10343::create(int roleID) { return factionRequest(kId, roleID); }
rt::Ref<MessageVO> M10345::create(int roleID) { return factionRequest(kId, roleID); }
rt::Ref<MessageVO> M10346::create(int roleID) { return factionRequest(kId, roleID); }
rt::Ref<MessageVO> M10347::create(int roleID) { return factionRequest(kId, roleID); }
rt::Ref<MessageVO> M10348::create(int roleID) { return factionRequest(kId, roleID); }
rt::Ref<MessageVO> M10353::create() { return factionRequest(kId, -1); }

rt::Ref<MessageVO> M10344::create(int forcesID, double gold, double silver) {
  return wire::message(kId, 0, role()->roleID(), forcesID, wire::u32(gold), wire::u32(silver));
}

M20345 M20345::readData(DataStream& stream) {
  M20345 reply = wire::read<M20345>(stream);
  for (const auto& ended : reply.endList_) {
    for (const auto& started : reply.personList) {
      // End entries use the same record, so their count arrives in `start`. A faction with 40 at
      // the start and 12 in the end list gets `end` 12; one without an end entry keeps 0.
      if (started->forcesID == ended->forcesID) started->end = ended->start;
    }
  }
  reply.endList_.clear();
  return reply;
}

M20348 M20348::readData(DataStream& stream) {
  M20348 reply = wire::read<M20348>(stream);
  rt::log("20348 count:" + std::to_string(reply.count));
  return reply;
}

std::string M30253::getMsg() const {
  auto& table = rt::instance<ForcesAnnouncements>();
  if (!table.built) table.build();
  const auto found = table.texts.find(type);
  return found == table.texts.end() ? "" : found->second;
}

}  // namespace kesra
