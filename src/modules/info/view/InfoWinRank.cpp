// The military rank panel of the information window.

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/info/model/RankTexts.h"
#include "modules/info/view/InfoEvent.h"
#include "modules/info/view/InfoWin.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra::info {
namespace {

constexpr std::uint32_t kShort = 0xFF0000, kEnough = 0xFFE71F, kLabel = 0xFFFFFF, kAmount = 0xFFFF33;
constexpr int kSilver = 1, kTraining = 16, kNone = 0;
/// The touch list scrolls to the player's rank over a range of this many ranks.
constexpr double kScrollRanks = 30;

/// The table's rows in the order in which it yields them.
std::vector<rt::Ref<RankConfigVO>> rankRows() { return XMLHelper::readList<RankConfigVO>(); }

// The name is escaped before it is wrapped in colour markup, because the result goes into HTML
// text fields, where a stray markup character in a name would be read as a tag.
std::string rankName(const RankConfigVO& row) {
  return rt::inColor(colourOf(row.Rank_Color), rt::escapeMarkup(row.Rank_Name));
}

double prestigeExpend(int rank) {
  return rt::toNumber(XMLHelper::findData("RankSystem_RankConfig", rank)["PrestigeExpend"]);
}

}  // namespace

void InfoWin::writeSalutation() {
  // A rank without a row leaves the salutation as it was.
  if (const auto row = XMLHelper::getMRank(role()->militaryRank())) salutation_->setHtmlText(rankName(*row));
}

void InfoWin::drawRankPanel() {
  myRankid_ = role_->militaryRank();
  drawColumn(current_, myRankid_, true);
  const int rows = static_cast<int>(rankRows().size());
  if (defaultValu_) {
    // The row count stands for the highest rank id. With 20 rows, rank 7 views rank 8, while rank
    // 20 has nothing above it and views itself.
    const int next = myRankid_ >= rows ? myRankid_ : myRankid_ + 1;
    drawColumn(viewed_, next, false);
    // This must come before layoutPage, which starts from inx_ and clamps it to the table.
    placeFirstRow(next);
    if (isWebBuild()) layoutPage(next);
  } else if (isWebBuild()) {
    drawColumn(viewed_, myRankid_, false);
    layoutPage(myRankid_);
  } else {
    // Reached on the touch builds once makeTouchRow has cleared defaultValu_: the ranks are handed
    // to the list again and it scrolls back to the player's rank.
    buildTouchList();
    drawColumn(viewed_, myRankid_ + 1, false);
  }
}

