#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/model/idle/OnHookDataVO.h"
#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "engine/textures/TextureList.h"
#include "runtime/core/Value.h"

namespace rt {
class Container;
class Node;
class TextBox;
}  // namespace rt

namespace kesra {
class LayoutDic;
class ScrollBar;
class TextField;
}  // namespace kesra

namespace kesra::onhook {

/// What the idle-fighting window and its parts share: the fight on show, its counters and state, the tables of idle
/// fighting, the widgets that every state shows, and the arithmetic of rounds and times.
class OnHookPublicProxy : public rt::Object {
 public:
  /// The window's states.
  enum : int { kChoose = 1, kRunning = 2, kDone = 3 };

  static rt::Ref<OnHookPublicProxy> getInstance();
  OnHookPublicProxy();

  /// Takes the shared widgets and resets the time and the tip.
  void setUI(const rt::Ref<LayoutDic>& dic);
  void dispose();

  void setData(rt::Ref<OnHookDataVO> data);
  const rt::Ref<OnHookDataVO>& data() const { return data_; }
  int type() const { return type_; }
  int stageID() const { return stageID_; }
  /// The instance's counts; a blank record for a stage.
  rt::Ref<OnHookInstance> ts() const;

  int state = kChoose;
  int currentAllNum = 0, currentOverNum = 0;

  const rt::Ref<HangOnConfigVO>& hangOnConfig() const { return hangOnConfig_; }
  const std::vector<rt::Value>& costConfig() const { return costConfig_; }
  const rt::Value& stageTemp() const { return stageTemp_; }

  /// Seconds of so many stage rounds; each round's seconds are cut first.
  int GKToTime(int rounds) const;
  /// H:MM:SS, hours unpadded; negative parts keep their sign.
  static std::string timeToString(int seconds);
  /// Reads back what `timeToString` wrote, or a bare number of seconds; anything else is 0.
  static int stringToTime(std::string_view text);
  int getTimeNum() const;

  /// The most stage rounds that the vigour allows, at most the table's top.
  int getMaxGK() const;
  /// What the missions still need of stage clears, within the most.
  int getMaxNum() const;
  rt::Value getStageTempInfoByStageID(int stageID) const;
  /// One line per monster name of the instance's waves from `first` to `last`: "name X count".
  std::vector<std::string> getTranMonsterInfo(int stageID, int first = 1, int last = 100) const;
  /// A texture of the public atlas, or `count` of them named with the numbers 0 on.
  static TextureList getTextures(std::string_view name, int count = 0);
  /// What a report of a running fight sets going: the waits before the next polls, the countdown, and the time shown.
  struct PollPlan {
    std::vector<double> schedule;  ///< Seconds, fractions kept; the last entry serves again.
    double countdownMs = 0;
    int shownSeconds = 0;  ///< A stage's time left, cut to whole seconds.
    bool allDone = false;  ///< An instance with no wave left.
  };
  /// `elapsed` is the seconds that the fight has run, `roundTime` one round's whole seconds and `waveTime` an
  /// instance wave's seconds.
  static PollPlan planPolls(int type, int total, int finished, double elapsed, double roundTime, double waveTime);

  /// Fits a bar to a text of several lines.
  static void updateTextScroll(const rt::Ref<ScrollBar>& bar, const rt::Ref<rt::TextBox>& text);
  /// Gives a bar of the web build the game's own look.
  static void styleScrollBar(const rt::Ref<ScrollBar>& bar);

  /// The time field of every state, the round counter, the tip group and its text.
  rt::Ref<TextField> timeText, noMaxBtn____number_Acct;
  rt::Ref<rt::Container> onHook_tip;
  rt::Ref<TextField> infoOnHook;

 private:
  rt::Ref<HangOnConfigVO> hangOnConfig_;
  std::vector<rt::Value> costConfig_;
  rt::Value stageTemp_;
  rt::Ref<OnHookDataVO> data_;
  int type_ = OnHookDataVO::kStage, stageID_ = 0;
};

/// The one shared logic, shortly.
inline rt::Ref<OnHookPublicProxy> hookLogic() { return OnHookPublicProxy::getInstance(); }

}  // namespace kesra::onhook
