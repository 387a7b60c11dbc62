#pragma once

#include "runtime/core/Value.h"
#include "ui/custom/BaseWin.h"
#include "ui/story/GuideTipHold.h"

namespace kesra {
class TextField;
}

namespace kesra::script {

/// The stage roll-back prompt: a modal text with one button, which takes the character back to town or just closes.
/// Its rows are `ScriptSystem_StageRollback`.
class ReturnWin : public BasePopWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.StartReturn";
  static constexpr char kModule[] = "startreturn";

  ReturnWin();

  void init() override;
  /// A row named by its id, after a plot (0) or a guide step. True when something was shown.
  bool checkTemp1(int rollBackId);
  /// The row of a stage just cleared for the first time. True when the prompt was shown.
  bool checkTemp2(int stageId);
  void show();
  /// The guide's tips wait while the prompt shows.
  void setVisible(bool visible) override;

  /// Back to town.
  rt::Callback<> returnFun;
  rt::Callback<void(int flag)> sendMessage10145;

 private:
  void present(const rt::Value& row);
  void onButton(rt::PointerEvent& event);

  rt::Ref<TextField> text_;
  rt::Ref<rt::Node> button_;
  rt::Value keptRow_;
  int buttonType_ = 0;
  GuideTipHold tipHold_;
};

}  // namespace kesra::script
