#pragma once

#include <string>
#include <vector>

#include "modules/sundry/view/SundryWin.h"

namespace kesra {
class MessageVO;
}

namespace kesra::sundry {

/// The continuous recharge: one cell a day, each with its rewards and claim state, and the claim of the day that is
/// due.
class ContinuousWin : public SundryWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Continuous";
  static constexpr int kDayActivityType = 4;

  ContinuousWin() : SundryWin(kLayout) {}

  /// The day that can be claimed; -1 for none.
  double activityId = -1;

 protected:
  void initSkin() override;
  void onOpened() override;

 private:
  void refresh();
  void onList(const rt::Ref<MessageVO>& received);
  void drawDay(std::size_t index, const rt::Value& row, int state, double id);
  void onClick(rt::Event& event);
  void claim(double id);
  void onClaimed(const rt::Ref<MessageVO>& received);

  std::vector<rt::Ref<rt::Container>> days_;
  std::vector<double> dayIds_;
  bool claiming_ = false;
  /// The claim button's label as the layout gives it.
  std::string buttonCaption_;
};

}  // namespace kesra::sundry
