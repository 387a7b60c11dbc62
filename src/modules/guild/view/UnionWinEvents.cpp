// The guild window's boss and bonus tabs, the tab flashes and the two war tabs.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/reward/Bonus.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/guild/view/TouchRows.h"
#include "modules/guild/view/UnionWin.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::guild {
namespace {

constexpr char kFlashClip[] = "images/mcFiles/compLevelup";
// These are layout paths to which child names are appended, so renaming a panel in the layout
// means changing it here.
constexpr char kRanking[] = "joinguild.encounterWar.listRanking";
constexpr char kFighting[] = "joinguild.encounterWar.battleFighting";
constexpr char kIsland[] = "joinguild.islandStrive";
constexpr double kSmallFrameWidth = 800;
// kGlowHalf must stay half of kGlowTop, or the pulse would not return to the strength it began
// with. kTouchRanks caps the scrolled rank lists only.
constexpr int kGlowTop = 50, kGlowHalf = 25, kTouchRanks = 10;
constexpr std::uint32_t kIslandDefaultColour = 0xFFF799;

/// Two digit images show 0 to 99; anything else leaves them as they were.
void twoDigits(const std::vector<rt::Ref<StateImage>>& images, int number) {
  // An empty or single-image vector ends here too, so callers can pass a row's streak images
  // without checking that the layout has them.
  if (images.size() != 2 || number < 0 || number > 99) return;
  // One digit uses the first image and hides the second, so 7 reads "7" and not "07".
  if (number < 10) {
    images[0]->selectState(number);
    images[0]->setVisible(true);
    images[1]->setVisible(false);
    return;
  }
  // 42 selects states 4 and 2. Both images are shown again because an earlier number below 10 may
  // have hidden the second.
  images[0]->selectState(number / 10);
  images[1]->selectState(number % 10);
  images[0]->setVisible(true);
  images[1]->setVisible(true);
}

/// The coloured reward words of a text of "type:value" entries separated by ";".
std::string rewardWords(std::string_view rewards) {
  std::string words;
  // "1:500;2:30" becomes readBonus(1, "500") followed by readBonus(2, "30"). Only the first colon
  // splits, so "3:10:2" passes "10:2" on whole.
  for (const std::string& entry : rt::text::split(rewards, ";")) {
    const auto colon = entry.find(':');
    if (colon == std::string::npos) continue;
    words += Bonus::readBonus(rt::toInt(entry.substr(0, colon)), entry.substr(colon + 1));
  }
  return words;
}

/// The reward tip of a widget: one line of the reward's words. None removes it.
void rewardTip(const rt::Ref<rt::Node>& widget, const rt::Value& row, std::string_view column) {
  if (!widget) return;
  // No map means the table has no such row. Removing the tip keeps the reward of an earlier draw
  // from staying on the widget.
  if (!row.isMap()) return TipsHelper::removeTips(widget);
  TipsHelper::addTips(widget);
  TipsHelper::setTips(widget, {rewardWords(rt::toText(row[column]))});
}

/// The current and the next contribution tier: the first row that needs more than the contribution is the next one,
/// the last one passed before it the current one. Row 1 is both when even it needs more; the last row has no next.
std::pair<rt::Value, rt::Value> getUnionContributeData(double contribution) {
  rt::Value current, next;
  // Rows must be numbered from 1 without gaps, since the first absent key ends the table, and must
  // rise in MinContribution. With minimums 0, 100 and 500, a contribution of 250 gives rows 2 and
  // 3. Exactly 100 already counts as reaching row 2, because the test is "greater than".
  for (int key = 1;; ++key) {
    const rt::Value row = XMLHelper::findData("UnionSystem_ContributionBonus", key);
    if (!row.isMap()) break;
    if (rt::toNumber(row["MinContribution"]) > contribution) {
      next = row;
      if (!current.isMap()) current = row;
      break;
    }
    current = row;
  }
  return {current, next};
}

}  // namespace

