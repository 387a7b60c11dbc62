/*
 * Lays out one question with two options and runs the opening and closing movement. The texts,
 * option boxes and buttons are gathered in one group, so that they can be hidden while the
 * background stretches or shrinks, and faded in together. Options are numbered from 1; confirm
 * hands the chosen number to the preset callback, and closing puts the choice back to 1.
 */
#include "modules/answeronline/view/AnswerOnlineWin.h"

#include "data/model/ClientConfigVO.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/Tween.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::answeronline {
namespace {

using namespace std::chrono_literals;

constexpr auto kStretch = 0.8s, kFade = 0.5s;

}  // namespace

void AnswerOnlineWin::init() {
  BaseWin::init();
  setMode(true);
  background_ = widget("qnapanel1");
  // Taken before showModel() narrows the background, because this is the width that an opening
  // stretches back to.
  wideWidth_ = background_->width();
  height_ = background_->height();
  question_ = widget<TextField>("questions");
  content_ = rt::make<Graph>();
  background_->parent()->addChild(content_);
  content_->addChild(question_);
  for (int i = 0; i < 2; ++i) {
    const auto option = dic->sub("answers", i);
    boxes_[i] = option->get<ToggleButton>("checkBox");
    options_[i] = option->get<TextField>("questions");
    content_->addChild(widget("answers", i));
    boxes_[i]->on(rt::Click, {this, [this, i](rt::Event&) { choose(i + 1); }});
  }
  const auto confirm = widget<Button>("confirm");
  const auto cancel = widget<Button>("cancel");
  content_->addChild(confirm);
  content_->addChild(cancel);
  UILayoutManager::centerOneWin(this);
  question_->setText("");
  for (const auto& option : options_) option->setText("");
  choose(1);
  confirm->on(rt::Click, {this, [this](rt::Event&) {
                            // The choice must go out before close(), which resets it: with option
                            // 2 chosen, answer_ gets 2 and the index then returns to 1.
                            if (answer_) answer_(answer_index_);
                            close();
                          }});
  cancel->on(rt::Click, {this, [this](rt::Event&) { close(); }});
  if (func_) func_({});
  showModel();
}

void AnswerOnlineWin::choose(int option) {
  answer_index_ = option;
  for (int i = 0; i < 2; ++i) i + 1 == option ? boxes_[i]->select() : boxes_[i]->unselect();
}

void AnswerOnlineWin::showModel() {
  if (!dic) return;
  setVisible(true);
  content_->setVisible(false);
  background_->setVisible(false);
  // An opening starts from width 285 at x 150 and ends at x 10 with the full width, so both edges
  // move; the background stays hidden until the tween starts.
  background_->setWidth(kNarrowWidth);
  background_->setX(kNarrowX);
  rt::tween(background_, kStretch, {.x = kWideX, .width = wideWidth_},
            {.onStart = {this, [this] { background_->setVisible(true); }},
             .onComplete = {this, [this] {
                              content_->setVisible(true);
                              content_->setAlpha(0);
                              rt::tween(content_, kFade, {.alpha = 1}, {.ease = rt::ease::linear});
                            }}});
}

void AnswerOnlineWin::close() {
  choose(1);
  content_->setVisible(false);
  // The window itself is hidden when the shrink ends; hiding it at once would cut the movement
  // off.
  rt::tween(background_, kStretch, {.x = kNarrowX, .width = kNarrowWidth},
            {.onComplete = {this, [this] { setVisible(false); }}});
}

void AnswerOnlineWin::updateData(const rt::Value& row, const std::string& number) {
  if (!dic) return;
  if (row.isNone()) return setVisible(false);
  question_->setText(number + ".  " + rt::toText(row["QuestionDesc"]));
  options_[0]->setText(rt::toText(row["OptionDesc1"]));
  options_[1]->setText(rt::toText(row["OptionDesc2"]));
}

// In the web build this returns before anything is released, BaseWin::dispose() included;
// elsewhere the callback and the widget references are dropped before the base class cleans up.
void AnswerOnlineWin::dispose() {
  // The mouse build keeps the window as it is.
  if (isWebBuild()) return;
  answer_ = {};
  content_ = nullptr;
  background_ = question_ = nullptr;
  options_[0] = options_[1] = nullptr;
  boxes_[0] = boxes_[1] = nullptr;
  BaseWin::dispose();
}

}  // namespace kesra::answeronline
