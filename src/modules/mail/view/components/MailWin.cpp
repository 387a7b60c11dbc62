/*
 * Runs the mailbox window: its list, reading and writing views, the friend picker and the
 * attachment strip. Clicks are sorted in onClick(), and on touch cells in onCellClick(); requests
 * leave as MailEvents, and a list comes back through readMailListBack(), which fills boxList_ and
 * its pages. Web builds draw one page into fixed rows, while touch builds give the whole box to a
 * ListPanel. The box type, the page and the ticks are shared by these steps, so changing box or
 * page clears the ticks. Hiding the window disposes it on touch builds only.
 */
#include "modules/mail/view/components/MailWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/DelScaleBitmap.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/mail/model/MailMessages.h"
#include "modules/mail/model/MailType.h"
#include "modules/mail/view/MailEvent.h"
#include "modules/mail/view/components/AccText.h"
#include "modules/mail/view/components/GoodfriendsUIVO.h"
#include "modules/mail/view/components/MailWidgets.h"
#include "res/icon/ResVOManager.h"
#include "runtime/core/Log.h"
#include "ui/list/ListPanel.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/Constrant.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::mail {
namespace {

constexpr char kSender[] = "发件人", kReceiver[] = "收件人";
constexpr double kContentWidth = 475, kContentHeight = 200, kLineSpacing = 8;

}  // namespace

// ---- Building

void MailWin::askLayout(std::string_view layout, std::string_view folder) {
  layoutAsked_ = true;
  requestLayout(layout, folder);
}

void MailWin::init() {
  BaseWin::init();
  disposed_ = false;
  setMode(true);
  takeWidgets();
  mailPanel_->setPosition({0, 0});
  goodfriends_->setX(0);
  makePicker();
  closePicker();
  writeView_->setVisible(false);
  readView_->setVisible(false);
  listView_->setVisible(true);
  labeleft_->setVisible(true);
  setContentSize(writeContent_, scaled(kContentHeight));
  setContentSize(readContent_, scaled(kContentHeight));
  icons_ = rt::make<ResVOManager>();
  if (isWebBuild()) {
    for (const auto& slot : slots_) {
      slotLabels_.push_back(addCountLabel(slot));
    }
  }
  // With its other children deaf to the mouse, a press on a row lands on the row box or its
  // checkbox, the two cases that onClick() tells apart.
  for (const Row& row : rows_) {
    for (int i = 0; i < row.box->numChildren(); ++i) {
      const auto child = row.box->getChildAt(i);
      if (child != row.checkbox) child->setMouseEnabled(false);
    }
    row.box->setButtonMode(true);
  }
  prepareWriteFields();
  on(rt::Press, {this, &MailWin::onPress});
  on(rt::Click, {this, &MailWin::onClick});
  setVisible(true);
  func_(rt::Value());
}

