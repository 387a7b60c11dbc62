/*
 * Asks one question at a time in a box shared through TheAlertBox. show() answers a question whose
 * flag was ticked today, and otherwise stores it and either calls present() or leaves it for
 * init() to present once the layout exists. present() picks the parent and panel, fills in the
 * texts and shows the box; the buttons and the back key then lead to answer(), which runs the
 * callback and hides the box unless another question came meanwhile. Ticks live in the local store
 * as the date of the OK.
 */
#include "ui/win/AlertBox.h"

#include <cmath>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "runtime/core/App.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/io/LocalStore.h"
#include "ui/win/BackKey.h"

namespace kesra {
namespace {

constexpr char kOkGuideAnchor[] = "2503";

struct TheAlertBox {
  rt::Ref<AlertBox> box;
  /// Above all else on the stage, where the design's origin lies.
  rt::Ref<rt::Container> topLayer;
};

rt::Ref<rt::Container> topLayer() {
  const auto engine = FZObj::getInstance();
  if (!engine->nativeStage) return nullptr;
  rt::Ref<rt::Container>& layer = rt::instance<TheAlertBox>().topLayer;
  if (!layer) {
    layer = rt::make<rt::Container>();
    layer->setName("alertLayer");
  }
  // Set at each call, so the layer follows a view port that has moved since it was made.
  layer->setPosition(engine->viewPort.x, engine->viewPort.y);
  engine->nativeStage->addChild(layer);
  return layer;
}

// Whole days, rounded down: 86,399,999 ms gives day 0 and 86,400,000 ms gives day 1, so a tick can
// lapse moments after it was given.
double utcDay(rt::Date date) { return std::floor(date.ms / rt::Millis(24h).count()); }

}  // namespace

bool AlertBox::isTickedForToday(const std::string& flag) {
  if (flag.empty()) return false;
  const rt::Value ticked = rt::LocalStore::open(CHECK_STATE)->get(flag);
  // A missing entry, or one that is no date, counts as not ticked.
  return ticked.isDate() && utcDay(ticked.date()) == utcDay(rt::now());
}

rt::Ref<AlertBox> AlertBox::instance() { return rt::instance<TheAlertBox>().box; }

void AlertBox::initlize() {
  if (instance()) return;
  rt::instance<TheAlertBox>().box = rt::make<AlertBox>();
  instance()->setVisible(false);
}

void AlertBox::show(const AlertBoxVO& question) {
  const auto box = instance();
  if (!box) return;
  // Answered before anything is stored, so a question that is already open in the box stays as it
  // is.
  if (isTickedForToday(question.uniqueflag)) return question.callback(AlertBoxVO::kOk, question.obj);

  box->question_ = question;
  box->asker_ = question.callback.owner();
  ++box->questionsAsked_;
  box->waitsForLayout_ = !box->dic;
  if (box->dic) box->present();
}

void AlertBox::saveState() {
  const auto box = instance();
  // A question that hides its tick box stores nothing, even if the button itself is selected.
  if (!box || box->question_.uniqueflag.empty() || !box->question_.checkBoxFlag) return;
  if (box->cbBtn_ && box->cbBtn_->isSelected())
    rt::LocalStore::open(CHECK_STATE)->set(box->question_.uniqueflag, rt::now());
}

void AlertBox::setBoxVisible(bool visible) {
  const auto box = instance();
  if (!box) return;
  // Hiding before the layout is built also cancels the wait; otherwise init() would still present
  // the question.
  if (!visible) box->waitsForLayout_ = false;
  box->setVisible(visible);
}

bool AlertBox::getVisble() { return instance() && instance()->visible(); }

void AlertBox::init() {
  BaseWin::init();
  setMode(true);
  // A provisional choice: present() replaces it with the OK button of the panel it picks.
  okBtn_ = widget<Button>("bigPanel.okBtn");
  centre();
  if (std::exchange(waitsForLayout_, false)) present();
}

// Hides both panels and only selects one; present() makes the selected one visible.
void AlertBox::setIsBig(bool big) {
  for (const char* panel : {"bigPanel", "normalPanel"}) {
    if (const auto root = dic->find(panel)) root->setVisible(false);
  }
  const char* chosen = big ? "bigPanel" : "normalPanel";
  rootCon_ = widget(chosen);
  panelDic_ = dic->sub(chosen);
}

void AlertBox::raise() {
  const auto holder = parent();
  // The top layer is not recorded as home, so an ordinary question after an app-ending one returns
  // to the scene's container.
  if (holder && holder.get() != rt::instance<TheAlertBox>().topLayer.get()) home_ = holder;
  // A box off the stage with nowhere to go is put back by its own showing.
  if (const auto layer = question_.endsApp ? topLayer() : home_.lock()) layer->addChild(this);
}

void AlertBox::present() {
  raise();
  setIsBig(question_.isBig);
  rootCon_->setVisible(true);

  okBtn_ = panelDic_->get<Button>("okBtn");
  okBtn_->on(rt::Click, {this, &AlertBox::onOk});
  panelDic_->get("cancelBtn")->on(rt::Click, {this, &AlertBox::onCancel});
  panelDic_->get("closeBtn")->on(rt::Click, {this, &AlertBox::onCancel});

  panelDic_->get<TextField>("textTip")->setText(question_.title);
  const auto body = panelDic_->get<TextField>("tipContent");
  body->setWordWrap(true);
  body->setMultiline(true);
  body->setHtmlText(question_.text);

  cbBtn_ = panelDic_->find<ToggleButton>("checkbox");
  for (const char* key : {"checkbox", "todaynotip"}) {
    if (const auto part = panelDic_->find(key)) part->setVisible(question_.checkBoxFlag);
  }
  setVisible(true);
}

void AlertBox::onOk() {
  // The tick is stored before answer() runs the callback, which may replace question_ and its
  // flag. Once an answer has taken the callback, another OK stores nothing.
  if (question_.callback) saveState();
  answer(AlertBoxVO::kOk);
}

void AlertBox::onCancel() { answer(AlertBoxVO::kCancel); }

void AlertBox::answer(int choice) {
  // If the count is 3 here and the callback asks a new question, show() makes it 4 and the box
  // stays up. A follow-up that a tick answers by itself is not counted, so the box still hides.
  const int answered = questionsAsked_;
  // Taken out of question_ along with obj, because a question asked inside the callback overwrites
  // both.
  const AlertBoxVO::Answer callback = std::exchange(question_.callback, nullptr);
  const rt::Value obj = question_.obj;
  asker_.reset();
  rt::guarded("alert box", [&] { callback(choice, obj); });
  // The callback may have asked the next question.
  if (questionsAsked_ == answered) setVisible(false);
}

void AlertBox::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  if (visible) {
    // Holding again at each showing moves the box to the end of the holders, which the back key
    // tries first.
    backkey::hold(*this, {this, &AlertBox::onCancel});
  } else {
    backkey::release(*this);
  }
  // Until the layout exists, a visible box is neither centred nor listed as a guide anchor.
  const bool shown = visible && dic;
  if (shown) centre();
  if (!role()) return;
  if (shown) {
    role()->displayList->put(kOkGuideAnchor, okBtn_);
  } else {
    role()->displayList->remove(kOkGuideAnchor);
  }
}

void AlertBox::centre() {
  // Half of this reaches the position: a box 391 wide on a stage of 1000 stands at 309 instead of
  // 304.5.
  constexpr double kRightwardBias = 9;
  const auto engine = FZObj::getInstance();
  setPosition((engine->stageWidth - width() + kRightwardBias) / 2, (engine->stageHeight - height()) / 2);
}

}  // namespace kesra
