/*
 * Links the training window to the server and the character record. A SHOW notification creates
 * the window or shows it again; its actions then arrive through the panel, where a page request is
 * answered with that page's list and a pressed ball becomes an unlock message. A successful reply
 * is written into the character record first, and then the current list goes to the panel again,
 * so that the window draws from the new state. The page lists are filled on registration, and
 * current_ remembers which of them was asked for last.
 */
#include "modules/experience/view/ExperienceMediator.h"

#include <fmt/format.h>

#include "data/model/MainType.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "mdata/SwapNoteStr.h"
#include "modules/experience/model/ExperienceEvent.h"
#include "modules/experience/model/ExperienceMessages.h"
#include "modules/experience/view/ExperiencePanel.h"
#include "modules/experience/view/ExperienceWin.h"
#include "runtime/core/Text.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/ConstString.h"
#include "ui/utils/InfoText.h"

namespace kesra::experience {
namespace {

constexpr char kSceneLineUp[] = "scene_line_up";
constexpr char kGetSkill[] = "get_Skill";
constexpr int kFirstShow = 10;
constexpr const char* kFailures[] = {"", "角色不存在", "历练值不足", "前置条件不足", "点不存在", "技能已解锁"};

std::string growth(std::string_view caption, const std::string& value) {
  // The table keeps growth in hundred-thousandths: 150000 is shown as 1.50.
  return fmt::format("{}{:.2f}", caption, rt::toNumber(value) / 100000);
}

}  // namespace

ExperienceMediator::ExperienceMediator(const rt::Ref<ExperiencePanel>& panel) : Mediator(NAME, panel), panel_(panel) {
  listen(MainType::SHOW, {this, &ExperienceMediator::onShow});
  listen(SwapNoteStr::forMessage(kUnlockReply), {this, &ExperienceMediator::onReply});
}

void ExperienceMediator::onRegister() { pages_ = trainingPages(role()->roleType()); }

void ExperienceMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::EXPERIENCE || panel_->experienceTF()) return;
  // A window that was hidden but not disposed is shown again without being loaded a second time.
  if (panel_->loadExperienceWinTF() && panel_->loadExperienceWin()->isInit()) return panel_->showExperience();
  if (panel_->loadExperienceWinTF()) return;  // its layout or shine clips are on their way
  const auto window = panel_->loadExperienceWin();
  rt::sendNotification(ConstString::ANALYSIS_XML, rt::ValueList{"com.quorin.swc.NewExperience", "experience",
                                                                "com.quorin.swc.Drillundergo", window});
  panel_->addEvent();
  // The flag keeps the handler from being added twice to the panel, which outlives its windows;
  // kClosed resets it for the next window.
  if (!std::exchange(listening_, true)) {
    panel_->on(ExperienceEvent::EXPERIENCE_ACTION_EVENT, {this, &ExperienceMediator::onAction});
  }
}

void ExperienceMediator::onAction(ExperienceEvent& event) {
  switch (event.actionType) {
    case ExperienceEvent::kUnlock:
      return rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, Msg10242::createMsg(event.exId));
    case ExperienceEvent::kPage:
      if (event.page < 1 || event.page > kPageCount) return;
      current_ = event.page;
      // The panel gets a pointer into pages_, so the lists must stay in place as long as the
      // mediator serves the window.
      return panel_->changePage(&pages_[current_ - 1], current_);
    case ExperienceEvent::kSkillLit:
      return rt::sendNotification(kSceneLineUp);
    case ExperienceEvent::kClosed:
      listening_ = false;
      return panel_->off(ExperienceEvent::EXPERIENCE_ACTION_EVENT, {this, &ExperienceMediator::onAction});
    // The window has already asked for its first page by now, because its ready() calls
    // showInterface before it dispatches this action.
    case ExperienceEvent::kReady:
      panel_->maxPageFun(kPageCount);
      panel_->experienceNum(role()->practice(), kFirstShow);
      return rt::sendNotification(MainType::SHOW, {}, MainType::EXPERIENCE);
    default:
      return;
  }
}