// Finds the widgets of these tabs and connects their clicks. It appends to the row vectors, so a
// second run would enter each row twice. What comes from widget() is used unchecked and must be in
// the layout; what comes from dic->find is tested first and may be absent.
void UnionWin::buildEvents() {
  startChallenge_ = widget<Button>("joinguild.moonlightNerlak.startChallenge");
  startChallenge_->on(rt::Click, {this, &UnionWin::onStartChallenge});
  callNumber_ = widget<StateImage>("joinguild.moonlightNerlak.callNumber");
  threats_ = widget<StateImage>("joinguild.moonlightNerlak.threats");
  bossCost_ = widget<TextField>("joinguild.moonlightNerlak.consume");
  bossReward_ = widget<TextField>("joinguild.moonlightNerlak.acquire");

  // Each section holds two buttons under the same name: index 0 claims the present bonus and index
  // 1 stands for the next tier.
  for (const char* section : {"guildbonus", "personalbonus"}) {
    const auto claim = dic->find<Button>(fmt::format("joinguild.guildBonus.{}.getbonus", section), 0);
    if (!claim) continue;
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    const int type = std::string_view(section) == "guildbonus" ? Msg10334::kUnionBonus : Msg10334::kPlayerBonus;
    claim->on(rt::Click, {this, [this, claim, type] {
                            // Asked at the time of the click, because drawBonusSection disables
                            // and enables the button as the flags change.
                            if (!claim->disabled()) raise(UnionEvent::GET_UNION_BONUS, type);
                          }});
    // This button gets a label but no click handler here. What it has to show is the reward tip
    // that drawBonusSection puts on it.
    if (const auto next = dic->find<Button>(fmt::format("joinguild.guildBonus.{}.getbonus", section), 1)) {
      next->setText("查看");
    }
  }

  // The encounter war: the guild battle answers these.
  if (const auto signUp = dic->find<Button>(std::string(kRanking) + ".bigRedBtn")) {
    signUp->on(rt::Click, {this, [this] { raise(UnionEvent::APPLY_ENCOUNTER_WAR); }});
  }
  widget<Button>(std::string(kFighting) + ".bigRedBtn")->on(rt::Click, {this, [this] {
                                                                          raise(UnionEvent::ENTER_UNION_BATTLE);
                                                                        }});
  const auto report = widget<Button>(std::string(kRanking) + ".fighting");
  report->on(rt::Click, {this, [this] { raise(UnionEvent::LOOK_FOR_REPORT); }});
  report->setText("点击查看");
  widget<TextField>(std::string(kFighting) + ".numberFight")->setText("离公会遭遇战开始还有：");
  widget<TextField>(std::string(kRanking) + ".numberFight")->setText("离报名结束还有：");
  // The pairs carry pointers to the member vectors, so the rows pushed below land in the window
  // itself and not in a copy.
  for (const auto& [list, rows] :
       {std::pair{"gonghuipaiming", &unionRankRows_}, std::pair{"selfList", &playerRankRows_}}) {
    const std::string path = fmt::format("{}.{}.guildList", kRanking, list);
    const auto boxes = widgets<rt::Container>(path);
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
      const auto sub = [&](std::string_view part) { return fmt::format("{}.{}.{}", path, i, part); };
      // The values must follow the field order of RankRow. rank and streak have the same type, so
      // swapping them would still compile.
      RankRow row{
          boxes[i],
          widgets<StateImage>(sub("rankNumber")),
          dic->find(sub("continuous")) ? widgets<StateImage>(sub("continuous")) : std::vector<rt::Ref<StateImage>>{},
          dic->find<TextField>(sub("playerName")),
          widget<TextField>(sub("chuanhuiName")),
          widget<StateImage>(sub("beforeNameIcon"))};
      // Rows start hidden, and fillRankRow shows each one once it has a record.
      row.box->setVisible(false);
      rows->push_back(row);
    }
  }

  // The island war.
  widget<Button>(std::string(kIsland) + ".mapView.enterBtn")->on(rt::Click, {this, [this] {
                                                                               raise(UnionEvent::ENTER_ISLANDS_WAR);
                                                                             }});
  const std::string islandRows = std::string(kIsland) + ".listRanking.infoList";
  const auto boxes = widgets<rt::Container>(islandRows);
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    const auto sub = [&](std::string_view part) { return fmt::format("{}.{}.{}", islandRows, i, part); };
    // Again in field order: box, rankNumber, mark, guildName, scores. The two images share a type,
    // as do the two texts, so a wrong order would go unnoticed by the compiler.
    islandRows_.push_back({boxes[i], widget<StateImage>(sub("rankNumber")), widget<StateImage>(sub("beforeNameIcon")),
                           widget<TextField>(sub("guildName")), widget<TextField>(sub("scores"))});
  }
}

