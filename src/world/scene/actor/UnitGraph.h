#pragma once

#include <map>
#include <optional>
#include <string>

#include "world/scene/actor/AUnitItem.h"
#include "world/scene/actor/NamePlate.h"

namespace kesra {

struct AnimationVO;
class MovieClip;
class TextField;
class TextureAtlas;
struct UnitVO;

/// The values of `UnitVO::type`.
namespace Facing {
enum : int { kRight = 0, kLeft = 1 };
}

/// A character's animated picture: one clip that switches between the nodes of an atlas, with effect clips, number
/// pops and a life bar. Attack, skill, death and hurt play only on a graphic that `init` built.
class UnitGraph : public AUnitItem {
 public:
  // movieState
  static constexpr int kWaiting = 1;
  static constexpr int kMoving = 2;

  UnitGraph();

  /// Shared by all graphics of one look.
  rt::Ref<TextureAtlas> textureAtlas;
  /// The action clip.
  rt::Ref<MovieClip> unitMC;
  rt::Ref<UnitVO> unitVO;
  std::map<std::string, rt::Ref<AnimationVO>, std::less<>> effectDic;
  /// Set by `wait` and `move` alone, so that a clip which arrives late can take up the pose.
  int movieState = kWaiting;
  /// The full and the present life.
  double blood = 0, cblood = 0;
  /// Holds the popped numbers. Whoever wants them seen adds it to the display.
  const rt::Ref<Graph> bloodContainer;
  const rt::Ref<TextField> roleNameTxt;
  // The caller's own.
  rt::ValueMap dataDic;
  int direcState = -1;

  /// Builds the clip and the life bar from the resources of `unitVO`.
  void init();

  // Actions. One that the atlas lacks leaves the clip as it is. All of them loop.
  void move() override;
  void attack() override;
  void skill(std::string_view key) override;
  void wait() override;
  void win() override;
  void dead() override;
  void bruise() override;
  void showAll();
  /// For a clip that has just come: plays the pose that `movieState` names, unless the graphic was cleared meanwhile.
  void restorePose();
  /// Mirrors the clip as `unitVO` says.
  void showDirect();
  /// Turns to a `Facing`; does nothing without a unit record.
  void face(int facing);

  // Effects
  void showAngerStuffEffect(const Bundle& bundle) override;
  /// The anger clip leaves at the end of its present loop.
  void hideAngerStuffEffect();
  void showSkillEffect(const Bundle& bundle) override;
  void showBeHitEffect(const Bundle& bundle, int side) override;
  void showBloodReturnEffect(const Bundle& bundle) override;
  void showCritEffect(const Bundle& bundle) override;
  void showMoveEffect(const Bundle& bundle, double rotate);
  void showShakeScreenEffect() override;
  void showBlackScreenEffect(const BlackScreen& blackScreen, const rt::Ref<Graph>& panel) override;

  // Life
  void setBlood(double full) { blood = cblood = full; }
  double getBlood() const { return cblood; }
  /// Both throw above 100000.
  void showBlood(int number, std::string_view prefix = "knockingnum");
  void showHeal(int number, std::string_view prefix = "remedy") { showBlood(number, prefix); }
  void showBloodLiner(double amount, bool isHeal = false);

  virtual void setRoleName(std::string_view name = "playerName", const std::optional<NamePlacement>& layout = {});
  void addBottomShadow(const rt::Ref<rt::Node>& shadow) { addChildAt(shadow, 0); }
  /// A half turn also turns the numbers, so that they stay readable.
  void setRotationY(double degrees);

  void play();
  /// Rests on the last frame.
  void stop();
  /// Takes the looping clips off the animation clock, which `dispose` does not. The next pose starts again.
  void clear();

  // Hooks. Each runs once and is then forgotten, even if it was set again from inside itself.
  /// At the first hit frame of an attack or skill.
  void setHitEffect_bloodFrame(rt::Callback<> hook) { onHit_ = std::move(hook); }
  /// At the end of an attack or skill.
  void setBackToStartLocation(rt::Callback<> hook) { onStrikeEnd_ = std::move(hook); }
  void setBeDeadComplete(rt::Callback<void(const rt::Ref<UnitGraph>&)> hook) { onDead_ = std::move(hook); }
  /// At the end of `bruise`, in this order. Without the second, the graphic goes back to waiting.
  void setBeBuffered(rt::Callback<> hook) { onBuffered_ = std::move(hook); }
  void setAbebruiseComplete(rt::Callback<> hook) { onBruiseEnd_ = std::move(hook); }
  /// When the next effect clip ends, in this order.
  void setAngerStuffComplete(rt::Callback<> hook) { onAngerEnd_ = std::move(hook); }
  void setBehitEffect(rt::Callback<> hook) { onEffectEnd_ = std::move(hook); }
  void setShowShakeScreenEffect(rt::Callback<> hook) { onShake_ = std::move(hook); }
  /// When a popped number is at its largest, in this order.
  void setTodie(rt::Callback<> hook) { onToDie_ = std::move(hook); }
  void setAntiBack(rt::Callback<> hook) { onAntiBack_ = std::move(hook); }

 private:
  using EndStep = void (UnitGraph::*)();

  void showPose(std::string_view node);
  bool switchClip(std::string_view node, int rate);
  /// The node's record when the action began.
  rt::Ref<AnimationVO> playAction(std::string_view key, std::optional<int> rate, EndStep end);
  void strike(std::string_view key, std::optional<int> rate);
  rt::Ref<MovieClip> playEffect(const Bundle& bundle, int rate, rt::Point at = {});
  double chestY() const;
  void buildLifeBar();

  void hitStep();
  void strikeEndStep();
  void deathEndStep();
  void bruiseEndStep();
  void effectEndStep(const rt::Ref<MovieClip>& clip);
  void popPeakStep();

  rt::Ref<MovieClip> lifeBar_, angerClip_;
  bool cleared_ = false;
  rt::Callback<> onHit_, onStrikeEnd_, onBuffered_, onBruiseEnd_, onAngerEnd_, onEffectEnd_, onShake_;
  rt::Callback<> onToDie_, onAntiBack_;
  rt::Callback<void(const rt::Ref<UnitGraph>&)> onDead_;
};

}  // namespace kesra
