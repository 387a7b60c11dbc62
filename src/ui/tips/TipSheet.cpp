/*
 * Lays out a tip line by line with text fields that come from a pool and are added to the tip's
 * window. y_ is where the next field goes, bottom_ the lower edge of the last ended line, and
 * widest_ the largest width reported; clear() resets all three and returns the fields. Positions,
 * gaps and limits come in unscaled and are multiplied by HD here, whereas widenTo() takes scaled
 * widths.
 */
#include "ui/tips/TipSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>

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
  // blank() does not reset these flags, so a field that wrapped in one tip would otherwise wrap in
  // the next.
  field->setWordWrap(false);
  field->setMultiline(false);
  field->setCondenseWhite(false);
}

// Converts an sRGB channel from 0 to 255 into linear light from 0 to 1.
double channelLight(std::uint32_t channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

bool isDeepInk(std::uint32_t color) {
  const double light = 0.2126 * channelLight(color >> 16 & 0xFF) + 0.7152 * channelLight(color >> 8 & 0xFF) +
                       0.0722 * channelLight(color & 0xFF);
  // Pure red has a light of 0.2126 and counts as deep; pure green, with 0.7152, does not.
  return light < 0.3;
}

std::string boldDeepInks(std::string_view markup) {
  // Matches only runs without tags inside, so text that is already bold is left alone and a second
  // pass adds nothing.
  static const std::regex run(R"(<font color=(['"])#?([0-9a-fA-F]{6})\1>([^<]*)</font>)");
  std::string out;
  auto from = markup.begin();
  for (std::cregex_iterator it(markup.data(), markup.data() + markup.size(), run), end; it != end; ++it) {
    const auto& found = *it;
    out.append(from, markup.begin() + found.position(0));
    from = markup.begin() + found.position(0) + found.length(0);
    if (isDeepInk(static_cast<std::uint32_t>(std::stoul(found.str(2), nullptr, 16)))) {
      out += fmt::format("<font color={0}#{1}{0}><b>{2}</b></font>", found.str(1), found.str(2), found.str(3));
    } else {
      out += found.str(0);
    }
  }
  out.append(from, markup.end());
  return out;
}

TipSheet::TipSheet(rt::Weak<rt::Container> window, std::vector<rt::Ref<rt::Node>> separators)
    : HD(isFullHdScreen() ? 2 : 1),
      window_(std::move(window)),
      lineArr(std::move(separators)),
      sop([] { return rt::make<TextField>(); }, &cleanTipField, kPooledFields) {
  clear();
}

void TipSheet::clear() {
  for (const Field& field : std::exchange(currentTxtArr, {})) sop.checkIn(field);
  // The separators stay with the window and are only hidden, and each tip shows the ones it needs.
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
  // clear() returns just the fields listed here to the pool.
  currentTxtArr.push_back(field);
  return field;
}

TipSheet::Field TipSheet::text(std::string_view text, const rt::TextFormat& format, double x) {
  const Field field = blank(x);
  field->setText(text);
  // The format applies to characters already in the field, so the text has to be set first.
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
  // bottom_ leaves out the gap, so a separator is measured from the edge of the text itself.
  bottom_ = field->y() + field->height();
  y_ = bottom_ + gap * HD;
}

void TipSheet::separator(int number, double gap) {
  // Numbers count from 1, and at() throws for one outside the list. Placing a separator does not
  // move y_.
  const auto& line = lineArr.at(number - 1);
  line->setY(bottom_ + gap * HD);
  line->setVisible(true);
}

void TipSheet::widenTo(double width) { widest_ = std::max(widest_, width); }

rt::Size TipSheet::size(double margin) const { return {widest_ + margin * HD, height()}; }

}  // namespace kesra