void MailWin::takeWidgets() {
  const auto panel = dic->sub("mailPanel");
  mailPanel_ = widget<Graph>("mailPanel");
  close_ = panel->get<Button>("close");
  labeleft_ = panel->get<Graph>("labeleft");
  const auto menu = panel->sub("labeleft");
  inbox_ = menu->get<ToggleButton>("inbox");
  outbox_ = menu->get<ToggleButton>("outbox");
  savebox_ = menu->get<ToggleButton>("savebox");
  writebox_ = menu->get<ToggleButton>("writebox");

  listView_ = panel->get<Graph>("defaultinbox");
  const auto list = panel->sub("defaultinbox");
  selectAllBox_ = list->get<ToggleButton>("checkbox");
  listCaption_ = list->get<TextField>("addresser");
  deltime_ = list->get<TextField>("deltime");
  sendtime_ = list->get<TextField>("sendtime");
  textPage_ = list->get<TextField>("textPage");
  pageLeft_ = list->get<Button>("leftarrow");
  pageRight_ = list->get<Button>("rightarrow");
  savechoose_ = list->get<Button>("savechoose");
  delchoose_ = list->get<Button>("delchoose");
  // Remembered before selectBox() moves the delete button into the keep button's place, so that
  // the inbox can put it back.
  savechoosePlace_ = savechoose_->position();
  delchoosePlace_ = delchoose_->position();
  const auto rows = list->sub("mailist");
  for (int k = 0; k < kRows; ++k) {
    rows_[k] = {rows->get<Graph>("listinfo", k), rows->sub("listinfo", k)->get<ToggleButton>("checkbox")};
  }

  readView_ = panel->get<Graph>("inboxpanel");
  const auto read = panel->sub("inboxpanel");
  readBg_ = read->get<DelScaleBitmap>("memuBG_4");
  resending_ = read->get<Button>("resending");
  readUp_ = read->get<Button>("arrow.uparrow");
  readDown_ = read->get<Button>("arrow.downarrow");
  readCaption_ = read->get<TextField>("addresser");
  readTimeCaption_ = read->get<TextField>("sendtime");
  readTitle_ = read->get<TextField>("mailtitle");
  readName_ = read->get<TextField>("nameadd");
  readContent_ = read->get<TextField>("specificontent");
  readDate_ = read->get<TextField>("textsendtime");
  collect_ = read->get<Button>("collect");
  saveBTN_ = read->get<Button>("saveBTN");
  return_ = read->get<Button>("return");
  adjunct_ = read->get<Graph>("adjunct");
  const auto attachments = read->sub("adjunct");
  reward_ = attachments->get<TextField>("reward");
  stripLeft_ = attachments->get<Button>("leftarrow");
  stripRight_ = attachments->get<Button>("rightarrow");
  slots_ = attachments->sub("item")->all<Graph>("listitem");
  for (int k = 0; k < std::ssize(slots_); ++k) {
    const auto count = attachments->sub("item")->sub("listitem", k)->get<TextField>("count");
    if (k == 0) countFormat_ = count->defaultTextFormat();
    count->setVisible(false);
  }

  writeView_ = panel->get<Graph>("writemail");
  const auto write = panel->sub("writemail");
  recipient_ = write->get<TextField>("nameadd");
  writeTitle_ = write->get<TextField>("mailtitle");
  writeContent_ = write->get<TextField>("specificontent");
  writeUp_ = write->get<Button>("arrow.uparrow");
  writeDown_ = write->get<Button>("arrow.downarrow");
  send_ = write->get<Button>("send");
  friendlist_ = write->get<Button>("friendlist");

  goodfriends_ = widget<Graph>("goodfriends");
  const auto picker = dic->sub("goodfriends");
  pickerClose_ = picker->get<Button>("close");
  pickerUp_ = picker->get<Button>("plist.arrow.cuparrow");
  pickerDown_ = picker->get<Button>("plist.arrow.cdownarrow");
}

// The width is scaled here but the height is used as given, so callers scale it themselves: init()
// passes 200, or 400 on a large screen, against a width of 475 or 950.
void MailWin::setContentSize(const rt::Ref<TextField>& field, double height) {
  field->setWidth(scaled(kContentWidth));
  field->setHeight(height);
  rt::TextFormat format = field->defaultTextFormat();
  format.leading = kLineSpacing;
  field->setDefaultTextFormat(format);
}

// Works on touch builds only, and once per init(). The flag is set before the work, so a nested
// call returns at once. The lists' own dispose() runs before their references go, and the cached
// rows and mails are dropped before the base class disposes.
void MailWin::dispose() {
  if (isWebBuild() || disposed_) return;
  disposed_ = true;
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->unShowTip();
  if (touchList_) touchList_->dispose();
  if (strip_) strip_->dispose();
  touchList_ = strip_ = nullptr;
  stripDrawn_.clear();
  rows_ = {};
  slots_.clear();
  slotLabels_.clear();
  pickerRows_.clear();
  items_.clear();
  pageRows_.clear();
  boxList_.clear();
  iosClean_();
  BaseWin::dispose();
}

