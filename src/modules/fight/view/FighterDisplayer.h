#pragma once

#include <deque>

#include "engine/display/Sprite.h"
#include "modules/fight/playback/IFighter.h"
#include "ui/basic/IReleasable.h"

namespace kesra {
class MovieClipLoader;
class TextField;
}  // namespace kesra

namespace kesra::fight {

class BufferIcons;
class FloatingNumbers;
class HPBar;

/// One fighter on the battlefield, with its feet at the origin. An end function may run before the call that was
/// given it returns, and may call the fighter again.
class FighterDisplayer : public Sprite, public IFighter, public IReleasable {
 public:
  explicit FighterDisplayer(int fighterID);

  /// Lent to the battlefield, which shows them above all fighters. They are placed in its coordinates.
  const rt::Ref<Sprite> m_EffectLayer, m_EffectWordLayer;
  const rt::Ref<BufferIcons> m_BufferLayer;
  const rt::Ref<HPBar> m_HPLayer;
  const rt::Ref<FloatingNumbers> m_BloodLayer;

  int fighterID() const { return fighterID_; }
  const rt::Ref<Sprite>& partnerLayer() const { return unitLayer_; }
  /// The height from which numbers rise, just under the name.
  int partnerHeight() const;
  /// The row of the monster that it is, or none.
  rt::Value monsterRow() const;
  /// Its character's, monster's or partner's name, whichever it has first.
  std::optional<std::string> displayName() const;

  /// Shows the name; `m_Data` is filled first.
  void buildText();
  void setUnitMovie(int partnerID, int imageID);
  void setShadow(const std::string& key);
  void setDir(bool bRight) override;
  /// 1 facing right, -1 facing left.
  int getDir() const;
  void setHP(double fraction) override;
  void setAngerVisible(bool visible) override;
  void release() override;

  void addBuffer(const rt::Value& bufferRow, std::vector<std::string> tipLines, int rounds) override;
  void delBuffer(int bufferID, bool relayout = true) override;
  void updateBufferRound();
  bool isMouseOverBuffer() const;

  /// A skill that another action cuts short ends there.
  void playMovie(const std::string& action);
  void playSkillMovie(int skillID, rt::Callback<> onEnd = {}, rt::Callback<> onHit = {}) override;
  int getBloodNum(int skillID) const override;
  void playBruise() override;
  void playWin(rt::Callback<> onEnd = {}) override;
  void playEffect(const std::string& key, const EffectOptions& options = {}) override;
  void playBlood(int value, DigitStyle dititalType = DigitStyle::Plain) override;

  rt::Point standPoint() const override { return position(); }
  /// Moves are queued.
  void moveTo(int x, int y, rt::Callback<> onEnd = {}, int durationMs = 0, bool playWalk = true) override;
  void setMotionBlur(bool on) override;
  /// Refused, without an end, while the fighter is dying or being knocked away.
  void playDie(rt::Callback<> onEnd = {}) override;
  void playFlyAway() override;
  bool bFlying() const { return flight_ == Flight::Flying; }

 private:
  static constexpr char kWait[] = "wait", kMove[] = "move", kBruise[] = "bruise", kWin[] = "win";

  struct Move {
    rt::Point target;
    rt::Callback<> onEnd;
    int durationMs = 0;
    bool playWalk = false;
    double lastMs = 0, endMs = 0;  ///< Once it is under way.
  };
  struct Death {
    double startMs = 0;
    rt::Callback<> onEnd;
  };
  enum class Flight { None, Shaking, Flying, Gone };

  void onMade() override;
  void addNameLabel();
  void onFrame();
  void slowFrame();
  void whiteEffectOnFrame();
  void onSkillMoviePlayingEnd();
  /// Forgets the skill that is playing, and gives its end function.
  rt::Callback<> dropSkill();

  void playNextMove();
  void moveToDistanceOnFrame();
  void arrive();
  void dieOnFrame();
  void vanish();
  void flyAwayOnFrame();
  void takeOff();

  const int fighterID_;
  const rt::Ref<Sprite> shadowLayer_, unitLayer_;
  rt::Ref<MovieClipLoader> unit_, shadow_, dust_, angerBehind_, angerInFront_;
  rt::Ref<TextField> nameLabel_;
  double effectScale_ = 1;
  int frames_ = 0;

  /// The action of the skill that is playing; empty for none.
  std::string skillAction_;
  rt::Callback<> onSkillEnd_;
  std::optional<double> flashStartMs_;

  std::deque<Move> moveQueue_;
  std::optional<Move> move_;
  std::optional<Death> death_;
  Flight flight_ = Flight::None;
  int shakeFrames_ = 0;
};

}  // namespace kesra::fight
