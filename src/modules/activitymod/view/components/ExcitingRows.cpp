/*
 * Shows the activities of one group as reward rows and handles their claims. The constructor binds
 * the layout's fixed row boxes once; fill joins the activity sheet with the server's list and
 * reuses those boxes for each group. A frame handler then fades the claimable rows, follows the
 * scroll bar and moves the partner picture. A press sends the claim through the window, and
 * onClaim later marks the row that the reply names.
 */
#include "modules/activitymod/view/components/ExcitingRows.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/model/activity/ActivityMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ScrollBar.h"
#include "engine/text/TextField.h"
#include "modules/activitymod/view/components/ExcitingWin.h"
#include "modules/activitymod/view/components/RewardSlots.h"
#include "runtime/core/Text.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "ui/list/PageBar.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"

namespace kesra::activitymod {
namespace {

// Measured at scale 1; each use multiplies by codeScale(). Four activities make a content height
// of 330 + 4 × 50 = 530.
constexpr double kBand = 380, kRowHeight = 50, kHeadHeight = 330;

std::string amount(std::string_view value) { return fmt::format("<font color='#FFEA00'>{}</font>", value); }

std::string qualityColour(const std::string& quality) {
  return fmt::format("#{:x}", XMLHelper::getColorByQuality(rt::toInt(quality)));
}

/// The text of one part of a reward list, and whether it is a partner.
std::string rewardPart(int type, const std::vector<std::string>& values, bool& partner) {
  // A list shorter than its type needs reads as empty strings, so the text has a gap in place of
  // the missing value.
  const auto value = [&](std::size_t i) { return i < values.size() ? values[i] : std::string(); };
  // Types whose text is a caption and the first value: type 1 with "500" gives 沙银 and a yellow
  // 500. Types 2 and 6 share a caption.
  static constexpr std::pair<int, std::string_view> kCaptions[] = {
      {1, "沙银"},    {2, "金币"},        {3, "经验"},      {5, "礼金"},    {6, "金币"},
      {10, "悬赏金"}, {11, "成就"},       {13, "工会贡献"}, {15, "活力值"}, {16, "历练值"},
      {17, "好感度"}, {20, "橙色好感度"}, {24, "突破点"}};
  for (const auto& [kind, caption] : kCaptions) {
    if (kind == type) return std::string(caption) + amount(value(0));
  }
  // The values are item id, quality and count: "1203,3,5" gives the name of item 1203 in the
  // colour of quality 3, then ×5.
  if (type == BonusType::kItem) {
    const rt::Value item = XMLHelper::findData("ItemSystem_Item", rt::toInt(value(0)));
    return fmt::format("<font color='{}'>{}</font>×{}", qualityColour(value(1)), rt::toText(item["Item_Name"]),
                       value(2));
  }
  if (type == BonusType::kPartner) {
    // Set here and not cleared for other types, so one partner anywhere in the list is enough for
    // the caller's flag.
    partner = true;
    const rt::Value mate = XMLHelper::findData("MonsterSystem_PartnerTemp", rt::toInt(value(0)));
    return fmt::format("<font color='{}'>{}</font>", qualityColour(value(1)), rt::toText(mate["Partner_Name"]));
  }
  return {};
}

// Reaching the limit already counts: with Max_Partner 5, five partners block a sixth. A rank
// without a row sets no limit.
bool atPartnerLimit() {
  const auto rank = XMLHelper::findRow<RankConfigVO>(role()->militaryRank());
  return rank && std::ssize(*role()->allGeneralArray()) >= rank->Max_Partner;
}

}  // namespace

// Parts are split by ";", and a part is a type, ":" and its values. "1:500;3:200" becomes
// 沙银500,经验200 with the numbers coloured. When hasPartner is given it is always written, so an old
// true does not survive.
std::string activityRewardText(std::string_view bonus, bool* hasPartner) {
  std::string text;
  bool partner = false, first = true;
  for (const std::string& part : rt::text::split(bonus, ";")) {
    // An empty part, as after a closing ";", is passed over before the comma is added.
    if (part.empty()) continue;
    if (!std::exchange(first, false)) text += ",";
    const auto halves = rt::text::split(part, ":");
    const auto values = halves.size() > 1 ? rt::text::split(halves[1], ",") : std::vector<std::string>();
    text += rewardPart(rt::toInt(halves[0]), values, partner);
  }
  if (hasPartner) *hasPartner = partner;
  return text;
}

// The number before ":" picks the description, and those after it fill its marks: with "12:5,30",
// [0] becomes 5 and [1] becomes 30. A missing second number empties [1]; without a ":" the marks
// stay as they are.
std::string activityConditionText(std::string_view condition) {
  const auto halves = rt::text::split(condition, ":");
  const auto rows = XMLHelper::getDataByExactKey("MssionSystem_MissionConditionTemp", {"MissionCondition_Id"},
                                                 {rt::toInt(halves.empty() ? "" : halves[0])});
  std::string text = rows.empty() ? std::string() : rt::toText(rows.front()["MissionCondition_Descript"]);
  if (halves.size() > 1) {
    const auto numbers = rt::text::split(halves[1], ",");
    text = rt::text::replaceAll(text, "[0]", numbers.empty() ? "" : numbers[0]);
    text = rt::text::replaceAll(text, "[1]", numbers.size() > 1 ? numbers[1] : "");
  }
  return text;
}

ExcitingRows::ExcitingRows(ExcitingWin* window, const LayoutDic& dic, rt::Ref<ScrollBar> scrollBar,
                           rt::Ref<Graph> content)
    : window_(window), scrollBar_(std::move(scrollBar)), content_(std::move(content)) {
  const auto boxes = dic.all<Graph>("conText.awardInfo");
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // The boxes are numbered in the layout, so row 0 finds its parts under "conText.awardInfo.0.".
    const std::string prefix = fmt::format("conText.awardInfo.{}.", i);
    Row row{boxes[i], dic.get<TextField>(prefix + "activityText"), dic.get<Button>(prefix + "awardBtn"),
            dic.get<Graph>(prefix + "awardMC")};
    row.claim->on(rt::Click, {this, &ExcitingRows::onClaimClick});
    const auto caption = rt::make<TextField>();
    caption->setHtmlText("<font color='#00ff00'>查看奖励</font>");
    caption->setMouseEnabled(false);
    // The words come in the field's own letters, which the large screen draws twice as large as its rows.
    caption->setScale(codeScale());
    caption->setPosition(row.claim->x() + row.claim->width() + 12 * codeScale(), row.claim->y() + 4 * codeScale());
    row.box->addChild(caption);
    // The tip's area ends where "查看奖励" does, so that the words show the reward, and lies under the claim button,
    // which keeps its clicks.
    const double tipWidth = 300 * codeScale();
    row.tipArea = rt::make<Graph>();
    // A fill with alpha 0 is invisible but gives the area a shape that the pointer can hit.
    row.tipArea->graphics().beginFill(0, 0);
    row.tipArea->graphics().drawRect(0, 0, tipWidth, 45 * codeScale());
    row.tipArea->graphics().endFill();
    // Aligns the right edge with the end of the words plus 4. At scale 1, a caption at 400 with 60
    // of text puts the area at 400 + 60 + 4 - 300 = 164; a negative result becomes 0.
    row.tipArea->setX(std::max(0.0, caption->x() + caption->textWidth() * codeScale() + 4 - tipWidth));
    row.box->addChildAt(row.tipArea, row.box->getChildIndex(row.claim));
    AddTipsHelp::getInstance()->addTips(row.tipArea);
    row.tipArea->on(rt::RollOver, {this, &ExcitingRows::onTipOver});
    row.tipArea->on(rt::RollOut, {this, &ExcitingRows::onTipOut});
    row.box->setVisible(false);
    rows_.push_back(row);
  }
  rowPages_ = rt::make<PageBar>();
  rowPages_->setIsNeedDisableBtn(true);
  rowPages_->initComponents(dic.get<rt::Container>("pageBox"));
  rowPages_->setPageBarInfo(1, 1);
  partnerPicture_ = dic.get<Graph>("partnerPic");
  partnerPicture_->setVisible(false);
  partnerPicture_->setMouseEnabled(false);
  FZObj::getInstance()->addFrameHandler({this, &ExcitingRows::onPulse});
}