void MailWin::setVisible(bool visible) {
  // Read before the base call, so it tells whether this call hides a window that is attached and
  // has its widgets. Showing, or hiding one without them, leaves closed_ alone.
  const bool hiding = !visible && parent() && dic;
  BaseWin::setVisible(visible);
  followStack(UILayoutKey::MAIL_WIN_KEY);
  if (!hiding) return;
  // Hidden by its own buttons, by another window or by the back key alike: the next opening shows it again.
  closed_ = true;
  if (isTouchBuild()) dispose();
}

// ---- Presses

void MailWin::onPress(rt::PointerEvent& event) {
  const auto target = event.target().as<rt::Node>();
  if (!target) return;
  ValtekDebug::log(target->name(), "::mailwin");
  Constrant::getInstance()->CHAT_FOCUS = !target.as<TextField>();
}

void MailWin::onClick(rt::PointerEvent& event) {
  const auto target = event.target().as<rt::Node>();
  if (!dic || !target) return;
  // A repeat is the same node clicked twice running. A click elsewhere in between ends it, so
  // inbox, row, inbox asks for the list again.
  const bool repeat = lastPressed_.lock() == target;
  lastPressed_ = target;
  const auto in = [&](const auto& widget) { return within(widget, target); };
  if (in(pickerClose_)) return closePicker();
  if (in(close_)) return onClose();
  if (pressedLeftMenu(target, repeat)) return;
  if (in(selectAllBox_)) return tickAll();
  if (in(pageLeft_)) return turnPage(-1);
  if (in(pageRight_)) return turnPage(+1);
  if (in(delchoose_)) return deleteTicked();
  if (in(savechoose_)) return keepTicked();
  if (in(stripLeft_)) return moveStrip(-1);
  if (in(stripRight_)) return moveStrip(+1);
  if (in(collect_)) return collect();
  if (in(saveBTN_)) return keepShown();
  if (in(resending_)) return reply();
  if (in(return_)) return returnToList();
  if (in(readUp_)) return scroll(readContent_, -1);
  if (in(readDown_)) return scroll(readContent_, +1);
  if (in(writeUp_)) return scroll(writeContent_, -1);
  if (in(writeDown_)) return scroll(writeContent_, +1);
  if (in(send_)) return send();
  if (in(friendlist_)) return togglePicker();
  if (in(pickerUp_)) {
    --pickerStart_;
    return fillPicker();
  }
  if (in(pickerDown_)) {
    ++pickerStart_;
    return fillPicker();
  }
  // Touch cells have their own click handler, onCellClick(), so the fixed rows are searched only
  // on the web build.
  if (!isWebBuild()) return;
  for (int k = 0; k < kRows; ++k) {
    Row& row = rows_[k];
    if (!in(row.box)) continue;
    if (in(row.checkbox)) return tickRow(row);
    if (k < std::ssize(pageRows_)) return openMail(pageRows_[k]);
    return;
  }
}

// Returns true when the click was on a menu button, which ends onClick(). A repeated click on a
// box button only selects it again, without resetting the page or asking for the list; the write
// button has no such check.
bool MailWin::pressedLeftMenu(const rt::Ref<rt::Node>& target, bool repeat) {
  const std::pair<rt::Ref<ToggleButton>, int> boxes[] = {{inbox_, kInbox}, {outbox_, kOutbox}, {savebox_, kKeptBox}};
  for (const auto& [button, box] : boxes) {
    if (!within(button, target)) continue;
    if (repeat) {
      button->select();
    } else {
      selectBox(button, box);
    }
    return true;
  }
  if (!within(writebox_, target)) return false;
  selectWritebox();
  return true;
}

void MailWin::scroll(const rt::Ref<TextField>& field, int by) { field->setScrollV(field->scrollV() + by); }

