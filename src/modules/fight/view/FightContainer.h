#pragma once

#include "engine/display/Sprite.h"
#include "modules/fight/playback/IBattlefield.h"
#include "modules/fight/view/BattleSlots.h"
#include "modules/fight/view/SkillCues.h"
#include "runtime/display/InputEvents.h"
#include "ui/basic/IReleasable.h"

namespace rt {
class Picture;
}

namespace kesra {
class GameScene;
}

namespace kesra::fight {

class BattleShips;
class Curtain;
class FighterDisplayer;
class MsgGameData;
class SkillPlates;
struct MsgBattleStartPlayer;

/// The battlefield of one fight: its layers, the fighters on it, and the effects that are nobody's in particular.
/// The shake and the inverted colours act on the app's root, so on every window.
class FightContainer : public Sprite, public IBattlefield, public IReleasable {
 public:
  /// The scene of a replay page, which has no live one.
  static rt::Weak<GameScene>& m_GameScene();

  /// Set before the fighters are made. The event's current target is the fighter.
  rt::Callback<void(rt::PointerEvent&)> m_OnMouseOver, m_OnMouseOut;
  /// Told true when the stage goes black behind the fighters or a black mask comes over them, false when neither is
  /// left, so that what other screens keep over the fight can go dark with it.
  rt::Callback<void(bool)> m_OnStageShaded;

  /// Takes the layout file's root element.
  void initPosition(const rt::Xml& layout);
  /// Also puts the app's root back in its place and colours.
  void release() override;

  // Fighters
  void initStartFighter(const MsgBattleStartTeam& left, const MsgBattleStartTeam& right) override;
  void clearFighter() override;
  rt::Ref<FighterDisplayer> findFighter(int fighterID) const;
  rt::Ref<IFighter> fighter(int fighterID) const override;
  void setCurrMoveFighter(int fighterID) override;
  /// Draws the fighters that stand lower in front.
  void flushFighterLayer();
  void updateAllBufferRoundNum() override;

  // Places
  std::optional<rt::Point> getPositionPoint(int fighterID) const override;
  std::optional<rt::Point> getAtkPositionPoint(int fighterID) const override;
  rt::Point toStage(rt::Point point) const override { return localToGlobal(point); }
  int getFirstFighterID(bool bRight) const { return slots_.getFirstFighterID(bRight); }
  bool isLeft(int fighterID) const override { return slots_.isLeft(fighterID); }
  bool isReinforceFighter(int fighterID) const override { return slots_.isReinforceFighter(fighterID); }
  void setFighterPosition(int fighterID, int position, bool bRight) override;

  // Skills
  void playSkillBG() override { setBlackBGVisible(true); }
  /// Also shows every fighter.
  void clearSkillBG() override;
  void playMonsterSkillPlate(const std::string& firstKey, const std::string& secondKey, bool bRight,
                             rt::Callback<> onEnd) override;
  void playSkillNameEffect(int skillID, int fighterID, bool bRight) override;
  void playSkillBGEffect(const std::vector<TimedCue>& effectList, rt::Callback<> onSkillPlayEnd = {}) override;
  void onSkillMovePlayEnd() override { cues_.onSkillMovePlayEnd(); }

  // Effects that run by themselves
  void setBlackBGVisible(bool visible);
  void setWhiteBGVisible(bool visible);
  void blackMaskIn(bool in);
  void whiteMaskIn(bool in);
  void antiSceneColor(bool inverted);
  void startQuack() override { m_QuackIndex %= 2; }
  void starkCritMask() override;
  void playCritEffect();
  void playCrit(int comboCount) override;
  void playTotalDamage(int damage) override;
  /// Takes the combo count and the total damage off at once, as the result comes over the battlefield.
  void clearCounters();
  /// While the result stands over the battlefield the ships behind it show no tip.
  void coverShips(bool covered);
  void playShip(const MsgGameData& record, int battleSceneType);

 private:
  static constexpr int kShakeIdle = 1000;

  void onMade() override;
  void addBackground();
  void followBackdrop();
  void addLayers();
  void addTeam(const MsgBattleStartTeam& team, bool bRight);
  void addFighterByMsg(const MsgBattleStartPlayer& record, const MsgBattleStartTeam& team, bool bRight);
  rt::Ref<FighterDisplayer> addFighter(int fighterID, int partnerID, int imageID, int position, bool bRight, int anger);
  /// Empty while the battlefield is not on the stage.
  rt::Ref<rt::Node> appRoot() const;

  void onFrame();
  void skillBGEffectOnFrame();
  void runSkillBG(const TimedCue& cue);
  void plateOnFrame();
  void earthQuackOnFrame();
  void coverTheShake(rt::Node& flash) const;
  /// Lays a picture of the screen at rest on the stage behind the root, where it shows in the strip that a shake
  /// uncovers at the screen's edge; the shake's end takes it away.
  void fillBehind(rt::Container& root);
  /// The game's area is clipped to the screen, and a shake carries the clip with the root: a crit's flash, drawn in
  /// the root, ends at the strip that the shake uncovers. Its twin on the stage, over the picture behind the root,
  /// shows there what the flash would, frame by frame, placed and faded as the flash is.
  void flashBehind(rt::Container& root);
  void clearBehind();

  BattleSlots slots_;
  /// From back to front.
  std::vector<rt::Ref<FighterDisplayer>> m_FighterList;
  rt::Ref<FighterDisplayer> m_CurrMoveFighter;

  // From bottom to top.
  rt::Ref<rt::Picture> m_BattleBackGround, m_BattleMiddleLayer, m_BattleFrontLayer;
  struct BackdropLayer {
    rt::Ref<rt::Node> source;
    rt::Ref<rt::Picture> shown;
    bool atStageSize = true;
    std::size_t content = 0;
  };
  std::vector<BackdropLayer> backdrop_;
  rt::Ref<rt::Picture> behindTheRoot_, flashBehindTheRoot_;
  rt::Ref<Sprite> critMastContainer;
  rt::Ref<Curtain> m_WhiteBG, m_BlackBG;
  rt::Ref<SkillPlates> m_PlateLayer;
  rt::Ref<Sprite> m_FighterLayer;
  rt::Ref<Curtain> m_WhiteMask, m_BlackMask;
  rt::Ref<Sprite> m_effectCritContainer, skillNameEffectContainer;
  rt::Ref<Sprite> m_EffectLayer, m_BufferLayer, m_HPLayer;
  /// Above the bars: every fighter's floating words and numbers, then the combo count and the total damage.
  rt::Ref<Sprite> m_WordLayer, m_NumberLayer, m_critContainer, m_damageContainer;
  rt::Ref<BattleShips> shipContainer;

  SkillCues cues_;
  rt::Callback<> m_OnPlayPlateEnd;
  bool blackMaskShown_ = false, stageShaded_ = false;
  void tellStageShade();
  int m_QuackIndex = kShakeIdle;
};

}  // namespace kesra::fight
