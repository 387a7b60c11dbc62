/*
 * Keeps the text in an inner field and shows a bitmap drawn from it. The setters change the field
 * alone, so a new label has no pixels until draw has run.
 */
#include "ui/picture/TFImage.h"

#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/text/TextBox.h"
#include "ui/utils/ScreenClass.h"

namespace kesra {

TFImage::TFImage(std::string_view htmlText) : holder_(rt::make<rt::Container>()), tf_(rt::make<rt::TextBox>()) {
  holder_->addChild(tf_);
  setHtmlText(htmlText);
}

std::string TFImage::text() const { return tf_->text(); }

void TFImage::setText(std::string_view text) { tf_->setText(text); }

void TFImage::setHtmlText(std::string_view markup) { tf_->setHtmlText(markup); }

void TFImage::setTextFormat(const rt::TextFormat& format, int beginIndex, int endIndex) {
  tf_->setTextFormat(format, beginIndex, endIndex);
}

// Truncation goes towards zero: 10.7 becomes 10 and -10.7 becomes -10.
void TFImage::setX(double x) { Picture::setX(std::trunc(x)); }

void TFImage::setY(double y) { Picture::setY(std::trunc(y)); }

void TFImage::draw() {
  // Each draw makes a new bitmap, sized to what the holder measures now, so the picture follows a
  // longer or shorter text.
  const auto pixels = rt::make<rt::Bitmap>(rt::toInt(holder_->width()), rt::toInt(holder_->height()));
  tf_->setPosition(0, 0);
  pixels->draw(holder_);
  setBitmap(pixels);
  if (isLargeScreen()) setPosition(0, -330);
}

}  // namespace kesra
