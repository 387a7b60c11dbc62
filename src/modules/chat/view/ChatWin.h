#pragma once

#include <deque>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "modules/chat/model/SmiliesData.h"
#include "runtime/core/Geometry.h"
#include "runtime/text/TextFormat.h"
#include "ui/custom/BaseWin.h"

namespace rt {
class Timer;
}

namespace kesra {
struct ChatVO;
class Graph;
class ToggleButton;
class TextField;
}  // namespace kesra

namespace kesra::chat {

class RichTextField;

/// What an input holds, each face as its code: the text to send.
std::string outgoingText(const RichTextField& input);

/// What a chat line shows besides its name: a line's text and faces, or for a posted line the tabs that show it.
using ChatContent = std::variant<SmiliesResult, std::string>;

/// The chat box of the main screen: four history tabs, the channel to speak on, the input with its face picker, the
/// prompts and the rotating notices of the server. The mouse build starts with the full view, the touch builds
/// minimised with the newest line in a small view.
class ChatWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Chat";
  static constexpr int kTabLines = 36, kTrimmed = 10, kHeldMax = 40, kScrolledLines = 7;
  static constexpr double kBackdropMargin = 3;
  /// The mouse build's history, where its backdrop holds it.
  static constexpr rt::Size kWebHistory{250, 165};
  // What the window raises.
  static constexpr int kSend = 1, kBuilt = 2, kLinkClicked = 4, kOpenMenu = 5, kToBar = 10, kNeedFaces = 11;

  ChatWin();

  void init() override;
  void chatUpdata(const rt::Ref<ChatVO>& record, const std::string& name, const ChatContent& content, double time);
  void chatUpdataErr(int type, const std::string& text = {});
  void immediatelyInfo(int type, const std::string& text);
  void getSkill(const std::string& html);
  void changWin(std::string_view state);
  void limitFun(int max);
  void openInteraction(int id, const std::string& name, int quality);
  void systemChatTimerFun();
  void addExpresssion();
  void enterClick();
  void showInterface();
  void closeInterface();
  /// While a fight is shown, on the screens whose layout sets the box to fold then, the box stands minimised with its
  /// small view (on the mouse build its input row) folded away, leaving only its button, at the place that the layout
  /// gives it, clear of the fighters; after the fight it comes back as it was. It may be told before the layout
  /// arrives.
  void setFightShown(bool shown);
  /// While a stage is played, on the screens whose layout says so, the box folds as in a fight, from the stage's start
  /// to its end, the fights in it included. It may be told before the layout arrives.
  void setStageShown(bool shown);
  /// So it does in the island war, on the screens whose layout says so, with its button at the place given for it.
  void setIslandWarShown(bool shown);
  /// While the folded box's fight shows its result, the button is out of sight too.
  void setFightResultShown(bool shown);
  /// While a menu unfolded over the mouse build's box raises the main menu above it, on the screens whose layout says
  /// so, where the history lies over the quick entries, the box folds to its input row, beneath the menu; it unfolds
  /// again when the menu folds, if it was unfolded before.
  void setUnderMainMenu(bool under);

  /// Whether a shown part of the box lies at a point of the stage: there the box leaves a press to a window beneath
  /// it, but the scene's ground does not take it for a walk.
  bool liesAt(rt::Point at) const;
  int channelType() const { return channelType_; }
  int currentChannelType() const { return currentChannelType_; }
  bool maximised() const;
  /// Whether the box folds to its button while the fight is shown.
  bool foldedForFight() const;
  /// Whether the box shows only its button, folded for a fight and not opened again.
  bool foldedToButton() const;
  const rt::Ref<RichTextField>& output(int tab) const { return outputArr_.at(static_cast<std::size_t>(tab)); }
  const rt::Ref<RichTextField>& inputRich() const { return inputRich_; }
  const rt::Ref<RichTextField>& minInputRich() const { return minInputRich_; }
  /// The lines of a tab, as they were added.
  std::vector<std::string> tabLines(int tab) const;
  std::size_t heldCount() const { return chatArr_.size(); }
  /// The text to send for what the input holds, each face as its code.
  std::string sendString() const;
  /// The mouse build's dark plates under the shown lines of its history, which stands on the town.
  const rt::Ref<Graph>& lineBacks() const { return lineBacks_; }

