/*
 * Fills the middle of the bracket from match results and from the shared bracket state. init must
 * run first, since it finds the widgets and makes the two timers. One timer counts down to the
 * next fight and raises TIME_UP; the other keeps the upload control hidden after an upload.
 * updateStatus picks the round's title and decides whether the own player may upload, asking
 * qualifies about the latest round. The record of the final is stored on the report control, where
 * onReport picks it up.
 */
#include "modules/crossserverwar/view/components/MidPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/crossserverwar/model/CrossServerProxy.h"
#include "modules/crossserverwar/model/CrossServerStages.h"
#include "modules/crossserverwar/model/CrossServerText.h"
#include "res/icon/IconHelper.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/QTimer.h"

namespace kesra::crossserverwar {
namespace {

constexpr const char* kRewardBoxes[] = {"gjbouns", "2bouns", "4bouns", "8bouns", "16bouns", "32bouns"};
constexpr const char* kTitles[] = {"changci32", "changci16", "changci8", "changci4", "banjuesai", "juesai"};
constexpr int kFinal = 31, kLeftSemi = 29, kRightSemi = 30;
// Sizes of the rounds in the order updateStatus reads them; they add up to 30, so a 31st entry is
// the final.
constexpr std::size_t kBlocks[] = {16, 8, 4, 2};
/// The side of a partner's big portrait as its art is drawn; the layout's champion place is that side at the panel's
/// scale, and the portrait is drawn at the place's size.
constexpr double kPortraitSide = 92;

/// The title of the stage's round, if any.
const char* titleOf(int stage) {
  // A stage outside 4 to 19 gives null, and updateStatus then hides every title.
  if (stage >= 4 && stage <= 6) return "changci16";
  if (stage >= 7 && stage <= 9) return "changci8";
  if (stage >= 10 && stage <= 12) return "changci4";
  if (stage >= 13 && stage <= 15) return "banjuesai";
  if (stage >= 16 && stage <= 19) return "juesai";
  return nullptr;
}

/// The record of the own character among the 32: by id, and by name with or without the server prefix.
rt::Ref<ServerBattleBasePlayer> ownPlayer() {
  // The id alone does not decide: the name must match too. Null means that the own character is
  // not among the 32.
  for (const auto& player : bracketState().list32) {
    if (player->BC->roleId == role()->roleID() && isOwnName(player->sid, player->BC->roleName)) return player;
  }
  return nullptr;
}

// Whole seconds, rounded down and not below 0: 59999 ms gives 59.
std::string clockSeconds(double ms) { return rt::toText(std::max(0.0, std::floor(ms / 1000))); }

}  // namespace

void MidPanel::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
  nextTime_ = widget<TextField>("wenzi1.NextTime");
  cooldownText_ = widget<TextField>("wenzi1.Daojishi");
  championName_ = widget<TextField>("wenzi2.PlayName");
  championPlate_ = widget("wenzi2.nameBg");
  upload_ = widget("wenzi1.Update");
  report_ = widget("wenzi2.ZhanBao");
  waiting_ = widget("wenzi1");
  picture_ = widget("guanjunImage");
  titles_ = widget("title2");
  qtimer = QTimer::Create({this, &MidPanel::onNextFightCall});
  updateBZTimer = QTimer::Create({this, &MidPanel::onCooldownCall});
  upload_->on(rt::Press, {this, &MidPanel::onUpload});
  report_->on(rt::Press, {this, &MidPanel::onReport});
  waiting_->setVisible(true);
  for (const auto& hidden :
       {rt::Ref<rt::Node>(cooldownText_), rt::Ref<rt::Node>(championName_), championPlate_, upload_, report_}) {
    hidden->setVisible(false);
  }
  for (const char* title : kTitles) {
    if (const auto node = childNamed(titles_, title)) node->setVisible(false);
  }
  // The boxes run from the champion's down, and the row number passed on starts at 1: gjbouns asks
  // for row 1, 32bouns for row 6.
  for (std::size_t row = 0; row < std::size(kRewardBoxes); ++row) {
    const auto box = widget(std::string("BounsBox.") + kRewardBoxes[row]);
    TipsHelper::removeTips(box);
    TipsHelper::addTips(box);
    TipsHelper::setTips(box, rewardLines(static_cast<int>(row) + 1));
  }
}

