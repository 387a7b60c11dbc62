// The read view of the mail window: one mail, its attachments and their icons, and the texts of event mails.
#include <fmt/format.h>

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/reward/BonusType.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/tips/TipsVOType4.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/DelScaleBitmap.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/chat/model/ChatRecords.h"
#include "modules/mail/model/MailMessages.h"
#include "modules/mail/model/MailType.h"
#include "modules/mail/model/SystemMailText.h"
#include "modules/mail/view/MailEvent.h"
#include "modules/mail/view/components/AccText.h"
#include "modules/mail/view/components/MailWidgets.h"
#include "modules/mail/view/components/MailWin.h"
#include "res/icon/ResVOManager.h"
#include "runtime/core/Text.h"
#include "runtime/display/Picture.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::mail {
namespace {

constexpr char kIconFolder[] = "animation/itemicon/";
constexpr char kIconLoadKey[] = "load_email_item";
constexpr char kEmptyContent[] = "邮件内容为空";
constexpr char kFilterSheet[] = "FilterCharacter_FilterCharacter";

std::string inWhite(std::string_view markup) { return rt::inColor(0xFFFFFF, markup); }

rt::Ref<BagTipsWin> tipWindow() { return TipsVO::getInstance()->bagTipsWin; }

// The sheet is read anew on each call, so every text that goes through matchReplace costs one pass
// over its rows.
std::vector<std::string> filterWordList() {
  std::vector<std::string> words;
  for (const auto& row : XMLHelper::getRows(kFilterSheet)) words.push_back(rt::toText(row["FilterCharacter"]));
  return words;
}

/// The count of an item's text: what follows "×", without its last closing tag.
std::string countPart(std::string_view text) {
  // "Potion×5</font>" gives "5", and a text without the sign gives an empty count. The sign takes
  // more than one byte in UTF-8, so its own size is skipped and not 1.
  const std::size_t times = text.find("×");
  if (times == std::string_view::npos) return {};
  std::string rest(text.substr(times + std::string_view("×").size()));
  const std::size_t last = rest.rfind("</font>");
  if (last != std::string::npos) rest.erase(last, std::string_view("</font>").size());
  return rest;
}

// The numbers {3, 20} become "3,20"; an empty list becomes an empty string.
std::string joined(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
  return text;
}

}  // namespace

// ---- A player's text

std::string MailWin::matchReplace(std::string_view text) {
  // The word filter runs on the text as it was sent, before the scratch field takes the markup
  // out. The lines are then measured in that field, one character more at a time.
  const std::string filtered = chat::chatRegExp(text, filterWordList());
  // Markup in a player's text is dropped: only its characters are shown, and those are escaped again.
  const auto scratch = rt::make<TextField>();
  scratch->setHtmlText(filtered);
  const std::u16string units = rt::text::toUtf16(scratch->text());
  std::string lines;
  std::u16string line;
  for (std::size_t i = 0; i < units.size(); ++i) {
    line += units[i];
    // A character outside the basic plane takes two units. The first one pulls in the second, so
    // that neither the measuring nor a line break can part them.
    if (units[i] >= 0xD800 && units[i] < 0xDC00 && i + 1 < units.size()) line += units[++i];
    scratch->setText(rt::text::fromUtf16(line));
    // The character that reaches the width still ends its own line, so a line may be a little
    // wider than kLineWidth. With characters 20 wide, 23 of them make 460 and go on, and the 24th
    // makes 480 and closes the line.
    if (scratch->textWidth() < kLineWidth) continue;
    lines += rt::escapeMarkup(rt::text::fromUtf16(line)) + "<br>";
    line.clear();
  }
  // What is left over is shorter than the width and gets its break as well, so a text that isn't
  // empty ends in "<br>". An empty text gives an empty string.
  if (!line.empty()) lines += rt::escapeMarkup(rt::text::fromUtf16(line)) + "<br>";
  return lines;
}

// ---- A mail

void MailWin::openMail(const rt::Ref<BaseMail>& mail) {
  if (!mail) return;
  // The views change places before the answer has come; readMailBack fills the fields later. Until
  // then shown_ and keepTarget_ already name the new mail for collect and keepShown.
  readView_->setVisible(true);
  listView_->setVisible(false);
  shown_ = mail;
  resending_->setVisible(mail->mailType == MailType::MAIL_TYPE_NORMAL && boxType_ == kInbox);
  keepTarget_ = mail->mailId;
  MailEvent::dispacth(this, MailEvent::kRead, mail->mailId);
}

