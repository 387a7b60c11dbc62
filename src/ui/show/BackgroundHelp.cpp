/*
 * Runs one shared show on a frame counter, with tweens for the movements. startBlack stores a
 * request and starts a wait; startMc copies the request, resets what the last show left and hooks
 * step to each frame. step writes the caption letter by letter, adds the join mark and starts the
 * flight at a frame reckoned from the caption's length. The flight's longer tween calls finish,
 * which unhooks step, hides the show and gives the guide back.
 */
#include "ui/show/BackgroundHelp.h"

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "engine/utils/Util.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextBox.h"
#include "runtime/tween/Tween.h"
#include "ui/FeatureHooks.h"
#include "ui/motion/LocalAndGlobal.h"
#include "ui/story/PlotHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"

namespace kesra {
namespace {

// The card enters and rests at this height, so its entry is a purely sideways move.
constexpr double kCardY = 174;
// Over the 25 shrinking frames this takes off 0.875, which leaves the card at an eighth of its
// size.
constexpr double kShrinkPerFrame = 0.035;

// The timeline, in frames.
constexpr int kWritingStart = 13;
// A letter comes every 6 frames, but the timeline allows 7 for each, so the letters and the join
// mark are done before the writing window closes.
constexpr int kFramesBetweenLetters = 6;
constexpr int kWritingFramesPerLetter = 7;
constexpr int kPauseFrames = 20;
constexpr int kShrinkFrames = 25;

rt::Ref<rt::TextBox> makeShowField(double size, rt::AutoSize autoSize) {
  auto field = rt::make<rt::TextBox>();
  field->setDefaultTextFormat({.font = "宋体", .size = size, .color = 0xFFFFFF});
  field->setSelectable(false);
  field->setWidth(78);
  field->setAutoSize(autoSize);
  field->setFilters({rt::GlowFilter{.color = 0x000000, .blurX = 2, .blurY = 2, .strength = 20}});
  return field;
}

/// Where the card flies to.
rt::Point partnerButtonPoint() {
  // With no button on display the corner is (0, 0), and the card flies to (20, 20).
  const auto button = featureHooks().companionBtn();
  const rt::Point corner =
      button && button->parent() ? LocalAndGlobal::localToGlobal(button, isWebBuild()) : rt::Point{};
  return corner + rt::Point{20, 20};
}

/// The show once made; asking where its card rests makes none.
struct MadeShow {
  BackgroundHelp* show = nullptr;
};

}  // namespace

rt::Ref<BackgroundHelp> BackgroundHelp::getInstance() { return &rt::instance<BackgroundHelp>(); }

void BackgroundHelp::onMade() {
  Sprite::onMade();
  rt::instance<MadeShow>().show = this;
  setVisible(false);
  const auto engine = FZObj::getInstance();
  // The margin counts on both sides: a stage 1000 wide with a viewPort.x of 50 gives 1100.
  covered_ = {engine->stageWidth + 2 * engine->viewPort.x, engine->stageHeight + 2 * engine->viewPort.y};
  Util::fillRect(graphics(), {0, 0, covered_.width, covered_.height}, 0x000000, 0.7);
  buildCard();
  buildCaption();
}

void BackgroundHelp::buildCard() {
  const bool large = isLargeScreen();
  circle_ = rt::make<Graph>();
  portrait_ = rt::make<Graph>();
  portrait_->setPosition(large ? rt::Point{42, 61} : rt::Point{22, 31});
  nameField_ = makeShowField(14, rt::AutoSize::Center);
  // An empty field has shrunk to the middle of its 78 pixels, and grows from there.
  nameField_->setPosition(nameField_->position() + (large ? rt::Point{104, 206} : rt::Point{54, 111}));

  card_ = rt::make<Sprite>();
  card_->addChild(circle_);
  card_->addChild(portrait_);
  card_->addChild(nameField_);
  addChild(card_);

  // The card can be centred only when the picture's width is known. With a viewPort.x of 50, a
  // stage of 1000 and a picture of 200 it rests at 450.
  const auto onCircle = [this] {
    const auto engine = FZObj::getInstance();
    restingX_ = engine->viewPort.x + (engine->stageWidth - circle_->width()) / 2;
    cardPlaced_ = true;
  };
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(circle_, "images/circular/circularImage", PreloadVO::kImage, {this, onCircle}));
}