// Fills one of the two columns: the player's own rank when current is true, otherwise the rank
// being looked at. Only the second kind moves viewedRank_ and decides the promotion button. A rank
// with no row returns before anything is touched, so the column keeps its last content.
void InfoWin::drawColumn(Column& column, int rank, bool current) {
  const auto row = XMLHelper::getMRank(rank);
  if (!role_ || !row) return;
  if (!current) viewedRank_ = rank;
  // Stars fill from the first: a Rank_Lv of 3 shows indexes 0, 1 and 2 and hides the rest.
  for (int star = 0; star < std::ssize(column.stars); ++star) column.stars[star]->setVisible(star < row->Rank_Lv);
  if (current) {
    if (const auto own = XMLHelper::getMRank(role_->militaryRank())) column.nowMilitary->setHtmlText(rankName(*own));
  } else {
    column.nowMilitary->setHtmlText(rankName(*row));
  }
  column.oneInfo->setText(groupDigits(row->Prestige, ", "));
  column.oneInfo->setTextColor(role_->exploit() < row->Prestige ? kShort : kEnough);
  for (const Salary& salary : salaries(row->Rank_Bouns)) {
    const std::string amount = rt::inColor(kAmount, rt::escapeMarkup(salary.amount)) + " ";
    // An entry of this type stands for no salary, so it empties both salary fields, and for the
    // player's own rank the two totals as well.
    if (salary.type == kNone) {
      column.twoInfo->setText("");
      column.fiveInfo->setText("");
      if (current) {
        txtTelm_->setText("");
        textExp_->setText("");
      }
    } else if (salary.type == kSilver) {
      column.twoInfo->setHtmlText(rt::inColor(kLabel, "沙银：") + amount);
      if (current) {
        // The amount is stored on the role and the window bound to it, so the text field is
        // written by showTelm rather than here. The viewed column must not do this, or a rank
        // merely looked at would replace the player's own salary.
        role_->militoryRankTelm = amount;
        role_->militoryRankTelm.bind({this, &InfoWin::showTelm});
      }
    } else if (salary.type == kTraining) {
      column.fiveInfo->setHtmlText(rt::inColor(kLabel, "历练值：") + amount);
      if (current) {
        role_->militoryRankLilian = amount;
        role_->militoryRankLilian.bind({this, &InfoWin::showLilian});
      }
    }
  }
  std::string lines;
  for (const auto& line : propertyLines(row->Rank_Prop)) lines += line;
  column.sixInfo->setText(lines);
  column.costText->setText(rt::toText(prestigeExpend(current ? role_->militaryRank() : rank)));
  column.eightInfo->setText(std::to_string(row->Max_Partner));
  column.sevenInfo->setText(std::to_string(row->Max_FightPartner));
  // Only the rank directly above the player's can be bought. At rank 5 with 1200 exploit, rank 6
  // at a Prestige of 1000 enables the button; rank 7 keeps it disabled whatever the exploit.
  const bool promotable = role_->exploit() >= row->Prestige && rank == role_->militaryRank() + 1;
  if (!current) levelup_->setDisabled(!promotable);
}

void InfoWin::showTelm(const std::string& amount) {
  if (dic) txtTelm_->setHtmlText(amount);
}

void InfoWin::showLilian(const std::string& amount) {
  if (dic) textExp_->setHtmlText(amount);
}

void InfoWin::onPromote() {
  if (levelup_->disabled()) return;
  // Disabled before the event goes out, so a second click cannot ask twice. The button comes back
  // only when drawColumn next finds the viewed rank promotable.
  levelup_->setDisabled(true);
  InfoEvent::dispatch(this, InfoEvent::kPromote);
}

void InfoWin::openRankPanel() {
  friLevel_->setVisible(true);
  if (isWebBuild()) return;
  // Made the first time; later openings only scroll, and the row picked stays picked.
  if (!list_) buildTouchList();
  list_->moveToPercentage(std::max(0, role()->militaryRank() - 1), kScrollRanks);
}

// ---- The mouse build's list: eleven fixed rows

void InfoWin::placeFirstRow(int rank) {
  const auto all = rankRows();
  const auto found = std::ranges::find(all, rank, &RankConfigVO::Rank_ID);
  const int p = static_cast<int>(found - all.begin());
  // Leaves one row above the wanted rank for context: index 7 starts the page at 6, while 0 and 1
  // are kept. A rank that is not found gives the table's size less one, which layoutPage then
  // clamps.
  inx_ = p > 1 ? p - 1 : p;
}

void InfoWin::layoutPage(int givenRank) {
  const auto all = rankRows();
  // Keeps a full page on show where the table allows it: with 20 ranks and eleven rows inx_ stays
  // within 0 to 9. A table shorter than the page gives a negative limit, which the outer max turns
  // into 0.
  inx_ = std::max(0, std::min(inx_, static_cast<int>(all.size()) - kListRows));
  for (int k = 0; k < std::ssize(rows_); ++k) {
    Row& row = rows_[k];
    const bool filled = inx_ + k < std::ssize(all);
    row.toggle->setVisible(filled);
    row.acquire->setVisible(false);
    if (!filled) continue;
    const auto& rank = all[inx_ + k];
    row.rank = rank->Rank_ID;
    row.toggle->setText(rank->Rank_Name);
    row.toggle->setCaptionColor(colourOf(rank->Rank_Color));
    // The selection follows givenRank only until the player picks a row. After that the chosen
    // toggle keeps its place on the screen while the ranks move beneath it.
    if (defaultValu_) {
      if (row.rank == givenRank) {
        row.toggle->select();
        chosen_ = row.toggle;
      } else {
        row.toggle->unselect();
      }
    }
    row.acquire->setVisible(role()->militaryRank() >= row.rank);
  }
  writeSalutation();
}

