// The write view of the mail window and the friend picker beside it.
#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/FriendsListVO.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/mail/model/MailMessages.h"
#include "modules/mail/view/MailEvent.h"
#include "modules/mail/view/components/GoodfriendsUIVO.h"
#include "modules/mail/view/components/MailWin.h"
#include "runtime/text/Markup.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/utils/InfoText.h"

namespace kesra::mail {
namespace {

// The name is set as markup, so it is escaped first: "a<b" must appear as typed and not open a
// tag.
std::string nameInWhite(std::string_view text) { return rt::inColor(0xFFFFFF, rt::escapeMarkup(text)); }

}  // namespace

void MailWin::prepareWriteFields() {
  const auto limits = XMLHelper::getMailVO();
  for (const auto& field : {recipient_, writeTitle_, writeContent_}) {
    field->setType(rt::TextType::Input);
    field->setSelectable(true);
    field->setText("");
  }
  writeTitle_->setMaxChars(limits ? limits->TitleCharacter_Limit : 0);
  writeContent_->setMaxChars(limits ? limits->ContentCharacter_Limit : 0);
  writeContent_->setMultiline(true);
  writeContent_->setWordWrap(true);
  for (int i = 0; i < writeView_->numChildren(); ++i) {
    const auto child = writeView_->getChildAt(i);
    // Only text fields, buttons and containers take the mouse, so that mere decoration can't catch
    // a press meant for a field.
    child->setMouseEnabled(child.as<TextField>() || child.as<Button>() || child.as<rt::Container>());
  }
}

// The recipient is left as it is; only the title and the content are emptied.
void MailWin::clearWritein() {
  if (!dic) return;
  writeTitle_->setText("");
  writeContent_->setText("");
}

void MailWin::openAddressed(const std::string& name) {
  selectWritebox();
  readView_->setVisible(false);
  recipient_->setHtmlText(nameInWhite(name));
  show();
  clearRows();
  closed_ = false;
  // The inbox is asked for although the write view is in front. closePicker then also puts the
  // mail panel back to x 0.
  askList(kInbox);
  closePicker();
}

void MailWin::send() {
  const auto mail = rt::make<MailVO>();
  mail->title = writeTitle_->text();
  mail->sender = XMLHelper::getRoleData()->roleName();
  mail->reciewer = recipient_->text();
  mail->content = writeContent_->text();
  if (!guildMail_) return MailEvent::dispacth(this, MailEvent::kSend, mail);
  // Only the guild mail is held back for an empty title. Nothing is sent then, and the fields keep
  // their text.
  if (mail->title.empty()) {
    DisplayHelper::showInfoTxt("请输入邮件标题");
    return;
  }
  MailEvent::dispacth(this, MailEvent::kGuildSend, mail);
}

void MailWin::reply() {
  // A reply goes to one player, so it ends the guild mail.
  guildMail_ = false;
  recipient_->setType(rt::TextType::Input);
  selectWritebox();
  readView_->setVisible(false);
  // The title and the name are read from the fields of the read view, which still hold them after
  // it is hidden. "Trade" becomes "Re: Trade", with the prefix in bold; the old title is escaped
  // because the field is set as markup.
  writeTitle_->setHtmlText("<b>Re: </b>" + rt::escapeMarkup(readTitle_->text()));
  recipient_->setText(readName_->text());
}

// ---- The friend picker

void MailWin::makePicker() {
  pickerRows_.clear();
  const auto list = dic->sub("goodfriends")->sub("plist");
  const auto rows = list->all<Graph>("player");
  for (int k = 0; k < std::ssize(rows); ++k) {
    const auto row = list->sub("player", k);
    pickerRows_.push_back(rt::make<GoodfriendsUIVO>(row->get<ToggleButton>("playerchoosetbtn"),
                                                    row->get<TextField>("plname"), row->get<TextField>("levelText"),
                                                    GoodfriendsUIVO::Choose{this, &MailWin::choose}));
  }
  // fillPicker puts friends into these rows by index, so the order made here is the order in which
  // they appear. Rows that compare equal keep the order of the layout.
  std::ranges::stable_sort(pickerRows_, GoodfriendsUIVO::compareY);
  dic->sub("goodfriends")->get<ToggleButton>("labelist.friend")->setMouseEnabled(false);
}

void MailWin::togglePicker() { pickerClosed_ ? openPicker() : closePicker(); }

void MailWin::openPicker() {
  pickerClosed_ = false;
  goodfriends_->setVisible(true);
  // The pair is moved side by side first, because pickerBesideFits measures the two where they
  // stand. If they don't fit, the block below moves them again.
  if (isWebBuild()) {
    mailPanel_->setX(-150);
    goodfriends_->setX(570);
  }
  // Side by side the pair is wider than a screen narrower than 1136: there the picker stands over the mail panel,
  // which stays, as it does in the touch builds.
  if (!isWebBuild() || !pickerBesideFits()) {
    mailPanel_->setX(0);
    goodfriends_->setX(265);
  }
  pickerStart_ = 0;
  fillPicker();
}

bool MailWin::pickerBesideFits() const {
  const rt::Rect panel = mailPanel_->globalBounds(), picker = goodfriends_->globalBounds();
  // The panel is the left one of the two and the picker the right one, so these two outer edges
  // decide.
  return panel.x >= 0 && picker.right() <= FZObj::getInstance()->stageWidth;
}

void MailWin::closePicker() {
  // The state is set even without a layout; the widgets are touched only when there is one.
  pickerClosed_ = true;
  if (!dic) return;
  goodfriends_->setVisible(false);
  goodfriends_->setX(0);
  mailPanel_->setX(0);
}

void MailWin::fillPicker() {
  const auto& friends = FriendsListVO::getInstance()->friendsArr;
  const int rows = static_cast<int>(pickerRows_.size()), count = static_cast<int>(friends.size());
  // The start is pulled back into range here, so callers may overshoot. With 12 friends and 5 rows
  // it ends between 0 and 7; with fewer friends than rows it is 0.
  pickerStart_ = std::clamp(pickerStart_, 0, std::max(0, count - rows));
  // All rows are hidden first, so those that get no friend below stay empty. The ticks go too,
  // since a row may now stand for another friend.
  for (const auto& row : pickerRows_) {
    row->playName->setVisible(false);
    row->levelText->setVisible(false);
    row->chooseBtn->setVisible(false);
    row->chooseBtn->unselect();
  }
  for (int i = 0; i < rows && pickerStart_ + i < count; ++i) {
    const auto& entry = friends[pickerStart_ + i];
    // An entry passed over here leaves its row hidden; the friends after it keep their own rows.
    if (!entry || entry->isFriends != 1 || !entry->role) continue;
    const auto& row = pickerRows_[i];
    row->playName->setHtmlText(rt::inColor(XMLHelper::getColorByQualityByPartner(entry->role->quality),
                                           rt::escapeMarkup(entry->role->roleName)));
    row->levelText->setText("LV." + std::to_string(entry->role->roleLv));
    row->playName->setVisible(true);
    row->levelText->setVisible(true);
    row->chooseBtn->setVisible(true);
  }
}

void MailWin::choose(const rt::Ref<ToggleButton>& button, const std::string& name, const std::string&) {
  // One name at most is ticked. The pressed button is selected after the loop, which would
  // otherwise untick it again.
  for (const auto& row : pickerRows_) row->chooseBtn->unselect();
  button->select();
  // In a guild mail the name changes nothing: the mail goes to the guild.
  if (!guildMail_) recipient_->setHtmlText(nameInWhite(name));
}

}  // namespace kesra::mail