void BackgroundHelp::buildCaption() {
  const double size = isLargeScreen() ? 40 : 20;
  captionField_ = makeShowField(size, rt::AutoSize::Left);
  addChild(captionField_);

  const auto mark = makeShowField(size, rt::AutoSize::Left);
  mark->setHtmlText("<b><font color='#fff799'>加入！！</font></b>");
  // The field is wrapped in a sprite, and it is the sprite that gets moved and scaled.
  joinMark_ = rt::make<Sprite>();
  joinMark_->addChild(mark);
  addChild(joinMark_);
}

void BackgroundHelp::startBlack(std::string_view str, const rt::Ref<rt::Container>& g, std::string_view itemID,
                                std::string_view pName, int quality) {
  pending_ = {std::string(str), g, std::string(itemID), std::string(pName), quality};
  // Later calls replace the request but do not restart the wait: with calls at 0 and 1000 ms, the
  // second one's show begins at 1200 ms.
  if (!std::exchange(isWaiting_, true)) rt::after(1200ms, {this, &BackgroundHelp::startMc});
}

std::optional<rt::Rect> BackgroundHelp::restingCard() {
  const BackgroundHelp* made = rt::instance<MadeShow>().show;
  if (!made) return std::nullopt;
  const BackgroundHelp& help = *made;
  // A waiting request counts even while the show before it is still flying out.
  const bool coming = help.isWaiting_ || (help.visible() && !help.flyingOut_);
  if (!coming || !help.cardPlaced_) return std::nullopt;
  return rt::Rect{help.x() + help.restingX_, help.y() + kCardY, help.circle_->width(), help.circle_->height()};
}

void BackgroundHelp::startMc() {
  // Cleared at the start of the show, so that a call made while it plays begins a wait of its own.
  isWaiting_ = false;
  flyingOut_ = false;
  // The show works from a copy, so a request that comes in meanwhile does not change the caption
  // being written.
  playing_ = pending_;
  target_ = partnerButtonPoint();
  // finish undoes these two steps in reverse order.
  PlotHelper::getInstance()->hideOrShowGuide(0);
  PlotHelper::getInstance()->guideHeldByShow = true;

  const rt::Ref<rt::Container> host = playing_.parent ? playing_.parent.lock() : rt::Ref<rt::Container>(rt::stage());
  host->addChild(this);
  // Cancels the host's own offset: in a host at (30, 40) the show is placed at (-30, -40).
  setPosition(-host->x(), -host->y());

  resetCard();
  nameField_->setText(playing_.name);
  // Cleared even when no portrait is named, or the last partner's would stay on the card.
  DisplayHelper::clearGraph(portrait_);
  if (!playing_.portrait.empty()) {
    const std::string path = ConfigVO::getIcon64Path() + playing_.portrait;
    DisplayHelper::setPreLoad(PreloadVO::createVO(portrait_, path, PreloadVO::kImage));
  }

  captionField_->setText("");
  // The field is still empty, so its final width is reckoned at 20 pixels a letter, with four more
  // for the join mark: a caption of 3 letters counts as 140.
  captionField_->setPosition((covered_.width - (rt::text::length(playing_.caption) + 4) * 20) / 2,
                             card_->y() + card_->height() + 20);
  captionField_->setVisible(true);
  joinMark_->setVisible(false);

  frame_ = framesSinceLetter_ = lettersWritten_ = 0;
  setVisible(true);
  on(rt::EnterFrame, {this, &BackgroundHelp::step});
}