void InfoWin::pickRow(const rt::Ref<ToggleButton>& toggle) {
  if (chosen_) chosen_->unselect();
  toggle->select();
  chosen_ = toggle;
  // Cleared before layoutPage, which would otherwise move the selection back to the player's own
  // rank.
  defaultValu_ = false;
  layoutPage(role()->militaryRank());
  const auto row = std::ranges::find(rows_, toggle, &Row::toggle);
  if (row != rows_.end()) drawColumn(viewed_, row->rank, false);
}

void InfoWin::moveList(int by) {
  if (!chosen_) return;
  inx_ += by;
  layoutPage(role()->militaryRank());
  // Looked up after layoutPage, which has just written new ranks into the rows: the same toggle
  // now stands for another rank, and the viewed column follows it.
  const auto row = std::ranges::find(rows_, chosen_, &Row::toggle);
  if (row != rows_.end()) drawColumn(viewed_, row->rank, false);
}

// ---- The touch builds' scrolling list

void InfoWin::buildTouchList() {
  if (!list_) {
    list_ = ListPanel::bind(panel_->all("listLevel"), {.onItemInitCall = {this, &InfoWin::makeTouchRow}});
  }
  auto all = rankRows();
  // The cells follow the rank ids, whatever the order of the table, so that a rank's position can
  // be worked out from its number.
  std::ranges::stable_sort(all, {}, &RankConfigVO::Rank_ID);
  rt::ValueList ranks;
  for (const auto& row : all) ranks.emplace_back(row->Rank_ID);
  list_->setData(rt::Value(std::move(ranks)));
  // Positions count from zero: rank 12 scrolls to 11 of 30, and both rank 0 and rank 1 scroll to
  // the top.
  list_->moveToPercentage(std::max(0, role()->militaryRank() - 1), kScrollRanks);
}

void InfoWin::makeTouchRow(const rt::Ref<ListPanelItem>& cell) {
  const int rank = rt::toInt(cell->getData());
  const auto row = XMLHelper::getMRank(rank);
  const auto ui = cell->ui().as<rt::Container>();
  if (!row || !ui) return;
  const auto toggle = ui->getChildByName("militaryChoose").as<ToggleButton>();
  const auto acquire = ui->getChildByName("acquire");
  if (toggle) {
    toggle->setText(row->Rank_Name);
    toggle->setCaptionColor(colourOf(row->Rank_Color));
    // The rank after the player's starts selected, matching the viewed column. At the highest rank
    // no cell matches and none is selected here.
    if (rank == role()->militaryRank() + 1) {
      toggle->select();
      chosen_ = toggle;
    } else {
      toggle->unselect();
    }
    toggle->on(rt::Click, {this, &InfoWin::onTouchToggle});
  }
  if (acquire) acquire->setVisible(rank <= role()->militaryRank());
  defaultValu_ = false;
  writeSalutation();
}

void InfoWin::onTouchToggle(rt::PointerEvent& event) {
  const auto toggle = event.currentTarget().as<ToggleButton>();
  if (!toggle) return;
  if (chosen_ && chosen_ != toggle) chosen_->unselect();
  toggle->select();
  chosen_ = toggle;
  defaultValu_ = false;
  const auto all = rankRows();
  // The toggle carries no rank id, so its row is found by caption. The caption must therefore stay
  // exactly the Rank_Name that makeTouchRow gave it.
  const auto row = std::ranges::find(all, toggle->text(), &RankConfigVO::Rank_Name);
  if (row != all.end()) drawColumn(viewed_, (*row)->Rank_ID, false);
}

}  // namespace kesra::info
