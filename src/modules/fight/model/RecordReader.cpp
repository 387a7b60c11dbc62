/*
 * Reads a fight record from the stream straight into a MsgGameData and logs the values on the way.
 * Everything goes through fields, which picks a read overload by the type of each field; teams,
 * lists and turns call fields again for their own members, so nested data is read depth first. The
 * order of the FIELD arguments is the wire layout, and moving one would shift every value after
 * it. Some blocks depend on a value read just before them, which is why those reads are split into
 * several calls.
 */
#include "modules/fight/model/RecordReader.h"

#include <fmt/format.h>

#include "data/model/reward/BonusResult.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/Wire.h"

namespace kesra::fight {
namespace {

/// A field together with its name in the log.
template <class T>
struct Named {
  std::string_view name;
  // A reference, so that reading fills the record itself and not a copy.
  T& field;
};

// decltype of a member access gives the member's declared type, which selects the read overload.
// The log name is the expression as written, for example "game.m_StageID".
#define FIELD(field) \
  Named<decltype(field)> { #field, field }

class RecordReader {
 public:
  explicit RecordReader(DataStream& stream) : stream_(stream) {}

  void read(MsgGameData& game) {
    fields(FIELD(game.m_ConnectSerial), FIELD(game.m_CharID), FIELD(game.m_GameMode), FIELD(game.m_bFight));
    // m_bFight is the last of the first four words and decides whether more follows. Reading on
    // without a fight would run past the end of the body.
    if (!game.hasFight()) return;
    fields(FIELD(game.m_FightID), FIELD(game.m_StageID), FIELD(game.m_StageOrFB), FIELD(game.m_StageMonsterID),
           FIELD(game.m_GameResult), FIELD(game.m_AttackerStartData), FIELD(game.m_DefenderStartData),
           FIELD(game.m_TotalFighterNum));
    for (int i = 0; i < game.m_TotalFighterNum; ++i) {
      int fighterID = 0, finalHP = 0;
      fields(FIELD(fighterID), FIELD(finalHP));
      // An id that occurs twice keeps its later value.
      game.m_FighterFinalHPList[fighterID] = finalHP;
    }
    fields(FIELD(game.m_CurrVitality), FIELD(game.m_RewardGold), FIELD(game.m_CurrTotalGold), FIELD(game.m_RewardExp),
           FIELD(game.m_CurrTotalExp), FIELD(game.m_CurrPlayerLevel), FIELD(game.m_BonusList));
    // The clearance block is on the wire only in this mode. Reading it in another mode would take
    // the bytes of the rounds for stage totals.
    if (game.m_GameMode == kStageMode) {
      fields(FIELD(game.m_bStageEnd), FIELD(game.m_StageRewardGold), FIELD(game.m_StageCurrTotalGold),
             FIELD(game.m_StageRewardExp), FIELD(game.m_StageCurrTotalExp), FIELD(game.m_StageCurrPlayerLevel),
             FIELD(game.m_StageBonusList));
    }
    fields(FIELD(game.m_RoundList));
  }

 private:
  // ---- Teams and rewards

  void read(rt::Ref<MsgBattleStartTeam>& team) {
    // The team has to exist before the FIELD arguments below bind references to its members.
    team = rt::make<MsgBattleStartTeam>();
    fields(FIELD(team->m_CharID), FIELD(team->m_CharName), FIELD(team->m_Power), FIELD(team->m_VIP),
           FIELD(team->isShip), FIELD(team->shipId), FIELD(team->shipLevel), FIELD(team->m_HasReinforce));
    // m_HasReinforce must be read before this test. Without a reinforcement the two ids are not
    // sent and stay 0, and the fighter list follows directly.
    if (team->hasReinforcement()) fields(FIELD(team->m_ReinforcePartnerID), FIELD(team->m_ReinforceImageID));
    fields(FIELD(team->m_FighterList));
  }

  void read(MsgBattleStartPlayer& fighter) {
    fields(FIELD(fighter.m_ID), FIELD(fighter.m_monsterID), FIELD(fighter.m_PartnerID), FIELD(fighter.m_ImageID),
           FIELD(fighter.m_Quality), FIELD(fighter.m_Position), FIELD(fighter.m_FightID), FIELD(fighter.m_HPMax),
           FIELD(fighter.m_HP), FIELD(fighter.m_Anger), FIELD(fighter.m_SkillID), FIELD(fighter.m_Level));
  }

  void read(rt::Ref<BonusResult>& reward) { wire::read(stream_, reward); }

  // ---- Rounds and turns

  void read(MsgBattleBout& round) { fields(FIELD(round.m_Round), FIELD(round.m_TurnList)); }

  // The type word comes first and selects the variant's alternative; visit then calls the overload
  // that knows the layout of that event.
  void read(Turn& turn) {
    int turnType = 0;
    fields(FIELD(turnType));
    turn = turnOfType(turnType);
    std::visit([this](auto& event) { read(event); }, turn);
  }

  // Compares the type with each alternative's m_SkillType, one template instance per index, and
  // returns a blank event of the first that matches. A type added to Turn is found here by itself
  // but needs a read overload of its own. Past the last index it throws, as the length of an
  // unknown turn cannot be known and the next one could not be found.
  template <std::size_t Index = 0>
  static Turn turnOfType(int type) {
    if constexpr (Index == std::variant_size_v<Turn>) {
      throw rt::Error(fmt::format("a turn of the unknown type {}", type));
    } else {
      using Event = std::variant_alternative_t<Index, Turn>;
      return Event::m_SkillType == type ? Turn(Event{}) : turnOfType<Index + 1>(type);
    }
  }

  void read(MsgAttackSkillEvent& turn) {
    fields(FIELD(turn.m_TurnNum), FIELD(turn.m_SkillID), FIELD(turn.m_AttackType), FIELD(turn.m_qualityAttackType),
           FIELD(turn.m_LeftAnger), FIELD(turn.m_AttackBehaveList), FIELD(turn.m_BufferList));
  }

  void read(MsgPassivityAttackSkillEvent& turn) {
    fields(FIELD(turn.m_SkillID), FIELD(turn.m_AttackerFighterID), FIELD(turn.m_DefenderFighterID),
           FIELD(turn.m_Damage));
  }

  void read(MsgBlockSkillEvent& turn) {
    fields(FIELD(turn.m_SkillID), FIELD(turn.m_UserFighterID), FIELD(turn.m_TargetFighterID), FIELD(turn.m_Damage));
  }

  void read(MsgGuardSkillEvent& turn) {
    fields(FIELD(turn.m_TurnNum), FIELD(turn.m_UserFighterID), FIELD(turn.m_SkillID), FIELD(turn.m_LiveRoundNum),
           FIELD(turn.m_TargetList));
  }

  void read(MsgHealthSkillEvent& turn) {
    fields(FIELD(turn.m_TurnNum), FIELD(turn.m_SkillID), FIELD(turn.m_LeftAnger), FIELD(turn.m_RecoverList),
           FIELD(turn.m_BufferList));
  }

  void read(MsgGuardBufferEvent& turn) { fields(FIELD(turn.m_SkillID), FIELD(turn.m_FighterID), FIELD(turn.m_SubHP)); }

  // The one id sent tells only which side the reinforcement joins; its own id comes from
  // assignReinforceFighterIDs.
  void read(MsgReiforcementSkillEvent& turn) { fields(FIELD(turn.m_BeforeFightID)); }

  void read(MsgBlewSkillEvent& turn) { fields(FIELD(turn.m_SkillID), FIELD(turn.m_DamageList)); }

  void read(MsgAddBufferSkillEvent& turn) {
    fields(FIELD(turn.m_TurnNum), FIELD(turn.m_SkillID), FIELD(turn.m_FighterID), FIELD(turn.m_LeftAnger),
           FIELD(turn.m_BufferList));
  }

  void read(MsgHealthBufferEvent& turn) {
    fields(FIELD(turn.m_bAttachBuffer), FIELD(turn.m_BufferID), FIELD(turn.m_FighterID), FIELD(turn.m_AddHP));
  }

  void read(MsgAddSkillPointBufferEvent& turn) {
    fields(FIELD(turn.m_bAttachBuffer), FIELD(turn.m_BufferID), FIELD(turn.m_FighterID), FIELD(turn.m_AddAnger));
  }

  void read(MsgBaseAttackEvent& hit) {
    fields(FIELD(hit.m_AttackerFighterID), FIELD(hit.m_DefenderFighterID), FIELD(hit.m_AttackState),
           FIELD(hit.m_CauseDamage), FIELD(hit.m_AdditionalDamage));
  }

  void read(MsgBaseHealthEvent& heal) {
    fields(FIELD(heal.m_UserFighterID), FIELD(heal.m_RecoverFighterID), FIELD(heal.m_AddHP));
  }

  void read(MsgBaseAddBufferSkillEvent& buffer) {
    fields(FIELD(buffer.m_DefenderFighterID), FIELD(buffer.m_AttackState), FIELD(buffer.m_BufferType),
           FIELD(buffer.m_RoundNum), FIELD(buffer.m_TurnNum), FIELD(buffer.m_Parameter));
  }

  void read(DamageEntry& entry) { fields(FIELD(entry.fighterID), FIELD(entry.damageHP)); }

  // ---- Single values

  void read(int& value) { wire::read(stream_, value); }
  void read(AttackState& state) { wire::read(stream_, state); }
  void read(std::int64_t& value) { wire::read(stream_, value); }
  void read(double& amount) { wire::read(stream_, wire::i64(amount)); }
  void read(std::string& name) { wire::read(stream_, wire::text<32>(name)); }

  /// A count of 0 or less has no entries. Each entry takes bytes, so a false count ends with the body.
  template <class T>
  void read(std::vector<T>& list) {
    // Appends without clearing, so the list must start empty, which holds because readFromStream
    // resets the record first. A list of the ints 5 and 7 logs "count:2", "entry:5" and "entry:7".
    int count = 0;
    fields(FIELD(count));
    for (int i = 0; i < count; ++i) {
      // Made anew for each round of the loop, so nothing is carried over from the entry that was
      // moved away.
      T entry{};
      fields(FIELD(entry));
      list.push_back(std::move(entry));
    }
  }

  // The fold over the comma operator runs strictly from left to right, which keeps the reads in
  // wire order; the evaluation order of plain function arguments would not be fixed. Each value is
  // logged right after it is read, so when a body breaks off, the log ends near the last good
  // field.
  template <class... T>
  void fields(Named<T>... named) {
    ((read(named.field), log(named.name, named.field)), ...);
  }

  // Enums are logged as their numbers. Teams, lists and events get no line of their own, since
  // their members were logged while they were being read.
  template <class T>
  static void log(std::string_view name, const T& value) {
    if constexpr (std::is_enum_v<T>) {
      log(name, static_cast<int>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      ValtekDebug::log(fmt::format("{}:{}", name, value));
    }
  }

  // Not owned; the stream has to outlive the reader, which here lasts for one call.
  DataStream& stream_;
};

#undef FIELD

}  // namespace

void readRecordFields(DataStream& stream, MsgGameData& record) { RecordReader(stream).read(record); }

}  // namespace kesra::fight
