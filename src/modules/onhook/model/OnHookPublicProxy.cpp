/*
 * The shared logic of idle fighting holds the current fight, reads its limits and costs from the
 * sheets, and does the arithmetic of rounds, times and polls. setData sets the stage and type on
 * which the limits depend, and setUI supplies the widgets, of which the time field also serves as
 * the store that getTimeNum reads back. Limits build on each other: getMaxNum weighs the missions'
 * needs against getMaxGK, which weighs vigour against the table's top. The poll plan, the time
 * conversions and the scroll bar helpers are static and need no fight.
 */
#include "modules/onhook/model/OnHookPublicProxy.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MssionVO.h"
#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/ScrollBar.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "res/shared/ResourceVO.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/GCHelper.h"

namespace kesra::onhook {
namespace {

/// Stage clears, the kind of mission condition that idle fighting serves.
constexpr int kStageClears = 17;
/// A mission that is taken and under way.
constexpr int kUnderWay = 3;

/// The seven places of a line-up, in the order in which the monster list counts them.
constexpr int BattleDataTempVO::*kPlaces[] = {&BattleDataTempVO::MonsterData_M1, &BattleDataTempVO::MonsterData_D1,
                                              &BattleDataTempVO::MonsterData_F,  &BattleDataTempVO::MonsterData_M2,
                                              &BattleDataTempVO::MonsterData_D2, &BattleDataTempVO::MonsterData_M3,
                                              &BattleDataTempVO::MonsterData_D3};

// Padding goes by the length of the text, so 7 becomes "07" while -5 already has two characters
// and stays as it is.
std::string twoDigits(int part) {
  const std::string text = std::to_string(part);
  return text.size() == 1 ? "0" + text : text;
}

}  // namespace

rt::Ref<OnHookPublicProxy> OnHookPublicProxy::getInstance() { return &rt::instance<OnHookPublicProxy>(); }

OnHookPublicProxy::OnHookPublicProxy()
    : hangOnConfig_(XMLHelper::findRow<HangOnConfigVO>(1)),
      costConfig_(XMLHelper::getRows("CostConfig_CostConfig")),
      stageTemp_(XMLHelper::getData("BattleSystem_StageTemp")) {
  // A blank record stands in for a missing row, because GKToTime dereferences the configuration
  // without a check.
  if (!hangOnConfig_) hangOnConfig_ = rt::make<HangOnConfigVO>();
}

void OnHookPublicProxy::setUI(const rt::Ref<LayoutDic>& dic) {
  timeText = dic->get<TextField>("time_Number");
  noMaxBtn____number_Acct = dic->get<TextField>("noMaxBtn.number_Acct");
  onHook_tip = dic->get<rt::Container>("onHook_tip");
  infoOnHook = dic->get<TextField>("onHook_tip.info_OnHook");
  timeText->setText(timeToString(0));
  infoOnHook->setHtmlText(DataHelper::getCastStrByKey({5, 20, -1, -1}, "OneSelf_Msg"));
}

// The tip group is only let go, while the three text fields are handed to GCHelper. The fight's
// data stays, and getTimeNum answers 0 once the time field is gone.
void OnHookPublicProxy::dispose() {
  GCHelper::getInstance()->disposeByArray({timeText, noMaxBtn____number_Acct, infoOnHook});
  timeText = noMaxBtn____number_Acct = infoOnHook = nullptr;
  onHook_tip = nullptr;
}

// A null fight is allowed and resets the stage to 0 and the type to a stage.
void OnHookPublicProxy::setData(rt::Ref<OnHookDataVO> data) {
  data_ = std::move(data);
  stageID_ = data_ ? data_->GetStageID() : 0;
  type_ = data_ ? data_->GetType() : OnHookDataVO::kStage;
}

// Without counts each call makes a new blank record, so callers need no null check, but what they
// write to it is lost.
rt::Ref<OnHookInstance> OnHookPublicProxy::ts() const {
  if (data_ && data_->GetTS()) return data_->GetTS();
  return rt::make<OnHookInstance>();
}

// The division comes before the product: at 1500 ms a round, ten rounds give 10 seconds, not 15.
int OnHookPublicProxy::GKToTime(int rounds) const { return rounds * (hangOnConfig_->Stage_CostTime / 1000); }

std::string OnHookPublicProxy::timeToString(int seconds) {
  const int hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 3600 % 60;
  return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
}

int OnHookPublicProxy::stringToTime(std::string_view text) {
  const double whole = rt::toNumber(rt::Value(std::string(text)));
  // Only a positive number returns here. Everything else goes on to the split and needs exactly
  // three parts: "1:02:05" gives 3600 + 120 + 5 = 3725.
  if (whole > 0) return rt::toInt(whole);
  const auto parts = rt::text::split(text, ":");
  if (parts.size() != 3) return 0;
  const auto part = [](const std::string& piece) { return rt::toInt(rt::Value(piece)); };
  return part(parts[0]) * 3600 + part(parts[1]) * 60 + part(parts[2]);
}

int OnHookPublicProxy::getTimeNum() const { return timeText ? stringToTime(timeText->text()) : 0; }

rt::Value OnHookPublicProxy::getStageTempInfoByStageID(int stageID) const {
  return XMLHelper::findData(StageTempVO::kSheet, stageID);
}

int OnHookPublicProxy::getMaxGK() const {
  if (!data_) return 0;
  // The stage's row is looked up once and then kept in the fight's data for later calls.
  if (data_->GetTempObject().isNone()) data_->SetTempObject(getStageTempInfoByStageID(stageID_));
  const auto stage = StageTempVO::readData(data_->GetTempObject());
  // A stage that costs nothing, or none at all, is bounded by the table's top alone.
  const double cost = stage ? stage->Vigor_Cost : 0;
  const double byVigour = cost > 0 ? std::trunc(role()->vigour() / cost) : INFINITY;
  const auto config = XMLHelper::getMaxHangUp();
  const double top = config ? config->HangOn_TopCount : 0;
  // With 57 vigour, a cost of 10 and a top of 100 the answer is 5. An infinite count always
  // exceeds the top, so it never reaches the conversion, and a missing configuration makes the
  // result 0 at most.
  return rt::toInt(byVigour > top ? top : byVigour);
}

// Goes through the missions under way that ask for stage clears and keeps the largest remainder,
// not the sum: needs of 3 and 7 give 7. Both maxima start at 0, so a mission already overfulfilled
// adds nothing.
int OnHookPublicProxy::getMaxNum() const {
  const int most = getMaxGK();
  int needAny = 0, needHere = 0;
  for (const MssionVO& mission : role()->mssionVOlist()) {
    if (mission.mssionState != kUnderWay) continue;
    const auto temp = XMLHelper::findRow<MissionTempVO>(mission.mssionID);
    if (!temp) continue;
    const auto condition = rt::text::split(temp->Mission_CompleteCondition, ":");
    const auto conditionRow =
        XMLHelper::readIndexed<MissionConditionTempVO>({"MissionCondition_Id"}, {rt::toInt(rt::Value(condition[0]))});
    if (!conditionRow || conditionRow->MissionCondition_Type != kStageClears) continue;
    const int required = condition.size() > 1 ? rt::toInt(rt::Value(condition[1])) : 0;
    const auto value = rt::text::split(conditionRow->MissionCondition_Value, ",");
    const int stage = rt::toInt(rt::Value(value[0]));
    const int factor = value.size() > 1 ? rt::toInt(rt::Value(value[1])) : 0;
    const int progress = mission.processlist.empty() ? 0 : mission.processlist.front().taskData;
    // With a factor of 1, 5 required and 2 done, 3 are still needed.
    const int still = factor * required - progress;
    // A stage of -1 in the condition accepts any stage; other values count only when they name the
    // one on show.
    if (stage == -1) {
      needAny = std::max(needAny, still);
    } else if (stage == stageID_) {
      needHere = std::max(needHere, still);
    }
  }
  if (needAny != 0 || needHere != 0) return std::min(std::max(needAny, needHere), most);
  // No mission needs this stage, so ten rounds are offered, or fewer if the most is lower.
  return std::min(10, most);
}

std::vector<std::string> OnHookPublicProxy::getTranMonsterInfo(int stageID, int first, int last) const {
  const auto waves =
      XMLHelper::getXMLData("BattleSystem_StageData",
                            fmt::format("Stage_ID=={}&&Monster_Order>={}&&Monster_Order<={}", stageID, first, last));
  std::map<int, int> countsById;
  for (const rt::Value& wave : XMLHelper::objectToArray(waves)) {
    const auto lineUp = XMLHelper::findRow<BattleDataTempVO>(wave["BattleData_ID"]);
    if (!lineUp) continue;
    for (const auto place : kPlaces) {
      // -1 marks an empty place in the line-up.
      if ((*lineUp).*place != -1) ++countsById[(*lineUp).*place];
    }
  }
  // By name, in the order in which the names first occur.
  std::vector<std::pair<std::string, int>> byName;
  // The map runs by ascending id, so that decides which name comes first, not the order of the
  // waves. Different ids can share a name: two of one and three of another become a single line
  // ending in "X 5".
  for (const auto& [id, count] : countsById) {
    const auto monster = XMLHelper::findRow<BattleMonsterTempVO>(id);
    const std::string name = monster ? monster->monster_name : std::to_string(id);
    const auto same = std::ranges::find(byName, name, &std::pair<std::string, int>::first);
    if (same == byName.end()) {
      byName.emplace_back(name, count);
    } else {
      same->second += count;
    }
  }
  std::vector<std::string> lines;
  for (const auto& [name, count] : byName) lines.push_back(name + " X " + std::to_string(count));
  return lines;
}

OnHookPublicProxy::PollPlan OnHookPublicProxy::planPolls(int type, int total, int finished, double elapsed,
                                                         double roundTime, double waveTime) {
  PollPlan plan;
  const double t = roundTime;
  // Time spent in the current round: after 200 seconds with 3 rounds of 60 finished, 20.
  const double inRound = elapsed - finished * t;
  if (type == OnHookDataVO::kInstance) {
    const double wait = std::trunc(waveTime - inRound);
    // The bracket is the time already spent in the wave. With 10 waves in all, a wave time of 50
    // and the 20 seconds above, the wait is 30 and 7 * 60 - 20 = 400 seconds are left.
    double left = std::trunc((total - finished) * t - (waveTime - wait));
    if (total - finished == 0) {
      left = 0;
      plan.allDone = true;
    }
    plan.schedule.push_back(wait);
    plan.countdownMs = left > 0 ? left * 1000 : 0;
  } else {
    plan.shownSeconds = static_cast<int>(std::trunc((total - finished) * t - inRound));
    if (t - inRound > 0) plan.schedule.push_back(t - inRound);
    // The countdown runs one second longer than the time shown: 400 seconds shown give 401000 ms.
    plan.countdownMs = plan.shownSeconds > 0 ? (plan.shownSeconds + 1) * 1000.0 : 0;
  }
  // Added in every case, so the schedule is never empty, even when a stage's round is already over
  // its time. In the example a stage waits 40, then 62 seconds.
  plan.schedule.push_back(t + 2);
  return plan;
}

TextureList OnHookPublicProxy::getTextures(std::string_view name, int count) {
  TextureList textures;
  const auto atlas = resources()->PUBLIC_TEXTUREATLAS;
  if (!atlas) return textures;
  if (count <= 0) {
    if (const auto texture = atlas->getTexture(name)) textures.push_back(texture);
    return textures;
  }
  // Textures that the atlas lacks are skipped, so the list can be shorter than the count.
  for (int n = 0; n < count; ++n) {
    if (const auto texture = atlas->getTexture(std::string(name) + std::to_string(n))) textures.push_back(texture);
  }
  return textures;
}

void OnHookPublicProxy::updateTextScroll(const rt::Ref<ScrollBar>& bar, const rt::Ref<rt::TextBox>& text) {
  // Lines and scroll positions count from 1, and the lower bound of 1 keeps the division below
  // defined for an empty text. With 20 lines and a highest position of 11, 10 are visible and the
  // thumb takes half the bar.
  const int lines = std::max(1, text->numLines());
  const int highest = std::max(1, text->maxScrollV());
  const int visible = lines - highest + 1;
  bar->setSliderParams(1, highest, text->scrollV());
  bar->setThumbPercent(static_cast<double>(visible) / lines);
  bar->setPageSize(visible);
  bar->setAutoHide(true);
}

void OnHookPublicProxy::styleScrollBar(const rt::Ref<ScrollBar>& bar) {
  bar->updateUpStyle(getTextures("upFeil_Arrow", 4));
  bar->updateDownStyle(getTextures("downFeil_Arrow", 4));
  // The slider's style is one list, with the vscrollVertical texture ahead of the vscrollChoose
  // one.
  TextureList slider = getTextures("vscrollVertical");
  for (const auto& texture : getTextures("vscrollChoose")) slider.push_back(texture);
  bar->updateSlideStyle(slider);
}

}  // namespace kesra::onhook