void MailWin::readMailBack(const rt::Ref<Mail>& mail) {
  if (!dic || !mail) return;
  clearRows();
  // This has to come before the loop below: reward_ and bonusTxt_ are only ever appended to there,
  // so the texts of the previous mail would stand in front of the new ones.
  clearAttachments();
  const bool attached = !mail->mailItemContentList.empty();
  attachmentCount_ = static_cast<int>(mail->mailItemContentList.size());
  for (const Bonus& bonus : mail->mailItemContentList) {
    // These two kinds leave no trace in the slots, in reward_ or in bonusTxt_, but they still
    // count as attachments of the mail.
    if (bonus.bonusType == BonusType::kFlag || bonus.bonusType == BonusType::kPartner) continue;
    const std::string text = Bonus::readBonus(bonus.bonusType, joined(bonus.list));
    if (bonus.bonusType == BonusType::kItem) {
      // An item of no row has no icon and no text: it takes no slot.
      const auto row = bonus.list.empty() ? nullptr : XMLHelper::getItemVO(bonus.list.front());
      if (row) items_.push_back({text, nullptr, nullptr, false, row->Item_Icon});
    } else {
      // What is no item has no slot and is written out as text, each piece followed by two blanks.
      reward_->setHtmlText(reward_->htmlText() + text + "  ");
    }
    // Texts of items and of other bonuses are gathered alike, in the order of the attachments, for
    // filterSysWords to hand on.
    bonusTxt_ += text;
  }
  // The pipeline may answer a request at once: each is sent once the list of items is whole.
  for (Item& item : items_) {
    item.request = icons_->initIconRes({this, &MailWin::onIcon}, item.iconName, kIconFolder, kIconLoadKey);
  }
  readContent_->setHeight(attached ? 120 : scaled(200));
  // The area stays hidden for a mail without attachments and for one whose attachments are already
  // taken.
  showAttachmentArea(attached && mail->mailState != kTakenState);

  const bool outbox = boxType_ == kOutbox, kept = boxType_ == kKeptBox;
  // The captions are the window's own words. They are passed as system text so that they are
  // neither filtered nor broken into lines as a player's would be.
  filterWords(readCaption_, outbox ? "收件人" : "发件人", MailType::MAIL_TYPE_SYSTEM);
  filterWords(readTimeCaption_, kept ? "发送时间" : "删除时间", MailType::MAIL_TYPE_SYSTEM);
  // keepShown hides and disables this button, so both states are set again for each mail: usable
  // for one of the inbox, gone for one of another box.
  saveBTN_->setVisible(boxType_ == kInbox);
  saveBTN_->setDisabled(boxType_ != kInbox);
  // A mail without a title or a name must not show the previous one's.
  readName_->setText("");
  readTitle_->setText("");
  const std::string& name = outbox ? mail->mailReciewerName : mail->mailSenderName;
  if (!name.empty()) readName_->setHtmlText(rt::escapeMarkup(name));
  const int type = mail->mailType;
  if (!mail->mailTitle.empty()) {
    // For a template type the mail's own title only decides whether a title appears at all; the
    // words shown come from the type.
    MailType::fromTemplate(type) ? filterSysTitle(readTitle_, type) : filterWords(readTitle_, mail->mailTitle, type);
  }
  // Only content that is present and of no template type is written by filterWords. Template
  // content takes the other way, and so does empty content of any type, with kEmptyContent in its
  // place.
  if (!mail->mailContent.empty() && !MailType::fromTemplate(type)) {
    filterWords(readContent_, mail->mailContent, type);
  } else {
    filterSysWords(readContent_, type, mail->mailContent.empty() ? kEmptyContent : mail->mailContent);
  }
  const std::string date = timeFilter(mail->time, boxType_);
  if (MailType::fromTemplate(type)) {
    // Without a row for the colour the date falls back to white.
    const auto colour = XMLHelper::getMailTimeColor();
    readDate_->setHtmlText(
        fmt::format("<font color='#{}'>{}</font>", colour ? colour->SendTime_Color : "FFFFFF", date));
  } else {
    readDate_->setText(date);
  }
}

void MailWin::filterSysTitle(const rt::Ref<TextField>& field, int mailType) {
  field->setHtmlText(SystemMailText::titleOf(mailType));
}

void MailWin::filterSysWords(const rt::Ref<TextField>& field, int mailType, std::string_view content) {
  // bonusTxt_ must be complete by now, which is why readMailBack goes through the attachments
  // before it writes the content.
  const std::string body = SystemMailText::matchSysStyle(mailType, content, bonusTxt_);
  field->setTextColor(0xFFFFFF);
  field->setHtmlText(body);
  ValtekDebug::log(body);
}

