#pragma once

#include <vector>

#include "modules/sundry/view/SundryWin.h"

namespace kesra {
class Button;
class MessageVO;
class ToggleButton;
}  // namespace kesra

namespace kesra::sundry {

/// The choice of one of the three factions, once and for good, with the server's suggestion and its rewards.
class ForcesWin : public SundryWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Influence";
  static constexpr char kConfirmKey[] = "6843933089";

  ForcesWin() : SundryWin(kLayout) {}

  /// Ignored once the character has a faction.
  void setShown(bool shown) override;

 protected:
  void onMade() override;
  void initSkin() override;

 private:
  void onOver(rt::Event& event);
  void onOut(rt::Event& event);
  void onPick(rt::Event& event);
  void choose(int faction);
  void slideJoin();
  void onSuggested(const rt::Ref<MessageVO>& received);
  void onJoin();
  void onConfirm(int answer, const rt::Value& obj);
  void onJoined(const rt::Ref<MessageVO>& received);
  int idOf(const rt::Ref<rt::Node>& button) const;

  std::vector<rt::Ref<ToggleButton>> factions_;
  rt::Ref<Button> join_;
  int chosen_ = 0;
};

}  // namespace kesra::sundry
