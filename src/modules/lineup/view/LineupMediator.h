#pragma once

#include "ui/basic/ViewMediator.h"

namespace kesra::lineup {

class LineupEvent;
class LineupPanel;

/// Opens and closes the formation window, sends the whole formation when it closes and applies the server's answer to
/// the character record. The touch builds replace it, with its panel, after each close.
class LineupMediator : public ViewMediator<LineupMediator, LineupPanel> {
 public:
  static constexpr char NAME[] = "LineupMediator";

  LineupMediator(std::string_view name, const rt::Ref<LineupPanel>& panel);

  void onRegister() override;
  void onRemove() override;

 private:
  void onShow(const rt::Notification& note);
  void close();
  void onCloseLineup();
  void skillsetHandler(LineupEvent& event);
  static void sendLineup();
  static void readLineupInfo(const rt::Notification& note);

  bool layoutRequested_ = false;
  /// The partner that the last "show" named; 0 for none.
  int currentPersonNum_ = 0;
  /// Set while the window opens or is open.
  bool isLinup_ = false;
};

}  // namespace kesra::lineup