// The guild boss

void UnionWin::openNightNerlakWin(const rt::Value& state, const rt::Value& bossTable, const rt::Value& rewardTable) {
  if (!isInit()) return;
  // The index is the tab's place in UnionMenu. A layout with fewer tabs still opens the view, with
  // no tab to select.
  switchView(moonlightNerlak_, tabs_.size() > 5 ? tabs_[5] : nullptr);
  renderNerlakData(state, bossTable, rewardTable);
}

void UnionWin::renderNerlakData(const rt::Value& state, const rt::Value& bossTable, const rt::Value& rewardTable) {
  if (!isInit()) return;
  // Only row "1" of the boss table is read, whatever else the table holds.
  const rt::Value boss = bossTable.isMap() ? bossTable["1"] : rt::Value();
  changeGuildBossBtn(rt::toInt(state["isBoss"]) == 1);
  // The state number is the count of summons left: 3 allowed and 1 used selects state 2. Using
  // more than allowed would give a negative state, so it stops at 0.
  callNumber_->selectState(std::max(0.0, rt::toNumber(boss["Call_Count"]) - rt::toNumber(state["summonNum"])));
  challengesLeft_ =
      static_cast<int>(std::max(0.0, rt::toNumber(boss["Challenge_Count"]) - rt::toNumber(state["atBossNum"])));
  // Shows the same clamped number that the challenge click tests, so the picture and the button
  // agree.
  threats_->selectState(challengesLeft_);
  const int costType = rt::toInt(boss["CallBossCost_Type"]);
  // Type 1 and type 2 each have their own currency word. Any other type leaves the text as it was.
  if (costType == 1 || costType == 2) {
    bossCost_->setText(rt::toText(boss["CallBossCost_Count"]) + (costType == 1 ? "沙银" : "金币"));
  }
  // The reward row is looked up by the player's level written as text, so level 30 reads row "30".
  // Without such a row only the label is shown.
  const rt::Value reward = rewardTable.isMap() ? rewardTable[std::to_string(role()->level())] : rt::Value();
  bossReward_->setHtmlText("召唤奖励 " + (reward.isMap() ? rewardWords(rt::toText(reward["Bouns"])) : std::string()));
}

void UnionWin::changeGuildBossBtn(bool challenge) {
  if (!isInit()) return;
  challengeMode_ = challenge;
  startChallenge_->setText(challenge ? "挑战BOSS" : "召唤BOSS");
}

void UnionWin::onStartChallenge() {
  // The mode is tested first, so the count of challenges left never holds back a summons.
  if (!challengeMode_) return raise(UnionEvent::SUMMON_NERLAK);
  if (challengesLeft_ > 0) return raise(UnionEvent::JOIN_NERLAK);
  DisplayHelper::showInfoTxt("已超过今日可挑战次数");
}

// The bonuses and the flashes

void UnionWin::updateGuildBonus(const rt::Ref<Msg20333>& flags) {
  if (!isInit() || !flags) return;
  switchView(guildBonus_, tabs_.size() > 6 ? tabs_[6] : nullptr, false);
  if (const auto guild = dic->find<rt::Node>("joinguild.guildBonus.guildbonus")) guild->setVisible(true);
  if (const auto personal = dic->find<rt::Node>("joinguild.guildBonus.personalbonus")) personal->setVisible(true);
  // The halves are drawn independently: if one lacks its record, the other is still updated.
  drawBonusSection(true, flags);
  drawBonusSection(false, flags);
}

