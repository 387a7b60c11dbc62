#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kesra::mail {

/// The texts of the mails that the server writes for game events: a content of parameters joined by "{,}" is put
/// into a template of the broadcast table chosen by the mail type, with looked-up names, colours and the text of the
/// attachments (`bonusTxt`). Everything here is markup of the tables and the server, never a player's.
namespace SystemMailText {

using Params = std::vector<std::string>;

/// The content split at every "{,}".
Params paramsOf(std::string_view content);
/// The title of an event mail, in its colour; empty when the type has no row.
std::string titleOf(int mailType);
/// The body of a mail of any type.
std::string matchSysStyle(int mailType, std::string_view content, std::string_view bonusTxt);

/// The short form of the guild battle's template, filled.
std::string replacedUnionBattleStr(std::string_view model, const Params& p, std::string_view bonusTxt);
/// The island battle's: the short form, or the whole template when p3 is 0.
std::string replacedUnionBattleStrBB(std::string_view model, const Params& p, std::string_view bonusTxt);
/// The item of the last parameter, with the count before it.
std::string getItemDesc(const Params& p);
/// The head of a template and the second sentence of its tail, the markers behind [2] moved down by one.
std::string shortForm(std::string_view model);

}  // namespace SystemMailText
}  // namespace kesra::mail
