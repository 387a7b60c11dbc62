#include "ui/overlay/TextBoxWnd2.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "ui/overlay/InfoTextLook.h"
#include "ui/utils/ScreenClass.h"

namespace kesra {
namespace {

constexpr int kLinePitch = 18;
constexpr std::size_t kMostLines = TextBoxWnd2::MOST_LINES;

// In thirtieths of a second.
constexpr int kBasicTotalTime = 70;
constexpr int kBasicBlurEndTime = 60;
constexpr int kTimePerLine = 3;
constexpr int kDisappearTotalTime = 35;

/// Where the letters of a laid-out line lie, in its own coordinates: from the left of its first line to the right of
/// its longest, from the top of the first to the foot of the last, the leading below the last left out.
rt::Rect lettersOf(const rt::TextBox& line) {
  double left = 0, right = 0, height = 0;
  const int count = line.numLines();
  for (int at = 0; at < count; ++at) {
    const rt::LineMetrics metrics = line.getLineMetrics(at);
    left = at == 0 ? metrics.x : std::min(left, metrics.x);
    right = std::max(right, metrics.x + metrics.width);
    height += at + 1 < count ? metrics.height : metrics.ascent + metrics.descent;
  }
  return {left, rt::TextBox::kGutter, std::max(0.0, right - left), height};
}

/// A line of the band, in the band's own 18 px gold on every screen; sizes and colours in the markup win.
rt::Ref<rt::TextBox> layOutBandLine(const std::string& markup) {
  auto line = rt::make<rt::TextBox>();
  line->setDefaultTextFormat({.size = 18, .color = 0xFFD700, .bold = false});
  line->setFilters({kInfoTextOutline});
  line->setAutoSize(rt::AutoSize::Left);
  line->setHtmlText(markup);
  return line;
}

}  // namespace

rt::Ref<TextBoxWnd2> TextBoxWnd2::instance() { return &rt::instance<TextBoxWnd2>(); }

void TextBoxWnd2::onMade() {
  Sprite::onMade();
  setMouseEnabled(false);
  setMouseChildren(false);
  band_ = rt::make<rt::Picture>();
  addChild(band_);
}

void TextBoxWnd2::displayText(const std::vector<std::string>& texts) {
  if (texts.empty() || texts.front().empty()) return;
  lines_ = texts;
  if (lines_.size() > kMostLines) {
    lines_.resize(kMostLines);
    lines_.back() = "。。。。。";
  }
  drawLines();

  const int count = static_cast<int>(lines_.size());
  totalTime_ = kBasicTotalTime + kTimePerLine * count;
  blurEndTime_ = kBasicBlurEndTime + kTimePerLine * count;
  startTime_ = rt::elapsedMs();

  // On the large screen, whose notes stand twice as tall, the band keeps as far above the middle, at that scale, as
  // elsewhere: clear of the player who stands there.
  const int zoom = isFullHdScreen() ? 2 : 1;
  const auto root = rt::stage();
  top_ = static_cast<int>(root->stageHeight() / 2 - (8 * count + 100) * zoom);
  band_->setPosition((root->stageWidth() - band_->width()) / 2, top_);
  root->addChild(this);
  setAlpha(0);
  on(rt::EnterFrame, {this, &TextBoxWnd2::step});
}

void TextBoxWnd2::drawLines() {
  // The queued notes come lettered at twice their size on the large screen: their lines are spaced to match.
  const int zoom = isFullHdScreen() ? 2 : 1;
  const auto pixels = rt::make<rt::Bitmap>(TEXTWIDTH * zoom, TEXTHEIGHT * zoom);
  double bottom = 0;
  double y = 0;
  letters_.clear();
  for (const std::string& markup : lines_) {
    const auto line = layOutBandLine(markup);
    const double x = std::max(0, static_cast<int>(pixels->width() - line->width()) / 2);
    pixels->draw(line, rt::Matrix::translation(x, y));
    letters_.push_back(lettersOf(*line).translated({x, y}));
    bottom = std::max(bottom, y + line->height() + kInfoTextOutline.blurY);
    y += kLinePitch * zoom;
  }
  // The empty rows below would cost as much to blur and to fade as the text.
  band_->showRegion(pixels, pixels->rect().intersection({0, 0, pixels->rect().width, std::ceil(bottom)}));
}

std::vector<rt::Rect> TextBoxWnd2::lineBoxes() const {
  std::vector<rt::Rect> boxes;
  if (lines_.empty()) return boxes;
  for (const rt::Rect& letters : letters_) {
    const rt::Point a = band_->localToGlobal(letters.topLeft());
    const rt::Point b = band_->localToGlobal({letters.right(), letters.bottom()});
    boxes.push_back(rt::Rect::fromEdges(a.x, a.y, b.x, b.y));
  }
  return boxes;
}

void TextBoxWnd2::step() {
  const int left = static_cast<int>(totalTime_ - (rt::elapsedMs() - startTime_) * 30 / 1000);
  if (left <= 0) {
    off(rt::EnterFrame, {this, &TextBoxWnd2::step});
    lines_.clear();
    letters_.clear();
    detach();
    return;
  }
  const int blur = left - blurEndTime_;
  setFilters(blur > 0 ? rt::Filters{rt::BlurFilter{static_cast<double>(blur), 0, blur}} : rt::Filters{});
  const double fade = std::max(0, kDisappearTotalTime - left) / static_cast<double>(kDisappearTotalTime);
  setAlpha(1 - fade * fade);
  band_->setY(top_ - kDisappearTotalTime * fade);
}

}  // namespace kesra
