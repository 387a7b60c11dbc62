#pragma once

#include "ui/custom/BaseWin.h"

namespace kesra {
class MessageVO;
namespace activity {
struct ActionVO;
}
}  // namespace kesra

namespace kesra::activitymod {

/// The base of the module's windows: what they send goes through the module's callback.
class ActivityWin : public BasePopWin {
 public:
  using BasePopWin::BasePopWin;

  /// Opens the window; the body is what the opener sent, if anything.
  void showOn(const rt::Ref<BasicVO>& body) override = 0;
  /// An action of the message road. Only a built window gets one.
  void update(const rt::Ref<BasicVO>& action) override = 0;
  void init() override;
  void dispose() override;

 protected:
  /// Through "ActivitySendMessage".
  void send(const rt::Ref<MessageVO>& request);
  /// A claim of an activity's reward or of a gift pack. The module applies its rewards: a window shows the answer.
  void sendClaim(const rt::Ref<MessageVO>& request, double activityId);
  /// Request 10150 with the character's id.
  void requestActivityList();
  /// Through "ActivityActionNotification".
  void act(int actionType);
  /// Through the notification that builds the layout: "LoadActivityWinNote" or "LoadDetailNotification". A show
  /// while the layout is on its way asks for no second one.
  void loadLayout(std::string_view notification, std::string_view layout, std::string_view imagePath);

 private:
  bool layoutPending_ = false;
};

/// A floating text of a claim's or a code's result; a result that its table lacks shows nothing.
void showResultText(std::string_view text);

}  // namespace kesra::activitymod
