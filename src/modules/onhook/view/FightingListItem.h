#pragma once

#include <string>
#include <utility>

#include "data/model/idle/GameHangUp.h"
#include "engine/display/Graph.h"

namespace kesra {
class Image;
class ScaleBitmap;
class TextField;
}  // namespace kesra

namespace kesra::onhook {

/// The line templates of an entry: a wave's and the stage clear's.
using LineTemplates = std::pair<std::string, std::string>;

/// One entry of the fight list: a title bar, a background by the number of waves, and a text of what each wave and
/// the stage clear brought. The pictures are shared, and entries that come before them wait for them.
class FightingListItem : public Graph {
 public:
  /// 0 titles the entry as a round, 1 as a wave.
  int type = 0;
  /// The entry's sums, kept for reading.
  int Exp = 0, Silver = 0, GiftGold = 0;

  /// Each takes the field that the item held before off it.
  void setTitleTxt(const rt::Ref<TextField>& field);
  void setInfoTxt(const rt::Ref<TextField>& field);
  void setData(const rt::Ref<GameHangUpBonus>& round, LineTemplates lines);

  /// The row's height and the info text's, by build and by the number of waves.
  static double rowHeight(int waves);
  static double infoHeight(int waves);
  static double rowWidth();
  double height() const override { return rowHeight(round_ ? round_->mNum : 1); }

  /// Loads the shared pictures, once per run.
  static void initRes();

 protected:
  rt::Ref<Graph> makeClone() const override { return rt::make<FightingListItem>(); }

 private:
  void updateUI();
  std::string infoText() const;

  rt::Ref<GameHangUpBonus> round_;
  LineTemplates lines_;
  rt::Ref<TextField> titleTxt_, infoTxt_;
  rt::Ref<ScaleBitmap> titleBar_;
  rt::Ref<Image> background_;
};

}  // namespace kesra::onhook