void BackgroundHelp::resetCard() {
  // A show that was cut short may have tweens under way, one of which would call finish on the new
  // show.
  rt::killChildTweens(this);
  card_->setFilters({});
  card_->setRotation(0);
  card_->setScale(1);
  // Just past the right edge of the covered area, from where the first frame's tween pulls it in.
  card_->setPosition(covered_.width, kCardY);
}

void BackgroundHelp::step() {
  const int frame = frame_++;
  // For a caption of 3 letters the writing window runs from frame 13 up to 41, the flight starts
  // at 61 and the shrinking stops before 86.
  const int writingEnd = kWritingStart + (rt::text::length(playing_.caption) + 1) * kWritingFramesPerLetter;
  const int flyOutStart = writingEnd + kPauseFrames;

  if (frame == 0) rt::tween(card_, 1s, {.x = restingX_, .y = kCardY}, {.ease = rt::ease::elasticOut});
  if (frame >= kWritingStart && frame < writingEnd) writeNext();
  if (frame == flyOutStart) flyOut();
  // The scale is lowered here by frames, while the tweens of flyOut handle place, turn and blur.
  if (frame >= flyOutStart && frame < flyOutStart + kShrinkFrames) card_->setScale(card_->scaleX() - kShrinkPerFrame);
}

void BackgroundHelp::writeNext() {
  // The sixth call writes, so the first letter comes at frame 18. Once the join mark stands,
  // nothing more is written.
  if (++framesSinceLetter_ < kFramesBetweenLetters || joinMark_->visible()) return;
  framesSinceLetter_ = 0;
  // The turn after the last letter brings the mark: with 3 letters at frames 18, 24 and 30, it
  // comes at 36. An empty caption gets it at 18.
  if (lettersWritten_ == rt::text::length(playing_.caption)) return dropJoinMark();
  // The whole beginning of the caption is set anew each time. It is cut before it is escaped, so
  // no escape is split between two letters.
  const std::string letters = rt::text::substr(playing_.caption, 0, ++lettersWritten_);
  const std::uint32_t color = XMLHelper::getColorByQualityByPartner(playing_.quality);
  captionField_->setHtmlText("<b>" + rt::inColor(color, rt::escapeMarkup(letters)) + "</b>");
}

void BackgroundHelp::dropJoinMark() {
  // The last show left the mark at half size; its full size is needed for the measuring below.
  joinMark_->setScale(1);
  joinMark_->setPosition(captionField_->x() + captionField_->width(), isWebBuild() ? -30 : 10);
  joinMark_->setVisible(true);
  // Halving it about its centre moves its corner in by a quarter of its size.
  const rt::Point corner{joinMark_->x() + joinMark_->width() / 4, captionField_->y() + joinMark_->height() / 4};
  rt::tween(joinMark_, 1s, {.x = corner.x, .y = corner.y, .scaleX = 0.5, .scaleY = 0.5},
            {.ease = rt::ease::elasticOut});
}

void BackgroundHelp::flyOut() {
  // From here on restingCard gives no place for this show.
  flyingOut_ = true;
  captionField_->setVisible(false);
  joinMark_->setVisible(false);
  rt::tween(card_, 1s, {.x = target_.x, .y = target_.y, .rotation = card_->rotation() + 360},
            {.ease = rt::ease::circIn});
  // This tween outlasts the flight by 0.05 s, so finish comes after the card has arrived.
  rt::tween(card_, 1.05s, {.blur = rt::BlurFilter{.blurX = 10, .blurY = 0, .quality = 3}, .removeFilter = true},
            {.onComplete = {this, &BackgroundHelp::finish}});
}

void BackgroundHelp::finish() {
  // Otherwise step would go on counting frames behind the hidden show.
  off(rt::EnterFrame, {this, &BackgroundHelp::step});
  setVisible(false);
  resetCard();
  PlotHelper::getInstance()->guideHeldByShow = false;
  PlotHelper::getInstance()->hideOrShowGuide(1);
}

}  // namespace kesra