// Refills the fixed boxes for a group. Without a list from the server nothing matches, and every
// row is hidden.
void ExcitingRows::fill(int group) {
  const auto window = window_.lock();
  if (!window) return;
  std::vector<rt::Ref<ActivityDataVO>> shown;
  if (const auto& list = window->currentList()) {
    for (const rt::Value& sheetRow : XMLHelper::getDataByExactKey(kActivitySheet, {"Group_Id"}, {group})) {
      const int id = rt::toInt(sheetRow["Activity_Id"]);
      for (const auto& activity : list->activityDataList) {
        // An activity needs both a sheet row in this group and an entry in the server's list to be
        // shown.
        if (rt::toInt(activity->activityId) == id) shown.push_back(activity);
      }
    }
  }
  // Rows go by ascending activity id, whatever the order of the sheet.
  std::ranges::stable_sort(shown, {}, &ActivityDataVO::activityId);

  const double k = codeScale(), view = ExcitingWin::kViewHeight * k;
  const double height = (kHeadHeight + kRowHeight * static_cast<double>(shown.size())) * k;
  scrollBar_->setThumbPercent(view / height);
  // The maximum stays at least 1 when the content fits the view.
  scrollBar_->setMaximum(height - view > 0 ? height - view : 1);
  scrollBar_->setPageSize(static_cast<int>(view));
  scrollBar_->setLineSize(static_cast<int>(kRowHeight * k));
  scrollBar_->setValue(1);
  // Applied at once, since the frame handler does so only while the window is visible.
  onScroll();
  // The row under the pointer may now hold another reward, so the picture goes without waiting for
  // a roll-out.
  onTipOut();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i].partnerHover = false;
    if (i < shown.size()) {
      fillRow(rows_[i], shown[i]);
    } else {
      // A box left over from a larger group may still be pulsing.
      stopHighlight(rows_[i]);
      rows_[i].box->setVisible(false);
    }
  }
}

