/*
 * Lets a character without a faction pick one of three and join it. onMade opens the window by
 * itself once the level is reached, and initSkin asks the server for a suggestion; until that
 * answer comes the join button is off. onSuggested preselects a faction and lists its rewards, and
 * clicks change the choice through choose. Joining passes through a confirmation to the server,
 * and onJoined closes the window and stores the result. Faction ids are button positions plus one
 * throughout, with 0 for none.
 */
#include "modules/sundry/view/ForcesWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/reward/Bonus.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "mdata/Core.h"
#include "modules/sundry/model/SundryMessages.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "runtime/tween/Tween.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"
#include "ui/win/WinInstance.h"

namespace kesra::sundry {
namespace {

constexpr char kFactions[] = "CharacterSystem_InfluenceConfig";
// The order sets the faction ids: the first button is faction 1, the last faction 3.
constexpr const char* kButtons[] = {"cuiWan", "jiangWan", "xuanWan"};
constexpr auto kSlide = std::chrono::milliseconds(300);
constexpr auto kRewardsDelay = std::chrono::milliseconds(800);
/// Reward texts of this length or less name no reward.
constexpr int kShortestRewardText = 5;
constexpr double kTouchMarkerDrop = 70;

rt::Value factionRow(int faction) { return XMLHelper::findDataByKey(kFactions, {"Influence_ID"}, {faction}); }

}  // namespace

void ForcesWin::onMade() {
  SundryWin::onMade();
  const rt::Value first = XMLHelper::findData(kFactions, 1);
  // The level needed is read from the first faction's row and applies to the window as a whole.
  if (role()->level() >= rt::toInt(first["Character_lv"]) && role()->forces() == 0) setShown(true);
}

void ForcesWin::setShown(bool shown) {
  // This guard stops hiding as well as showing, so a caller that wants the window closed has to do
  // it before the faction is stored.
  if (role()->forces() > 0) return;
  if (shown) {
    skin()->setMode(true);
    // A window fading out is shown again, not just faded in, or the end of its fade would hide it.
    if (isShown() && skin()->dic) return fadeIn();
    return SundryWin::setShown(true);
  }
  skin()->setMode(false);
  SundryWin::setShown(false);
}

void ForcesWin::initSkin() {
  const auto layout = skin();
  const auto engine = FZObj::getInstance();
  layout->setWinPos(
      {(engine->stageWidth - layout->contentWidth()) / 2, (engine->stageHeight - layout->contentHeight()) / 2});
  // Emptied first, because idOf and choose take positions in this list for faction ids and
  // leftovers would shift them.
  factions_.clear();
  for (const char* key : kButtons) {
    const auto button = layout->widget<ToggleButton>(key);
    button->on(rt::Click, {this, &ForcesWin::onPick});
    button->on(rt::RollOver, {this, &ForcesWin::onOver});
    button->on(rt::RollOut, {this, &ForcesWin::onOut});
    factions_.push_back(button);
  }
  join_ = layout->widget<Button>("joinZY");
  // Half transparent and deaf to the mouse until onSuggested switches it on.
  join_->setAlpha(0.5);
  join_->setMouseEnabled(false);
  join_->on(rt::Click, {this, &ForcesWin::onJoin});
  layout->widget("close")->on(rt::Click, {this, [this] { setShown(false); }});
  Core::msg().addListener(M20302::kId, {this, &ForcesWin::onSuggested});
  Core::msg().addListener(M20303::kId, {this, &ForcesWin::onJoined});
  // Sent after the listeners are in place, so that the answer finds onSuggested waiting.
  Core::msg().send(M10302::create(role()->roleID()));
}

int ForcesWin::idOf(const rt::Ref<rt::Node>& button) const {
  for (std::size_t i = 0; i < factions_.size(); ++i) {
    if (factions_[i] == button) return static_cast<int>(i) + 1;
  }
  return 0;
}

void ForcesWin::onOver(rt::Event& event) {
  // Hovering ticks a button as a preview without touching chosen_.
  if (const auto button = event.currentTarget().as<ToggleButton>()) button->select();
}

void ForcesWin::onOut(rt::Event& event) {
  const auto button = event.currentTarget().as<ToggleButton>();
  // Ends the preview but spares the real choice: with chosen_ at 2, leaving button 1 unticks it
  // and leaving button 2 does not.
  if (button && idOf(button) != chosen_) button->unselect();
}

void ForcesWin::onPick(rt::Event& event) { choose(idOf(event.currentTarget().as<rt::Node>())); }

void ForcesWin::choose(int faction) {
  chosen_ = faction;
  for (std::size_t i = 0; i < factions_.size(); ++i) {
    static_cast<int>(i) + 1 == faction ? factions_[i]->select() : factions_[i]->unselect();
  }
  slideJoin();
}

void ForcesWin::slideJoin() {
  if (chosen_ < 1 || chosen_ > std::ssize(factions_)) return;
  const auto& button = factions_[static_cast<std::size_t>(chosen_ - 1)];
  // Centres the join button under the chosen one: a button at x 300 and 200 wide with a join
  // button 100 wide gives 300 + 50 = 350.
  const int half = static_cast<int>(button->width() - join_->width()) / 2;
  rt::tween(join_, kSlide, {.x = button->x() + half});
}

void ForcesWin::onSuggested(const rt::Ref<MessageVO>& received) {
  const M20302 reply = M20302::readData(wire::body(received));
  if (!skin()->dic) return;
  const int faction = reply.forcesID;
  join_->setAlpha(1);
  join_->setMouseEnabled(true);
  // Without a usable suggestion the player still gets the join button, but starts with nothing
  // ticked and no reward tip.
  if (faction < 1 || faction > std::ssize(factions_)) {
    for (const auto& button : factions_) button->unselect();
    return;
  }
  choose(faction);
  std::vector<std::string> rewards;
  for (const std::string& entry : rt::text::split(rt::toText(factionRow(faction)["Bounus"]), ";")) {
    const auto parts = rt::text::split(entry, ":");
    // An entry needs a kind and a value, as in "5:100"; others are skipped.
    if (parts.size() < 2) continue;
    const std::string text = Bonus::readBonus(rt::toInt(parts[0]), parts[1]);
    if (rt::text::length(text) > kShortestRewardText) rewards.push_back(text);
  }
  const auto marker = skin()->widget<Graph>("addAward");
  const auto& button = factions_[static_cast<std::size_t>(faction - 1)];
  marker->setPosition(button->x(), button->y() + (isTouchBuild() ? kTouchMarkerDrop : 0));
  // Takes off the tip of an earlier suggestion before a new one is attached.
  TipsHelper::removeTips(marker);
  TipsHelper::addTips(marker);
  TipsHelper::setTips(marker, rewards);
}

// Nothing is sent yet; the choice is final, so the request waits for onConfirm.
void ForcesWin::onJoin() {
  AlertBoxVO question("选择势力提示", "<font color='#FFF799'>选择势力后将不能更换</font> <br>你确定吗",
                      {this, &ForcesWin::onConfirm});
  question.checkBoxFlag = false;
  question.uniqueflag = kConfirmKey;
  AlertBox::show(question);
}

void ForcesWin::onConfirm(int answer, const rt::Value&) {
  if (answer != AlertBoxVO::kOk) return;
  for (std::size_t i = 0; i < factions_.size(); ++i) {
    // The ticks decide what is sent, so a confirmation with no button ticked sends nothing.
    if (factions_[i]->isSelected()) Core::msg().send(M10303::create(role()->roleID(), static_cast<int>(i) + 1));
  }
}

void ForcesWin::onJoined(const rt::Ref<MessageVO>& received) {
  const M20303 reply = M20303::readData(wire::body(received));
  // Has to come before role()->forces is assigned below, since setShown ignores calls once the
  // character has a faction. The window closes on a refusal too.
  setShown(false);
  if (reply.result != M20303::kSuccess) {
    if (const std::string text = reply.getMSG(); !text.empty()) DisplayHelper::showInfoTxt(text);
    return;
  }
  DisplayHelper::showInfoTxt("加入" + rt::escapeMarkup(rt::toText(factionRow(reply.forcesID)["Influence_Name"])) +
                             reply.getMSG());
  role()->forces = reply.forcesID;
  const BonusList rewards = reply.brs;
  // The list is captured by value because the reply is gone by the time the timer fires.
  rt::after(kRewardsDelay, {this, [rewards] { BonusResult::showBonusRtips(rewards); }});
}

}  // namespace kesra::sundry
