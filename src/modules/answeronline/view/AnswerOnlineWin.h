#pragma once

#include "runtime/core/Value.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::answeronline {

/// One question of the quiz with its two options. It opens by stretching its background and closes by shrinking it.
class AnswerOnlineWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Qna";
  static constexpr char kFolder[] = "qna";
  static constexpr double kNarrowWidth = 285, kNarrowX = 150, kWideX = 10;

  AnswerOnlineWin() : BaseWin(kLayout) {}

  void init() override;
  void showModel();
  /// With no row the window hides.
  void updateData(const rt::Value& row, const std::string& number);
  void presetAnswer(rt::Callback<void(int)> answer) { answer_ = std::move(answer); }
  void dispose() override;

  int answer() const { return answer_index_; }

 private:
  void choose(int option);
  void close();

  rt::Ref<Graph> content_;
  rt::Ref<rt::Node> background_;
  rt::Ref<TextField> question_, options_[2];
  rt::Ref<ToggleButton> boxes_[2];
  double wideWidth_ = 0, height_ = 0;
  int answer_index_ = 1;
  rt::Callback<void(int)> answer_;
};

}  // namespace kesra::answeronline