void ExcitingRows::fillRow(Row& row, const rt::Ref<ActivityDataVO>& activity) {
  row.activity = activity;
  // The click handler reads the activity from the button, so this must change whenever the box is
  // reused.
  row.claim->setData(rt::Ref<rt::Object>(activity));
  // Has to precede setClaimState, which adds a new outline for a claimable row; otherwise outlines
  // of earlier fills would pile up.
  stopHighlight(row);
  setClaimState(row, activity->activityType);
  const rt::Value sheetRow = XMLHelper::findData(kActivitySheet, rt::toInt(activity->activityId));
  row.condition->setHtmlText(
      fmt::format("<font color='#FFEA00'>{}</font>", activityConditionText(rt::toText(sheetRow["Condition"]))));
  const std::string bonus = rt::toText(sheetRow["Bonus"]);
  if (bonus.empty()) {
    row.box->setVisible(false);
    return;
  }
  row.box->setVisible(true);
  // One call makes the tip text and records in partnerHover whether the partner picture should
  // appear.
  TipsHelper::setTips(row.tipArea, {activityRewardText(bonus, &row.partnerHover)});
}

void ExcitingRows::setClaimState(Row& row, int state) {
  const auto set = [&](const char* text, bool enabled) {
    row.claim->setText(text);
    row.claim->setDisabled(!enabled);
    row.claim->setMouseEnabled(enabled);
    row.highlight->setVisible(enabled);
  };
  if (state == ClaimState::kNotMet) return set("未满足", false);
  if (state == ClaimState::kClaimed) return set("已领取", false);
  if (state != ClaimState::kClaimable) return;
  set("领取", true);
  const auto outline = rt::make<Graph>();
  outline->graphics().lineStyle(4, 0xFFEA00);
  outline->graphics().drawRect(0, 0, 68 * codeScale(), 25 * codeScale());
  outline->setMouseEnabled(false);
  row.highlight->addChild(outline);
  // The glow grows once on the outline, while onPulse keeps changing the alpha of the highlight
  // that holds it.
  rt::tween(outline, 0.5s, {.glow = rt::GlowFilter{.color = 0xFFEA00, .blurX = 30, .blurY = 30, .strength = 1}},
            {.ease = rt::ease::linear});
  row.pulsing = true;
}

