#pragma once

#include <string>

#include "data/model/BaseVO.h"
#include "ui/custom/BaseWin.h"

namespace kesra {

class Button;
class ToggleButton;

/// A question for the AlertBox.
struct AlertBoxVO : BaseVO {
  static constexpr int kCancel = 0, kOk = 1;
  using Answer = rt::Callback<void(int answer, const rt::Value& obj)>;

  AlertBoxVO() = default;
  AlertBoxVO(std::string plainTitle, std::string markup, Answer answer = {})
      : title(std::move(plainTitle)), text(std::move(markup)), callback(std::move(answer)) {}

  std::string title;
  /// Markup.
  std::string text;
  Answer callback;
  /// A tick that is confirmed with OK answers this flag's questions by itself until the UTC day ends.
  std::string uniqueflag;
  /// Handed back to the callback.
  rt::Value obj;
  bool checkBoxFlag = true;
  bool isBig = false;
  /// The answer ends the app: the box stands above every window on the stage. Like every question, the back key answers
  /// it as its close button does.
  bool endsApp = false;
};

/// The game screen's one confirm box. A second question replaces the first, which is never answered.
class AlertBox : public BaseWin {
 public:
  static constexpr char CHECK_STATE[] = "CheckState";
  static constexpr char kLayout[] = "com.quorin.swc.ConsumeTIP";

  /// Empty until `initlize`. The scene makes the box, adds it and requests its layout.
  static rt::Ref<AlertBox> instance();
  static void initlize();
  /// Without a box nothing happens. A question that comes before the layout is built waits for it.
  static void show(const AlertBoxVO& question);
  /// Remembers a tick for the present question's flag.
  static void saveState();
  /// Whether OK was given with the tick under this flag earlier in the present UTC day. The confirm-spending dialog
  /// shares the ticks.
  static bool isTickedForToday(const std::string& flag);
  /// Hiding this way answers nothing.
  static void setBoxVisible(bool visible);
  static bool getVisble();

  const rt::Ref<Button>& okBtn() const { return okBtn_; }
  void setOkBtn(const rt::Ref<Button>& button) { okBtn_ = button; }
  void setIsBig(bool big);
  void init() override;
  void setVisible(bool visible) override;

 private:
  void present();
  /// On top of the screen that holds the box, or of the whole stage for a question that ends the app.
  void raise();
  void onOk();
  void onCancel();
  void answer(int choice);
  void centre();

  AlertBoxVO question_;
  /// An open question keeps whoever asked it alive.
  rt::Ref<rt::Object> asker_;
  /// Where the scene put the box.
  rt::Weak<rt::Container> home_;
  int questionsAsked_ = 0;
  bool waitsForLayout_ = false;
  rt::Ref<rt::Node> rootCon_;
  rt::Ref<LayoutDic> panelDic_;
  rt::Ref<Button> okBtn_;
  rt::Ref<ToggleButton> cbBtn_;
};

}  // namespace kesra