// Hours are not wrapped into days: 90000 seconds give "25:00:00".
std::string MidPanel::clockText(double seconds) {
  const auto whole = static_cast<long long>(std::max(0.0, std::trunc(seconds)));
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// With 0 or less the timer is not started, so the zero clock is written here directly.
void MidPanel::setNextFight(double timeMs) {
  qtimer->SetTotal(timeMs);
  if (timeMs > 0) {
    qtimer->Start();
  } else {
    nextTime_->setText(clockText(0));
  }
}

// The timer counts in milliseconds, hence the division: 3725000 left shows 1:02:05.
void MidPanel::onNextFightCall() {
  nextTime_->setText("下一次出战时间：" + clockText(qtimer->GetCurrent() / 1000));
  if (qtimer->GetCurrent() <= 0) emit(TIME_UP);
}

// The cooldown starts with the sending and waits for no answer. The visible cooldown text also
// serves as the flag by which showUpload knows that a cooldown is running.
void MidPanel::onUpload(rt::Event&) {
  Core::msg().send(M10322::create());
  cooldownText_->setVisible(true);
  upload_->setVisible(false);
  updateBZTimer->SetTotal(kCooldownMs)->Start();
}

void MidPanel::onCooldownCall() {
  cooldownText_->setText("上传冷却倒计时：" + clockSeconds(updateBZTimer->GetCurrent()));
  if (updateBZTimer->GetCurrent() > 0) return;
  upload_->setVisible(true);
  cooldownText_->setVisible(false);
}

void MidPanel::onReport(rt::Event&) {
  if (const auto record = dataOf(report_).as<PointRecord>()) {
    rt::sendNotification(MainType::SHOW, record, MainType::CROSS_SERVER_WAR_ZHAN_BAO);
  }
}

void MidPanel::updateChampion(const rt::Ref<PointRecord>& final) {
  // The old portrait goes first, so that none is left standing when there is no champion or no
  // partner entry.
  IconHelper::setIcon("", picture_);
  rt::Ref<ServerBattleBasePlayer> champion;
  if (final && final->uid > 0) {
    for (const auto& player : bracketState().list32) {
      if (player->csfid == final->uid) champion = player;
    }
  }
  if (!champion) {
    waiting_->setVisible(true);
    championName_->setVisible(false);
    championPlate_->setVisible(false);
    return;
  }
  setDataOf(report_, rt::Value(final));
  if (const auto partner = XMLHelper::getPartnerObj(champion->BC->monsterId)) {
    // The factor fits the art to its place: a place 46 wide draws the 92 wide portrait at 0.5.
    IconHelper::setIcon(ConfigVO::getRoleBigIconPath() + partner->Partner_Icon64 + ".png", picture_, {},
                        picture_->width() / kPortraitSide);
  }
  // The prefixed name is written back into the record that list32 shares, so later readers see it
  // too; ownPlayer accepts either form.
  champion->BC->roleName = prefixedName(champion->sid, champion->BC->roleName);
  championName_->setHtmlText(nameInQuality(champion->BC->quality, champion->BC->roleName));
  waiting_->setVisible(false);
  championName_->setVisible(true);
  championPlate_->setVisible(true);
}

// The own player takes part when he won one of the matches feeding this one. The final's record is
// put together here from the two semifinals, while other matches are looked up in allPointMap. A
// player outside the 32 never qualifies.
bool MidPanel::qualifies(int point, int winner) {
  const auto own = ownPlayer();
  if (!own) return false;
  auto& points = bracketState().allPointMap;
  rt::Ref<PointRecord> record;
  if (point == kFinal) {
    record = rt::make<PointRecord>(point, winner);
    for (const int semi : {kLeftSemi, kRightSemi}) {
      if (const auto found = points.find(semi); found != points.end()) record->child[semi] = found->second;
    }
  } else if (const auto found = points.find(point); found != points.end()) {
    record = found->second;
  }
  if (!record) return false;
  for (const auto& [feeding, child] : record->child) {
    if (child->uid == own->csfid) return true;
  }
  // With no feeding match to compare with, the answer is yes only while the match is undecided.
  return winner == PointRecord::kUndecided && record->child.empty();
}

void MidPanel::updateStatus(const std::vector<M20325::Site>& results, int stage) {
  const char* shown = titleOf(stage);
  for (const char* title : kTitles) {
    if (const auto node = childNamed(titles_, title)) node->setVisible(shown && std::string_view(shown) == title);
  }
  // Absent results are dropped before counting, because the rounds below are told apart by
  // position alone.
  std::vector<M20325::Site> entries;
  for (const auto& entry : results) {
    if (entry.winner != PointRecord::kAbsent) entries.push_back(entry);
  }
  std::vector<M20325::Site> latest;
  std::size_t from = 0;
  // After the loop, latest holds the newest round that has entries, since an empty block leaves it
  // untouched. With 26 entries the blocks take 16, 8 and 2, so latest is the last two and no final
  // is left over. With 31 they take 30, and entries[30] is the final.
  for (const std::size_t block : kBlocks) {
    const std::size_t taken = std::min(block, entries.size() - from);
    if (taken > 0)
      latest.assign(entries.begin() + static_cast<long>(from), entries.begin() + static_cast<long>(from + taken));
    from += taken;
  }
  const auto qualifiesFor = [](const M20325::Site& entry) { return qualifies(entry.site, entry.winner); };
  if (from < entries.size()) {
    const auto& final = entries[from];
    setDataOf(report_, rt::Value(rt::make<PointRecord>(final.site, final.winner)));
    report_->setVisible(true);
    // Returning here matters: falling through would reach stopUpload and hide the control again.
    if (stage < Stage::kEnded && qualifiesFor(final)) return showUpload();
  } else {
    report_->setVisible(false);
    if (!latest.empty() && std::ranges::any_of(latest, qualifiesFor)) return showUpload();
    // Before the first result, being one of the 32 is enough.
    if (entries.empty() && ownPlayer()) return showUpload();
  }
  stopUpload();
}

// During a cooldown the control stays hidden; onCooldownCall brings it back when the time is up.
void MidPanel::showUpload() {
  if (!cooldownText_->visible()) upload_->setVisible(true);
}

// The timer must stop as well, or its last call would show the upload control again. Hiding the
// text also clears the cooldown flag.
void MidPanel::stopUpload() {
  upload_->setVisible(false);
  cooldownText_->setVisible(false);
  updateBZTimer->Stop();
}

}  // namespace kesra::crossserverwar