 private:
  struct Entry {
    std::string line;
    std::vector<FaceRecord> faces;
    int kind = 0;
  };
  struct Held {
    rt::Ref<ChatVO> record;
    std::string name;
    ChatContent content;
    double time = 0;
  };

  rt::Ref<rt::Node> row(std::string_view key) const;
  void buildViews();
  void chooseTab(int tab);
  void toggleChannels();
  /// The touch builds' list of channels closes at a press beside it.
  void onStagePress(const rt::Event& event);
  void toggleFaces();
  void send();
  void onLink(const rt::Event& event);
  void onFace(const rt::Event& event);
  void maximise();
  void minimise();
  void showTabs(bool shown);
  void showFoldedRow(bool shown);
  void fold();
  void unfold();
  void onPointerMove(const rt::Event& event);
  void onRollOver();
  void onRollOut();
  void scrollLines(int lines);
  void backLines();
  void showNotice();
  void raise(int action, const std::string& text = {});

  void show(const Held& held);
  void sendChatMessages(int tab, Entry entry);
  void appendTo(const rt::Ref<RichTextField>& view, const Entry& entry) const;
  std::vector<FaceRecord> copies(const std::vector<FaceRecord>& faces) const;
  rt::TextFormat formatOf(int kind) const;

  int channelType_ = 1, currentChannelType_ = 0;
  std::vector<rt::Ref<RichTextField>> outputArr_;
  std::vector<std::vector<Entry>> outputMessageArr_;
  std::deque<Held> chatArr_;
  rt::Ref<RichTextField> inputRich_, minInputRich_;
  bool expressionSpVisible_ = false;
  bool pointerInside_ = false;
  /// Whether the box is folded as in a fight: a fight shows, or a stage or the island war on a screen that folds the
  /// box there.
  bool foldsNow() const;
  /// Whether the screen itself folds the box, between its fights too.
  bool foldsOffFights() const;
  void refold();
  /// Where the folded box's button stands: at its fight place while a fight shows, else at its island war's place in
  /// the war, else at its stage place.
  rt::Point foldedPlace() const;
  /// The mouse build's history stands in its stage place while a stage shows, where the layout gives one.
  void placeHistory();

  bool fightShown_ = false, foldsInFights_ = false, maximisedBeforeFight_ = false;
  bool stageShown_ = false, foldsOnStages_ = false, folded_ = false;
  bool islandWarShown_ = false, foldsInTheIslandWar_ = false;
  bool foldsUnderMenus_ = false, maximisedBeforeMenu_ = false;
  bool resultShown_ = false, openedInFight_ = false, openBeforeStageFight_ = false;
  rt::Ref<rt::Timer> systemChatTimer_;
  std::vector<rt::Ref<ToggleButton>> tabs_, entries_;
  rt::Ref<ToggleButton> channelButton_;
  rt::Ref<rt::Node> fullView_, minView_, channels_, smilies_, backdrop_, upArrow_, downArrow_, maxButton_, minButton_;
  rt::Ref<rt::Node> minHolder_, inputRow_;
  /// The maximise button: its place in the input row, and its places while the box is folded for a fight and for a
  /// stage or the island war.
  rt::Point rowPlace_, fightPlace_, stagePlace_, islandWarPlace_;
  /// The mouse build's history: its backdrop in the town, where the full view and the lower arrow stood then, the
  /// views' width, and the backdrop's place in a stage.
  rt::Rect townHistory_;
  double fullViewY_ = 0, downArrowY_ = 0, historyWidth_ = 0;
  std::optional<rt::Rect> stageHistory_;
  rt::Ref<Graph> lineBacks_;
  /// What the plates were drawn for: the tab, its first shown line, its length and the view's height and lift.
  std::tuple<int, int, int, double, double, bool> backedLines_{};
};

}  // namespace kesra::chat