void UnionWin::drawBonusSection(bool guildSection, const rt::Ref<Msg20333>& flags) {
  const std::string section = guildSection ? "joinguild.guildBonus.guildbonus" : "joinguild.guildBonus.personalbonus";
  const auto claim = dic->find<Button>(section + ".getbonus", 0);
  const auto next = dic->find<Button>(section + ".getbonus", 1);
  const auto box = dic->find<StateImage>(section + ".guildbox", 0);
  const auto nextBox = dic->find<StateImage>(section + ".guildbox", 1);
  const std::string textKey = section + (guildSection ? ".guildtext" : ".personaltext");
  const auto text = dic->find<TextField>(textKey, 0);
  const auto nextText = dic->find<TextField>(textKey, 1);
  // All six widgets are needed. Stopping here keeps a half from being drawn in part when the
  // layout lacks one.
  if (!claim || !next || !box || !nextBox || !text || !nextText) return;
  rt::Value current, following;
  std::string shown, nextShown;
  if (guildSection) {
    if (!guild_) return;
    // The present bonus is the row of the guild's level and the next is one above: level 4 reads
    // rows 4 and 5. At the highest level the second row is absent, which shows as "-" and disables
    // the next button.
    current = XMLHelper::findData("UnionSystem_UnionLvBonus", guild_->level);
    following = XMLHelper::findData("UnionSystem_UnionLvBonus", guild_->level + 1);
    shown = std::to_string(guild_->level);
    nextShown = following.isMap() ? std::to_string(guild_->level + 1) : "-";
  } else {
    if (!ownEntry_) return;
    const double contribution = ownEntry_->contribution;
    std::tie(current, following) = getUnionContributeData(contribution);
    // The cast cuts the fraction, so 1250.7 is shown as 1250. The tier above was still chosen by
    // the full value.
    shown = fmt::format("{}", static_cast<long long>(contribution));
    nextShown = following.isMap() ? rt::toText(following["MinContribution"]) : "-";
  }
  const int flag = guildSection ? flags->m_bUnionBonus : flags->m_bPlayerBonus;
  // Only kClaimed closes the button here. The tab's flash depends on a different value,
  // kClaimable.
  const bool claimed = flag == Msg20333::kClaimed;
  claim->setDisabled(claimed);
  claim->setText(claimed ? "已领取" : "领取");
  box->selectState(claimed ? 0 : 1);
  nextBox->selectState(1);
  next->setDisabled(!following.isMap());
  text->setText(shown);
  nextText->setText(nextShown);
  // Without a present row the tips on the claim button and its box stay as they are, while the
  // calls for the next tier below remove theirs.
  if (current.isMap()) {
    rewardTip(claim, current, "Bonus");
    rewardTip(box, current, "Bonus");
  }
  rewardTip(next, following, "Bonus");
  rewardTip(nextBox, following, "Bonus");
}

void UnionWin::updateFlashBtnEffect(bool newApplicant, const rt::Ref<Msg20333>& flags) {
  if (!isInit()) return;
  // Raised before anything is taken down, so a load still under way from the last call finds a
  // different number and removes its own holder.
  ++flashRound_;
  // Walks over pointers to the two members, so that setting a clip to null empties the member and
  // not a loop copy.
  for (auto* clip : {&messageFlash_, &bonusFlash_}) {
    if (!*clip) continue;
    // The clip leaves the juggler before its reference is dropped. Otherwise the juggler would go
    // on holding a clip that is no longer shown.
    FZObj::getInstance()->mJuggler->remove(*clip);
    if (const auto holder = (*clip)->parent()) holder->detach();
    *clip = nullptr;
  }
  // One claimable bonus of either kind is enough, and null flags count as none.
  const bool claimable =
      flags && (flags->m_bUnionBonus == Msg20333::kClaimable || flags->m_bPlayerBonus == Msg20333::kClaimable);
  if (claimable && tabs_.size() > 6) {
    playFlash(tabs_[6], isWebBuild() ? rt::Point{0, 0} : rt::Point{-50, -55}, 1);
  }
  if (newApplicant && tabs_.size() > 1) playFlash(tabs_[1], {0, 0}, 0);
}

