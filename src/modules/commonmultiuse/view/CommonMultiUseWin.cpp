/*
 * Runs the quantity dialog from request to answer. showOn stores the request and loads the layout
 * the first time; init wires the controls and shows whatever request is current by then. Input is
 * kept within the request's maximum as it is typed, and confirming or cancelling hides the window
 * before the answer goes out. A maximum set through setMax overrules the request until the window
 * hides.
 */
#include "modules/commonmultiuse/view/CommonMultiUseWin.h"

#include "data/model/ClientConfigVO.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "modules/commonmultiuse/model/CommonMultiUseNote.h"
#include "modules/commonmultiuse/model/CommonMultiUseRecords.h"
#include "runtime/core/App.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/BackKey.h"

namespace kesra::commonmultiuse {
namespace {

constexpr char kLayout[] = "com.quorin.swc.EmployTIP";
constexpr char kImagePath[] = "generalTip";
constexpr int kLongestInput = 4;

/// Shared by every use of the dialog, until it hides.
struct MaxOverride {
  int max = 0;
};

int& maxOverride() { return rt::instance<MaxOverride>().max; }

/// Digits as a number; nothing reads 0.
int readCount(const std::string& text) { return rt::toInt(rt::Value(text)); }

}  // namespace

// Starts with an empty request, so request_ can be read before the first one arrives.
CommonMultiUseWin::CommonMultiUseWin() : BaseWin(CommonMultiUseNote::WIN), request_(rt::make<CommonMultiUseShowVo>()) {}

void CommonMultiUseWin::setMax(int max) { maxOverride() = max; }

void CommonMultiUseWin::showOn(const rt::Ref<BasicVO>& record) {
  if (const auto request = record.as<CommonMultiUseShowVo>()) request_ = request;
  if (dic) return prepareAndShow();
  if (layoutAsked_) return;  // the build shows the request that is current by then
  layoutAsked_ = true;
  callBack_("LoadWin", rt::make<LoadWinVo>(kLayout, kImagePath, rt::Ref<BaseWin>(this)));
}

void CommonMultiUseWin::showOff(const rt::Ref<BasicVO>& record) {
  const auto request = record.as<CommonMultiUseShowVo>();
  // Compared with the current request, so an earlier owner can't hide a dialog that another has
  // since taken over.
  if (request && request->rootName == request_->rootName) setVisible(false);
}

void CommonMultiUseWin::init() {
  BaseWin::init();
  setMode(true);
  inPut_ = widget<TextField>("inPut");
  inPut_->setRestrict("0123456789");
  // Typed counts thus end at 9999.
  inPut_->setMaxChars(kLongestInput);
  inPut_->setType(rt::TextType::Input);
  inPut_->setSelectable(true);
  inPut_->setMouseEnabled(true);
  inPut_->on(rt::Change, {this, &CommonMultiUseWin::onInput});
  DisplayHelper::replaceOnTap(inPut_);
  widget<Button>("maxBTN")->on(rt::Click, {this, &CommonMultiUseWin::onMax});
  widget<Button>("trueBTN")->on(rt::Click, {this, &CommonMultiUseWin::onConfirm});
  widget<Button>("cancelBTN")->on(rt::Click, {this, &CommonMultiUseWin::onCancel});
  widget<Button>("close")->on(rt::Click, {this, &CommonMultiUseWin::onCancel});
  prepareAndShow();
  center();
}

void CommonMultiUseWin::prepareAndShow() {
  // Written into the request itself, so that the input limit and the max button follow the
  // override too.
  if (maxOverride() > 0) request_->useMax = maxOverride();
  // The field opens at the maximum, so confirming at once answers with all of it; a maximum of 0
  // or less opens at 1.
  inPut_->setText(request_->useMax <= 0 ? "1" : std::to_string(request_->useMax));
  setVisible(true);
  center();
}

void CommonMultiUseWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  if (visible) {
    // While the window is shown, the back key cancels it.
    backkey::hold(*this, {this, &CommonMultiUseWin::onCancel});
  } else {
    backkey::release(*this);
    // Confirm, cancel and showOff all hide through here, so an override never outlasts the showing
    // it was set for.
    maxOverride() = 0;
  }
}

void CommonMultiUseWin::center() {
  const auto root = stage();
  setWinPos({(root->stageWidth() - contentWidth() + 9) / 2, (root->stageHeight() - contentHeight()) / 2});
}

// With a maximum of 20, typing 35 gives 20. Empty text and "05" both become a selected 1, since
// the second test looks at what was typed, not at the corrected text.
void CommonMultiUseWin::onInput() {
  const std::string typed = inPut_->text();
  if (readCount(typed) > request_->useMax) inPut_->setText(std::to_string(request_->useMax));
  if (typed.empty() || typed.front() == '0') {
    // The 1 only holds the place: selected, the next digit typed replaces it rather than landing in front of it.
    inPut_->setText("1");
    inPut_->setSelection(0, inPut_->length());
  }
}

void CommonMultiUseWin::onMax() { inPut_->setText(std::to_string(request_->useMax)); }

void CommonMultiUseWin::onConfirm() {
  const int count = readCount(inPut_->text());
  // Hidden before the answer goes out; the other way round, a handler that opened the dialog again
  // would see it closed and its new override cleared.
  setVisible(false);
  answer(request_->noteName, count);
}

void CommonMultiUseWin::onCancel() {
  setVisible(false);
  answer(CANCEL, 1);
}

void CommonMultiUseWin::answer(const std::string& noteName, int count) {
  const auto result = rt::make<CommonMultiUseResultVo>();
  result->count = count;
  callBack_(noteName, result);
}

}  // namespace kesra::commonmultiuse
