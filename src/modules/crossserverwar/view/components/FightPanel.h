#pragma once

#include <array>
#include <vector>

#include "ui/win/ChildPanel.h"

namespace kesra {
class TextField;
struct ServerBattleBasePlayer;
}  // namespace kesra

namespace kesra::crossserverwar {

struct PointRecord;

/// One half of the bracket: 16 player slots, the lines of four rounds and the champion's, and the stake icons and
/// magnifiers of its 15 matches.
class FightPanel : public ChildPanel {
 public:
  using Records = std::vector<rt::Ref<PointRecord>>;
  /// Stakes: off, on, and on and already offered in the round being processed.
  static constexpr int kStakesOff = 0, kStakesOn = 1, kStakesOffered = 2;
  static constexpr int kSlots = 16;

  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;

  void updatePlayer16(const std::vector<rt::Ref<ServerBattleBasePlayer>>& players);
  void initLine();
  void updateFightInfo8(const Records& records) { pass(0, records); }
  void updateFightInfo4(const Records& records) { pass(1, records); }
  void updateFightInfo2(const Records& records) { pass(2, records); }
  void updateFightInfo1(const Records& records) { pass(3, records); }
  void updateFightInfoGuanjun(const rt::Ref<PointRecord>& final);

  int yazhuSwitch = kStakesOn;

  // What a test looks at.
  const rt::Ref<TextField>& nameCell(int slot) const { return playName16_.at(static_cast<std::size_t>(slot)); }
  /// Of a round 0 to 3 and a match within it; the final's line is round 4.
  rt::Ref<rt::Node> line(int round, int index) const;
  rt::Ref<rt::Node> stakeIcon(int round, int match) const;
  rt::Ref<rt::Node> magnifier(int round, int match) const;

 private:
  struct Round {
    int slotsPerMatch;
    std::vector<rt::Ref<rt::Node>> lines, icons, magnifiers;
    Records pointMap;
  };

  void pass(int round, const Records& records);
  rt::Ref<ServerBattleBasePlayer> playerAt(int slot) const;
  void onStake(rt::Event& event);
  void onMagnifier(rt::Event& event);
  static void showTip(rt::Event& event);
  static void hideTip(rt::Event& event);

  std::vector<rt::Ref<TextField>> playName16_;
  std::array<Round, 4> rounds_{Round{2}, Round{4}, Round{8}, Round{16}};
  std::vector<rt::Ref<rt::Node>> line1_;
};

/// The bubbling events of a hovered name cell or figure; the data is the player's record.
inline constexpr char SHOW_PLAYER_TIPS[] = "showCrossServerWarPlayerTips";
inline constexpr char HIDE_PLAYER_TIPS[] = "hideCrossServerWarPlayerTips";

}  // namespace kesra::crossserverwar