void UnionWin::playFlash(const rt::Ref<rt::Node>& beside, rt::Point offset, int which) {
  const auto parent = beside->parent();
  // The glow is placed in the tab's own parent, so a tab that is not on display gets none.
  if (!parent) return;
  // The glow's art rings the large screen's doubled buttons, while the guild window is drawn at a scale of its own
  // (its frame against the small screen's): there the glow, with its offset, is drawn at the ratio of the two.
  const double scale = isLargeScreen() ? widget("notguild.boundary")->width() / kSmallFrameWidth / 2 : 1;
  const auto holder = rt::make<Graph>();
  // The offset shrinks or grows with the art. If the boundary is 1200 wide on a large screen, the
  // scale is 1200 / 800 / 2 = 0.75, and an offset of -50 moves the glow by -37.5.
  holder->setPosition({beside->x() + offset.x * scale, beside->y() + offset.y * scale});
  holder->setScale(scale);
  // The holder is added after the tab and may lie over it, so it must let the mouse through or the
  // tab could not be clicked.
  holder->setMouseEnabled(false);
  holder->setMouseChildren(false);
  parent->addChild(holder);
  // Copied now and captured by value, because flashRound_ may have moved on by the time the art is
  // loaded.
  const int round = flashRound_;
  DisplayHelper::setPreLoad(PreloadVO::createVO(holder, kFlashClip, PreloadVO::kAnimation,
                                                {this, [this, round, which, holder](const rt::Ref<PreloadVO>& loaded) {
                                                   const auto clip = loaded->component.as<MovieClip>();
                                                   // A later redraw has taken its place.
                                                   if (!clip || round != flashRound_) return holder->detach();
                                                   clip->setLoop(true);
                                                   clip->gotoAndPlay(0);
                                                   // The juggler drives the clip from here on. Storing
                                                   // it in the member on the next line is what lets
                                                   // updateFlashBtnEffect find and remove it later.
                                                   FZObj::getInstance()->mJuggler->add(clip);
                                                   (which == 0 ? messageFlash_ : bonusFlash_) = clip;
                                                 }}));
}

// The encounter war

void UnionWin::encounterView(int panel, bool signUp, bool overMarker, bool fighting, std::optional<bool> glow,
                             bool clear) {
  if (!isInit()) return;
  switchView(encounterWar_, tabs_.size() > 3 ? tabs_[3] : nullptr);
  // The two panels exclude each other, since each is shown for its own number only.
  widget(kRanking)->setVisible(panel == 0);
  widget(kFighting)->setVisible(panel == 1);
  if (const auto button = dic->find<Button>(std::string(kRanking) + ".bigRedBtn")) {
    button->setVisible(signUp);
    button->setDisabled(!signUp);
  }
  widget(std::string(kRanking) + ".overBtn")->setVisible(overMarker);
  widget(std::string(kRanking) + ".fighting")->setVisible(fighting);
  // Empty means "leave as is", which the sign-up and result states use. Only the two fight states
  // set the glow: off before the start, on during the battle.
  if (glow) glowFlag_ = *glow;
  if (clear) {
    clearBattleUnionList();
    clearBattlePlayerList();
  }
}

void UnionWin::showUnionBattleApplyBth() { encounterView(0, true, false, false, std::nullopt, true); }
// The over marker is shown in the web build only; elsewhere the missing sign-up button is the only
// sign.
void UnionWin::hideUnionBattleApplyBth() { encounterView(0, false, isWebBuild(), false, std::nullopt, true); }

void UnionWin::applyEncounterWarEnd() {
  encounterView(1, false, isWebBuild(), false, false, true);
  // encounterView returning early does not stop this method, so the button lookup needs its own
  // check.
  if (isInit()) widget<Button>(std::string(kFighting) + ".bigRedBtn")->setText("活动尚未开始");
}

void UnionWin::displayUnionFightWnd() {
  // Turning the glow on here only sets a flag; the pulse itself is drawn by onFrame.
  encounterView(1, false, false, false, true, true);
  if (isInit()) widget<Button>(std::string(kFighting) + ".bigRedBtn")->setText("正在进行中");
}

void UnionWin::overBattleWin() { encounterView(0, false, false, true, std::nullopt, false); }

