/*
 * Turns a toggle's selected and disabled flags, together with the pointer events, into a State,
 * which the state list maps to a texture. Hovering, selecting and disabling go through showState,
 * which also decides whether the caption is faded. The caption is made by the first setText that
 * is not empty, so calls that change its colour or filters must come after that one.
 */
#include "engine/display/ToggleButton.h"

#include "engine/text/TextField.h"

namespace kesra {

ToggleButton::ToggleButton(const TextureList& looks) : Image(looks[0]), looks_(looks) {}

void ToggleButton::onMade() {
  Image::onMade();
  if (looks_.empty()) return;
  on(rt::RollOver, {this, &ToggleButton::overHandler});
  on(rt::RollOut, {this, &ToggleButton::onMouseOut});
  on(rt::Press, {this, &ToggleButton::mouseDownHandler});
}

// States

void ToggleButton::showState(State state) {
  setTexture(looks_[textureIndexOf(stateList(), state)]);
  fadeCaption(state == kDisabled);
}

void ToggleButton::setSelected(bool selected) {
  isSelected_ = selected;
  showState(selected ? kSelected : kUp);
}

void ToggleButton::select() {
  setSelected(true);
  dispatch(ActionEvent(ActionEvent::SELECT));
}

void ToggleButton::unselect() {
  setSelected(false);
  dispatch(ActionEvent(ActionEvent::SELECT));
}

void ToggleButton::setDisabled(bool disabled) {
  disabled_ = disabled;
  if (disabled) {
    // The flag is cleared directly, so listeners get no SELECT for a selection lost this way.
    isSelected_ = false;
    showState(kDisabled);
  } else {
    setTexture(looks_[0]);
    fadeCaption(false);
  }
}

// The pointer

void ToggleButton::overHandler() {
  if (!disabled_) showState(isSelected_ ? kSelectedOver : kOver);
}

void ToggleButton::onMouseOut() {
  if (!disabled_) showState(isSelected_ ? kSelected : kUp);
}

void ToggleButton::mouseDownHandler() {
  // The release is listened for only after a press on an enabled toggle, so a release without one
  // flips nothing.
  if (!disabled_) on(rt::Release, {this, &ToggleButton::onMouseGoUp});
}

void ToggleButton::onMouseGoUp() {
  off(rt::Release, {this, &ToggleButton::onMouseGoUp});
  // Checked again because the toggle may have been disabled between press and release.
  if (!disabled_) setSelected(!isSelected_);
}

// Caption

std::string ToggleButton::text() const { return caption_ ? caption_->text() : ""; }

void ToggleButton::setText(std::string_view text) {
  if (text.empty()) return;
  if (!caption_) makeCaption();
  // The text goes in before fitting, which measures it, and centring comes last because fitting
  // can change the caption's size.
  caption_->setText(text);
  fitCaption(text);
  caption_->setPosition((width() - caption_->width()) / 2, (height() - caption_->height()) / 2);
}

// A caption wider than the toggle, such as a long player name, is drawn smaller rather than losing one of its ends
// past the toggle's edge; the next caption starts again from the toggle's own size.
void ToggleButton::fitCaption(std::string_view text) {
  const auto size = textFormat().size;
  if (!size || width() <= 0) return;
  auto format = caption_->defaultTextFormat();
  // A caption already at the full size that fits needs no work; one shrunk for an earlier text
  // goes on, to try the full size again.
  if (format.size == size && caption_->width() <= width() - kCaptionMargin * 2) return;
  format.size = size;
  for (;;) {
    caption_->setDefaultTextFormat(format);
    // The text is set again at each size because a default format applies only to text set after
    // it.
    caption_->setText(text);
    // In a toggle 60 wide the caption may take 56. From size 12 it tries 12, 11, 10 and 9, then
    // stops even if 9 is still too wide; a format of size 8 is tried once and kept.
    if (caption_->width() <= width() - kCaptionMargin * 2 || *format.size <= kSmallestCaption) return;
    format.size = *format.size - 1;
  }
}

void ToggleButton::makeCaption() {
  caption_ = rt::make<TextField>();
  caption_->setAutoSize(rt::AutoSize::Left);
  caption_->setMouseEnabled(false);
  caption_->setSelectable(false);
  caption_->setDefaultTextFormat(textFormat());
  // Repeats the last decision, so a caption first made while the disabled face shows is faded too.
  fadeCaption(captionFaded_);
  addChild(caption_);
}

// On a face of its own for being out of use, a toggle's caption reads faint, so that the toggle does not pass for
// one more working toggle in a lighter style. Art that shows its up face for the state keeps the caption as it is.
void ToggleButton::fadeCaption(bool disabledFace) {
  const int disabledLook = textureIndexOf(stateList(), kDisabled);
  // With an empty state list both states name texture 0, so nothing fades. If the list names 0 for
  // up and 3 for disabled, the caption fades with four textures but not with three.
  captionFaded_ = disabledFace && disabledLook != textureIndexOf(stateList(), kUp) && disabledLook < std::ssize(looks_);
  if (caption_) caption_->setAlpha(captionFaded_ ? kDisabledCaptionAlpha : 1);
}

rt::TextFormat ToggleButton::textFormat() const {
  return textFormat_.value_or(rt::TextFormat{.font = "_sans",
                                             .size = 12,
                                             .color = 0xFFFFFF,
                                             .bold = false,
                                             .italic = false,
                                             .underline = false,
                                             .align = rt::TextAlign::Center});
}

void ToggleButton::setTextFormat(const rt::TextFormat& format) {
  textFormat_ = format;
  if (caption_) caption_->setDefaultTextFormat(format);
}

void ToggleButton::setTextColor(std::uint32_t color) {
  if (!textFormat_) return;
  textFormat_->color = color;
  setCaptionColor(color);
}

std::uint32_t ToggleButton::textColor() const { return caption_ ? caption_->textColor() : 0; }

void ToggleButton::setCaptionColor(std::uint32_t color) {
  if (caption_) caption_->setTextColor(color);
}

rt::Filters ToggleButton::textFilter() const { return caption_ ? caption_->filters() : rt::Filters(); }

void ToggleButton::setTextFilter(rt::Filters filters) {
  if (caption_) caption_->setFilters(std::move(filters));
}

rt::Ref<Graph> ToggleButton::makeClone() const {
  auto copy = rt::make<ToggleButton>(looks_);
  copy->setStateList(stateList());
  // The copy receives the default format as a given one, so setTextColor works on it even if this
  // toggle never had a format set.
  copy->setTextFormat(textFormat());
  copy->setText(text());
  // Must follow setText, since filters are dropped while there is no caption. The selected and
  // disabled flags are not copied.
  copy->setTextFilter(textFilter());
  return copy;
}

void ToggleButton::dispose() {
  sound_.reset();
  looks_.dispose();
  Image::dispose();
}

}  // namespace kesra