void MailWin::showAttachmentArea(bool shown) {
  adjunct_->setVisible(shown);
  collect_->setVisible(shown);
  collect_->setDisabled(!shown);
  // The shorter background is not simply doubled on a large screen.
  readBg_->setSize(readBg_->width(), shown ? (isLargeScreen() ? 200 : 122) : scaled(222));
  // The arrow moves up by 100 when the attachments are shown, the same amount by which the small
  // screen's background shrinks, from 222 to 122.
  readDown_->setY(shown ? 85 : 185);
}

// ---- Attachments

void MailWin::clearAttachments() {
  // Everything that belongs to the previous mail's attachments goes here, while the strip itself
  // is kept for the next mail. Emptying items_ is also what makes late icon answers find no item
  // in onIcon.
  clearSlots();
  if (strip_) strip_->setData(rt::Value(rt::ValueList()));
  stripDrawn_.clear();
  reward_->setHtmlText("");
  items_.clear();
  bonusTxt_.clear();
}

void MailWin::onIcon(const rt::Ref<ResVO>& answer) {
  if (!dic) return;
  // Each answer belongs to its own request; those of a mail no longer shown find none.
  const auto item = std::ranges::find(items_, answer, &Item::request);
  if (item == items_.end()) return;
  for (const auto& file : answer->fileList) {
    // If several files hold a picture, the last one stays. If none does, the icon stays null and
    // the slot is still given its tip and count.
    if (const auto pixels = file->image()) item->icon = pixels;
  }
  item->answered = true;
  // Nothing is drawn until the last answer is in: of three items, the first two answers only store
  // their pictures and the third draws all the slots.
  if (std::ranges::all_of(items_, &Item::answered)) drawSlots();
}

void MailWin::clearSlots() {
  if (const auto tips = tipWindow()) tips->unShowTip();
  for (const auto& slot : slots_) {
    // The picture is found by the name that dressSlot gives it, so the two names have to stay the
    // same.
    if (const auto icon = slot->getChildByName("icon")) slot->removeChild(icon);
    slot->setObj({});
  }
  for (const auto& label : slotLabels_) label->setText("");
}

void MailWin::dressSlot(const rt::Ref<Graph>& slot, const Item& item, const rt::Ref<AccText>& label) {
  // A slot may be dressed again without being cleared first, as fillStripCell does, so an earlier
  // picture is taken out before a new one goes in.
  if (const auto old = slot->getChildByName("icon")) slot->removeChild(old);
  if (item.icon) {
    const auto picture = rt::make<rt::Picture>(item.icon);
    picture->setName("icon");
    // Item pictures are drawn for the small screen's slots; the large screen's slots are twice their size.
    picture->setScale(scaled(1));
    picture->setPosition({scaled(6), scaled(6)});
    // The picture takes the label's place in the child order and pushes the label up, so the count
    // stays readable on top of it.
    label ? slot->addChildAt(picture, std::max(0, slot->getChildIndex(label))) : slot->addChild(picture);
  }
  // The children let the pointer through, so that it meets the slot, which carries the tip. The
  // loop comes after the picture is added so that the picture is included.
  for (int i = 0; i < slot->numChildren(); ++i) slot->getChildAt(i)->setMouseEnabled(false);
  slot->setObj(rt::make<TipDataVO>(TipKind::kGuild, rt::make<TipsVOType4>(inWhite("邮件附件"), inWhite(item.text))));
  if (const auto tips = tipWindow()) tips->showTip(slot);
  if (label) label->setText(countPart(item.text));
}

void MailWin::drawSlots() {
  // The mouse build has fixed slots that look onto items_ from stripStart_ on: with a start of 2,
  // seven slots show the items 2 to 8. Slots past the last item stay cleared.
  if (isWebBuild()) {
    clearSlots();
    for (std::size_t j = 0; j < slots_.size(); ++j) {
      const std::size_t at = stripStart_ + j;
      if (at >= items_.size()) break;
      dressSlot(slots_[j], items_[at], j < slotLabels_.size() ? slotLabels_[j] : nullptr);
    }
    return;
  }
  // The strip lies over the fixed slots, so those that have an item are hidden and the others stay
  // as empty frames. With three items and seven slots, the last four remain visible.
  for (const auto& slot : slots_) slot->setVisible(true);
  for (std::size_t j = 0; j < slots_.size() && j < items_.size(); ++j) slots_[j]->setVisible(false);
  // The strip is made once, when it is first needed, at the place and in the parent of the first
  // slot; later mails only give it new data.
  if (!strip_ && !slots_.empty()) {
    const auto& first = slots_.front();
    strip_ = rt::make<ListPanel>(first, ListPanelOptions{.onItemInitCall = {this, &MailWin::fillStripCell},
                                                         .type = ListPanel::kHorizontal,
                                                         .w = scaled(570),
                                                         .h = scaled(78)});
    strip_->setScrollBarType(1);
    strip_->setPosition(first->position());
    rt::Ref<rt::Container>(first->parent())->addChild(strip_);
  }
  rt::ValueList indexes;
  // The list of drawn cells is emptied before setData, because cells drawn during that call enter
  // themselves in it again.
  stripDrawn_.clear();
  for (std::size_t at = 0; at < items_.size(); ++at) indexes.emplace_back(static_cast<int>(at));
  if (strip_) strip_->setData(rt::Value(std::move(indexes)));
}