void UnionWin::clearBattleUnionList() {
  if (!isInit()) return;
  // The records go together with the row texts, so no fill can bring an old entry back.
  unionRanks_.clear();
  for (RankRow& row : unionRankRows_) {
    row.box->setVisible(false);
    row.chuanhuiName->setText("");
  }
}

void UnionWin::clearBattlePlayerList() {
  if (!isInit()) return;
  playerRanks_.clear();
  for (RankRow& row : playerRankRows_) {
    row.box->setVisible(false);
    row.chuanhuiName->setText("");
    if (row.playerName) row.playerName->setText("");
  }
}

void UnionWin::updataBattleUnionResult(const std::vector<MSG_INFO_UNION>& rows) {
  if (!isInit()) return;
  unionRanks_ = rows;
  if (unionRankScroll_) {
    // A scrolled list keeps the first ten records, so an index past them would be out of range in
    // fillRankRow.
    if (unionRanks_.size() > kTouchRanks) unionRanks_.resize(kTouchRanks);
    return unionRankScroll_->setCount(static_cast<int>(unionRanks_.size()));
  }
  // Fills as many rows as there are both widgets and records. Rows past the end are left alone;
  // clearBattleUnionList is what hides them.
  for (std::size_t k = 0; k < unionRankRows_.size() && k < unionRanks_.size(); ++k) fillRankRow(k, k, false);
}

void UnionWin::updataBattlePlayerResult(const std::vector<MSG_RANKING_ROLE>& rows) {
  if (!isInit()) return;
  playerRanks_ = rows;
  if (playerRankScroll_) {
    if (playerRanks_.size() > kTouchRanks) playerRanks_.resize(kTouchRanks);
    return playerRankScroll_->setCount(static_cast<int>(playerRanks_.size()));
  }
  for (std::size_t k = 0; k < playerRankRows_.size() && k < playerRanks_.size(); ++k) fillRankRow(k, k, true);
}

// Both vectors are read with at(), so an index out of range throws instead of reading past the
// end.
void UnionWin::fillRankRow(int rowIndex, int item, bool players) {
  RankRow& row = (players ? playerRankRows_ : unionRankRows_).at(rowIndex);
  // Items count from 0 and ranks from 1, so item 9 is drawn as 10.
  twoDigits(row.rank, item + 1);
  int mark = 0;
  if (players) {
    const MSG_RANKING_ROLE& entry = playerRanks_.at(item);
    if (row.playerName) {
      // The name goes into marked-up text, so it is escaped first; a "<" in it would otherwise be
      // read as a tag. The legion name below uses setText and needs none of this.
      row.playerName->setHtmlText(
          rt::inColor(XMLHelper::getColorByQualityByPartner(entry.quality), rt::escapeMarkup(entry.playerName)));
    }
    row.chuanhuiName->setText(entry.legionName);
    twoDigits(row.streak, entry.winningStreakNum);
    mark = entry.baseCharacter.forces;
  } else {
    const MSG_INFO_UNION& entry = unionRanks_.at(item);
    row.chuanhuiName->setText(entry.legionName);
    mark = entry.camp;
  }
  // 0 means no mark. The states start at 0, so mark 1 selects state 0, and hiding the image keeps
  // -1 from being selected.
  row.mark->setVisible(mark != 0);
  if (mark != 0) row.mark->selectState(mark - 1);
  row.box->setVisible(true);
}

