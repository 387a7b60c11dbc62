#pragma once

#include <array>
#include <vector>

#include "ui/custom/BaseWin.h"

namespace kesra {
class CMD_MSG_ROLE_DATA;
class Graph;
class MessageVO;
class MovieClip;
class StateImage;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::dailyactivity {

struct MessageVO20310;

/// The board of the day's five timed activities: their times, whether they run, the double-reward marks, and the
/// automatic joining of the world boss and the siege.
class DailyActivityWin : public BasePopWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Activity";
  static constexpr char kImagePath[] = "mainmenu";
  static constexpr int kRows = 5;
  enum Row : int { kWorldBossRow = 0, kGuildBattleRow = 1, kIslandWarRow = 2, kSiegeRow = 3, kArenaRow = 4 };

  DailyActivityWin();

  void showOn(const rt::Ref<BasicVO>& record) override;
  void init() override;
  void update(const rt::Ref<BasicVO>& record) override;
  void updateAutoFight(const MessageVO20310& settings);
  void setVisible(bool visible) override;
  void dispose() override;

  /// "H:MM" of the first time event of that id, "待定" without one.
  static std::string timeText(int event);
  /// The lowest VIP level from 1 to 11 that has the right, or 0.
  static int vipLevelWith(std::string_view column);

 private:
  struct RowWidgets {
    rt::Ref<Graph> graph;
    rt::Ref<StateImage> icon, background;
    rt::Ref<TextField> name, description, time, state, autoJoin;
    rt::Ref<MovieClip> marker;
    rt::Ref<rt::Node> doubleMark;
    rt::Ref<ToggleButton> checkBox;
  };

  void build();
  void attachTips(bool offered, int autoJoinLevel);
  void askStates();
  void askTimes();
  void onTime(const rt::Ref<MessageVO>& reply);
  void setRunning(int row, bool running);
  void onRowClick(int row, rt::Event& event);
  void enter(int row);
  void send(const rt::Ref<BasicVO>& request);
  void choose(int activity);
  void close();

  std::vector<RowWidgets> rows_;
  std::array<bool, 4> running_{};
  bool signedUp_ = false;
  bool shown_ = false;
  rt::Ref<CMD_MSG_ROLE_DATA> role_;
};

}  // namespace kesra::dailyactivity
