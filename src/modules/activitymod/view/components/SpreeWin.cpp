/*
 * Shows the gift packs page by page and sends pack claims and typed gift codes. Each request is
 * answered through update, which stores the packs in list_, marks a claimed one and has showPage
 * redraw the rows. The row widgets are collected once in init and filled anew for each page, so a
 * row's button carries the pack that it currently stands for. appear and setVisible(false) are a
 * pair: the one enters the window in UILayoutManager, the other takes it out.
 */
#include "modules/activitymod/view/components/SpreeWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/activity/ActivityMessages.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "engine/utils/DateUtil.h"
#include "modules/activitymod/model/ActivityModNote.h"
#include "modules/guy/model/GuyNote.h"
#include "runtime/display/InputEvents.h"
#include "ui/list/PageBar.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::activitymod {

// Without a layout this only asks for one; init then makes the same request and calls appear
// itself.
void SpreeWin::showOn(const rt::Ref<BasicVO>&) {
  if (!dic) return loadLayout(guy::GuyNote::LOAD_DETAIL, "com.quorin.swc.Activation", "activation");
  requestList();
  setVisible(true);
  appear();
}

void SpreeWin::init() {
  ActivityWin::init();
  code_ = widget<TextField>("numberCode");
  code_->setText("");
  setMode(true);
  DisplayHelper::toggleTxtType(code_, 0);
  const auto close = widget<Button>("close");
  close->setName("close");
  const auto codeButton = widget<Button>("buttonAward");
  codeButton->setName("getbonus");
  pages_ = rt::make<PageBar>();
  pages_->setIsNeedDisableBtn(true);
  pages_->initComponents(widget<rt::Container>("pageBox"));
  pages_->setCallBack({this, &SpreeWin::showPage});
  close->on(rt::Click, {this, [this] { showOff(); }});
  codeButton->on(rt::Click, {this, &SpreeWin::onCode});
  // The rows are gathered from the layout again, so any left from an earlier build must go first,
  // or showPage would write to widgets of the old layout.
  rows_.clear();
  const auto boxes = widgets<Graph>("infoList.everyList");
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // The sub-dictionary of box i keeps the lookups inside that box, since the boxes share the
    // same widget names.
    const auto row = dic->sub("infoList.everyList", static_cast<int>(i));
    Row made{boxes[i], row->get<TextField>("textName"), row->get<TextField>("textOver"),
             row->get<Button>("getBonusBtn")};
    made.claim->on(rt::Click, {this, &SpreeWin::onPackClaim});
    if (const auto highlight = row->find("chooseBtn")) highlight->setMouseEnabled(false);
    rows_.push_back(made);
  }
  requestList();
  // list_ is still empty here, so this hides the rows until the reply arrives.
  showPage();
  setVisible(true);
  appear();
}

// The old packs are dropped before the request goes out, so a claim reply that comes ahead of the
// new list finds nothing to mark.
void SpreeWin::requestList() {
  list_.clear();
  send(rt::make<MessageVO10157>());
}

void SpreeWin::showPage() {
  // The page number counts from 1, and a bar that reports 0 is read as page 1. Page 3 starts at
  // index 20, so its rows show packs 20 to 29; rows past the end of the list are hidden.
  const int start = (std::max(pages_->currentPage(), 1) - 1) * kPageSize;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& row = rows_[i];
    const std::size_t index = static_cast<std::size_t>(start) + i;
    if (index >= list_.size()) {
      row.box->setVisible(false);
      continue;
    }
    const auto& pack = list_[index];
    row.box->setVisible(true);
    row.name->setText(pack->title);
    row.end->setText(DateUtil::getYMD({pack->endTime}));
    // The button holds the pack itself, not its index, so onPackClaim needs no page arithmetic and
    // a click claims what the row shows.
    row.claim->setData(rt::Ref<rt::Object>(pack));
    const bool claimable = pack->status == ClaimState::kClaimable;
    row.claim->setText(claimable ? "领取" : pack->status == ClaimState::kClaimed ? "已领取" : "不能领");
    row.claim->setDisabled(!claimable);
    row.claim->setMouseEnabled(claimable);
  }
}

void SpreeWin::update(const rt::Ref<BasicVO>& body) {
  const auto action = body.as<activity::ActionVO>();
  if (!action || !dic) return;
  if (const auto packs = action->messageVO.as<MessageVO20157>();
      packs && action->actionType == ActionType::kGiftPacks) {
    // A refused list counts as an empty one: the page bar is set for no packs and the rows are
    // hidden.
    list_ = packs->result == 0 ? packs->list : std::vector<rt::Ref<SpreeDataVO>>();
    // The bar must learn the new length before showPage asks it for the current page.
    pages_->setPageBarInfo(static_cast<int>(list_.size()), kPageSize);
    showPage();
  } else if (const auto claim = action->messageVO.as<MessageVO20151>()) {
    showResultText(resultText(*claim));
    if (claim->result != 0) return;
    // The packs of the answer's id, whichever button was pressed last.
    for (const auto& pack : list_) {
      // The pack's id is brought to a signed 32-bit number first, because the reply carries its id
      // in that form.
      if (static_cast<std::int32_t>(wire::detail::wholeBits(pack->id)) == claim->activityId) {
        pack->status = ClaimState::kClaimed;
      }
    }
    showPage();
  } else if (const auto code = action->messageVO.as<MessageVO20152>()) {
    showResultText(resultText(*code));
    if (code->result != 0) return;
    // The field is emptied only after a success, so a refused code stays there to be corrected.
    code_->setText("");
  }
}

void SpreeWin::onPackClaim(rt::Event& event) {
  const auto button = rt::Ref<rt::Object>(event.currentTarget()).as<Button>();
  const auto pack = button ? button->data().as<SpreeDataVO>() : nullptr;
  if (!pack) return;
  const auto claim = rt::make<MessageVO10293>();
  claim->activityId = pack->id;
  // The id goes along with the request so that the claim can be told by its activity.
  sendClaim(claim, pack->id);
}

void SpreeWin::onCode() {
  const auto claim = rt::make<MessageVO10152>();
  claim->keyString = code_->text();
  send(claim);
}

void SpreeWin::appear() {
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::SPREE_WIN_KEY);
  fadeIn();
}

// Hiding also leaves the layout manager; showing does not enter it, which is why showOn and init
// call appear after setVisible(true).
void SpreeWin::setVisible(bool visible) {
  ActivityWin::setVisible(visible);
  if (!visible) UILayoutManager::getInstance()->removeItem(UILayoutKey::SPREE_WIN_KEY);
}

void SpreeWin::showOff(const rt::Ref<BasicVO>&) {
  setVisible(false);
  // Outside the touch build the window is kept, with its layout and rows, for the next showOn. The
  // touch build gives them up, and the references to widgets are dropped before dispose.
  if (!isTouchBuild()) return;
  setMode(false);
  list_.clear();
  rows_.clear();
  pages_ = nullptr;
  code_ = nullptr;
  dispose();
}

}  // namespace kesra::activitymod
