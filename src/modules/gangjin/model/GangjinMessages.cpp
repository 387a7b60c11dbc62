/*
 * Reads the three aura replies and applies them while they are being constructed. Each constructor
 * reads the shared head first and stops there unless the result is success, so after a failure the
 * remaining fields stay 0 and the stored data is untouched. On success the character's balances
 * are overwritten with the totals sent, then the partner's entries are brought up to date.
 */
#include "modules/gangjin/model/GangjinMessages.h"

#include <algorithm>

#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra::gangjin {
namespace {

constexpr int kTopLevel = 10;

}  // namespace

void GangjinReply::setLevels(int (*level)(int before)) const {
  const auto partner = CompanionData::getExItemBaseVOByID(static_cast<int>(parterID));
  if (!partner) return;
  for (GangjinEntry& entry : partner->gangjinArr) {
    // A style that has no entry yet is left without one; this loop only changes existing entries.
    if (entry.style != static_cast<int>(style)) continue;
    entry.level = level(entry.level);
    entry.exp = 0;
  }
  CompanionData::changeCompanionVO(partner->id, CompanionChange::Gangjin, rt::Value::of(partner->gangjinArr));
  CompanionData::showGeneralPower();
  // Assigning the look again picks the aura that the figure shows.
  role()->imageID = role()->imageID();
}

Msg20357::Msg20357(const rt::Ref<MessageVO>& message) {
  DataStream& body = wire::body(message);
  readHead(body);
  if (!succeeded()) return;
  // The argument order is the order on the wire, and it differs from the one in Msg20358.
  wire::read(body, wire::i64(telm), wire::i64(exploit), wire::i64(tupo));
  role()->silver = telm;
  role()->practice = exploit;
  role()->tupo = tupo;
  // A level of 9 becomes 10, and 10 stays 10.
  setLevels([](int before) { return std::min(before + 1, kTopLevel); });
}

Msg20358::Msg20358(const rt::Ref<MessageVO>& message) {
  DataStream& body = wire::body(message);
  readHead(body);
  if (!succeeded()) return;
  wire::read(body, wire::i64(exploit), wire::i64(tupo), wire::i64(telm), wire::i64(gold), wire::i64(lijin));
  role()->silver = telm;
  role()->practice = exploit;
  role()->tupo = tupo;
  role()->giftGold = lijin;
  role()->gold = gold;
  setLevels([](int) { return 0; });
}

Msg20359::Msg20359(const rt::Ref<MessageVO>& message) {
  DataStream& body = wire::body(message);
  readHead(body);
  if (!succeeded()) return;
  wire::read(body, wire::i64(exploit), gangjinExp);
  role()->practice = exploit;
  const auto partner = CompanionData::getExItemBaseVOByID(static_cast<int>(parterID));
  // The practice total has already been stored, so it stays correct even when the partner is not
  // listed.
  if (!partner) return;
  // Experience alone gives no attributes, so nothing is recomputed.
  bool found = false;
  for (GangjinEntry& entry : partner->gangjinArr) {
    if (entry.style != static_cast<int>(style)) continue;
    entry.exp = static_cast<int>(gangjinExp);
    found = true;
  }
  if (!found) {
    // The first experience for a style creates its entry at level 0, which later level-ups can
    // then raise.
    partner->gangjinArr->push_back({partner->id, static_cast<int>(style), 0, static_cast<int>(gangjinExp)});
  }
}

}  // namespace kesra::gangjin
