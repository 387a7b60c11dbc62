// The skill area of the formation window: the four rows of the chosen partner's skills, the main character's scroll
// or list, and the choice of the skill a partner fights with.

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/SkillVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/lineup/view/LineupWin.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/PersonTips.h"
#include "ui/tips/TipsHelper.h"

namespace kesra::lineup {
namespace {

// Both tables run in step: row k is found under kRowKeys[k] and its picture under kTypeKeys[k].
// The order of kTypeKeys also fixes the picture of each skill type, as type t uses typePictures_[t
// - 1].
constexpr const char* kRowKeys[] = {"setBefore", "setCentre", "setBehind", "setAid"};
constexpr const char* kTypeKeys[] = {"before", "centre", "behind", "aid"};
constexpr int kListRows = 6;
constexpr char kListName[] = "lp1Name";

// The name is escaped before the colour markup goes round it, so a character such as "<" in a name
// is shown and not read as markup.
std::string coloured(const SkillVO& skill) {
  return rt::inColor(XMLHelper::getColorByQualityByPartner(skill.skillQuality), rt::escapeMarkup(skill.skillName));
}

bool same(const rt::Ref<SkillVO>& skill, const rt::Ref<SkillVO>& other) {
  return skill && other && skill->skillID == other->skillID;
}

}  // namespace

bool LineupWin::isMain(int index) const {
  return index >= 0 && index < std::ssize(lineupArr_) && lineupArr_[index]->id == generalID_;
}

void LineupWin::prepareSkills() {
  setChoose_ = widget<Graph>("useskill.setChoose");
  upArrow_ = widget<Button>("useskill.setChoose.pageover.upFeil_Arrow");
  downArrow_ = widget<Button>("useskill.setChoose.pageover.downFeil_Arrow");
  for (int k = 0; k < kSkillRows; ++k) {
    const auto row = dic->sub("useskill")->sub("setChoose")->sub(kRowKeys[k]);
    SkillRow& at = skillRows_[k];
    at.row = widget<Graph>(std::string("useskill.setChoose.") + kRowKeys[k]);
    at.checkbox = row->get<ToggleButton>("checkbox");
    at.skname = row->get<TextField>("skname");
    at.unopen = row->get("unopen");
    at.picture = row->get<Image>(kTypeKeys[k]);
    // Saved before aaaa() starts to swap the pictures, because afterwards a row may show the
    // picture of another row's type.
    typePictures_[k] = at.picture->texture();
    TipsHelper::addTips(at.skname);
  }
  TipsHelper::addTips(skillname_);
}

// A page here is the position of the first visible skill, so turning it moves the view by one
// skill. With 7 skills there are 4 pages, and a current skill at index 5 gives min(6, 4) = 4,
// which shows indices 3 to 6. If the current skill is not in the list, the page stays as it was.
void LineupWin::skillCurrentPageFun() {
  const auto main = CompanionData::backCommonPartnerVO(generalID_);
  const int n = static_cast<int>(main->allSkill.size());
  skillTotalPage_ = std::max(1, n - 3);
  const auto found =
      std::ranges::find_if(main->allSkill, [&](const auto& skill) { return same(skill, main->currentSkill); });
  if (found != main->allSkill.end()) {
    skillCurrentPage_ = std::min(static_cast<int>(found - main->allSkill.begin()) + 1, skillTotalPage_);
  }
}

// Puts the rows in their locked state; refreshSkill() then opens those that the partner's quality
// allows.
void LineupWin::unSkill() {
  for (const SkillRow& row : skillRows_) {
    row.unopen->setVisible(true);
    row.checkbox->setVisible(false);
  }
}

void LineupWin::enabledChoose() {
  for (const SkillRow& row : skillRows_) row.checkbox->setDisabled(true);
}

void LineupWin::unChoose() {
  for (const SkillRow& row : skillRows_) row.checkbox->unselect();
}

void LineupWin::canChoose() {
  for (const SkillRow& row : skillRows_) row.checkbox->setDisabled(false);
}

// Rebuilds the skill area for one entry of the list. A partner gets the four fixed rows; the main
// character gets a sliding view of the rows on the web build and a scrolling list on the touch
// builds, where the rows are hidden.
void LineupWin::refreshSkill(int index) {
  if (index < 0 || index >= std::ssize(lineupArr_)) return;
  unChoose();
  const auto stats = statsOf(index);
  if (!isMain(index)) {
    upArrow_->setVisible(false);
    downArrow_->setVisible(false);
    if (isTouchBuild()) {
      for (const SkillRow& row : skillRows_) row.row->setVisible(true);
      if (lp1_) lp1_->setVisible(false);
    }
    return aaaa(stats->allSkill, *stats);
  }
  if (isWebBuild()) return currentSkillPageObj();
  for (const SkillRow& row : skillRows_) row.row->setVisible(false);
  const int n = static_cast<int>(stats->allSkill.size());
  const int c = skillCurrentPage_ - 1;
  // With 6 skills on page 2, c is 1: both arrows show, as one skill lies before the four and one
  // after.
  upArrow_->setVisible(n >= 5 && c > 0);
  downArrow_->setVisible(n >= 5 && c + 4 < n);
  lp1Init();
}

void LineupWin::currentSkillPageObj() {
  const auto main = CompanionData::backCommonPartnerVO(generalID_);
  const auto& all = main->allSkill;
  const int n = static_cast<int>(all.size());
  if (n < 5) {
    upArrow_->setVisible(false);
    downArrow_->setVisible(false);
    return aaaa(all, *main);
  }
  // Keeps four skills from c onwards inside the list; n is at least 5 here, so the upper bound is
  // at least 1.
  const int c = std::clamp(skillCurrentPage_ - 1, 0, n - 4);
  upArrow_->setVisible(c > 0);
  downArrow_->setVisible(c + 4 < n);
  aaaa({all.begin() + c, all.begin() + c + 4}, *main);
}

// Works in two passes: the first fills the rows and locks them, the second unlocks by quality and
// marks the current skill. The passes are separate because marking one row changes the checkboxes
// of all rows, which a later fill would undo.
void LineupWin::aaaa(const std::vector<rt::Ref<SkillVO>>& skills, const CompanionVO& partner) {
  for (SkillRow& row : skillRows_) {
    row.row->setVisible(false);
    row.shown = nullptr;
  }
  const int shown = std::min<int>(kSkillRows, static_cast<int>(skills.size()));
  for (int k = 0; k < shown; ++k) {
    SkillRow& row = skillRows_[k];
    const auto& skill = skills[k];
    if (!skill) continue;
    row.shown = skill;
    row.row->setVisible(true);
    row.checkbox->setDisabled(true);
    row.checkbox->setVisible(false);
    row.unopen->setVisible(true);
    row.skname->setHtmlText(coloured(*skill));
    if (skill->skillType >= 1 && skill->skillType <= 4) row.picture->setTexture(typePictures_[skill->skillType - 1]);
    TipsHelper::setTips(row.skname, {skill->skillDesc});
  }
  bool anyCurrent = false;
  for (int k = 0; k < shown; ++k) {
    const SkillRow& row = skillRows_[k];
    if (!row.shown) continue;
    // A partner of quality 2 cannot use a skill of quality 3: the lock stays and the checkbox is
    // hidden.
    const bool locked = partner.quality < row.shown->skillQuality;
    row.unopen->setVisible(locked);
    row.checkbox->setVisible(!locked);
    if (!same(row.shown, partner.currentSkill)) continue;
    anyCurrent = true;
    unChoose();
    row.checkbox->setDisabled(false);
    row.checkbox->select();
    showBoardSkill(partner.currentSkill);
    // A partner that stands on the board may only switch to a skill of the same type; one that is
    // not placed may pick any unlocked skill.
    if (partner.lineupLocation != 0) {
      skillControl(row.shown->skillType, k);
    } else {
      canChoose();
    }
  }
  if (anyCurrent) return;
  // The main character's current skill can be scrolled out of the four rows, so the checkboxes are
  // enabled even though none is marked. For another partner they stay disabled.
  if (partner.id == generalID_) canChoose();
  unChoose();
  const bool known =
      std::ranges::any_of(partner.allSkill, [&](const auto& skill) { return same(skill, partner.currentSkill); });
  if (known) showBoardSkill(partner.currentSkill);
}

void LineupWin::skillControl(int type, int keep) {
  enabledChoose();
  for (const SkillRow& row : skillRows_) {
    if (row.shown && row.shown->skillType == type) row.checkbox->setDisabled(false);
  }
  skillRows_[keep].checkbox->setDisabled(false);
  skillRows_[keep].checkbox->select();
}

void LineupWin::showBoardSkill(const rt::Ref<SkillVO>& skill) {
  if (!skill) return;
  skillname_->setHtmlText(coloured(*skill));
  TipsHelper::setTips(skillname_, {skill->skillDesc});
}

// A hidden or disabled checkbox gives -1, so dianji() goes on to test the other targets with that
// click.
int LineupWin::skillRowOf(const rt::Ref<rt::Node>& target) const {
  for (int k = 0; k < kSkillRows; ++k) {
    const auto& box = skillRows_[k].checkbox;
    if (target == box && box->visible() && !box->disabled()) return k;
  }
  return -1;
}

void LineupWin::clickCheckBox(int k) {
  const int index = monsterNum_;
  if (index < 0 || index >= std::ssize(lineupArr_)) return;
  const auto stats = statsOf(index);
  // Turns the row into an index in allSkill, undoing the slice made by currentSkillPageObj(): page
  // 3 and row 1 give 3 - 1 + 1 = 3.
  const int number = isMain(index) ? skillCurrentPage_ - 1 + k : k;
  if (number < 0 || number >= std::ssize(stats->allSkill)) return;
  const auto skill = stats->allSkill[number];
  skillChoose(index, skill);
  const auto fill = [&] { isMain(index) ? currentSkillPageObj() : aaaa(stats->allSkill, *stats); };
  // The rows are filled again because the choice changed currentSkill; the marks are then set
  // afresh below.
  fill();
  unChoose();
  if (carrying_) {
    skillRows_[k].checkbox->select();
    const int carried = indexOfId(carriedId_);
    if (carried >= 0) canFight(*statsOf(carried));
    return;
  }
  if (stats->lineupLocation != 0) {
    enabledChoose();
    for (const SkillRow& row : skillRows_) {
      if (row.shown && row.row->visible() && row.shown->skillType == skill->skillType) {
        row.checkbox->setDisabled(false);
      }
    }
  }
  skillRows_[k].checkbox->select();
}

// Writes the choice to both records: the id into the list entry and the skill itself into the
// companion data, from which aaaa() marks the row.
void LineupWin::skillChoose(int index, const rt::Ref<SkillVO>& skill) {
  if (!skill) return;
  lineupArr_.at(index)->skillID = skill->skillID;
  const auto stats = statsOf(index);
  stats->currentSkill = skill;
  if (isWebBuild()) {
    const auto& portrait = cells_[index % onePageMax].headImage;
    portrait->setData(stats);
    PersonTips::getInstance()->addPersonTip(portrait);
  }
}

void LineupWin::scrollSkills(int by) {
  if (by < 0 && skillCurrentPage_ > 1) --skillCurrentPage_;
  if (by > 0 && skillCurrentPage_ < skillTotalPage_) ++skillCurrentPage_;
  if (isWebBuild()) return currentSkillPageObj();
  refreshSkill(indexOfId(generalID_));
}

// ---- The main character's list on the touch builds

void LineupWin::lp1Init() {
  // The second row serves as the model for the list's cells. The panel is made once and later
  // calls only refill it.
  const auto& model = skillRows_[1].row;
  if (!lp1_) {
    lp1_ = rt::make<ListPanel>(model, ListPanelOptions{.onItemInitCall = {this, &LineupWin::lp1Back},
                                                       .w = model->width(),
                                                       .h = model->height() * kListRows,
                                                       .xgap = 0,
                                                       .ygap = 0});
    lp1_->setScrollBarType(1);
    setChoose_->addChild(lp1_);
  }
  lp1_->setVisible(true);
  lp1Boxes_.clear();
  // A cell may still hold the name that lp1Back() added; left in place, it would lie under the
  // next one.
  for (const auto& cell : lp1_->getAllItem()) {
    if (const auto ui = cell->ui().as<rt::Container>()) {
      if (const auto added = ui->getChildByName(kListName)) added->detach();
    }
  }
  lp1_->removeItemByIndex();
  const auto main = CompanionData::backCommonPartnerVO(generalID_);
  // The cells get indices into allSkill, not skills; lp1Back() looks each one up.
  rt::ValueList indices;
  for (int i = 0; i < std::ssize(main->allSkill); ++i) indices.emplace_back(i);
  lp1_->setData(rt::Value(std::move(indices)));
}

void LineupWin::lp1Back(const rt::Ref<ListPanelItem>& item) {
  const auto main = CompanionData::backCommonPartnerVO(generalID_);
  const int index = rt::toInt(item->getData());
  const auto ui = item->ui().as<rt::Container>();
  if (!ui || index < 0 || index >= std::ssize(main->allSkill) || !main->allSkill[index]) return;
  const auto& skill = main->allSkill[index];
  // A row that shows a skill shows the picture of its type, in this list as in the four rows.
  if (const auto picture = ui->getChildByName("centre").as<Image>()) {
    picture->setMouseEnabled(false);
    if (skill->skillType >= 1 && skill->skillType <= kSkillRows)
      picture->setTexture(typePictures_[skill->skillType - 1]);
  }
  if (const auto own = ui->getChildByName("skname")) own->setVisible(false);
  if (const auto lock = ui->getChildByName("unopen")) lock->setVisible(false);
  const auto holder = rt::make<Graph>();
  holder->setName(kListName);
  holder->setMouseEnabled(false);
  ui->addChild(holder);
  const auto name = skillRows_[1].skname->clone();
  name->setPosition(52 * scale(), 17);
  name->setHtmlText(coloured(*skill));
  holder->addChild(name);
  TipsHelper::addTips(name);
  TipsHelper::setTips(name, {skill->skillDesc});
  const auto box = ui->getChildByName("checkbox").as<ToggleButton>();
  if (!box) return;
  box->setVisible(true);
  box->setDisabled(false);
  box->unselect();
  box->setData(index);
  // Taken off first, so a reused cell ends up with one listener and a click is handled once.
  box->off(rt::Click, {this, &LineupWin::lp1CheckBoxClick});
  box->on(rt::Click, {this, &LineupWin::lp1CheckBoxClick});
  lp1Boxes_.push_back(box);
  if (same(skill, main->currentSkill)) {
    // suppressCheck_ works once: the current skill's box stays unmarked in this fill, and the flag
    // is then cleared.
    if (!suppressCheck_) box->select();
    showBoardSkill(skill);
    suppressCheck_ = false;
  }
}

void LineupWin::lp1CheckBoxClick(rt::PointerEvent& event) {
  const auto box = event.currentTarget().as<ToggleButton>();
  const auto main = CompanionData::backCommonPartnerVO(generalID_);
  const int index = box ? rt::toInt(box->data()) : -1;
  if (index < 0 || index >= std::ssize(main->allSkill)) return;
  // The boxes act as one group: all are cleared before the clicked one is marked.
  for (const auto& each : lp1Boxes_) each->unselect();
  box->select();
  const auto& skill = main->allSkill[index];
  showBoardSkill(skill);
  main->currentSkill = skill;
  if (const int first = indexOfId(generalID_); first >= 0 && skill) lineupArr_[first]->skillID = skill->skillID;
}

}  // namespace kesra::lineup
