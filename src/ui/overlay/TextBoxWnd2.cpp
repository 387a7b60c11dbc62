#include "ui/overlay/TextBoxWnd2.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "ui/overlay/InfoTextLook.h"
#include "ui/overlay/LetterPlate.h"
#include "ui/show/BackgroundHelp.h"
#include "ui/utils/ScreenClass.h"

namespace kesra {
namespace {

constexpr std::size_t kMostLines = TextBoxWnd2::MOST_LINES;
/// Between the letters of one line and those of the next, so that their outlines do not run together; doubled on the
/// large screen, as the letters are.
constexpr int kLineGap = 4;
/// The plate under the lines reaches this far past their letters. Solid, so that a quality colour, the red of a loss
/// and the band's gold all read on it, and the rows of a window beneath do not read on through it.
constexpr int kPlateMarginX = 10, kPlateMarginY = 3;
constexpr double kPlateRadius = 8;
constexpr double kPlateAlpha = 1;
/// The plate fades only once the lines have faded below this, and is gone with them.
constexpr double kPlateFadesBelow = 0.25;
/// Between the plate and the card of a partner who joins, beside which the lines stand while it shows.
constexpr int kCardGap = 8;

// In thirtieths of a second.
constexpr int kBasicTotalTime = 70;
constexpr int kBasicBlurEndTime = 60;
constexpr int kTimePerLine = 3;
constexpr int kDisappearTotalTime = 35;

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
  plate_ = rt::make<rt::Shape>();
  plate_->setName("plate");
  addChild(plate_);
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
  // A batch taller than the room above it is kept on the screen.
  const auto root = rt::stage();
  const int highest = static_cast<int>(root->stageHeight() / 2 - (8 * count + 100) * zoom);
  top_ = std::max(0, std::min(highest, static_cast<int>(root->stageHeight() - band_->height())));
  const double left = (root->stageWidth() - band_->width()) / 2;
  band_->setX(left);
  plate_->setX(left);
  placeAt(top_);
  root->addChild(this);
  setAlpha(0);
  on(rt::EnterFrame, {this, &TextBoxWnd2::step});
}

void TextBoxWnd2::drawLines() {
  // The queued notes come lettered at twice their size on the large screen, and plain lines at the band's own: each
  // line takes the height of its letters, so that neither runs into the next.
  const int zoom = isFullHdScreen() ? 2 : 1;
  std::vector<rt::Ref<rt::TextBox>> laidOut;
  double height = kPlateMarginY * zoom;
  for (const std::string& markup : lines_) {
    laidOut.push_back(layOutBandLine(markup));
    height += std::ceil(lettersIn(*laidOut.back()).height) + kLineGap * zoom;
  }
  const auto pixels = rt::make<rt::Bitmap>(TEXTWIDTH * zoom, std::max(TEXTHEIGHT * zoom, static_cast<int>(height)));
  double bottom = 0;
  double y = kPlateMarginY * zoom;
  letters_.clear();
  // The card of a partner who joins comes to rest in the middle of the screen, over the middle of the band, and stays
  // above the lines: while it waits or shows, the lines stand to its right, each from the same left edge, where they
  // fit.
  std::optional<double> besideCard;
  if (const auto card = BackgroundHelp::restingCard()) {
    double widest = 0;
    for (const auto& line : laidOut) widest = std::max(widest, line->width());
    const double bandLeft = (rt::stage()->stageWidth() - pixels->width()) / 2;
    const double left = card->right() - bandLeft + (kPlateMarginX + kCardGap) * zoom;
    if (left + widest + kPlateMarginX * zoom <= pixels->width()) besideCard = left;
  }
  besideCard_ = besideCard.has_value();
  for (const auto& line : laidOut) {
    const rt::Rect own = lettersIn(*line);
    const double x = besideCard ? *besideCard : std::max(0, static_cast<int>(pixels->width() - line->width()) / 2);
    // The letters of the line begin at the top of its pitch.
    const double top = y - own.y;
    pixels->draw(line, rt::Matrix::translation(x, top));
    letters_.push_back(own.translated({x, top}));
    bottom = std::max(bottom, top + line->height() + kInfoTextOutline.blurY);
    y += std::ceil(own.height) + kLineGap * zoom;
  }
  // The empty rows below would cost as much to blur and to fade as the text.
  band_->showRegion(pixels, pixels->rect().intersection({0, 0, pixels->rect().width, std::ceil(bottom)}));
  drawPlate();
}

void TextBoxWnd2::drawPlate() {
  const int zoom = isFullHdScreen() ? 2 : 1;
  auto& plate = plate_->graphics();
  plate.clear();
  if (letters_.empty()) return;
  rt::Rect all = letters_.front();
  for (const rt::Rect& line : letters_) all = all.united(line);
  const rt::Rect box = all.inflated(kPlateMarginX * zoom, kPlateMarginY * zoom);
  plate.beginFill(0x000000, kPlateAlpha);
  plate.drawRoundRect(std::floor(box.x), std::floor(box.y), std::ceil(box.width), std::ceil(box.height),
                      kPlateRadius * zoom);
  plate.endFill();
}

void TextBoxWnd2::placeAt(double y) {
  band_->setY(y);
  plate_->setY(y);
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
  // The card's picture may come after the lines were drawn; once the card has a place, they stand aside for it.
  if (!besideCard_ && BackgroundHelp::restingCard()) drawLines();
  // What is laid on the stage after the lines came, the partner show's shade or a layer of the menu, stays beneath
  // them while they show.
  if (const auto root = parent(); root && root->getChildIndex(this) != root->numChildren() - 1) {
    root->setChildIndex(this, root->numChildren() - 1);
  }
  // The lines blur in and fade out; their plate stands solid beneath them until they are all but gone, so that a
  // window's lettering under the band never reads through between the fading lines.
  setAlpha(1);
  const int blur = left - blurEndTime_;
  band_->setFilters(blur > 0 ? rt::Filters{rt::BlurFilter{static_cast<double>(blur), 0, blur}} : rt::Filters{});
  const double fade = std::max(0, kDisappearTotalTime - left) / static_cast<double>(kDisappearTotalTime);
  const double lettersAlpha = 1 - fade * fade;
  band_->setAlpha(lettersAlpha);
  plate_->setAlpha(std::min(1.0, lettersAlpha / kPlateFadesBelow));
  placeAt(top_ - kDisappearTotalTime * fade);
}

}  // namespace kesra
