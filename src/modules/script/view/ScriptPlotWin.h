#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "runtime/codec/Xml.h"
#include "runtime/core/Event.h"
#include "ui/custom/BaseWin.h"

namespace rt {
class Shape;
}

namespace kesra {
class BaseRole;
class MovieClip;
class PreloadVO;
class Sprite;
class TextField;
class TextureAtlas;
struct ScriptEvent;
struct TextObjVO;
}  // namespace kesra

namespace kesra::script {

/// The runner's own signal: a command whose node waits for it has completed.
struct PlotEvent : rt::Event {
  static constexpr rt::EventType<PlotEvent> PLOT_COMPLETE_EVENT{"PLOT_COMPLETE_EVENT"};
  using rt::Event::Event;
};

/// Plays a story cut-scene: the `node` children of a plot file, one command each. A node's `nexttype` says whether the
/// runner then waits for a click ("1"), waits for the command to complete ("2"), goes on at once ("3"), or skips the
/// command ("4" and anything else). Commands complete in the order of one first-in first-out queue.
///
/// Advancing is a loop, not a recursion: a command that completes during its own run asks for the next node, which
/// runs once that run has returned, so a plot of many instant nodes keeps the stack flat.
class ScriptPlotWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Talkabout";
  static constexpr char kModule[] = "dialogue";

  ScriptPlotWin();

  void init() override;

  /// While a plot file loads: the wait clip shows, and clicks go through to what lies below.
  void addWait();
  void removeWait();
  /// Loads the effect clips once; SCRIPT_EFFECTINIT_EVENT follows.
  void effectInited();
  bool effectsReady() const { return effectInit_; }
  bool isPlaying() const { return isPlaying_; }

  /// Shows the chapter picture of the world map that the flags have reached, with its markers.
  void initChapterPlotInfo(int chapterId);
  /// A marker of a speaker at a point of the markers' container. Type "r" or "r59" is red, "b" blue.
  void addIconComp(const std::string& name, rt::Point point, const std::string& type);
  void removeAllIconComp();
  /// A marker: a copy of the template's circle, and a holder of the speaker's portrait where the template has its own.
  rt::Ref<Sprite> createIconComp(const rt::Ref<rt::Container>& templ, const std::string& name);

  void show();
  void hide();
  void switchButton(bool on);

  /// Reports a flag bit to the server.
  rt::Callback<void(int flag)> setFEPflag;

 private:
  using Command = void (ScriptPlotWin::*)(const rt::Xml&);
  struct CommandRow {
    const char* name;
    Command run;
    bool webOnly;
  };
  static const std::vector<CommandRow>& commands();
  /// The `ScriptSystem_AvatarExpressions` row of a speaker; "{1}" is the player's own character.
  static rt::Value speakerRow(const std::string& speaker);

  // The node loop
  void start(ScriptEvent& event);
  void next();
  /// True when the loop goes on at once.
  bool run(const rt::Xml& node);
  void nextClick(rt::PointerEvent& event);
  void finish();
  void skipOnTouch();

  // Completing
  void complete();
  void completeAdvanceFirst();
  bool takeEntry();
  void onPlotComplete(PlotEvent&);

  // Effects and layers
  void onWaitClip(const rt::Ref<MovieClip>& clip);
  void onEffectAtlas(const rt::Ref<TextureAtlas>& atlas);
  void clearHolder(const rt::Ref<rt::Container>& holder);
  void dimHeads();
  rt::Point designPoint(std::string_view text) const;

  // Commands, in PlotCommands.cpp
  void lhead(const rt::Xml& node);
  void rhead(const rt::Xml& node);
  void head(const rt::Xml& node, bool left);
  void onHead(const rt::Ref<PreloadVO>& loaded);
  void msg(const rt::Xml& node);
  void onTypingFrame();
  void textPlayComplete();
  /// Shows the speaker line and the pieces in the dialogue's box, their sizes at the screen's scale.
  void showDialogue(std::string_view markup);
  void clearchar(const rt::Xml& node);
  void charshow(const rt::Xml& node);
  void onMarkerCountdown();
  void charhide(const rt::Xml& node);
  void charmove(const rt::Xml& node);
  void ship(const rt::Xml& node);
  void effect(const rt::Xml& node);
  void changebg(const rt::Xml& node);
  void loadChapterPicture(const std::string& path);
  void onChapterPicture(const rt::Ref<PreloadVO>& loaded);
  void onDepthFrame();
  void endChangebg();
  void setflag(const rt::Xml& node);
  void movieeffect(const rt::Xml& node);
  void onLetterboxFrame();
  void drawLetterbox(double share, double barHeight);
  void setplayer(const rt::Xml& node);
  void clearplayer(const rt::Xml& node);
  void playertalk(const rt::Xml& node);
  void playermove(const rt::Xml& node);
  void turnplayer(const rt::Xml& node);
  void sencebg(const rt::Xml& node);
  void stagesign(const rt::Xml& node);
  void battlesign(const rt::Xml& node);
  void itemshow(const rt::Xml& node);
  void itemmove(const rt::Xml& node);
  void itemhide(const rt::Xml& node);
  void colorScene(const rt::Xml& node);

  rt::Ref<BaseRole> actor(const std::string& name) const;
  rt::Ref<rt::Container> item(const std::string& key) const;
  void playMark(const rt::Ref<rt::Container>& target, int type, bool onActor);
  void addMarkers(const std::string& list);

  // The plot
  std::deque<rt::Xml> process_;
  std::deque<bool> isCallArr_;
  bool isPlaying_ = false;
  int flags_ = 0;
  int pendingSteps_ = 0;
  bool advancing_ = false;
  bool awaitingClick_ = false;
  bool listeningForCompletion_ = false;
  bool clickListening_ = false;

  // Typing
  bool isTalking_ = false;
  std::string speakerLine_;
  std::vector<rt::Ref<TextObjVO>> pieces_;
  int reveal_ = 0;

  // Markers
  bool iconCompShowed_ = false;
  /// A marker that shows when its frames have counted down; several may be counting at once.
  struct PendingMarker {
    std::string name, type;
    rt::Point point;
    int countdown = 0;
  };
  std::vector<PendingMarker> pendingMarkers_;
  std::map<std::string, rt::Ref<rt::Container>> red_, blue_;

  // Letterbox
  int letterboxStep_ = 0;
  bool letterboxIn_ = true, letterboxBoth_ = true;

  // Effects
  bool effectInit_ = false, effectLoading_ = false;
  rt::Ref<MovieClip> bubble_, exclamation_, question_, sparkle_;

  // Layers and widgets
  rt::Ref<rt::Shape> blackScreen_, letterbox_;
  rt::Ref<Sprite> actorLayer_, snapshotLayer_, itemLayer_, waitUI_;
  rt::Ref<TextField> infotxt_;
  /// How much larger than the dialogue's markup its letters are drawn: the layout's letter size for this screen over
  /// the one it gives the small screens, whose letters the markup's sizes are.
  double letterScale_ = 1;
  rt::Ref<rt::Container> leftpng_, rightpng_;
  rt::Ref<rt::Node> shubiao_;
  // The chapter picture's change: its transition, the old picture, and the markers and completion that follow.
  int bgTransition_ = 0;
  rt::Ref<rt::Node> oldPicture_, newPicture_;
  bool changingBg_ = false;
  std::string changeMarkers_;
};

}  // namespace kesra::script
