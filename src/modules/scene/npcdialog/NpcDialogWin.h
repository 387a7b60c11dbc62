#pragma once

#include "ui/custom/BaseWin.h"

namespace kesra {
class ResVO;
}

namespace kesra::scene {

/// Raised by the window; `data` is the load request of a portrait.
struct NpcDialogEvent : rt::DataEvent {
  static constexpr rt::EventType<NpcDialogEvent> NPCDIALOG_EVENT{"NpcDialogEvent"};

  explicit NpcDialogEvent(rt::Value request) : rt::DataEvent(NPCDIALOG_EVENT, std::move(request)) {}
};

/// An NPC's portrait, name and line, and the one button of his trade.
class NpcDialogWin : public BaseWin {
 public:
  static constexpr std::string_view kLayout = "com.quorin.swc.Dialogue";

  void init() override;
  /// Takes the NPC's texts and type, and asks for the portrait; the dialog shows once that has come or failed.
  void lookinXML(int npcID);
  void show();
  void hide() { setVisible(false); }

  // What each button does before the dialog closes.
  void presetTavern(rt::Callback<> action) { tavern_ = std::move(action); }
  void presetIntensify(rt::Callback<> action) { intensify_ = std::move(action); }
  void presetCombine(rt::Callback<> action) { combine_ = std::move(action); }
  void snowQuwst(rt::Callback<> action) { snow_ = std::move(action); }

 private:
  struct Trade {
    int npcType;
    std::string group, button, label;
    rt::Callback<> NpcDialogWin::*action;
  };

  static std::vector<Trade> trades();
  void onPortrait(const rt::Ref<ResVO>& request);
  void center(double height);

  int npcType_ = 0;
  /// Of the latest portrait; an earlier one that comes late is dropped.
  std::string portraitKey_;
  rt::Callback<> tavern_, intensify_, combine_, snow_;
};

}  // namespace kesra::scene
