#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "modules/script/model/ScriptVO.h"
#include "ui/custom/BaseWin.h"

namespace rt {
class Bitmap;
class Picture;
class Shape;
class Timer;
}  // namespace rt

namespace kesra {
class Button;
class StateImage;
class TextField;
struct StorySysEvent;
}  // namespace kesra

namespace kesra::script {

/// The tutorial guide: per map a list of guide scripts whose steps play plots, point a bobbing arrow at the controls
/// that windows have registered as anchors (masking the rest of the screen, if asked), queue advice tips, and route.
/// Passing a script's marked step sets the script's flag and reports it, after which the script is never listed again.
///
/// It also shows the tip window: a queue of advice tips, paged on the mouse build.
class ScriptUIWin : public BasePopWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Poptip";
  static constexpr char kModule[] = "poptip";

  ScriptUIWin();

  void init() override;
  /// Builds the arrow, and starts following the character.
  void initBitmap(const rt::Ref<rt::Bitmap>& image);
  /// 0 hides the arrow, the tip window and their effects; anything else shows them.
  void hideOrShowGuide(int show = 1);
  /// While held, the tip window and the glow that rings its close stay hidden, and tips that come are queued; let go,
  /// the queue's tip shows, unless a partner's show still holds the guide.
  void holdTips(bool held);
  void changeMap(int mapId);

  void showGuide(const rt::Ref<ScriptActVO>& step);
  void hideGuide();

  void showTip1(const rt::Ref<ScriptActVO>& step);
  void showTip2(int tipId);
  void choosepPopTipIndex();
  void changeText(const std::string& keySkill, int partnerId);
  void hideTip();

  /// Reports a flag bit that the guide has set.
  rt::Callback<void(int flag)> sendMessage10145;

  // For tests
  const std::vector<rt::Ref<ScriptPopVO>>& tipQueue() const { return queue_; }
  int pageIndex() const { return page_; }
  /// The anchor that the arrow points at now; empty while it points at none.
  std::string arrowAnchor() const {
    return arrowStep_ && anchor_.lock() && arrow_ && arrow_->parent() ? arrowStep_->actVaule : "";
  }
  /// The arrow's picture, without its label.
  rt::Ref<rt::Node> arrowPicture() const;
  /// The words on the arrow.
  std::string arrowCaption() const;
  /// Whether the arrow's step masks the screen around its anchor.
  bool arrowMasks() const { return arrowStep_ && arrowStep_->actMask != 0; }

 private:
  // Scripts
  std::vector<rt::Ref<ScriptVO>> getScriptListByStageID(int mapId) const;
  bool judgeScript(const std::string& condition) const;
  bool judgeCondition(int type, const std::string& value, const std::string& rowValue) const;
  void runScript(const rt::Ref<ScriptVO>& script);
  void nextScriptAct(const rt::Ref<ScriptVO>& script);
  void continueScript(int scriptId);
  void finishScript(const rt::Ref<ScriptVO>& script);
  void startWaiting(bool onlyNew);

  // The character
  void watchCharacter();
  void onMapID(const int& mapId);
  void onLevel(const int& level);
  void onMissions();
  void onFlags();
  void onPractice(const double& points);
  void onExploit(const double& points);
  void onPracticeNum(const int& count);
  void onStorySys(StorySysEvent& event);

  // The arrow
  void onAnchorRegistered(StorySysEvent& event);
  void onStageClick(rt::PointerEvent& event);
  void onTracerClick(rt::Event& event);
  void anchorClicked();
  /// Takes the arrow down for good, with what its step waited for.
  void dropArrow();
  void onArrowFrame();
  /// Keeps the arrow beside its anchor, and a mask's hole over it, when the anchor moves after they were placed.
  void followTheAnchor(const rt::Ref<rt::Node>& anchor);
  /// Whether the stage holds the arrow, beside its anchor, rather than the anchor's parent.
  bool onTheStage() const;
  void standOnTheStage();
  /// Back in the anchor's parent, where the cover that the arrow stood over has been lifted.
  void standByTheAnchor();
  void onAnchorBack();
  /// Whether a window that opened over the anchor takes its presses.
  bool hidden(const rt::Ref<rt::Node>& anchor) const;
  void onGlowFrame();
  void dropGlow();
  void stopListening();
  void placeArrow();
  /// The label's white outlined text, which a disposed window that the arrow stood in takes from it.
  void styleLabel();