void UnionWin::onFrame() {
  if (!isInit()) return;
  const auto character = role();
  // NaN stands for a value not yet set. It must be replaced before the sum below, where it would
  // spread to the result and could not be cast to an integer.
  const double remain = std::isnan(character->unionbattleRemainTime) ? 0 : character->unionbattleRemainTime;
  // With no start time the present moment is used, so the two clock readings cancel out and the
  // countdown stands still at the remaining time.
  const double start = std::isnan(character->unionbattleStartTime) ? rt::now().ms : character->unionbattleStartTime;
  // 125000 ms remaining, counted from 5 seconds ago, leaves 120 seconds. A deadline that has
  // passed gives 0, not a negative digit.
  const long long seconds = std::max(0LL, static_cast<long long>(std::floor((remain + start - rt::now().ms) / 1000)));
  // Tens and units of the minutes, then of the seconds: 754 seconds gives 1, 2, 3, 4. Full hours
  // are not part of the display.
  const int digits[] = {static_cast<int>(seconds / 600 % 6), static_cast<int>(seconds / 60 % 10),
                        static_cast<int>(seconds / 10 % 6), static_cast<int>(seconds % 10)};
  // Both panels get the time, even the hidden one, so switching between them shows a current
  // countdown. It comes before the glow because that part may return early.
  for (const char* panel : {kRanking, kFighting}) {
    const auto images = dic->all<StateImage>(std::string(panel) + ".timeNumber");
    for (std::size_t i = 0; i < images.size() && i < 4; ++i) images[i]->selectState(digits[i]);
  }
  const auto enter = widget<Button>(std::string(kFighting) + ".bigRedBtn");
  if (!glowFlag_) {
    // Cleared only if a filter is left over, which spares the button a change on each frame
    // without glow.
    if (!enter->filters().empty()) enter->setFilters({});
    return;
  }
  // Advances by one per call and starts again from 0 once it has gone past kGlowTop, so the speed
  // of the pulse follows the frame rate.
  glowCounter_ = glowCounter_ > kGlowTop ? 0 : glowCounter_ + 1;
  // The alpha falls from 1 at counter 0 to 0 at 25 and is back at 1 at 50; counter 10, for
  // example, gives 15 / 25 = 0.6.
  enter->setFilters({rt::GlowFilter{.color = 0xFFFF00,
                                    .alpha = std::abs(kGlowHalf - glowCounter_) / static_cast<double>(kGlowHalf),
                                    .blurX = 6,
                                    .blurY = 6,
                                    .strength = 12}});
}

// The island war

void UnionWin::openIslandWar(const rt::Ref<Msg20272>& island) {
  if (!isInit() || !island) return;
  switchView(islandStrive_, tabs_.size() > 4 ? tabs_[4] : nullptr);
  UnionEvent::dispatchOn(*this, UnionEvent::ISLAND_RANK);
  for (const IslandRow& row : islandRows_) row.box->setVisible(false);
  const std::string map = std::string(kIsland) + ".mapView.";
  // Any result other than kAttackersWon is shown as a win for the defenders.
  widget<TextField>(map + "winerName")->setText(island->battlerResult == Msg20272::kAttackersWon ? "攻方胜" : "守方胜");
  widget<TextField>(map + "occupy")->setText(island->currentGuildName);
  widget<TextField>(map + "guildName")->setText(island->lastTurnGuildName);
  widget<StateImage>(map + "defendNumber")->selectState(static_cast<double>(island->hitNum));
}

void UnionWin::updateRankList(const rt::Ref<Msg20238>& ranking) {
  if (!isInit() || !ranking) return;
  const auto& rows = ranking->guildRankList;
  // Goes over the widgets and not the records, so rows left over from a longer ranking are hidden
  // and records beyond the last row are dropped.
  for (std::size_t k = 0; k < islandRows_.size(); ++k) {
    IslandRow& row = islandRows_[k];
    row.box->setVisible(k < rows.size());
    if (k >= rows.size()) continue;
    const Msg20238::GuildRank& entry = rows[k];
    // The rank image takes the rank itself as its state, so the first row selects 1; the mark
    // below counts from 0 and subtracts one.
    row.rankNumber->selectState(static_cast<int>(k + 1));
    const std::uint32_t colour =
        entry.quality == 0 ? kIslandDefaultColour : XMLHelper::getColorByQualityByPartner(entry.quality);
    // Coloured text is read as markup, so the guild name is escaped before the colour is put
    // around it.
    row.guildName->setHtmlText(rt::inColor(colour, rt::escapeMarkup(entry.guildName)));
    row.scores->setText(std::to_string(entry.guildPoint));
    row.mark->setVisible(entry.forces != 0);
    if (entry.forces != 0) row.mark->selectState(entry.forces - 1);
  }
}

}  // namespace kesra::guild
