#pragma once

#include <cstdint>
#include <deque>

#include "modules/unionbattle/view/wnd/UnionBattleWnd.h"
#include "runtime/core/Geometry.h"
#include "ui/custom/Executor.h"

namespace kesra::unionbattle {

/// Takes the widgets once the layout is built, hides the island war's parts and places the rest.
class UnionBattleWndInitExecutor : public Executor<UnionBattleWnd> {
 public:
  explicit UnionBattleWndInitExecutor(const rt::Ref<UnionBattleWnd>& window);

 private:
  void onLayoutBuilt();
  void bindWidgets();
  void setUp();
};

/// The exit button, the two halves of the fighter box, the report's toggle and its close.
class UnionBattleWndControlEventExecutor : public Executor<UnionBattleWnd> {
 public:
  explicit UnionBattleWndControlEventExecutor(const rt::Ref<UnionBattleWnd>& window);
  void release() override;

 private:
  void onReady();
  void showMaxView(bool expanded);
  void toggleReport();
  void closeReport();

  std::vector<rt::Weak<rt::Node>> hooked_;
};

/// The rows of the guild's fighters still in the battle, and the two fighter counts.
class UnionBattleWndBattleUpdateExecutor : public Executor<UnionBattleWnd> {
 public:
  explicit UnionBattleWndBattleUpdateExecutor(const rt::Ref<UnionBattleWnd>& window);
  void update(const rt::Ref<UnionBattleResultMessegeVo>& turn);
  void release() override;

 private:
  void onReady();
  void scroll(int step);
  void draw();

  int m_CurrSrollIndex = 0;
  rt::Ref<UnionBattleResultMessegeVo> m_CurrBattleVO;
};

/// The player's own duels, one line a turn, a page at a time; byes read as such.
class UnionBattleWndPlayerInfoUpdateExecutor : public Executor<UnionBattleWnd> {
 public:
  explicit UnionBattleWndPlayerInfoUpdateExecutor(const rt::Ref<UnionBattleWnd>& window);
  void update(const rt::Ref<UnionBattleCharInfoResultMessageVo>& report);
  void release() override;

  /// The markup of one report line: a duel, a bye, or empty.
  static std::string lineOf(const UnionBattleCharInfoResultMessageVo& report, int turn, int maxTurn);

 private:
  void onReady();
  void turnPage(int step);
  void draw();
  int lastPage() const;

  int m_CurrPage = 0;
  int m_CurrMaxTurn = 0;
  rt::Ref<UnionBattleCharInfoResultMessageVo> m_CurrBattleCharInfo;
};

/// The turn title and the countdown to the next turn, which asks again once it has run out.
class UnionBattleWndTimeCountExecutor : public Executor<UnionBattleWnd> {
 public:
  explicit UnionBattleWndTimeCountExecutor(const rt::Ref<UnionBattleWnd>& window);
  void update(const rt::Ref<UnionBattleResultMessegeVo>& turn);
  void release() override;

  /// "00:" then minutes and seconds, one digit each.
  static std::string timeText(std::int64_t seconds);

 private:
  void onReady();
  void onFrame();

  rt::Ref<UnionBattleResultMessegeVo> m_CurrBattleVO;
  double m_StartCountDownTime = 0;
  bool m_bWaitForNextMsg = false;
};

/// The blur pulse of the waiting image and the pop-and-spin of the guild-lost image, on the window's frames.
class UnionBattleWndEffectExecutor : public Executor<UnionBattleWnd> {
 public:
  explicit UnionBattleWndEffectExecutor(const rt::Ref<UnionBattleWnd>& window);
  void playRotation(const rt::Ref<rt::Node>& widget, rt::Callback<> then = {});
  void release() override;

  /// The blur, in pixels, t ms into the 11-second cycle.
  static double blurAt(double t);
  /// Scale swing k, d ms into a spin.
  static double swingAt(double d);

 private:
  struct Rotation {
    rt::Weak<rt::Node> widget;
    double start = 0;
    rt::Callback<> then;
    /// Where the widget rests, and the middle of what it holds in its own coordinates.
    rt::Point rest, middle;
  };
  struct Blur {
    rt::Weak<rt::Node> widget;
    double start = 0;
  };
  void onReady();
  void onFrame();
  /// Scales by 1 + k and turns k full turns about the widget's middle.
  static void swing(const Rotation& entry, double k);

  std::deque<Rotation> m_RotationQueue;
  std::deque<Blur> m_BlurQueue;
};

}  // namespace kesra::unionbattle