  // Tips
  /// Whether the tip window shows: with tips queued, while the guide's layer shows, nobody holds the tips and no window
  /// stands over its place.
  bool tipShows() const;
  /// Shows the tip window and the glow at its close, at its place, or hides them, as `tipShows` says.
  void showTipAsItMay();
  /// The tip stands beneath the windows: where one that takes presses meets its frame, it hides whole, rather than
  /// showing its edge or its close beside the window's, and it shows again once no window meets it.
  void lookForWindowsOver();
  bool windowOverTip() const;
  void tipPageManager();
  /// The page arrows show on the mouse build while more than one tip is queued.
  void showPageArrows();
  void onLinkClick(rt::PointerEvent& event);
  std::string linkText(const std::string& link) const;
  void pageBy(int step);
  /// Puts the tip at its place for the kind of map that shows: a town's where its layout gives one, else a stage's.
  void placeTip();
  /// Fits the well, and the paper around it, to what the tip holds: a tip without a link leaves out the link's row.
  /// A shape whose well and paper are drawn to one size keeps them as they are.
  void fitTheWell();

  // Layout
  rt::Ref<rt::Container> tipWindow_;
  rt::Ref<rt::Node> backPage_, nextPage_, warRectg_;
  /// The tip's place on a stage, where the layout puts it, and in a town, where its layout gives one.
  rt::Point stagePlace_;
  std::optional<rt::Point> townPlace_;
  /// Where the town's tip has a shape of its own, its pieces as the layout lays them out there, off the screen; they
  /// change looks with the tip's own whenever it moves between a town and a stage.
  rt::Ref<rt::Container> townShape_;
  bool inTownShape_ = false;
  /// The glow's place beside the close button, which it rings in either shape.
  rt::Point glowFromClose_;
  /// Tips wait while anyone holds them (`PlotHelper::holdTips`).
  int tipHolds_ = 0;
  bool tipsHeld_ = false;
  bool underWindow_ = false;
  rt::Ref<rt::Timer> lookOver_;
  /// The guide's layer as `hideOrShowGuide` last left it. A tip queued while a fight, a plot or the moving bars hide
  /// the layer waits in the queue for it to show again, as the arrow does.
  bool guideShown_ = true;
  rt::Ref<StateImage> tipIcon_;
  rt::Ref<TextField> tipDesc_, tipTitle_;
  std::vector<rt::Ref<rt::Container>> links_;
  /// The heights that the layout gives the wells and the papers of the tip's shapes, which `fitTheWell` shortens.
  std::map<const rt::Node*, double> laidOutHeights_;

  // The arrow
  rt::Ref<Sprite> arrow_, content_;
  rt::Ref<rt::Picture> image_;
  rt::Ref<TextField> label_;
  rt::Ref<rt::Shape> glow_;
  double glowStep_ = 0.05;
  rt::Ref<ScriptActVO> arrowStep_, pendingArrow_;
  rt::Weak<rt::Node> anchor_;
  /// Where the arrow stands in the anchor's parent; the stage holds it where it follows a list's cell, or stands on the
  /// cover of a masked step.
  rt::Point arrowPoint_;
  /// Where the anchor stood in its parent when the arrow was placed, and on the stage when its hole was cut.
  rt::Point anchorPoint_;
  rt::Rect holeAt_;
  bool following_ = false, waitingForAnchor_ = false, waitingForClick_ = false, tracerListening_ = false;
  int cartoonIndex_ = 0;
  int HD = 1;
  /// The arrow's scale in its anchor's parent: less than 1 in a window that the large screen scales up.
  double ownScale_ = 1;

  // Scripts and tips
  int mapID_ = 0;
  std::vector<rt::Ref<ScriptVO>> scripts_;
  rt::Ref<ScriptVO> lastScript_;
  std::vector<rt::Ref<ScriptPopVO>> queue_;
  int page_ = 0;
  bool isFirstSkill = false;
  bool watching_ = false;
  int practiceNumAtStart_ = 0;
};

}  // namespace kesra::script
