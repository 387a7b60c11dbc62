/*
 * Turns the server's capture records into the sentences a player reads. The player's place among a
 * record's three names picks a template row, a known wording is swapped for its counterpart, and
 * the places are then filled with name links or the action text. The swap compares whole unfilled
 * templates, so it has to come before the filling.
 */
#include "modules/rob/model/RobRecordTexts.h"

#include <fmt/format.h>

#include <array>

#include "data/model/vo/sheetvo/CaptureSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"
#include "ui/utils/DataHelper.h"

namespace kesra::rob {
namespace {

// Record type 1 thus reads template type 4. The types in the counterpart table below are template
// types, with this offset already added.
constexpr int kTemplateTypeOffset = 3;

struct Counterpart {
  int type;
  std::string_view one, other;
};

// The table words some records from the other side; these pairs turn them round.
constexpr Counterpart kCounterparts[] = {
    {4, "<font color='#fff799'>很不幸，你被</font>[0]<font color='#fff799'>抓捕了，TA成为了你的主人</font>",
     "<font color='#fff799'>你成功抓捕了</font>[0]，<font color='#fff799'>TA成为了你的奴隶。</font>"},
    {5,
     "<font color='#fff799'>你成功抢夺了</font>[0]<font color='#fff799'>的奴隶</font>[1]<font "
     "color='#fff799'>，</font>[1]<font color='#fff799'>成为了你的奴隶。</font>",
     "<font color='#fff799'>很不幸，</font>[0]<font color='#fff799'>抢夺了你的奴隶</font>[1]<font "
     "color='#fff799'>。</font>"},
    {8, "[0]<font color='#fff799'>大赦天下，释放了你，你成为了自由身。</font>",
     "<font color='#fff799'>你大赦天下，释放了</font>[0]<font color='#fff799'>，TA成为了自由身。</font>"},
    {11, "<font color='#fff799'>你向</font>[0]<font color='#fff799'>申请求救了。</font>",
     "[0]<font color='#fff799'>向你申请了求救。</font>"},
};

// The whole text must match, markup included; a template that differs by one character comes back
// unchanged.
std::string turnedRound(int type, const std::string& text) {
  for (const Counterpart& pair : kCounterparts) {
    if (pair.type != type) continue;
    if (text == pair.one) return std::string(pair.other);
    if (text == pair.other) return std::string(pair.one);
  }
  return text;
}

// Roles 0, 1 and 2 stand for names A, B and C. On success the first two rows are crossed: role 0
// reads row 1 and role 1 reads row 0. A failure reads the row of the role's own number. With a
// single row, only role 0 gets a text, and only on success.
std::string chosenTemplate(const XMLHelper::Records<EnslaveMessageVO>& rows, int result, int role) {
  const auto row = [&rows](std::size_t at) { return at < rows.size() ? rows[at] : nullptr; };
  if (rows.size() <= 1) return result == kSuccess && role == 0 && row(0) ? row(0)->Sussese_Msg : std::string();
  if (result == kSuccess) {
    const std::size_t at = role == 0 ? 1 : role == 1 ? 0 : 2;
    return row(at) ? row(at)->Sussese_Msg : std::string();
  }
  const auto other = row(static_cast<std::size_t>(role));
  return other ? other->False_Msg : std::string();
}

/// Whether the second place of the type takes the record's action value rather than a name.
bool takesAction(int type) { return type == 4 || type == 9 || type == 10 || type == 11; }

}  // namespace

std::string recordNameLink(int id, std::string_view name, int quality) {
  const std::string shown = rt::escapeMarkup(name);
  return fmt::format("<u><font color='#{:x}'><a href='event:{},{},{}'>{}</a></font></u>",
                     XMLHelper::getColorByQualityByPartner(quality), id, shown, quality, shown);
}

std::string recordText(const MSG_RECORD_LIST& record, std::string_view ownName) {
  const std::array<std::string_view, 3> names{record.roleAName, record.roleBName, record.roleCName};
  std::array<std::string, 3> links{recordNameLink(record.roleAId, record.roleAName, record.roleAQuality),
                                   recordNameLink(record.roleBId, record.roleBName, record.roleBQuality),
                                   recordNameLink(record.roleCId, record.roleCName, record.roleCQuality)};
  // If the name occurs twice, `role` keeps the last place and `first` the first. Without a match
  // the role stays 0 and no link is left out.
  int role = 0, first = -1;
  for (int at = 0; at < 3; ++at) {
    if (names[at] != ownName) continue;
    role = at;
    if (first < 0) first = at;
  }
  rt::ValueList values;
  for (int at = 0; at < 3; ++at) {
    if (at != first) values.emplace_back(links[at]);
  }
  const int type = record.typeId + kTemplateTypeOffset;
  const std::string shape =
      turnedRound(type, chosenTemplate(XMLHelper::getEnslaveMessageVO(type), record.result, role));
  // The templates fill one or two places; the record's action value stands in the second where there is one.
  rt::ValueList filled{values.empty() ? rt::Value(std::string()) : values[0]};
  // This test takes the record's own type, without the offset. For name B and record type 4, [0]
  // becomes A's link and [1] the escaped action.
  if (takesAction(record.typeId)) {
    filled.emplace_back(rt::escapeMarkup(record.action));
  } else if (values.size() > 1) {
    filled.push_back(values[1]);
  }
  return shape.empty() ? std::string() : DataHelper::replaceStr(shape, filled);
}

std::vector<std::string> recordTexts(const std::vector<rt::Ref<MSG_RECORD_LIST>>& records, std::string_view ownName) {
  std::vector<std::string> texts;
  for (const auto& record : records) texts.push_back(recordText(*record, ownName));
  return texts;
}

}  // namespace kesra::rob