// ---- Showing and hiding

void MailWin::showLogic() {
  if (!dic) return;
  // Guild mail comes first, then a preset recipient, and only without either does the call toggle
  // the window.
  if (guildMail_) {
    recipient_->setType(rt::TextType::Dynamic);
    return openAddressed("全体公会成员");
  }
  recipient_->setType(rt::TextType::Input);
  // The exchange empties presetName_, so the name serves one opening and the next call does not
  // find it again.
  if (!presetName_.empty()) return openAddressed(std::exchange(presetName_, std::string()));
  if (closed_) {
    show();
    closed_ = false;
  } else {
    // Sets the closed flag; the touch builds dispose the window, and nothing further happens there.
    setVisible(false);
    if (isTouchBuild()) return;
  }
  // Reached after showing, and on the web build after hiding too, so both leave an empty recipient
  // and the inbox at page 1.
  recipient_->setText("");
  clearRows();
  deltime_->setVisible(true);
  sendtime_->setVisible(false);
  closePicker();
  selectBox(inbox_, kInbox);
  listCaption_->setText(kSender);
}

void MailWin::show() {
  setVisible(true);
  fadeIn();
}

void MailWin::onClose() {
  resetStrip();
  // The touch builds dispose the window as it hides, and the module puts a new one in its place.
  setVisible(false);
  closed_ = true;
  closePicker();
  askList(boxType_);
}

// ---- The list view

void MailWin::selectOnly(const rt::Ref<ToggleButton>& pressed) {
  for (const auto& button : {inbox_, outbox_, savebox_, writebox_}) {
    button == pressed ? button->select() : button->unselect();
  }
}

// page_ and boxType_ are set before the request because the answer is laid out by them: showPage()
// reads page_ and fillRow() reads boxType_.
void MailWin::selectBox(const rt::Ref<ToggleButton>& pressed, int boxType) {
  resetStrip();
  clearRows();
  page_ = 1;
  pageStart_ = 0;
  selectOnly(pressed);
  listView_->setVisible(true);
  writeView_->setVisible(false);
  readView_->setVisible(false);
  boxType_ = boxType;
  askList(boxType);
  // Keeping is offered in the inbox only; in the other boxes the delete button moves into the free
  // place.
  const bool inbox = boxType == kInbox;
  savechoose_->setVisible(inbox);
  savechoose_->setDisabled(!inbox);
  delchoose_->setVisible(true);
  delchoose_->setDisabled(false);
  delchoose_->setPosition(inbox ? delchoosePlace_ : savechoosePlace_);
  listCaption_->setText(boxType == kOutbox ? kReceiver : kSender);
  // The kept box shows sendtime_ and the others deltime_, in step with timeFilter(), which adds a
  // deadline for those others.
  deltime_->setVisible(boxType != kKeptBox);
  sendtime_->setVisible(boxType == kKeptBox);
  closePicker();
}

void MailWin::askList(int boxType) {
  // The touch list waits empty for its answer.
  if (touchList_) touchList_->setData(rt::Value(rt::ValueList()));
  MailEvent::dispacth(this, MailEvent::kList, boxType);
}

// boxType_ stays as it was, so a later askList(boxType_) still means the box chosen before
// writing.
void MailWin::selectWritebox() {
  clearRows();
  page_ = 1;
  selectOnly(writebox_);
  writeView_->setVisible(true);
  listView_->setVisible(false);
  readView_->setVisible(false);
}

bool MailWin::compareBaseMail(const BaseMail& mail) { return mail.mailState != kUnread; }

