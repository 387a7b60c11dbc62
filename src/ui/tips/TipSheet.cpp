#include "ui/tips/TipSheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "runtime/display/Container.h"
#include "ui/utils/ScreenClass.h"

namespace kesra {
namespace {

/// As many as the longest tip of an ordinary piece of equipment takes.
constexpr int kPooledFields = 38;

/// Touch screens get larger type.
double tipTypeSize(double size) { return isWebBuild() ? size : size + 2; }

void cleanTipField(const TipSheet::Field& field) {
  field->detach();
  field->dispose();
  field->setWordWrap(false);
  field->setMultiline(false);
  field->setCondenseWhite(false);
}

}  // namespace

TipSheet::TipSheet(rt::Weak<rt::Container> window, std::vector<rt::Ref<rt::Node>> separators)
    : HD(isFullHdScreen() ? 2 : 1),
      window_(std::move(window)),
      lineArr(std::move(separators)),
      sop([] { return rt::make<TextField>(); }, &cleanTipField, kPooledFields) {
  clear();
}

void TipSheet::clear() {
  for (const Field& field : std::exchange(currentTxtArr, {})) sop.checkIn(field);
  for (const auto& line : lineArr) line->setVisible(false);
  y_ = bottom_ = kTop * HD;
  widest_ = 0;
}

TipSheet::Field TipSheet::blank(double x) {
  const Field field = sop.checkOut();
  field->setAutoSize(rt::AutoSize::Left);
  field->setDefaultTextFormat({.size = tipTypeSize(12) * HD, .color = TipColor::kWhite});
  field->setFilters({rt::GlowFilter{.color = 0, .blurX = 2, .blurY = 2, .strength = 20}});
  field->setMouseEnabled(false);
  field->setPosition(x * HD, y_);
  window_->addChild(field);
  currentTxtArr.push_back(field);
  return field;
}

TipSheet::Field TipSheet::text(std::string_view text, const rt::TextFormat& format, double x) {
  const Field field = blank(x);
  field->setText(text);
  field->setTextFormat(format);
  return field;
}

TipSheet::Field TipSheet::html(std::string_view markup, double x) {
  const Field field = blank(x);
  field->setHtmlText(markup);
  return field;
}

TipSheet::Field TipSheet::title(std::string_view text, int quality, double x) {
  return this->text(text, colorFormatBack(quality, 14), x);
}

rt::TextFormat TipSheet::colorFormatBack(int quality, double size) const {
  return {.font = "宋体", .size = tipTypeSize(size) * HD, .color = XMLHelper::getColorByQuality(quality), .bold = true};
}

void TipSheet::wrap(const Field& field, double limit, double width) const {
  if (field->width() <= limit * HD) return;
  field->setWordWrap(true);
  field->setWidth(width * HD);
}

void TipSheet::endLine(const Field& field, double gap) {
  bottom_ = field->y() + field->height();
  y_ = bottom_ + gap * HD;
}

void TipSheet::separator(int number, double gap) {
  const auto& line = lineArr.at(number - 1);
  line->setY(bottom_ + gap * HD);
  line->setVisible(true);
}

void TipSheet::widenTo(double width) { widest_ = std::max(widest_, width); }

rt::Size TipSheet::size(double margin) const { return {widest_ + margin * HD, height()}; }

}  // namespace kesra
