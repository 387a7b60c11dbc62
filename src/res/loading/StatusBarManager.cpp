#include "res/loading/StatusBarManager.h"

#include "engine/FZObj.h"
#include "res/loading/StatusVO.h"
#include "res/util/ClassFactory.h"
#include "runtime/art/ArtClip.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/text/TextBox.h"
#include "runtime/tween/Tween.h"

namespace kesra {

namespace {

constexpr rt::Size kStatusDesign{800, 480};
constexpr double kGlyphEntryX = 400;
constexpr rt::GlowFilter kGlyphOutline{
    .color = 0x000000, .alpha = 1, .blurX = 1.3, .blurY = 1.3, .strength = 100, .quality = 3};

}  // namespace

rt::Ref<StatusBarManager> StatusBarManager::getInstance() { return &rt::instance<StatusBarManager>(); }

void StatusBarManager::onMade() {
  strip_ = ClassFactory::getClassRefrenceObj("com.valtek.swc.ks.StatsMC");
  strip_->setVisible(false);
  strip_->setPosition(rt::toInt((FZObj::getInstance()->stageWidth - strip_->width()) / 2), 100);
  addChild(strip_);
  field_ = strip_->part<rt::TextBox>("contected");
  field_->setSelectable(false);
  field_->setText("Kesra");
  glyphBox_ = rt::make<rt::Container>();
  glyphBox_->setFilters({kGlyphOutline});
  glyphTimer_ = rt::make<rt::Timer>(150ms, rt::Callback<>{this, &StatusBarManager::tickGlyphs});
}

void StatusBarManager::showStatusTxt(const StatusVO& status) {
  glyphTimer_->reset();
  field_->setVisible(false);
  if (!status.isShow) {
    // Callers hide it again and again; each time the fade began afresh, the strip would never go.
    if (fading_ || !strip_->visible()) return;
    fading_ = true;
    rt::tween(strip_, 2s, {.alpha = 0}, {.onComplete = {this, [this] {
                                                          fading_ = false;
                                                          strip_->setVisible(false);
                                                        }}});
    return;
  }
  fading_ = false;
  rt::killTweensOf(strip_);
  field_->setText(status.txt);
  layOutGlyphs(status.txt);
  strip_->setAlpha(1);
  strip_->setVisible(true);
  // The text shows whole for one tick, as it does at the end of every loop.
  step_ = glyphs_.size();
  tickGlyphs();
  glyphTimer_->start();
}

void StatusBarManager::updatePostion(rt::Point point) {
  const double scaleX = FZObj::getInstance()->stageWidth / kStatusDesign.width;
  const double scaleY = FZObj::getInstance()->stageHeight / kStatusDesign.height;
  // The strip is not scaled, so it shifts by half of what it would have grown.
  strip_->setPosition(point.x * scaleX + strip_->width() * (scaleX - 1) * 0.5, point.y * scaleY);
}

double StatusBarManager::y() const { return strip_->y(); }

void StatusBarManager::layOutGlyphs(const std::string& text) {
  rt::killChildTweens(glyphBox_);
  glyphBox_->removeChildren();
  glyphBox_->setScrollRect(std::nullopt);
  glyphs_.clear();
  if (glyphBox_->parent()) strip_->removeChild(glyphBox_);
  const rt::Rect bar = strip_->bounds();
  strip_->addChild(glyphBox_);
  for (int i = 0; i < rt::text::length(text); ++i) {
    const auto box = rt::make<rt::TextBox>();
    box->setSelectable(false);
    box->setAutoSize(rt::AutoSize::Left);
    box->setDefaultTextFormat(field_->defaultTextFormat());
    box->setTextColor(0xFFFFFF);
    box->setText(rt::text::charAt(text, i));
    box->setX(glyphBox_->width());
    glyphBox_->addChild(box);
    glyphs_.push_back({box, box->x()});
  }
  // The glyphs fly in from far right, and a long text is wider than the bar: they show within the bar only. The box
  // covers the bar, and its view of the glyphs puts them where they are centred.
  const double left = field_->x() + rt::toInt((field_->width() - glyphBox_->width()) / 2);
  glyphBox_->setPosition(bar.x, bar.y);
  glyphBox_->setScrollRect(rt::Rect{bar.x - left, bar.y - field_->y(), bar.width, bar.height});
}

// One loop: all vanish, one glyph flies in on each tick, and one tick passes idle.
void StatusBarManager::tickGlyphs() {
  step_ = (step_ + 1) % (glyphs_.size() + 2);
  if (step_ == 0) {
    rt::killChildTweens(glyphBox_);
    for (const Glyph& glyph : glyphs_) glyph.box->setAlpha(0);
  } else if (step_ <= glyphs_.size()) {
    const Glyph& glyph = glyphs_[step_ - 1];
    glyph.box->setX(kGlyphEntryX);
    rt::tween(glyph.box, 0.3s, {.x = glyph.homeX, .alpha = 1});
  }
}

}  // namespace kesra