void MailWin::readMailListBack(const std::vector<rt::Ref<BaseMail>>& list, int boxType) {
  if (!dic) return;
  // This holds for an empty list too, and null entries count as read, so a single unread mail
  // keeps the hook from being called. The whole list is checked before the limit cuts it.
  if (std::ranges::all_of(list, [](const auto& mail) { return !mail || compareBaseMail(*mail); })) lockMenu_(true);
  // Without the limits, or for an unknown box, the limit is 0: no mail is taken and the notice
  // below stays off.
  const auto limits = XMLHelper::getMailVO();
  const int limit = !limits               ? 0
                    : boxType == kInbox   ? limits->InBox_Limit
                    : boxType == kOutbox  ? limits->OutBox_Limit
                    : boxType == kKeptBox ? limits->KeepBox_Limit
                                          : 0;
  boxList_.clear();
  for (const auto& mail : list) {
    // Nulls do not count toward the limit: with a limit of 3, the list A, null, B, C, D keeps A, B
    // and C.
    if (std::ssize(boxList_) >= limit) break;
    if (mail) boxList_.push_back(mail);
  }
  if (limit > 0 && std::ssize(boxList_) >= limit) DisplayHelper::showInfoTxt("邮箱已满，请删除邮件。");
  // Rounds up, with 1 as the least: 2 * kRows + 1 mails make 3 pages, and an empty box still shows
  // 1/1.
  pageCount_ = std::max<int>(1, (std::ssize(boxList_) + kRows - 1) / kRows);
  showPage();
  if (isTouchBuild()) {
    // Made at the first answer from the first fixed row and put in that row's place; later answers
    // only replace the data.
    if (!touchList_) {
      const auto& first = rows_[0].box;
      touchList_ = rt::make<ListPanel>(
          first,
          ListPanelOptions{
              .onItemInitCall = {this, &MailWin::fillCell}, .w = scaled(582), .h = scaled(313), .xgap = 0, .ygap = 2});
      touchList_->setScrollBarType(1);
      touchList_->setPosition(first->position());
      rt::Ref<rt::Container>(first->parent())->addChild(touchList_);
    }
    touchList_->setData(boxList_);
  }
}

void MailWin::showPage() {
  // A reload can leave fewer pages than before: page 3 becomes 2 when only 2 are left.
  page_ = std::clamp(page_, 1, pageCount_);
  textPage_->setText(std::to_string(page_) + "/" + std::to_string(pageCount_));
  pageStart_ = (page_ - 1) * kRows;
  clearRows();
  // Both ends are capped at the list's size, so a last page of two mails yields two entries and an
  // empty box none.
  pageRows_.assign(boxList_.begin() + std::min<std::ptrdiff_t>(pageStart_, std::ssize(boxList_)),
                   boxList_.begin() + std::min<std::ptrdiff_t>(pageStart_ + kRows, std::ssize(boxList_)));
  if (isWebBuild()) drawRows();
}

void MailWin::drawRows() {
  for (int k = 0; k < kRows; ++k) {
    Row& row = rows_[k];
    const bool drawn = k < std::ssize(pageRows_);
    row.box->setVisible(drawn);
    if (!drawn) continue;
    row.ticked = false;
    row.checkbox->unselect();
    fillRow(row.box, *pageRows_[k]);
  }
}

// Shared by the web rows and the touch cells, so the parts are looked up by name in whatever row
// is given. A missing part is reported and then skipped.
void MailWin::fillRow(const rt::Ref<rt::Container>& row, const BaseMail& mail) {
  const auto part = [&](std::string_view name) {
    const auto found = row->getChildByName(name);
    if (!found) rt::reportMissing("widget", std::string(name));
    return found;
  };
  const auto state = part("statemail").as<StateImage>();
  // The outbox hides the read mark and names the recipient instead of the sender; elsewhere state
  // 1 stands for unread and 0 for the rest.
  if (state) {
    state->setVisible(boxType_ != kOutbox);
    state->selectState(mail.mailState == kUnread ? "1" : "0");
  }
  if (const auto name = part("addresser").as<TextField>()) {
    name->setText(boxType_ == kOutbox ? mail.mailReciewerName : mail.mailSenderName);
  }
  if (const auto time = part("time").as<TextField>()) time->setText(timeFilter(mail.time, boxType_));
  if (const auto title = part("title").as<TextField>()) filterWords(title, mail.mailTitle, mail.mailType);
  if (const auto enclosure = part("enclosure")) enclosure->setVisible(mail.offersAttachments());
}

