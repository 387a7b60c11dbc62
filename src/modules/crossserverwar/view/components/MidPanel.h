#pragma once

#include <vector>

#include "modules/crossserverwar/model/BracketState.h"
#include "ui/win/ChildPanel.h"

namespace kesra {
class QTimer;
class TextField;
}  // namespace kesra

namespace kesra::crossserverwar {

/// The middle of the bracket: the round's title, the countdown to the next fight, the upload control with its
/// cooldown, the champion, the report of the final and the six reward tiers.
class MidPanel : public ChildPanel {
 public:
  /// Raised when the next-fight countdown runs out.
  static constexpr char TIME_UP[] = "change";
  static constexpr double kCooldownMs = 60000;

  void init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) override;

  void setNextFight(double timeMs);
  void updateChampion(const rt::Ref<PointRecord>& final);
  void updateStatus(const std::vector<M20325::Site>& results, int stage);

  /// "1:02:05" for 3725 seconds; below 0 counts as 0.
  static std::string clockText(double seconds);
  /// Whether the own player takes part in a match of the list, as its status reads it.
  static bool qualifies(int point, int winner);

 private:
  void onNextFightCall();
  void onCooldownCall();
  void onUpload(rt::Event& event);
  void onReport(rt::Event& event);
  void showUpload();
  void stopUpload();

  rt::Ref<QTimer> qtimer, updateBZTimer;
  rt::Ref<TextField> nextTime_, cooldownText_, championName_;
  rt::Ref<rt::Node> upload_, report_, waiting_, picture_, titles_;
  /// The dark glass under the champion's name, shown with the name, so that no bare plate waits for a champion.
  rt::Ref<rt::Node> championPlate_;
};

}  // namespace kesra::crossserverwar
