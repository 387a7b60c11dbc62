/*
 * Binds one handler to five properties of the role once the window reports that it is loaded and
 * initialised. Each run of that handler decides afresh whether the training button flashes, and
 * redraws the experience text and bar. Binding and unbinding go through the same visitor, so
 * release() detaches from exactly the properties that start() attached to.
 */
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWndUpdateExecutor.h"

#include <fmt/core.h>
#include <algorithm>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"

namespace kesra::newmainmenu {
namespace {

void forEachProgressProperty(auto visit) {
  CMD_MSG_ROLE_DATA& hero = *role();
  visit(hero.practiceNum);
  visit(hero.practice);
  visit(hero.practiceArr);
  visit(hero.exp);
  visit(hero.level);
}

bool canAffordTraining() {
  // The row wanted is the one after the current step: at practiceNum 4 it is ExperiencePoint_ID 5
  // for the role's partnerID. Without such a row the answer is no.
  const auto next = XMLHelper::readIndexed<ExperiencePointVO>({"ExperiencePoint_ID", "Partner_ID"},
                                                              {role()->practiceNum() + 1, role()->partnerID()});
  return next && role()->practice() >= next->Cost;
}

}  // namespace

NewMainButtonWndUpdateExecutor::NewMainButtonWndUpdateExecutor(const rt::Ref<NewMainButtonWnd>& window)
    : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &NewMainButtonWndUpdateExecutor::start});
}

void NewMainButtonWndUpdateExecutor::start() {
  forEachProgressProperty([this](auto& property) { property.bind({this, &NewMainButtonWndUpdateExecutor::update}); });
}

void NewMainButtonWndUpdateExecutor::update() {
  if (!window_->dic) return;
  window_->flashExperience(canAffordTraining());
  showExperience();

  const double experience = role()->exp();
  // The new value is stored before the comparison, so the next run compares with this one. The
  // first run has no earlier value and logs nothing; 500 followed by 480 is logged.
  if (const auto last = std::exchange(lastExperience_, experience); last && experience < *last) {
    ValtekDebug::log("经验错误：old:" + rt::toText(*last) + " new:" + rt::toText(experience));
  }
}

void NewMainButtonWndUpdateExecutor::showExperience() {
  const auto level = XMLHelper::getExpVO(role()->level()), next = XMLHelper::getExpVO(role()->level() + 1);
  if (!level || !next) return;
  const double gained = role()->exp() - level->Exp, needed = next->Exp - level->Exp;
  // Experience is a running total, so both figures are taken relative to the current level's row.
  // With rows at 100 and 300 and a total of 150, the text reads 50/200(25%). Two equal rows would
  // divide by zero, hence the 0.
  const int percent = needed == 0 ? 0 : rt::toInt(std::clamp(gained / needed * 100, 0.0, 100.0));
  if (const auto text = window_->part<TextField>("expText")) {
    text->setText(fmt::format("{}/{}({}%)", rt::toText(gained), rt::toText(needed), percent));
  }
  // The text may reach 100%, but the bar goes no further than frame 99.
  if (const auto bar = window_->part<MovieClip>("playerEXP")) bar->gotoAndStop(std::min(percent, 99));
}

void NewMainButtonWndUpdateExecutor::release() {
  Executor::release();
  forEachProgressProperty([this](auto& property) { property.unbindAll(this); });
}

}  // namespace kesra::newmainmenu
