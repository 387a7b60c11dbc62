/*
 * Turns a text with route groups into escaped markup and a list of the groups. The parser walks
 * the text from brace to brace, tries each piece as JSON, and lets the routing table supply the
 * link's wording and default target. Whatever yields no link is shown as escaped plain text.
 */
#include "modules/task/model/RouteLinks.h"

#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/codec/Json.h"
#include "runtime/text/Markup.h"

namespace kesra::task {
namespace {

/// The group's fields as text: numbers and texts alike.
std::string field(const rt::Value& group, std::string_view key) {
  const rt::Value& value = group[key];
  return value.isNone() ? std::string() : rt::toText(value);
}

bool isLinkFrom(const rt::Value& group, RouteLinks::Group& link, std::string& shown) {
  const rt::Value row = XMLHelper::findData(AutomaticRouting::kSheet, rt::Value(link.v));
  // An empty key is refused even if the lookup returned a row; the target stays empty then.
  if (row.isNone() || link.v.empty()) return false;
  const auto routing = AutomaticRouting::readData(row);
  link.target = link.id.empty() || link.id == "0" ? rt::toText(routing->Routing_ID) : link.id;
  shown = "<font color='" + rt::escapeMarkup(field(group, "c")) + "'><a href='event:" + rt::escapeMarkup(link.target) +
          "'>" + rt::escapeMarkup(routing->Desc) + "</a></font>";
  return true;
}

}  // namespace

RouteLinks RouteLinks::parse(std::string_view text) {
  RouteLinks links;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    // Without an opening brace, close takes npos too, so one test ends the loop and the rest is
    // added as plain text.
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    links.markup += rt::escapeMarkup(text.substr(at, open - at));
    const std::string_view written = text.substr(open, close + 1 - open);
    const rt::Value group = rt::json::tryParse(written);
    std::string shown;
    if (group.isMap()) {
      Group link{field(group, "v"), field(group, "id"), {}};
      if (!isLinkFrom(group, link, shown)) shown.clear();
      links.groups.push_back(std::move(link));
    }
    links.markup += shown.empty() ? rt::escapeMarkup(written) : shown;
    // With Go {"v":"7"} now, open is 3 and close 11, so scanning resumes at 12.
    at = close + 1;
  }
  if (at < text.size()) links.markup += rt::escapeMarkup(text.substr(at));
  return links;
}

}  // namespace kesra::task
