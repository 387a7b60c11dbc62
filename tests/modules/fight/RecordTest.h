#pragma once

#include "data/model/ModelTest.h"
#include "modules/fight/model/MsgGameData.h"

namespace kesra::test {

using WordList = std::vector<std::int64_t>;

inline WordList joined(std::initializer_list<WordList> parts) {
  WordList all;
  for (const WordList& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

/// A fight record as literal words, in the order of the wire. The player's fighters 1 and 2 attack 11 and 12; each has
/// 100 HP and 10 anger. The reinforcements get the ids 8 and 9.
struct LiteralRecord {
  static constexpr int kOwnID = 77, kOtherID = 88;

  static WordList fighter(int id, int partnerID, int position) {
    return {0, 0, partnerID, 0, 1, position, id, 100, 100, 10, 0, 5};
  }
  /// `name` is one character.
  static WordList team(int characterID, char name, const WordList& reinforcement, const WordList& fighters) {
    return joined({{characterID, name}, WordList(15), {900, 4, 0, 0, 0}, reinforcement, fighters});
  }

  int mode = 2, bFight = 1, result = 1;
  WordList attackers = team(kOwnID, 'A', {0}, joined({{2}, fighter(1, 1001, 1), fighter(2, 1010, 2)}));
  WordList defenders = team(kOtherID, 'B', {0}, joined({{2}, fighter(11, 1011, 5), fighter(12, 1002, 3)}));
  WordList finalHP{4, 1, 60, 2, 100, 11, 0, 12, 0};
  /// Vigour; silver won and in all; experience won and in all; level.
  WordList totals{55, 30, 0, 530, 0, 20, 0, 320, 0, 3};
  WordList rewards{0};
  WordList stageEnd;
  /// Each is a list of turns.
  std::vector<std::vector<WordList>> rounds;

  DataStream body() const {
    WordList words = joined({{0, kOwnID, mode, bFight, 5, 1, 40, 1, 7, result},
                             attackers,
                             defenders,
                             finalHP,
                             totals,
                             rewards,
                             stageEnd,
                             {std::ssize(rounds)}});
    for (const auto& turns : rounds) {
      words = joined({words, {1, std::ssize(turns)}});
      for (const WordList& turn : turns) words.insert(words.end(), turn.begin(), turn.end());
    }
    return wordStream(words);
  }

  rt::Ref<fight::MsgGameData> read() const {
    DataStream stream = body();
    const auto record = rt::make<fight::MsgGameData>(stream);
    record->assignReinforceFighterIDs();
    return record;
  }
};

/// Skill 1002 is a plain attack, 20 a special one with plates, 30 one with every cue, and 40 shows buffer 5 as 6.
class RecordTest : public ModelTest {
 public:
  RecordTest() {
    role()->roleID = LiteralRecord::kOwnID;
    role()->partnerID = 1001;
    putSheet("MonsterSystem_MonsterSkillTemp", {"Skill_ID"},
             {{{"Skill_ID", 1002}},
              {{"Skill_ID", 20},
               {"Skill_Type", 1},
               {"Skill_Plate", "p1,p2"},
               {"SpecialEffect_Self", "glow"},
               {"SpecialEffect_Target", "spark"},
               {"Effect_Type", 1},
               {"Shake_Effect", 2}},
              {{"Skill_ID", 30},
               {"BlackWhite_Effect", "1,0,18;2,18,18;3,1,1"},
               {"White_Effect", "0;2,9,9"},
               {"SelfDisplacement_Effect", "40,9,18;0,1,1"},
               {"ItselfSkill_Effect", "swirl,36;"},
               {"TargetDisplacement_Effect", "-30,18,9"},
               {"TargetSkill_Effect", "cut,18"},
               {"AntiColor_Effect", "0,5;36,9"}},
              {{"Skill_ID", 40}, {"Buff_Type2", 5}, {"buff_type_client2", 6}, {"skillbuff2_desc", "Burns"}}});
    putGrid("MonsterSystem_BuffEffectTemp", {"Buff_Type", "Buff_Name", "Buff_Effect", "Buff_Icon"},
            {{3, "Poison", "fumes", "0"}, {6, "Fire", "", "flame"}});
  }
};

}  // namespace kesra::test