void MailWin::fillCell(const rt::Ref<ListPanelItem>& cell) {
  const auto mail = cell->getData().as<BaseMail>();
  const auto ui = cell->ui().as<rt::Container>();
  if (!mail || !ui) return;
  // A cell filled while everything is selected starts ticked, so it follows selectAll_ and not an
  // earlier mark.
  if (const auto check = ui->getChildByName("checkbox").as<ToggleButton>()) {
    selectAll_ ? check->select() : check->unselect();
  }
  if (const auto inside = ui->getChildByName("insidebox")) {
    inside->setVisible(true);
    inside->setMouseEnabled(false);
  }
  ui->setButtonMode(true);
  ui->setVisible(true);
  fillRow(ui, *mail);
  ui->on(rt::Click, {this, &MailWin::onCellClick});
}

void MailWin::onCellClick(rt::PointerEvent& event) {
  const auto ui = event.currentTarget().as<rt::Container>();
  const auto target = event.target().as<rt::Node>();
  if (!ui || !touchList_) return;
  const auto cell = rt::Ref<rt::Container>(ui->parent()).as<ListPanelItem>();
  if (!cell) return;
  const auto check = ui->getChildByName("checkbox").as<ToggleButton>();
  if (within(check, target)) return tickCell(check);
  openMail(cell->getData().as<BaseMail>());
}

// Hides the fixed rows and clears the ticks together with tickCount_ and selectAll_, which have to
// agree with them. Rows without a box, as after dispose(), are skipped.
void MailWin::clearRows() {
  for (Row& row : rows_) {
    if (!row.box) continue;
    row.box->setVisible(false);
    row.ticked = false;
    row.checkbox->unselect();
  }
  tickCount_ = 0;
  selectAll_ = false;
  if (selectAllBox_) selectAllBox_->unselect();
  if (!touchList_) return;
  for (const auto& cell : touchList_->getAllItem()) {
    const auto ui = cell->ui().as<rt::Container>();
    if (const auto check = ui ? ui->getChildByName("checkbox").as<ToggleButton>() : nullptr) check->unselect();
  }
}

// The row's ticked flag is the state, and the checkbox is set from it. On a page of 3 mails the
// third tick makes tickCount_ 3 and turns select-all on; removing one makes it 2 and turns it off.
void MailWin::tickRow(Row& row) {
  row.ticked = !row.ticked;
  tickCount_ = row.ticked ? tickCount_ + 1 : std::max(0, tickCount_ - 1);
  row.ticked ? row.checkbox->select() : row.checkbox->unselect();
  selectAll_ = tickCount_ == std::ssize(pageRows_);
  selectAll_ ? selectAllBox_->select() : selectAllBox_->unselect();
}

void MailWin::tickCell(const rt::Ref<ToggleButton>& checkbox) {
  // The toggle has flipped itself.
  tickCount_ = checkbox->isSelected() ? tickCount_ + 1 : std::max(0, tickCount_ - 1);
  selectAll_ = tickCount_ == std::ssize(pageRows_);
  selectAll_ ? selectAllBox_->select() : selectAllBox_->unselect();
}

void MailWin::tickAll() {
  selectAll_ = !selectAll_;
  selectAll_ ? selectAllBox_->select() : selectAllBox_->unselect();
  if (isWebBuild()) {
    // On the web build this covers the shown page only; mails on other pages are not ticked.
    for (int k = 0; k < std::ssize(pageRows_) && k < kRows; ++k) {
      rows_[k].ticked = selectAll_;
      selectAll_ ? rows_[k].checkbox->select() : rows_[k].checkbox->unselect();
    }
    tickCount_ = selectAll_ ? static_cast<int>(std::ssize(pageRows_)) : 0;
    return;
  }
  if (!touchList_) return;
  for (const auto& cell : touchList_->getAllItem()) {
    const auto ui = cell->ui().as<rt::Container>();
    if (const auto check = ui ? ui->getChildByName("checkbox").as<ToggleButton>() : nullptr) {
      selectAll_ ? check->select() : check->unselect();
    }
  }
}

