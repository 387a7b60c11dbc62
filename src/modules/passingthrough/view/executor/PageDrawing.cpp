/*
 * Helpers for drawing the page: they load pictures by name into widgets and turn text into link
 * markup.
 */
#include "modules/passingthrough/view/executor/PageDrawing.h"

#include "res/icon/IconHelper.h"
#include "runtime/core/Text.h"
#include "runtime/display/Node.h"
#include "runtime/text/Markup.h"

namespace kesra::passingthrough {

// Told by length: "0" gives false and "12" gives true, so a one-character name counts as none.
bool namesPicture(const rt::Value& cell) { return cell && rt::text::length(rt::toText(cell)) > 1; }

void showPicture(const rt::Ref<rt::Node>& widget, const std::string& folder, const rt::Value& name,
                 const rt::Callback<>& settled) {
  IconRequest::Placed report;
  // The same report serves success and failure, so a missing picture can't leave the caller
  // waiting.
  if (settled) report = {widget, [settled] { settled(); }};
  IconHelper::setIcon(folder + rt::toText(name) + ".png", widget, report, 1, /*bAddToComp=*/true,
                      /*loadingDisplay=*/false, /*onFailed=*/report);
}

void clearPicture(const rt::Ref<rt::Node>& widget) {
  if (widget) IconHelper::setIcon("", widget, {}, 1, /*bAddToComp=*/true, /*loadingDisplay=*/false);
}

// The text is escaped before it is wrapped, so a "<" in it shows as a character and opens no tag.
std::string asLink(std::string_view text) { return "<u><a href='event:dddd'>" + rt::escapeMarkup(text) + "</a></u>"; }

}  // namespace kesra::passingthrough