void ExcitingRows::stopHighlight(Row& row) {
  row.pulsing = false;
  DisplayHelper::clearGraph(row.highlight);
}

// Runs every frame from construction on, so it returns early while the window is hidden or gone.
void ExcitingRows::onPulse() {
  const auto window = window_.lock();
  if (!window || !window->visible()) return;
  for (Row& row : rows_) {
    // All pulsing rows take the window's one value and so fade in step.
    if (row.pulsing) row.highlight->setAlpha(window->pulse());
  }
  onScroll();
  if (following_) followPointer();
}

// The bar's value is the top of the visible band: at scale 1, a value of 50 shows 50 to 430.
// Called every frame, it sets the rectangle only when it differs.
void ExcitingRows::onScroll() {
  const rt::Rect band{0, scrollBar_->value(), ExcitingWin::kViewWidth * codeScale(), kBand * codeScale()};
  if (content_->scrollRect() != band) content_->setScrollRect(band);
}

void ExcitingRows::onClaimClick(rt::Event& event) {
  const auto button = rt::Ref<rt::Object>(event.currentTarget()).as<Button>();
  const auto activity = button ? button->data().as<ActivityDataVO>() : nullptr;
  if (!activity) return;
  pendingButton_ = button;
  pendingActivity_ = activity;
  const std::string bonus = rt::toText(XMLHelper::findData(kActivitySheet, rt::toInt(activity->activityId))["Bonus"]);
  // The text before the first ":" is the type of the first reward; "1:500" gives 1, and the
  // partner limit is not tested.
  if (rt::toInt(rt::text::split(bonus, ":").front()) == BonusType::kPartner && atPartnerLimit()) {
    DisplayHelper::showInfoTxt("伙伴数量超过上限，请先解雇伙伴");
    return;
  }
  const auto claim = rt::make<MessageVO10151>();
  claim->activityId = activity->activityId;
  if (const auto window = window_.lock()) window->claim(claim, activity->activityId);
}

// The result text is shown for refusals too, but rows change only on result 0.
void ExcitingRows::onClaim(MessageVO20151& reply) {
  showResultText(resultText(reply));
  if (reply.result == 0) {
    // The module applies the rewards. The row of the activity that the answer names, whichever was pressed last.
    for (Row& row : rows_) {
      if (!row.activity || !row.box->visible()) continue;
      // The reply holds the low 32 bits of the id, so the row's id is cut in the same way before
      // comparing.
      if (static_cast<std::int32_t>(wire::detail::wholeBits(row.activity->activityId)) != reply.activityId) continue;
      // Keeps a repeated reply from lowering the group's count twice.
      if (row.activity->activityType == ClaimState::kClaimed) continue;
      // Written to the shared record, so a refill from the same list still shows the row as
      // claimed.
      row.activity->activityType = ClaimState::kClaimed;
      setClaimState(row, ClaimState::kClaimed);
      stopHighlight(row);
      const auto window = window_.lock();
      // With two claimable rewards, the first claim leaves 1 and the tab's clip runs on; the
      // second reaches 0 and stops it.
      if (auto* slot = window ? window->groupSlot(window->selectedGroup()) : nullptr; slot && --slot->claimable <= 0) {
        window->stopSelectedTabClip();
      }
    }
  }
  pendingButton_ = nullptr;
  pendingActivity_ = nullptr;
}

void ExcitingRows::onTipOver(rt::Event& event) {
  for (const Row& row : rows_) {
    if (row.tipArea.get() != event.currentTarget().get() || !row.partnerHover) continue;
    partnerPicture_->setVisible(true);
    following_ = true;
    // Placed at once, so that the picture does not show at its last position until the next frame.
    followPointer();
  }
}

void ExcitingRows::onTipOut() {
  following_ = false;
  partnerPicture_->setVisible(false);
}

// Puts the picture's lower right corner at the pointer, in the parent's coordinates: pointer (300,
// 200) and size 80 by 120 give (220, 80).
void ExcitingRows::followPointer() {
  const auto parent = partnerPicture_->parent();
  if (!parent) return;
  partnerPicture_->setPosition(parent->mouseX() - partnerPicture_->width(),
                               parent->mouseY() - partnerPicture_->height());
}

}  // namespace kesra::activitymod