// Pages are cut from boxList_, so turning sends no request. A step past either end is ignored, and
// showPage() drops the ticks.
void MailWin::turnPage(int by) {
  const int page = page_ + by;
  if (page < 1 || page > pageCount_) return;
  page_ = page;
  showPage();
}

// Web rows pair with pageRows_ by index, so the two must stay in step; touch cells carry their own
// mail and count when their checkbox is selected.
std::vector<rt::Ref<BaseMail>> MailWin::tickedMails() const {
  std::vector<rt::Ref<BaseMail>> ticked;
  if (isWebBuild()) {
    for (int k = 0; k < std::ssize(pageRows_) && k < kRows; ++k) {
      if (rows_[k].ticked) ticked.push_back(pageRows_[k]);
    }
    return ticked;
  }
  if (!touchList_) return ticked;
  for (const auto& cell : touchList_->getAllItem()) {
    const auto ui = cell->ui().as<rt::Container>();
    const auto check = ui ? ui->getChildByName("checkbox").as<ToggleButton>() : nullptr;
    const auto mail = cell->getData().as<BaseMail>();
    if (check && check->isSelected() && mail) ticked.push_back(mail);
  }
  return ticked;
}

void MailWin::deleteTicked() {
  const auto mails = rt::make<DelmailVO>();
  mails->mailtype = boxType_;
  for (const auto& mail : tickedMails()) mails->mailIDList.push_back(mail->mailId);
  // Counted from the finished list so that mailnum and mailIDList agree.
  mails->mailnum = static_cast<std::uint32_t>(mails->mailIDList.size());
  MailEvent::dispacth(this, MailEvent::kDelete, mails);
}

// Sends one request per mail, in order, and stops at the first that still offers attachments: of
// A, B with attachments and C, only A is requested.
void MailWin::keepTicked() {
  for (const auto& mail : tickedMails()) {
    if (mail->offersAttachments()) {
      DisplayHelper::showInfoTxt("尚有附件未取出");
      return;
    }
    MailEvent::dispacth(this, MailEvent::kKeep, mail->mailId);
  }
}

// The answer brings no list, so the box is asked for again. page_ is kept, and showPage() lowers
// it if the last page has gone.
void MailWin::delMailListBack() {
  if (!dic) return;
  clearRows();
  askList(boxType_);
}

void MailWin::saveMailListBack() { delMailListBack(); }

// ---- Texts

void MailWin::filterWords(const rt::Ref<TextField>& field, std::string_view text, int mailType) {
  // matchReplace() runs only on mail whose type byPlayer() accepts; other text is set as it came.
  // Either way the field reads it as HTML markup.
  field->setHtmlText(MailType::byPlayer(mailType) ? matchReplace(text) : std::string(text));
  field->setTextColor(0xFFFFFF);
  if (readContent_) readContent_->setMouseEnabled(true);
}

// Adds the box's deadline except for kept mail: with a time of 1000 and an InBox_Deadline of 500,
// the inbox formats 1500 and the kept box 1000. Without the limits the bare time is formatted.
std::string MailWin::timeFilter(double time, int boxType) {
  const auto limits = XMLHelper::getMailVO();
  double shown = time;
  if (boxType == kOutbox) {
    shown += limits ? limits->OutBox_Deadline : 0;
  } else if (boxType != kKeptBox) {
    shown += limits ? limits->InBox_Deadline : 0;
  }
  return DataHelper::formatTime(shown);
}

}  // namespace kesra::mail
