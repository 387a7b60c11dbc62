#pragma once

#include <deque>
#include <string>

#include "runtime/core/Timer.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Graph;
class TextField;
}  // namespace kesra

namespace kesra::broadcast {

/// The announcement strip: it grows from a narrow middle, shows a note at the left of its window, waits, scrolls it
/// out to the left until its last letter has left and takes the next; with none left it shrinks to its middle and
/// hides. It takes no pointer input. Where an open window reaches down over its place at the screen's foot, as windows
/// do that fill a small screen, it goes and its notes wait, the one it showed first, until that window has gone.
class BroadCastWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Proclamation";
  static constexpr double kBarWidth = 570, kNarrow = 117, kShrunk = 180, kTextX = 20, kHolderX = 55;
  static constexpr double kClipWidth = 495, kWideExtra = 700;

  BroadCastWin();

  void pushInList(const std::string& note) { notes_.push_back(note); }
  /// Starts on the queue when the bar is built and idle.
  void showNote();
  void init() override;

  /// How long a note of that width scrolls.
  static double scrollSeconds(double textWidth);
  const std::deque<std::string>& queue() const { return notes_; }
  bool over() const { return over_; }
  const rt::Ref<Graph>& bar() const { return bar_; }
  const rt::Ref<TextField>& noticeText() const { return text_; }
  /// The plate under the note.
  const rt::Ref<rt::Node>& plate() const { return background_; }
  /// Whether a shown window lies over the strip's place.
  bool placeCovered() const;

 private:
  void expand();
  void expanded();
  void scroll();
  void followText();
  void scrolled();
  void contract();
  void contracted();
  void setPlateWidth(double width);
  void lookAtThePlace();
  void withdraw();
  void dropBlankNotes();

  std::deque<std::string> notes_;
  bool over_ = true;
  double noteHeight_ = 48, extraWidth_ = 0, textWidth_ = 0;
  double inkEnd_ = 0;  // Where the note's last drawn letter ends, from the note's left edge.
  rt::TimerId pause_;
  rt::Ref<rt::Timer> watch_;
  rt::Ref<Graph> bar_, holder_;
  rt::Ref<rt::Node> background_;
  rt::Ref<TextField> text_;
};

}  // namespace kesra::broadcast
