#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "data/model/SharedList.h"
#include "data/model/role/BitArray.h"
#include "data/model/role/GuardedProperty.h"
#include "data/model/story/MyMap.h"
#include "runtime/core/Property.h"

namespace kesra {

class DataStream;
struct FoodDataVO;
struct ItemBaseVO;
struct MssionVO;
struct SceneDataVO;

/// A time that never arrived: every comparison with it is false.
inline constexpr double kNoTime = std::numeric_limits<double>::quiet_NaN();

/// A stretch of the server's clock, in milliseconds.
struct Period {
  double start = kNoTime;
  double end = kNoTime;
};

/// The client's copy of the player's character. There is one for the whole run: later pushes update it in place.
///
///   role()->gold -= price;
///   role()->level.bind({this, &PlayerHead::showLevel});
///
/// Plain members announce nothing. Times are milliseconds of the server's clock.
class CMD_MSG_ROLE_DATA : public rt::Object {
  template <class T>
  using Property = rt::Property<T>;
  template <class T>
  using ListProperty = rt::Property<SharedList<T>>;
  template <class T>
  using Guarded = GuardedProperty<T, CMD_MSG_ROLE_DATA>;

 public:
  struct Freeze {
    std::uint32_t type = 0, num = 0;
  };
  struct BagTab {
    std::uint32_t tabID = 0, tabMax = 0;
  };
  struct Buff {
    std::uint32_t roleID = 0, bufferID = 0, bufferType = 0, bufferEndTime = 0;
    double bufferStartTime = 0;
  };

  static constexpr int ITEM_CASHTYPE_COIN = 1;
  static constexpr int ITEM_CASHTYPE_GOLD = 2;
  static constexpr int ITEM_CASHTYPE_EXPLOIT = 3;
  static constexpr int ITEM_CASHTYPE_IMPRESSION = 4;
  static constexpr int ITEM_CASHTYPE_PRACTICE = 5;

  CMD_MSG_ROLE_DATA();
  ~CMD_MSG_ROLE_DATA() override;

  /// The stream stands after the push's 16-byte head.
  static rt::Ref<CMD_MSG_ROLE_DATA> readData(DataStream& stream);
  /// Assigns field by field in wire order, so a listener sees the later fields still old; a body that ends early
  /// leaves them so. A list is announced while it is still empty.
  void update(DataStream& stream);

  /// The balance's low 32 bits; 0 for an unknown cash type.
  int getMoney(int cashType) const;
  bool hasFlag(std::uint32_t flag) const { return flagBit()->getBitAt(flag); }
  /// Changes the entries of both partner lists in place, announcing nothing.
  void updatePartnerQualityById(int id, int newQuality);

  /// Takes the times of an activity into the fields that are kept for its id; most ids have none.
  void setActivityTimes(int activityID, Period running, Period award);
  double activityStartTime(int activityID) const { return periodOf(activityPeriods_, activityID).start; }
  double activityEndTime(int activityID) const { return periodOf(activityPeriods_, activityID).end; }
  /// The award period of a ranking; for the two character-recharge events, their own period.
  double rankStartTime(int activityID) const { return periodOf(rankPeriods_, activityID).start; }
  double rankEndTime(int activityID) const { return periodOf(rankPeriods_, activityID).end; }

  // ---- Sent by the server

  // Identity
  Property<int> roleID;
  Property<int> roleType;  ///< The main character's partner template.
  Property<std::string> roleName;
  Guarded<int> level;
  Property<double> exp;
  Property<std::uint32_t> quality;
  Guarded<int> imageID;  ///< The main character's look; 0 stores `roleType`.
  Property<int> relevanceID;
  Property<int> antiIndulgenceTime;  ///< Time played; -1 when the anti-addiction rules do not apply.
  Property<int> mapID;
  Property<int> militaryRank;
  Property<int> forces;  ///< Faction.
  int worldRank = 0;     ///< The title over the figure; 0 for none.
  /// After changing a bit in place, assign the set to itself: the story and the partner windows then hear of it.
  Guarded<rt::Ref<BitArray>> flagBit;

  // Balances
  Property<double> silver{0, atLeast<double, 0>};
  Property<double> gold{0, atLeast<double, 0>};
  Property<double> giftGold{0, atLeast<double, 0>};
  Guarded<double> exploit;
  Property<double> favour;
  Property<double> goldFavour;  ///< Orange favour.
  Property<double> practice;    ///< Training points.
  Property<double> tupo;        ///< Breakthrough points.
  Property<int> vigour{0, atLeast<int, 0>};
  Property<int> vigourPOOL{0, atLeast<int, 0>};  ///< The most vigour.
  Property<int> vigourBuy;                       ///< Purchases used.

  // VIP
  Property<int> VIPlevel;
  int vipDayInterval = -1;
  double firstVipIntervalTime = 0;
  int vipExpAward = 0;  ///< Points from rewards.

  // Guild
  Property<int> unionID;  ///< 0 for none.
  Property<std::string> unionName;

  // Daily tasks
  Property<int> task;  ///< Done today.
  Property<int> taskLimit;
  Property<int> taskUpdata;  ///< Refreshes used.

  // Partners and training
  Property<int> partnerID;  ///< The main character's template, for training and fight teams.
  Property<int> generalID;  ///< The main character's partner record.
  Property<int> generalLen;
  ListProperty<rt::Ref<ItemBaseVO>> generalArray;  ///< The line-up.
  Property<int> allGeneralLen;
  ListProperty<rt::Ref<ItemBaseVO>> allGeneralArray;
  Property<int> reinForcement;  ///< A partner record id; 0 for none.
  Property<int> sumFight;       ///< The power as the server sends it; see also `fightTotal`.
  Property<int> practiceNum;
  ListProperty<int> practiceArr;  ///< The training stages reached.

