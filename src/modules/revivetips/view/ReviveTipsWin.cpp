/*
 * Draws a pushed number in digit images and reports the button to whoever opened the dialog. The
 * first show only asks for the layout; init leaves the dialog hidden, and a time update or a
 * further show reveals it. The latest show request is kept, as it decides who may hide the dialog
 * and under which name the press is answered.
 */
#include "modules/revivetips/view/ReviveTipsWin.h"

#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "modules/revivetips/model/ReviveTipsRecords.h"

namespace kesra::revivetips {
namespace {

constexpr char kLayout[] = "com.quorin.swc.ReviveTips";
constexpr std::size_t kDigits = 3;

/// "007" for 7; a longer number keeps all its digits.
std::string padded(int number) {
  std::string text = std::to_string(number);
  if (text.size() < kDigits) text.insert(0, kDigits - text.size(), '0');
  return text;
}

}  // namespace

// The empty request lets showOff and onPress read request_ before any show has come.
ReviveTipsWin::ReviveTipsWin()
    : BaseWin(WIN), request_(rt::make<ReviveTipsShowVO>()), answer_(rt::make<ReviveTipsResultVO>()) {}

void ReviveTipsWin::showOn(const rt::Ref<BasicVO>& record) {
  if (const auto request = record.as<ReviveTipsShowVO>()) request_ = request;
  if (dic) return setVisible(true);
  // Repeated shows while the layout is loading replace the request but do not load again.
  if (layoutAsked_) return;
  layoutAsked_ = true;
  callBack_("LoadWin", rt::make<LoadWinVo>(kLayout, "", rt::Ref<BaseWin>(this)));
}

void ReviveTipsWin::init() {
  BaseWin::init();
  setVisible(false);
  widget<Button>("revive.trueBTN")->on(rt::Click, {this, &ReviveTipsWin::onPress});
  digits_ = widgets<StateImage>("revive.clrNumber");
  for (const auto& digit : digits_) digit->setVisible(false);
}

void ReviveTipsWin::showOff(const rt::Ref<BasicVO>& record) {
  const auto request = record.as<ReviveTipsShowVO>();
  // Only the current owner can hide the dialog, so a late hide from an earlier owner leaves it up.
  if (request && request->rootName == request_->rootName) setVisible(false);
}

void ReviveTipsWin::update(const rt::Ref<BasicVO>& record) {
  const auto time = record.as<ReviveTimeVO>();
  if (!time) return;
  // Below 0 the sign takes the first place; above 999 only the first three digits are drawn.
  const std::string text = padded(time->closeTime);
  // The number 45 is drawn as "0", "4", "5"; images beyond the text's length show "0".
  for (std::size_t i = 0; i < digits_.size(); ++i) {
    digits_[i]->setVisible(true);
    digits_[i]->selectState(i < text.size() ? std::string(1, text[i]) : "0");
  }
  setVisible(true);
}

void ReviveTipsWin::onPress() {
  answer_->type = ReviveTipsResultVO::kPressed;
  callBack_(request_->noteName, answer_);
}

}  // namespace kesra::revivetips
