// The hunt window's lists of finds, and the world's notice of a find.
#include <fmt/format.h>

#include "data/model/reward/Bonus.h"
#include "data/model/reward/BonusType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"
#include "modules/revealer/model/RevealerMessages.h"
#include "modules/revealer/view/FindList.h"
#include "modules/revealer/view/RevealerEvent.h"
#include "modules/revealer/view/RevealerWin.h"
#include "runtime/text/Markup.h"
#include "ui/utils/DataHelper.h"

namespace kesra::revealer {
namespace {

constexpr int kListedTemplate = 16, kWorldTemplate = 17;

// Gives "3,2,10" for {3, 2, 10}, the comma-separated form passed to Bonus::readBonus; an empty
// list gives an empty string.
std::string joined(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
  return text;
}

// The name is escaped because it goes into markup, where a "<" in it would otherwise be read as a
// tag.
std::string finderName(const BaseCharacter& finder) {
  return fmt::format("<font color='#{:x}'>{}</font>", XMLHelper::getColorByQualityByPartner(finder.quality),
                     rt::escapeMarkup(finder.roleName));
}

// Reads a missing place as 0, so a short reward list is never indexed past its end.
int valueAt(const Bonus& reward, std::size_t index) { return index < reward.list.size() ? reward.list[index] : 0; }

}  // namespace

// Handles one push by its type. World finds go out as a notice and need no layout; listed finds
// add one line per reward to the player's own list or to the others' list, and need dic.
void RevealerWin::analysis30221(const Msg30221& push, int msgType) {
  if (msgType == Msg30221::kWorld) notifyWorld(push);
  if (msgType == Msg30221::kListed && dic) {
    const auto row = XMLHelper::getBroadcasting(kListedTemplate);
    const bool own = push.baseCharacter->roleId == role()->roleID();
    for (const Bonus& reward : push.bonusList) {
      const std::string text = Bonus::readBonus(reward.bonusType, joined(reward.list));
      // The own template takes only the reward text; the other one takes the finder's name first,
      // then the text.
      std::string line =
          own ? DataHelper::replaceStr(row ? row->OneSelf_Msg : "", {text})
              : DataHelper::replaceStr(row ? row->EachOther_Msg : "", {finderName(*push.baseCharacter), text});
      // White is the outer colour; coloured parts inside, such as the finder's name, keep their
      // own.
      line = "<font color='#FFFFFF'>" + line + "</font>";
      (own ? ownFinds_ : otherFinds_)->append(line);
    }
  }
  if (ownFinds_) ownFinds_->fit();
  if (otherFinds_) otherFinds_->fit();
}

/// Each item reward as its name in its quality's colour and its count, all of them in the broadcast table's template.
void RevealerWin::notifyWorld(const Msg30221& push) {
  std::string rewards;
  for (const Bonus& reward : push.bonusList) {
    if (reward.bonusType != BonusType::kItem) continue;
    // An item reward's list holds the item's id, quality and count, in that order: {501, 3, 2}
    // shows item 501 in the colour of quality 3, followed by "× 2". Ids without an item row are
    // skipped.
    const auto item = XMLHelper::getItemVO(valueAt(reward, 0));
    if (!item) continue;
    rewards += fmt::format("<font color='#{:x}'>{}</font> × <font color='#FFFFFF'>{}</font>",
                           XMLHelper::getColorByQuality(valueAt(reward, 1)), rt::escapeMarkup(item->Item_Name),
                           valueAt(reward, 2));
  }
  // A push with no item that can be named sends no notice.
  if (rewards.empty()) return;
  const auto row = XMLHelper::getBroadcasting(kWorldTemplate);
  if (!row) return;
  const bool own = push.baseCharacter->roleId == role()->roleID();
  // Here both templates are given the name and the rewards, unlike the list lines.
  const std::string text =
      DataHelper::replaceStr(own ? row->OneSelf_Msg : row->EachOther_Msg, {finderName(*push.baseCharacter), rewards});
  RevealerEvent::dispatch(this, RevealerEvent::kBroadcast, rt::ValueMap{{"type", Msg30221::kWorld}, {"txt", text}});
}

}  // namespace kesra::revealer
