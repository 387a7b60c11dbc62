#pragma once

#include <string>

#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class TextField;
class ToggleButton;
}  // namespace kesra

namespace kesra::consume {

/// Asks whether to spend: a question, OK, cancel, close and "not again today". It stays out of the window stack.
/// OK raises a ConsumeEvent; each of the three buttons hides it, and so does the back key while it shows.
class ConsumeWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.ConsumeTIP";
  static constexpr char kFolder[] = "consume";

  ConsumeWin() : BaseWin(kLayout) {}

  /// Plain text. An empty one keeps the question shown before.
  void txtShow(const std::string& question);
  /// 1 ticks the box; anything else unticks it.
  void checkBoxVisible(int ticked);
  bool checkBoxState() const;
  void onClickOk();

  /// Takes the normal panel's widgets, then runs the module's hook.
  void init() override;
  /// Fades in whenever it is shown once built.
  void setVisible(bool visible) override;

 private:
  void onClick(rt::Event& event);
  void onBack();
  void centre();

  rt::Ref<Button> okBtn_, cancelBtn_, closeBtn_;
  rt::Ref<TextField> tipContent_;
  rt::Ref<ToggleButton> checkbox_;
};

}  // namespace kesra::consume
