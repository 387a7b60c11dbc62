#pragma once

#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/core/Timer.h"
#include "ui/story/GuideTipHold.h"

namespace rt {
class Node;
}

namespace kesra {
class Graph;
class StateImage;
class TextField;
class WinInstance;
}  // namespace kesra

namespace kesra::fight {
class MsgGameData;
}

namespace kesra::worldmap {

/// The end of a stage: a banner and a treasure box over the dimmed scene. Only a click on the box moves it on; the
/// rewards then come out, fly off and are applied, and the scene is asked to go back to the world map.
class StageClearShow : public rt::Object {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Stageclear";

  /// Takes the record of the fight that cleared the stage.
  void start(const rt::Ref<fight::MsgGameData>& record);
  /// Closes a clear that stands, at once and as its own close would: the stages that it opens are recorded, its
  /// rewards applied, and the way back to the map is taken. A route that leaves the stage for the chart does so, or
  /// the chart would open under the clear's shade and box.
  void closeAtOnce();

 protected:
  void onMade() override;

 private:
  struct Reward;
  struct Slot {
    rt::Ref<Graph> icon;
    rt::Ref<TextField> text;
  };

  void onBuilt();
  void onOpen();
  void playEntrance();
  void onBoxClick();
  /// Runs the task later, unless the clear is closed at once before.
  void later(rt::Millis delay, rt::Callback<> task);

  void recordOpenedStages() const;
  std::vector<Reward> listRewards() const;
  void showRewards();
  void fillSlot(const Slot& slot, const Reward& reward) const;
  void flyOut(const rt::Ref<rt::Node>& piece, rt::Point place) const;

  void finish();
  void applyRewards() const;

  rt::Ref<WinInstance> stageclearWin_;
  /// The layout's plate under the box and the rewards, where it has one.
  rt::Ref<rt::Node> banner_, backdrop_, dim_;
  rt::Ref<StateImage> box_;
  std::vector<Slot> slots_;
  // As the layout has them; the show moves them all.
  double windowX_ = 0, bannerX_ = 0;
  rt::Rect firstIcon_, firstText_;

  rt::Ref<fight::MsgGameData> record_;
  /// From the start of a clear to its close.
  bool standing_ = false, boxOpened_ = false;
  GuideTipHold tipHold_;
  std::vector<rt::TimerId> timers_;
};

}  // namespace kesra::worldmap
