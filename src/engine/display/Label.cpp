/*
 * Lays out one text field and reports its size as the label's own. draw either lets the field take
 * the width of its text or forces the label's width on it, so text, format and autoSize_ only take
 * effect through a draw.
 */
#include "engine/display/Label.h"

#include "engine/display/Style.h"
#include "runtime/text/TextBox.h"

namespace kesra {
namespace {

constexpr double kLabelHeight = 18;
/// What a caption leaves free of its button's width, both sides together.
constexpr double kCaptionMargin = 4;

}  // namespace

Label::Label(const rt::Ref<rt::Container>& parent, double x, double y, std::string text)
    : Component(parent, x, y), field_(rt::make<rt::TextBox>()), text_(std::move(text)) {}

void Label::initComponent() {
  setMouseEnabled(false);
  setMouseChildren(false);
  Component::initComponent();
}

void Label::addChildren() {
  field_->setSelectable(false);
  field_->setMouseEnabled(false);
  field_->setDefaultTextFormat({.font = "黑体", .size = 12, .color = Style::current().LABEL_TEXT});
  addChild(field_);
  draw();
}

void Label::setText(std::string text) {
  text_ = std::move(text);
  invalidate();
}

void Label::setTextFormat(const std::optional<rt::TextFormat>& format) {
  textFormat_ = format;
  if (format) field_->setDefaultTextFormat(*format);
  draw();
}

void Label::draw() {
  Component::draw();
  field_->setText(text_);
  field_->setAutoSize(autoSize_ ? rt::AutoSize::Left : rt::AutoSize::None);
  if (!autoSize_) field_->setWidth(width());
  field_->setHeight(kLabelHeight);
  storeSize(autoSize_ ? field_->width() : width(), kLabelHeight);
  if (autoSize_) emit(rt::Resize);
}

// The first draw measures the text at its natural width. On a button 100 by 20 the limit is 96: a
// text 120 wide is drawn again at a fixed 96 and placed at x 2, y 1. autoSize_ then stays off
// until the next caption turns it on again.
void Label::drawAsCaption(const std::string& text, rt::Size button) {
  text_ = text;
  autoSize_ = true;
  draw();
  if (width() > button.width - kCaptionMargin) {
    autoSize_ = false;
    setWidth(button.width - kCaptionMargin);
    draw();
  }
  movePos(button.width / 2 - width() / 2, button.height / 2 - height() / 2);
}

}  // namespace kesra
