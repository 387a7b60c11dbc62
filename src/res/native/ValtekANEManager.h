#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "runtime/core/Callback.h"

namespace kesra {

class ANESyncEvent;

/// Asks the player in the device's own two-button dialog, outside the game's screen.
class ValtekANEManager : public rt::Object {
 public:
  using Answer = rt::Callback<void(const std::string& level, const std::string& code)>;

  /// The level, read as a number, of the confirm button. Any other is the cancel button.
  static constexpr int kConfirmed = 1;

  static rt::Ref<ValtekANEManager> getInstance();

  /// Several dialogs are answered one by one, in the order asked.
  void showAlert(Answer callback, std::string_view title, std::string_view text, std::string_view cancelLabel = "取消",
                 std::string_view confirmLabel = "继续");

  // No channel wants to hear of these.
  void login(std::string_view /*userName*/, std::string_view /*password*/) {}
  void clickServerEnterGame(int /*serverId*/) {}

 private:
  struct Question {
    Answer answer;
    rt::Ref<rt::Object> asker;
  };

  void onStatus(const ANESyncEvent& status);

  std::deque<Question> questions_;
};

}  // namespace kesra
