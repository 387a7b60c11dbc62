/*
 * Draws a progress bar of draw counts with evenly spaced reward boxes. The constructor collects
 * the thresholds of its kind in ascending order, and build places a label, a box and a mark for
 * each, the last two cloned from models in the whole layout. show then sets the fill, the marker,
 * the boxes' states and the marker's tip from one count. Boxes and thresholds share their index,
 * and the fill uses the same step as the marks.
 */
#include "modules/revealer/view/HuntBar.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/reward/Bonus.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/RevealerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "runtime/core/Text.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/Constrant.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::revealer {
namespace {

// At most this many thresholds take part in the fill; show still sets the state of each box.
constexpr int kTodayResolved = 6, kCareerResolved = 11;

/// The double-scale layout doubles what this code places.
double scale() { return isLargeScreen() ? 2 : 1; }
int barLength() { return static_cast<int>((isWebBuild() ? 600 : 500) * scale()); }
int fullFill() { return static_cast<int>((isWebBuild() ? 614 : 500) * scale()); }

std::vector<std::string> rewardLines(std::string_view rewards) {
  std::vector<std::string> lines;
  for (const std::string& entry : rt::text::split(rewards, ";")) {
    const auto colon = entry.find(':');
    // Only the first colon splits: "5:10:2" gives type 5 and the rest "10:2". An entry without a
    // colon, such as an empty one, is skipped.
    if (colon == std::string::npos) continue;
    lines.push_back(Bonus::readBonus(rt::toInt(entry.substr(0, colon)), entry.substr(colon + 1)));
  }
  return lines;
}

}  // namespace

HuntBar::HuntBar(const rt::Ref<LayoutDic>& bar, Kind kind, const rt::Ref<LayoutDic>& whole) : bar_(bar), kind_(kind) {
  for (const auto& row : XMLHelper::getRevealerBonusArray()) {
    if (row->Bonus_Type == kind_) thresholds_.push_back(row->Count);
  }
  std::ranges::sort(thresholds_);
  build(whole);
}

void HuntBar::build(const rt::Ref<LayoutDic>& whole) {
  const auto modelBox = whole->get<StateImage>("rightPersonalInfo.todayTitleTB.boxSmallIcon");
  const auto modelMark = whole->get<Graph>("rightPersonalInfo.titleTB.seekingTreasures.scale");
  for (const auto& box : bar_->all("boxSmallIcon")) box->setVisible(false);
  bar_->get("seekingTreasures.scale")->setVisible(false);
  for (const char* key : {"oneTimesText", "twoTimesText", "threeTimesText", "fourTimesText"}) {
    if (const auto label = bar_->find(std::string("seekingTreasures.") + key)) label->setVisible(false);
  }
  const auto container = bar_->get<rt::Container>("seekingTreasures");
  const int count = static_cast<int>(thresholds_.size());
  if (count == 0) return;
  // Integer division: a length of 600 over 7 thresholds gives 85, so the last mark stands at 595.
  // The return above keeps the count from being zero.
  step_ = barLength() / count;
  const double labelY = (isWebBuild() ? 26 : 48) * scale();
  for (int k = 1; k <= count; ++k) {
    const double x = double(k) * step_;
    const int threshold = thresholds_[static_cast<std::size_t>(k - 1)];

    const auto label = rt::make<TextField>();
    label->setDefaultTextFormat({.font = "SimHei", .size = static_cast<int>(12 * scale()), .color = 0xFFFFFF});
    label->setFilters(Constrant::getInstance()->BLACK_BORDER);
    label->setAutoSize(rt::AutoSize::Left);
    label->setMouseEnabled(false);
    label->setText(std::to_string(threshold));
    // The last label ends at its mark instead of being centred on it, so it does not run past the
    // bar.
    label->setPosition({k == count ? x - label->width() : x - label->width() / 2, labelY});
    container->addChild(label);

    const auto box = modelBox->clone().cast<StateImage>();
    box->setVisible(true);
    box->setName(kind_ == kCareer ? "Tbox" : "Dbox");
    box->setButtonMode(true);
    box->setPosition({x - box->width() / 2, labelY - 46 * scale()});
    container->addChild(box);
    const auto row = XMLHelper::getRevealerBonusVO(kind_, threshold);
    AddTipsHelp::getInstance()->addTips(box, rewardLines(row ? row->Bouns : std::string()));
    boxes_.push_back(box);

    const auto mark = modelMark->clone();
    mark->setVisible(true);
    mark->setPosition({x - mark->width() / 2, isWebBuild() ? modelMark->y() : 23 * scale()});
    container->addChild(mark);
  }
}

// Spacing is even although the thresholds need not be, so the width is interpolated within a step.
// With thresholds 10, 30 and 60 and step 200, a count of 5 gives 100, 20 gives 200 + 200 * 10 / 20
// = 300, and 61 gives the full width. The thresholds must ascend.
int HuntBar::fillWidth(int count, const std::vector<int>& thresholds, int step, int resolved, int full) {
  const int m = std::min<int>(resolved, static_cast<int>(thresholds.size()));
  if (m == 0) return 0;
  const auto at = [&](int k) { return double(thresholds[static_cast<std::size_t>(k - 1)]); };
  double width = 0;
  if (count <= at(1)) {
    // A first threshold of zero would divide by zero, so its whole step is filled.
    width = at(1) > 0 ? double(step) * count / at(1) : double(step);
  } else if (count > at(m)) {
    width = full;
  } else {
    for (int k = 1; k < m; ++k) {
      if (count > at(k) && count <= at(k + 1)) {
        width = double(step) * k + double(step) * (count - at(k)) / (at(k + 1) - at(k));
        break;
      }
    }
  }
  return static_cast<int>(std::trunc(width));
}

void HuntBar::show(int count) {
  const int resolved = kind_ == kToday ? kTodayResolved : kCareerResolved;
  const int width = fillWidth(count, thresholds_, step_, resolved, fullFill());
  const auto fill = bar_->get("seekingTreasures.tbLOADING.tbLoadingMcImg");
  // The fill is cropped, not stretched, so its picture keeps its proportions.
  fill->setScrollRect(rt::Rect{0, 0, double(width), fill->height()});
  const auto marker = bar_->get<Graph>("anchorIcon");
  marker->setX(width - marker->width() / 2 + (isWebBuild() ? 0 : 5 * scale()));
  for (std::size_t k = 0; k < boxes_.size(); ++k) {
    boxes_[k]->selectState(count >= thresholds_[k] ? 1 : 0);
    boxes_[k]->setButtonMode(true);
    boxes_[k]->setMouseEnabled(true);
  }
  const auto lines = rt::make<SimpleTipsVO>();
  lines->arr = {std::string(kind_ == kCareer ? "生涯总探宝次数:" : "今日探宝次数:") + "<font color='#00CCCC'>" +
                std::to_string(count) + "</font>"};
  marker->setObj(rt::make<TipDataVO>(TipKind::kText, lines));
  // The tip object is replaced first, so that a tip drawn now shows the new count.
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->showTip(marker);
}

}  // namespace kesra::revealer
