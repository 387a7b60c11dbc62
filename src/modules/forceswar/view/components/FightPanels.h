#pragma once

#include <vector>

#include "data/model/war/ForcesWarMessages.h"
#include "ui/win/ChildPanel.h"

namespace kesra {
class ListPanel;
class ListPanelItem;
class QTimer;
class StateImage;
class TextField;
}  // namespace kesra

namespace kesra::forceswar {

/// The countdown to the next round; it raises TIME_UP when it runs out.
class StartTimer : public ChildPanel {
 public:
  static constexpr char TIME_UP[] = "forcesRoundTimeUp";

  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;
  void updateTimer(double milliseconds);

 private:
  void onCall();
  rt::Ref<QTimer> timer_;
  rt::Ref<TextField> text_;
};

/// The kill ranking with the player's own kills.
class KillPanel : public ChildPanel {
 public:
  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;
  void updateInfo(int killNum, const std::vector<rt::Ref<ForcesWarTopVO>>& topList);
  void clean();
  void showMax();
  void showMin();

  /// The hundreds, tens and units of a kill count: each digit and whether its image shows.
  struct Digit {
    int value;
    bool shown;
  };
  static std::array<Digit, 3> digitsOf(int kills);

 private:
  void showKills(const std::vector<rt::Ref<StateImage>>& digits, int kills);
  void fillRow(const rt::Ref<ListPanelItem>& cell);

  std::vector<rt::Ref<StateImage>> ownDigits_;
  rt::Ref<ListPanel> list_;
};

/// The factions' headcounts, with the marks and tips of the player's own stakes.
class PersonnelPanel : public ChildPanel {
 public:
  /// The boxes in layout order stand for these factions.
  static constexpr int kFactionOfBox[] = {2, 1, 3};

  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;
  /// Where a round's losses fly: over the chart beside the boxes, under whatever window opens above the view.
  void setNumberLayer(const rt::Ref<rt::Container>& layer) { numberLayer_ = layer; }
  void updateStarInfo(const std::vector<rt::Ref<ForcesPersonInfoVO>>& heads);
  void updateDie();
  void updateStake(const std::vector<rt::Ref<StakeInfoVO>>& own);

  /// A line of a stake's tip; none for another money type.
  static std::string stakeLine(const StakeInfoVO& stake);

 private:
  void onStakes(const rt::Ref<MessageVO>& received);

  std::vector<rt::Ref<rt::Node>> boxes_;
  std::vector<rt::Ref<ForcesPersonInfoVO>> heads_;
  bool holdsHeads_ = false;
  rt::Weak<rt::Container> numberLayer_;
};

}  // namespace kesra::forceswar
