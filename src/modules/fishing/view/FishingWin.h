#pragma once

#include <string>
#include <vector>

#include "modules/fishing/model/FishingMessages.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class MovieClip;
class PreloadVO;
}  // namespace kesra

namespace kesra::fishing {

/// Fishing: the catches left today, one catch or a batch of up to ten, with their prices and yields as tips, and the
/// fisherman's clip.
class FishingWin : public BasePopWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.Fishing";
  static constexpr int kMostInBatch = 10;

  FishingWin() : BasePopWin("FishingWin") {}

  void init() override;
  void setVisible(bool visible) override;
  void dispose() override;
  /// Hides, and on the touch builds releases the window and calls the release hook.
  void close();
  /// Visible again, fading in.
  void open() {
    setVisible(true);
    fadeIn();
  }
  void presetIOSclean(rt::Callback<> clean) { clean_ = std::move(clean); }
  /// After a reply: the clip casts, and counts, prices and tips follow the day's count.
  void updateFishNum(int caught);

  /// The price of the n-th catch of the day, from 1: the last band that holds it, or 0.
  static int priceOf(int n, const std::vector<rt::Ref<FishCostConfigVO>>& bands);
  /// The catches of a batch: as many as are left, at most ten.
  int batchSize() const { return std::min(remaining_, kMostInBatch); }
  std::string singleText() const;
  std::string batchText() const;
  int remaining() const { return remaining_; }

 private:
  void onCount();
  void readTables();
  void onClick(rt::Event& event);
  void setTip(const char* key, const std::string& line);
  /// The buttons' tips for the catches left; false when none are.
  bool setButtonTips();
  void setTips();
  void onClip(const rt::Ref<PreloadVO>& loaded);
  void onClipFrame();

  rt::Callback<> clean_;
  int limit_ = 0, remaining_ = 0, silverPerCatch_ = 0, checkPrice_ = 0;
  std::vector<rt::Ref<FishCostConfigVO>> bands_;
  rt::Ref<MovieClip> clip_;
  bool clipLoaded_ = false, watchingClip_ = false;
};

}  // namespace kesra::fishing