void MailWin::fillStripCell(const rt::Ref<ListPanelItem>& cell) {
  // A cell that is filled again is not entered twice. The entries are weak, so the list keeps no
  // cell alive.
  if (std::ranges::find(stripDrawn_, cell, [](const auto& drawn) { return drawn.lock(); }) == stripDrawn_.end()) {
    stripDrawn_.emplace_back(cell);
  }
  // Up to the seventh different cell, only the cell at hand is dressed; from the eighth on, each
  // filling dresses all the cells that still exist.
  if (std::ssize(stripDrawn_) <= kStripShown) return dressStripCell(cell);
  // Past the first seven, every drawn cell gets its tip and its count again.
  for (const auto& drawn : stripDrawn_) {
    if (const auto each = drawn.lock()) dressStripCell(each);
  }
}

void MailWin::dressStripCell(const rt::Ref<ListPanelItem>& cell) {
  const auto slot = cell->ui().as<Graph>();
  // A cell carries only an index into items_. One that no longer fits the list leaves the cell as
  // it is.
  const int at = rt::toInt(cell->getData());
  if (!slot || at < 0 || at >= std::ssize(items_)) return;
  slot->setVisible(true);
  auto label = slot->getChildByName("txt").as<AccText>();
  // The label is made the first time the cell is dressed and found by its name after that, so a
  // cell gets only one.
  if (!label) label = addCountLabel(slot);
  dressSlot(slot, items_[at], label);
}

rt::Ref<AccText> MailWin::addCountLabel(const rt::Ref<Graph>& slot) const {
  const auto label = rt::make<AccText>();
  label->setName("txt");
  label->setDefaultTextFormat(countFormat_);
  // The count stands 15 in from the slot's lower right corner, twice that in the large screen's doubled slots.
  label->setPosition({slot->width() - scaled(15), slot->height() - scaled(15)});
  label->setText("");
  slot->addChild(label);
  return label;
}

void MailWin::moveStrip(int by) {
  // Only the sign of the argument counts, and each call moves one slot. With nine attachments, two
  // steps to the right are possible, since 9 - 2 is no longer more than 7. At either end nothing
  // is redrawn.
  if (by > 0 && attachmentCount_ - stripSteps_ > kStripShown) {
    ++stripSteps_;
    ++stripStart_;
  } else if (by < 0 && stripSteps_ > 0) {
    --stripSteps_;
    --stripStart_;
  } else {
    return;
  }
  drawSlots();
}

// With the count at zero too, moveStrip does nothing until readMailBack has set the count of the
// next mail.
void MailWin::resetStrip() { stripStart_ = stripSteps_ = attachmentCount_ = 0; }

// ---- The read view's buttons

void MailWin::collect() {
  // The area is hidden and the button disabled as soon as the request is out, without waiting for
  // the answer. The tasks event below goes out even when there was nothing to take.
  if (shown_ && shown_->offersAttachments()) {
    MailEvent::dispacth(this, MailEvent::kTake, shown_->mailId);
    showAttachmentArea(false);
  }
  MailEvent::dispacth(this, MailEvent::kTasks);
}

void MailWin::keepShown() {
  // The target is set to 0 as it is sent, so a second call sends nothing until openMail names a
  // mail again.
  if (keepTarget_ != 0) MailEvent::dispacth(this, MailEvent::kKeep, std::exchange(keepTarget_, 0));
  saveBTN_->setVisible(false);
  saveBTN_->setDisabled(true);
}

void MailWin::returnToList() {
  resetStrip();
  listView_->setVisible(true);
  readView_->setVisible(false);
  // readMailBack has called clearRows, so the list is asked for again and not merely shown.
  askList(boxType_);
}

}  // namespace kesra::mail