  // Ship
  Property<int> shipID{0, atLeast<int, 1>};
  Guarded<int> pirateShipLevel;
  Property<int> shipExp;
  Property<int> pirateShipUnlockLv;

  // Cool-downs and the arena
  Property<double> equipCDstart, equipCDtime;
  Property<double> pvpCDTime;
  Property<int> pvpBuyCount;

  // Tavern
  Property<std::uint32_t> tavernNumRemain;  ///< Drinks left in the bout.
  Property<std::uint32_t> favorabilityNum;
  std::vector<std::uint32_t> favorbilityList;

  // Events and draws
  Property<double> serverStartTime;
  Property<std::uint32_t> timeBonusID;  ///< The step reached in the online reward.
  Property<int> hasFishingNum;
  Property<std::uint32_t> totalRevealerTimes;
  Property<int> blessNum;                               ///< Clicks in the blessing event.
  Property<int> blessingNum{0, atLeast<int, 0>};        ///< The credit lottery's blessing value.
  Property<double> integralNum{0, atLeast<double, 0>};  ///< Credit points.
  Property<int> todayZhenBao, allZhenBao;               ///< Treasure purchases.
  Property<int> ZhenBaolength;
  ListProperty<int> ZhenBaoArr;  ///< Their claimed rewards.
  int siegeMD5 = 0;              ///< Mixed into the signature of a siege request.

  // Stored only
  Property<int> sourceID;
  Property<double> foundTime, setTime, getTime, updataTime;
  Property<int> sumTime, currentSumTime, levelTime, continuationSumTime;
  Property<double> vigourUpdataTime{0, atLeast<double, 0>};
  Property<double> exploitSum;
  Property<int> taskUpdataTime;
  Property<int> achievement, titleID;
  Property<int> freezeType, bagLimit, bufferLen;  ///< The lengths of the three lists below.
  ListProperty<Freeze> freezeArr;
  ListProperty<BagTab> bagLimitArray;
  ListProperty<Buff> bufferArr;

  // ---- Kept here by the modules; a push leaves them alone

  // Activities with fields of their own
  Property<double> shishiStartTime{kNoTime}, shishiEndTime{kNoTime};
  Property<double> activityGoldStartTime{kNoTime}, activityGoldEndTime{kNoTime};
  double moneyRankStartTime = kNoTime, moneyRankEndTime = kNoTime;
  double moneyRankTwoStartTime = kNoTime, moneyRankTwoEndTime = kNoTime;

  // Buffs of the timed fights
  Property<int> worldBossAttackBuffNum, worldBossCritBuffNum;
  Property<int> guildBossAttackBuffNum, guildBossCritBuffNum;
  Property<int> siegeAttackHurt, siegeTecHurt, siegeCritHurt;  ///< Per mille.
  Property<int> islandBuffNum;

  // Guild battle and island war
  Property<int> unionLevel{-1};  ///< -1 without a guild.
  int unionBattleResult = 0;     ///< 1 enrolment open, 2 closed, 3 fighting, 4 over.
  int unionBattleState = 0;      ///< 1 enrolled, 2 not.
  double unionbattleRemainTime = kNoTime;
  double unionbattleStartTime = kNoTime;  ///< The local clock when the remaining time arrived.
  int islandsWarState = 0;                ///< 1 while open.

  // Arena
  Property<int> nowRanking, maxRanking;
  Property<int> arenaNum, surplusSum;
  Property<rt::Ref<SceneDataVO>> sceneDataVO;  ///< The background of the next fight; may be empty.

  // VIP progress
  Property<double> vipExp{std::numeric_limits<double>::quiet_NaN()};
  double oldVipExp = std::numeric_limits<double>::quiet_NaN();  ///< What the VIP board showed last.

  // Partners
  int gangjinType = 0;       ///< The effect around the main character's figure, 0 to 3.
  Property<int> fightTotal;  ///< The line-up's power.
  Guarded<int> skillID;
  std::vector<rt::Ref<FoodDataVO>> foodArr;

  // Story and tutorial
  /// The tasks as the tracer and the task window last listed them; storing a list tells the story conditions.
  Guarded<SharedList<MssionVO>> mssionVOlist;
  rt::Ref<MyMap> displayList = rt::make<MyMap>();  ///< The tutorial's anchors, under keys such as "2001".
  Property<bool> aTrue;                            ///< Hides the tip of an automatic route.
  int worldMapState = 0;                           ///< 1 makes routes search the world map.

  // Menus
  int sceneID = 0;
  bool actionState = false;
  Property<std::string> militoryRankLilian, militoryRankTelm;  ///< The rank's two salaries, as markup.

 private:
  template <class T, int Least>
  static T atLeast(T value) {
    return value < Least ? Least : value;
  }
  static Period periodOf(const std::map<int, Period>& periods, int activityID);

  void assignLevel(int value);
  void assignImageID(int value);
  void assignFlagBit(rt::Ref<BitArray> flags);
  void assignExploit(double value);
  void assignPirateShipLevel(int value);
  void assignSkillID(int value);
  void assignMssionVOlist(SharedList<MssionVO> missions);

  std::map<int, Period> activityPeriods_, rankPeriods_;
};

/// The player's character; empty until the game shell has stored the first push.
rt::Ref<CMD_MSG_ROLE_DATA> role();

}  // namespace kesra
