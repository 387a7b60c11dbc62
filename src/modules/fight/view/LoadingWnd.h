#pragma once

#include "ui/custom/BaseWin.h"

namespace kesra {
class LoadingControlBar;
struct ActionVO;
}  // namespace kesra

namespace kesra::fight {

/// The black screen with a busy circle that covers a fight while its files load. The progress operations need a
/// control with a name text, which the circle does not have.
class LoadingWnd : public BaseWin {
 public:
  void initLoading();
  /// From 0 to 1.
  void setValue(double ratio);
  void setValue(const ActionVO& progress);
  void setFileText(const std::string& text, const std::string& count);

  /// Once disposed it stays hidden.
  void setVisible(bool visible) override;
  void dispose() override;

 private:
  void onMade() override;
  bool showsProgress() const;
  void showPercent(double percent);

  rt::Ref<LoadingControlBar> control_;
};

}  // namespace kesra::fight
