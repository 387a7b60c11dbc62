#pragma once

#include <string>
#include <vector>

#include "modules/chat/model/ChatRecords.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
struct PriChatInfoVO;
class TextField;
}  // namespace kesra

namespace kesra::chat {

class RichTextField;

/// The private chat with one other player: his portrait, name and level, the conversation that the chat module keeps,
/// an input line with its face picker, and buttons to look at him, befriend him or block him. One window serves every
/// partner; the module redraws it from the partner's conversation.
class PriChatWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.ChatPrivately";
  static constexpr int kScrolledLines = 6;
  // What the window raises.
  static constexpr int kSend = 1, kLook = 6, kAddFriend = 7, kBlock = 8, kNeedFaces = 11;

  PriChatWin();

  void init() override;
  void addExpresssion();
  void showInfoFun(const rt::Ref<PriChatInfoVO>& info);
  void changeIcon(const std::string& icon);
  void showPriInterface();
  void priOutUpdata(const std::vector<SavedLine>& lines);
  void clearPriOut();
  void chatUpdataErr();
  void limitFun(int max);
  void enterClick();

  const rt::Ref<RichTextField>& output() const { return output_; }
  const rt::Ref<RichTextField>& input() const { return input_; }
  int personId() const { return personId_; }
  /// The text to send for what the input holds, each face as its code.
  std::string sendString() const;

 private:
  /// What the module asked for before the layout came, done once it has.
  struct Pending {
    std::vector<SavedLine> lines;
    rt::Ref<PriChatInfoVO> info;
    std::string icon;
    bool shown = false;
  };

  void send();
  void look();
  void raise(int action);
  void toggleFaces();
  void onFace(const rt::Event& event);
  void scrollLines(int lines);
  void drawLines(const std::vector<SavedLine>& lines);
  void focusInput();

  int personId_ = 0;
  rt::Ref<PriChatInfoVO> personObj_;
  rt::Ref<RichTextField> output_, input_;
  rt::Ref<rt::Node> smilies_, head_;
  rt::Ref<TextField> name_, level_;
  int maxChars_ = 0;
  Pending pending_;
};

}  // namespace kesra::chat
