/*
 * Fills the player's character from a server push and lets the game react as its fields change.
 * readData makes a new record and update overwrites one in place, both in the exact order of the
 * wire. Guarded fields pass through their assign methods, which tell the story system or the scene
 * and keep the value with store. Activity times take another way in: setActivityTimes sorts them
 * by id into fields or into two maps.
 */
#include "data/model/role/CMD_MSG_ROLE_DATA.h"

#include <algorithm>

#include "data/model/ModelHooks.h"
#include "data/model/ModelLocator.h"
#include "data/model/event/CompanionEvent.h"
#include "data/model/event/EventHelper.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/ItemBaseVO.h"
#include "data/model/story/MssionVO.h"
#include "data/model/story/StorySysEvent.h"
#include "mdata/Wire.h"
#include "runtime/core/Lookup.h"

namespace kesra {
namespace {

constexpr int kRevivalActivity = 83;
constexpr int kMoneyRankActivity = 113;
constexpr int kGoldRelicActivity = 123;
constexpr int kSecondMoneyRankActivity = 124;
constexpr int kRankingActivities[] = {138, 139, 140, 141, 142, 143, 144, 209, 210};
constexpr int kRechargeActivities[] = {167, 168};
constexpr int kPlainActivities[] = {133, 134, 164, 169, 170, 171, 174, 175, 202,
                                    203, 211, 212, 217, 219, 230, 231, 232};

void readEntry(wire::Reader& io, auto& entry) { io(entry); }
void readEntry(wire::Reader& io, CMD_MSG_ROLE_DATA::Freeze& entry) { io(entry.type, entry.num); }
void readEntry(wire::Reader& io, CMD_MSG_ROLE_DATA::BagTab& entry) { io(entry.tabID, entry.tabMax); }
void readEntry(wire::Reader& io, CMD_MSG_ROLE_DATA::Buff& entry) {
  io(entry.roleID, entry.bufferID, entry.bufferType, entry.bufferEndTime, wire::i64(entry.bufferStartTime));
}

/// A count, then its entries: a new list is announced empty and then filled in place.
template <class T>
void readCounted(wire::Reader& io, rt::Property<int>& count, rt::Property<SharedList<T>>& field) {
  const auto length = io.stream.readUnsignedInt();
  count = static_cast<int>(length);
  // Copies of a SharedList share their storage, so entries pushed here also reach the list in the
  // field. The count was stored before, so its listeners still see the previous list.
  const SharedList<T> list;
  field = list;
  for (std::uint32_t i = 0; i < length; ++i) {
    T entry{};
    readEntry(io, entry);
    list->push_back(std::move(entry));
  }
}

rt::Ref<BitArray> readFlags(DataStream& stream) {
  // A negative length counts as 0. The bytes are copied below, since the view belongs to the
  // stream.
  const rt::ByteView bytes = stream.readBytes(std::max(stream.readInt(), 0));
  return rt::make<BitArray>(rt::Bytes(bytes.begin(), bytes.end()));
}

}  // namespace

rt::Ref<CMD_MSG_ROLE_DATA> role() {
  return ModelLocator::getInstance()->getVO(ModelKey::ROLE_DATA).as<CMD_MSG_ROLE_DATA>();
}

// Assigning to a guarded field calls the method named here, and that method must call store or the
// value is lost. flagBit starts with an empty set, so hasFlag works before the first push.
CMD_MSG_ROLE_DATA::CMD_MSG_ROLE_DATA()
    : level(*this, &CMD_MSG_ROLE_DATA::assignLevel),
      imageID(*this, &CMD_MSG_ROLE_DATA::assignImageID),
      flagBit(*this, &CMD_MSG_ROLE_DATA::assignFlagBit, rt::make<BitArray>()),
      exploit(*this, &CMD_MSG_ROLE_DATA::assignExploit),
      pirateShipLevel(*this, &CMD_MSG_ROLE_DATA::assignPirateShipLevel),
      skillID(*this, &CMD_MSG_ROLE_DATA::assignSkillID),
      mssionVOlist(*this, &CMD_MSG_ROLE_DATA::assignMssionVOlist) {}

CMD_MSG_ROLE_DATA::~CMD_MSG_ROLE_DATA() = default;

rt::Ref<CMD_MSG_ROLE_DATA> CMD_MSG_ROLE_DATA::readData(DataStream& stream) {
  auto record = rt::make<CMD_MSG_ROLE_DATA>();
  record->update(stream);
  return record;
}

void CMD_MSG_ROLE_DATA::update(DataStream& stream) {
  using wire::i64;
  wire::Reader io{stream};
  // The order is the wire format: a field left out or moved shifts the reading of whatever follows
  // it.
  io(roleID, roleType, wire::text<32>(roleName), level, VIPlevel, quality, relevanceID, sourceID);
  io(i64(foundTime), i64(setTime), i64(getTime), i64(updataTime));
  io(sumTime, currentSumTime, antiIndulgenceTime, levelTime, continuationSumTime, partnerID);
  io(i64(exp), i64(silver), i64(gold), i64(giftGold), vigour, vigourPOOL, i64(vigourUpdataTime), vigourBuy);
  io(i64(exploit), i64(exploitSum), mapID, unionID, wire::text<32>(unionName));
  io(task, taskLimit, taskUpdata, i64(taskUpdataTime));
  readCounted(io, freezeType, freezeArr);
  flagBit = readFlags(stream);
  readCounted(io, bagLimit, bagLimitArray);
  io(generalID);
  readCounted(io, generalLen, generalArray);
  readCounted(io, allGeneralLen, allGeneralArray);
  io(achievement, titleID, shipID, pirateShipLevel, i64(shipExp), sumFight);
  readCounted(io, bufferLen, bufferArr);
  io(militaryRank, i64(favour), i64(practice), pvpBuyCount);
  readCounted(io, practiceNum, practiceArr);
  io(hasFishingNum, i64(totalRevealerTimes), i64(equipCDstart), i64(equipCDtime), timeBonusID, i64(pvpCDTime));
  io(reinForcement, pirateShipUnlockLv, tavernNumRemain);
  // The list brings no length of its own, so favorabilityNum has to be read just before it.
  io(favorabilityNum, wire::repeat(favorbilityList, favorabilityNum));
  io(vipDayInterval, i64(firstVipIntervalTime), vipExpAward, i64(goldFavour), blessNum, i64(serverStartTime));
  // imageID may fall back on roleType, which the first read above has already filled.
  io(forces, siegeMD5, blessingNum, i64(integralNum), imageID, worldRank, i64(tupo), todayZhenBao, allZhenBao);
  readCounted(io, ZhenBaolength, ZhenBaoArr);
}

int CMD_MSG_ROLE_DATA::getMoney(int cashType) const {
  switch (cashType) {
    case ITEM_CASHTYPE_COIN:
      return rt::toInt(silver());
    case ITEM_CASHTYPE_GOLD:
      return rt::toInt(gold());
    case ITEM_CASHTYPE_EXPLOIT:
      return rt::toInt(exploit());
    case ITEM_CASHTYPE_IMPRESSION:
      return rt::toInt(favour());
    case ITEM_CASHTYPE_PRACTICE:
      return rt::toInt(practice());
    default:
      return 0;
  }
}

void CMD_MSG_ROLE_DATA::updatePartnerQualityById(int id, int newQuality) {
  // The two lists are read separately and can hold different records of one partner, so both are
  // searched, without stopping at a match.
  for (const auto& list : {generalArray(), allGeneralArray()}) {
    for (const auto& partner : list) {
      if (partner->id == id) partner->quality = newQuality;
    }
  }
}

void CMD_MSG_ROLE_DATA::setActivityTimes(int activityID, Period running, Period award) {
  const auto take = [&running](auto& start, auto& end) {
    start = running.start;
    end = running.end;
  };
  const auto among = [activityID](const auto& ids) { return std::ranges::count(ids, activityID) > 0; };

  if (activityID == kRevivalActivity) take(shishiStartTime, shishiEndTime);
  if (activityID == kGoldRelicActivity) take(activityGoldStartTime, activityGoldEndTime);
  if (activityID == kMoneyRankActivity) take(moneyRankStartTime, moneyRankEndTime);
  if (activityID == kSecondMoneyRankActivity) take(moneyRankTwoStartTime, moneyRankTwoEndTime);
  // Activity 138 keeps its award period for rankStartTime and its running period for
  // activityStartTime. Activity 167 keeps only the running one, under rankStartTime; 133 keeps it
  // only under activityStartTime.
  if (among(kRankingActivities)) rankPeriods_[activityID] = award;
  if (among(kRechargeActivities)) rankPeriods_[activityID] = running;
  if (among(kRankingActivities) || among(kPlainActivities)) activityPeriods_[activityID] = running;
}

Period CMD_MSG_ROLE_DATA::periodOf(const std::map<int, Period>& periods, int activityID) {
  return rt::valueOr(periods, activityID);
}

// An unchanged level raises nothing. Otherwise the story hears first, while level() still returns
// the old value, so handlers have to use the value passed to them.
void CMD_MSG_ROLE_DATA::assignLevel(int value) {
  if (value == level()) return;
  StorySysEvent::raiseChange(StoryCondition::kLevel, value);
  level.store(value);
}

void CMD_MSG_ROLE_DATA::assignImageID(int value) {
  // While the first push is being read, role() is still empty and gangjinType keeps its default.
  if (role()) gangjinType = CompanionData::getGangjinIsShowStyle(value);
  const int before = imageID();
  imageID.store(value == 0 ? roleType() : value);
  // For a new look the scene rebuilds the whole figure, through its binding.
  if (imageID() == before) modelHooks().setRoleEffect(gangjinType);
}

void CMD_MSG_ROLE_DATA::assignFlagBit(rt::Ref<BitArray> flags) {
  // The set is stored before the events go out, so a listener that reads the flags finds the new
  // ones.
  flagBit.store(flags);
  StorySysEvent::raiseChange(StoryCondition::kFlags, flags);
  StorySysEvent::raiseChange(StoryCondition::kGuideFlags, flags);
  EventHelper::getInstance()->dispatch(CompanionEvent());
}

void CMD_MSG_ROLE_DATA::assignExploit(double value) {
  // Unlike the level, this is raised on every assignment, even of the same value.
  StorySysEvent::raiseChange(StoryCondition::kExploit, value);
  exploit.store(value);
}

void CMD_MSG_ROLE_DATA::assignPirateShipLevel(int value) {
  StorySysEvent::raiseChange(StoryCondition::kShipLevel, value);
  pirateShipLevel.store(value);
}

void CMD_MSG_ROLE_DATA::assignMssionVOlist(SharedList<MssionVO> missions) {
  // The list is stored first because the call below moves it away.
  mssionVOlist.store(missions);
  StorySysEvent::raiseChange(StoryCondition::kMission, rt::Value::of(std::move(missions)));
}

void CMD_MSG_ROLE_DATA::assignSkillID(int value) {
  // The story receives the new skill while skillID() still returns the old one.
  StorySysEvent::raiseChange(StoryCondition::kSkill, value);
  skillID.store(value);
}

}  // namespace kesra
