// The guild window's member tab, applicant tab and chief-transfer dialog.
#include <algorithm>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/guild/view/TouchRows.h"
#include "modules/guild/view/UnionWin.h"
#include "res/preload/PreloadVO.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Markup.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"

namespace kesra::guild {
namespace {

// Fills the member tab, the applicant tab and the chief-transfer dialog, and turns presses on
// their widgets into UnionEvents. buildPeople has to run first: it gathers the row widgets and
// ties each row handler to a row number, so a handler reads what the row holds at the moment of
// the press. For the two tabs, the init methods blank the rows, keep the list and then either hand
// its size to a touch list or fill one page directly. The transfer dialog has no pages; its choice
// lives in pick_, which pickCandidate sets, onTransfer sends and clearTransfer empties.
constexpr char kMemberRows[] = "joinguild.infoMember.memberList";
constexpr char kApplicantRows[] = "joinguild.condition.memberList";
constexpr char kCandidateRows[] = "joinguild.transferTIP.nochoose.allPlayer.playerList";
constexpr char kPortraits[] = "images/portrait/base64/";
constexpr double kPortraitSize = 64;

// Rows count from 0 in the layout paths just as in the row vectors: row 2 with part "lvText" under
// kMemberRows gives "joinguild.infoMember.memberList.2.lvText".
std::string peoplePath(std::string_view list, int row, std::string_view part) {
  return fmt::format("{}.{}.{}", list, row, part);
}

// The result is markup, so it belongs in setHtmlText. The name is escaped first; otherwise a "<"
// in a player's name would be read as the start of a tag.
std::string inQualityColour(std::string_view name, int quality) {
  return rt::inColor(XMLHelper::getColorByQualityByPartner(quality), rt::escapeMarkup(name));
}

// The cast drops the fraction without rounding, so 1234.9 shows as "1234". The value has to fit a
// long long, since converting a larger double is undefined.
std::string contributionText(double contribution) { return fmt::format("{}", static_cast<long long>(contribution)); }

}  // namespace

// The layout decides how many rows there are: one record is made per box found, and the direct
// fill later uses that count as its page size. Without these records the init methods have nothing
// to fill.
void UnionWin::buildPeople() {
  const auto memberBoxes = widgets<rt::Container>(kMemberRows);
  for (int i = 0; i < static_cast<int>(memberBoxes.size()); ++i) {
    MemberRow row{memberBoxes[i],
                  widget<TextField>(peoplePath(kMemberRows, i, "member")),
                  widget<TextField>(peoplePath(kMemberRows, i, "lvText")),
                  widget<TextField>(peoplePath(kMemberRows, i, "textduties")),
                  widget<TextField>(peoplePath(kMemberRows, i, "contribution")),
                  widget<TextField>(peoplePath(kMemberRows, i, "loginTime")),
                  widget<StateImage>(peoplePath(kMemberRows, i, "onlineIcon")),
                  widget<ToggleButton>(peoplePath(kMemberRows, i, "insidebox"))};
    // The handler captures the row number and not a reference to the row, because push_back below
    // may move the whole vector while it grows. Looking the row up at press time also gives the
    // player shown now, not the one shown when the handler was made.
    row.box->on(rt::Click, {this, [this, i](rt::PointerEvent& press) {
                              // With a touch list, the release that ends a drag must not open the
                              // menu of the member under the finger.
                              if (memberScroll_ && memberScroll_->dragged()) return;
                              const MemberRow& pressed = memberRows_[i];
                              if (pressed.playerID == 0) return;
                              UnionEvent event(UnionEvent::UPDATA, UnionEvent::CLICK_UNION_MEMBER);
                              event.actionType = pressed.playerID;
                              event.point = {press.stageX, press.stageY};
                              raise(event);
                            }});
    // The toggles act as a radio group: all are unselected first, then the pressed one is
    // selected, so one mark at most remains.
    row.insidebox->on(rt::Click, {this, [this, i] {
                                    for (const MemberRow& each : memberRows_) each.insidebox->unselect();
                                    memberRows_[i].insidebox->select();
                                    // What is remembered is the position in members_, not the row
                                    // number. Rows are reused while paging or scrolling, so row 0
                                    // may stand for entry 8, and fillMemberRow needs the entry to
                                    // put the mark back.
                                    selectedMember_ = memberRows_[i].index;
                                  }});
    memberRows_.push_back(row);
  }
  memberPager_ = pager("joinguild.infoMember", PageType::Member);

  const auto applicantBoxes = widgets<rt::Container>(kApplicantRows);
  for (int i = 0; i < static_cast<int>(applicantBoxes.size()); ++i) {
    ApplicantRow row{applicantBoxes[i],
                     widget<TextField>(peoplePath(kApplicantRows, i, "member")),
                     widget<TextField>(peoplePath(kApplicantRows, i, "lvText")),
                     widget<TextField>(peoplePath(kApplicantRows, i, "timeNDAS")),
                     widget<Button>(peoplePath(kApplicantRows, i, "agree")),
                     widget<Button>(peoplePath(kApplicantRows, i, "ignore")),
                     widget<ToggleButton>(peoplePath(kApplicantRows, i, "insidebox"))};
    // A press that scrolled the touch list decides nothing.
    row.agree->on(rt::Click, {this, [this, i] {
                                if (applicantScroll_ && applicantScroll_->dragged()) return;
                                // A playerID of 0 marks a row cleared by initPositionList, so no
                                // request goes out for nobody.
                                if (applicantRows_[i].playerID != 0)
                                  raise(UnionEvent::JOIN_OK, applicantRows_[i].playerID);
                              }});
    row.ignore->on(rt::Click, {this, [this, i] {
                                 if (applicantScroll_ && applicantScroll_->dragged()) return;
                                 if (applicantRows_[i].playerID != 0) {
                                   raise(UnionEvent::JOIN_REFUSE, applicantRows_[i].playerID);
                                 }
                               }});
    applicantRows_.push_back(row);
  }
  applicantPager_ = pager("joinguild.condition", PageType::Condition);
  // Refusing everyone concerns no single row, so the event carries no player id and neither the
  // drag nor the blank-row check applies.
  widget<Button>("joinguild.condition.allignore")->on(rt::Click, {this, [this] {
                                                                    raise(UnionEvent::JOIN_ALL_REFUSE);
                                                                  }});

  const auto candidateBoxes = widgets<rt::Container>(kCandidateRows);
  for (int i = 0; i < static_cast<int>(candidateBoxes.size()); ++i) {
    CandidateRow row{candidateBoxes[i], widget<TextField>(peoplePath(kCandidateRows, i, "nameText")),
                     widget<TextField>(peoplePath(kCandidateRows, i, "levelText")),
                     widget<TextField>(peoplePath(kCandidateRows, i, "devoteText")),
                     widget<ToggleButton>(peoplePath(kCandidateRows, i, "insidebox"))};
    row.insidebox->on(rt::Click, {this, [this, i] { pickCandidate(i); }});
    candidateRows_.push_back(row);
  }
  const std::string choose = "joinguild.transferTIP.choose.";
  pickName_ = widget<TextField>(choose + "playerName");
  pickNameBg_ = widget(choose + "playerNameBg");
  // The plate behind the chosen name stays hidden until pickCandidate has a name to put on it.
  pickNameBg_->setVisible(false);
  pickLevel_ = widget<TextField>(choose + "lvText");
  pickContribution_ = widget<TextField>(choose + "dvtText");
  // This widget may be absent; pickCandidate tests it for null before placing a portrait.
  headIcon_ = dic->find<Graph>(choose + "headIcon");
  transferGuildName_ = dic->find<TextField>(choose + "nameofguild");
  widget<Button>(choose + "transferBtn")->on(rt::Click, {this, &UnionWin::onTransfer});
  widget<Button>(choose + "cancelBtn")->on(rt::Click, {this, &UnionWin::onCloseTransfer});
  widget<Button>("joinguild.transferTIP.close")->on(rt::Click, {this, &UnionWin::onCloseTransfer});
}

// Members

void UnionWin::initUnionItemlist(const MemberRows& members, int pages, int page) {
  if (!isInit()) return;
  hideTopViews();
  memberPager_.text->setText("");
  for (MemberRow& row : memberRows_) {
    for (const auto& text : {row.member, row.lvText, row.textduties, row.contribution, row.loginTime})
      text->setText("");
    row.onlineIcon->selectState("1");
    row.playerID = 0;
    // Rows start out hidden and fillMemberRow shows them again, so a short last page leaves no
    // stale names behind.
    row.box->setVisible(false);
  }
  // Everything is unselected and hidden before the member tab and its view are turned on; the
  // other way round, the tab just chosen would be switched off again.
  unselectTabs();
  hideTabViews();
  hideDonation();
  if (!tabs_.empty()) tabs_.front()->select();
  infoMember_->setVisible(true);
  joinguild_->setVisible(true);
  setPage(memberPager_, page, pages);
  // The list has to be stored before any row is filled, because fillMemberRow reads members_ and
  // not the argument.
  members_ = members;
  memberPage_ = page;
  if (memberScroll_) {
    memberScroll_->setCount(static_cast<int>(members_.size()));
  } else {
    const int rows = static_cast<int>(memberRows_.size());
    for (int i = 0; i < rows; ++i) {
      // Pages count from 1. With 8 rows, page 2 maps row 0 to entry 8 and row 7 to entry 15. A
      // page of 0 gives negative entries, which the range test skips.
      const int index = i + (page - 1) * rows;
      if (index >= 0 && index < static_cast<int>(members_.size())) fillMemberRow(i, index);
    }
  }
  // The player's own entry is searched for in the full list, whatever page is shown. It stays null
  // when the list lacks the player.
  ownEntry_ = nullptr;
  for (const auto& member : members_) {
    if (member->playerID == role()->roleID()) ownEntry_ = member;
  }
}

// Both arguments are checked by at(), which throws when out of range. The row number and the entry
// are separate: the first says where to draw, the second what to draw.
void UnionWin::fillMemberRow(int rowIndex, int item) {
  MemberRow& row = memberRows_.at(rowIndex);
  const UnionMemberInfo& member = *members_.at(item);
  row.member->setHtmlText(inQualityColour(member.name, member.baseCharacter.quality));
  row.lvText->setText(std::to_string(member.level));
  row.textduties->setText(member.position);
  row.contribution->setText(contributionText(member.contribution));
  row.loginTime->setText(member.time);
  row.playerID = member.playerID;
  row.index = item;
  // Each fill sets or clears the mark, since a reused row may still carry the one of the entry it
  // showed before.
  item == selectedMember_ ? row.insidebox->select() : row.insidebox->unselect();
  // The icon states run opposite to the data: a member state of 1 selects "0", and other values
  // select "1", the state blank rows get too.
  row.onlineIcon->selectState(member.state == 1 ? "0" : "1");
  row.box->setVisible(true);
}

// Applicants

void UnionWin::initPositionList(const MemberRows& applicants, int pages, int page) {
  if (!isInit()) return;
  hideTopViews();
  unselectTabs();
  applicantPager_.text->setText("");
  for (ApplicantRow& row : applicantRows_) {
    for (const auto& text : {row.member, row.lvText, row.timeNDAS}) text->setText("");
    row.playerID = 0;
    row.box->setVisible(false);
  }
  hideTabViews();
  if (tabs_.size() > 1) tabs_[1]->select();
  joinguild_->setVisible(true);
  condition_->setVisible(true);
  setPage(applicantPager_, page, pages);
  applicants_ = applicants;
  applicantPage_ = page;
  if (applicantScroll_) {
    applicantScroll_->setCount(static_cast<int>(applicants_.size()));
  } else {
    const int rows = static_cast<int>(applicantRows_.size());
    for (int i = 0; i < rows; ++i) {
      // The same mapping as for members: with 5 rows, page 3 starts at entry 10.
      const int index = i + (page - 1) * rows;
      if (index >= 0 && index < static_cast<int>(applicants_.size())) fillApplicantRow(i, index);
    }
  }
}

void UnionWin::fillApplicantRow(int rowIndex, int item) {
  ApplicantRow& row = applicantRows_.at(rowIndex);
  const UnionMemberInfo& applicant = *applicants_.at(item);
  // The name goes in as plain text here, so it needs no escaping, unlike the coloured names set
  // through setHtmlText.
  row.member->setText(applicant.name);
  row.lvText->setText(std::to_string(applicant.level));
  row.timeNDAS->setText(applicant.time);
  row.playerID = applicant.playerID;
  row.insidebox->unselect();
  // Applicants are decided through the agree and ignore buttons, so the toggle is cleared and
  // closed to the mouse.
  row.insidebox->setMouseEnabled(false);
  row.box->setVisible(true);
}

// The chief transfer

void UnionWin::initTransferList(const std::vector<MSG_UNION_MEMBER>& candidates) {
  if (!isInit()) return;
  clearTransfer();
  onOpenTransferList();
  for (std::size_t i = 0; i < candidateRows_.size() && i < candidates.size(); ++i) {
    CandidateRow& row = candidateRows_[i];
    const MSG_UNION_MEMBER& candidate = candidates[i];
    row.nameText->setHtmlText(inQualityColour(candidate.baseCharacter.roleName, candidate.baseCharacter.quality));
    row.levelText->setText(std::to_string(candidate.baseCharacter.roleLv));
    row.devoteText->setText(contributionText(candidate.contribution));
    // The row keeps its candidate so that pickCandidate can take name, level, contribution and
    // role id from it later.
    row.candidate = candidate;
    row.box->setVisible(true);
  }
}

void UnionWin::onOpenTransferList() {
  if (!isInit()) return;
  transferTIP_->setVisible(true);
}

// Empties the choice and the rows but leaves the portrait alone; onCloseTransfer removes that
// separately through dropPortrait.
void UnionWin::clearTransfer() {
  for (const auto& text : {pickName_, pickLevel_, pickContribution_}) text->setText("");
  pickNameBg_->setVisible(false);
  pick_.reset();
  for (CandidateRow& row : candidateRows_) {
    for (const auto& text : {row.nameText, row.levelText, row.devoteText}) text->setText("");
    row.insidebox->unselect();
    row.candidate.reset();
    row.box->setVisible(false);
  }
}

void UnionWin::pickCandidate(int rowIndex) {
  for (const CandidateRow& row : candidateRows_) row.insidebox->unselect();
  CandidateRow& row = candidateRows_.at(rowIndex);
  row.insidebox->select();
  if (!row.candidate) return;
  pick_ = row.candidate;
  pickName_->setHtmlText(inQualityColour(pick_->baseCharacter.roleName, pick_->baseCharacter.quality));
  pickNameBg_->setVisible(true);
  pickLevel_->setText(std::to_string(pick_->baseCharacter.roleLv));
  pickContribution_->setText(contributionText(pick_->contribution));
  if (!isTouchBuild() || !headIcon_) return;
  // The old portrait goes before the table lookup, so a partner missing from the table shows no
  // portrait instead of the previous candidate's.
  dropPortrait();
  const rt::Value partner = XMLHelper::findData("MonsterSystem_PartnerTemp", pick_->baseCharacter.monsterId);
  if (!partner.isMap()) return;
  // The portrait sits in the middle of what the layout put there, which stays.
  portrait_ = rt::make<Graph>();
  // Centres the 64-pixel portrait: a holder 100 wide gives x = (100 - 64) / 2 = 18. A holder 50
  // wide would give -7, which max raises to 0.
  portrait_->setPosition({std::max(0.0, (headIcon_->width() - kPortraitSize) / 2),
                          std::max(0.0, (headIcon_->height() - kPortraitSize) / 2)});
  headIcon_->addChild(portrait_);
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(portrait_, kPortraits + rt::toText(partner["Partner_Icon64"]), PreloadVO::kImage));
}

// Removes only the Graph that pickCandidate added. Calling it with no portrait does nothing, so
// callers need not check.
void UnionWin::dropPortrait() {
  if (portrait_) portrait_->detach();
  portrait_ = nullptr;
}

void UnionWin::onTransfer() {
  // Without a pick there is no role id to send, so the player is told that nobody is chosen and no
  // event is raised.
  if (!pick_) return void(DisplayHelper::showInfoTxt("没有选择玩家"));
  guildMark_ = -1;
  raise(UnionEvent::TRANSFER_UNION, pick_->baseCharacter.roleId);
}

void UnionWin::onCloseTransfer() {
  if (!isInit()) return;
  transferTIP_->setVisible(false);
  clearTransfer();
  dropPortrait();
}

}  // namespace kesra::guild