void ExperienceMediator::onReply(const rt::Notification& note) {
  const auto message = note.body.as<MessageVO>();
  if (!message || message->contentData.length() == 0) return;
  const ExperienceVO reply = Msg20242::readMsg20242(wire::body(message));
  if (reply.result != 0) {
    // Result 0 never gets here, so the empty first text is not shown; a code beyond the table ends
    // without a message.
    if (reply.result < std::size(kFailures)) DisplayHelper::showInfoTxt(kFailures[reply.result]);
    return;
  }
  const auto character = role();
  character->practice = reply.experience;
  // The record has to be current before changePage at the end: the window reads practiceNum from
  // it to find the ball to light.
  character->practiceNum = static_cast<int>(reply.experienceNum);
  character->practiceArr = SharedList<int>(reply.experienceArr);
  character->quality = static_cast<std::uint32_t>(reply.roleInfo.quality);
  // The partner records know the main character by its partner record, not by the character's id.
  character->updatePartnerQualityById(character->generalID(), reply.roleInfo.quality);

  // The number of points reached serves as the id of the point just unlocked: with 12 points in
  // the reply, row 12 of this role type is applied.
  const rt::Value row =
      XMLHelper::findDataByKey("ExperienceSystem_ExperiencePoint", {"Partner_ID", "ExperiencePoint_ID"},
                               {character->roleType(), static_cast<int>(reply.experienceArr.size())});
  if (row.isNone()) {
    DisplayHelper::showInfoTxt("解锁成功！");
  } else {
    DisplayHelper::showInfoTxt("解锁成功，" + applyPoint(row));
    CompanionData::changeCompanionVO(character->generalID(), CompanionChange::Training);
    CompanionData::showGeneralPower();
  }
  // No page was turned, so the window takes this as a refresh and lights the pressed ball. Before
  // the first page request current_ is 0 and there is no list to send.
  if (current_ >= 1) panel_->changePage(&pages_[current_ - 1], 0);
}

// Pairs the comma lists of types and values by position, applies the entries that change companion
// data, and returns the text for the player. Each known entry replaces the text, so types "1,7"
// with values "50000,3" return the line for type 7 alone.
std::string ExperienceMediator::applyPoint(const rt::Value& row) {
  const auto types = rt::text::split(rt::toText(row["ExperiencePoint_Type"]), ",");
  const auto values = rt::text::split(rt::toText(row["ExperiencePoint_Value"]), ",");
  std::string text;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (types[i].empty()) continue;
    // A type without a value of its own gets an empty one.
    const std::string value = i < values.size() ? values[i] : "";
    switch (rt::toInt(types[i])) {
      case 1:
        text = growth("力量成长 + ", value);
        break;
      case 2:
        text = growth("主角敏捷成长 + ", value);
        break;
      case 3:
        text = growth("主角血量成长 + ", value);
        break;
      case 4:
        text = growth("主角技巧成长 + ", value);
        break;
      case 5:
        text = "主角品质提升!";
        // Relies on onReply having stored the new quality in the character record before this
        // call.
        CompanionData::changeCompanionVO(role()->generalID(), CompanionChange::Quality, role()->quality());
        break;
      case 6: {
        const auto skill = XMLHelper::getMonsterSkillTempVO(rt::toInt(value));
        // An unknown skill id leaves the text as it was and announces nothing.
        if (!skill) break;
        text = "主角获得技能" + skill->Skill_Name;
        const auto line = rt::make<TextField>();
        line->setHtmlText(
            fmt::format("<font color='#FFF799'>突破瓶颈！获得新技能 </font><font color='#{:06X}'>{}</font>",
                        XMLHelper::getColorByQualityByPartner(skill->Skill_Quality), skill->Skill_Name));
        rt::sendNotification(kGetSkill, line);
        CompanionData::upDataRoleSkillArr(rt::toInt(value));
        break;
      }
      case 7:
        text = "主角力量 + " + value;
        break;
      case 8:
        text = "主角敏捷 + " + value;
        break;
      case 9:
        text = "主角血量 + " + value;
        break;
      case 10:
        text = "主角技巧 + " + value;
        break;
      default:
        break;
    }
  }
  return text;
}

}  // namespace kesra::experience
