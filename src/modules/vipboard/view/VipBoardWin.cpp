/*
 * Runs the VIP board from the built layout to its disposal. init turns the first privilege row
 * into a scrolling list's template and ends in showLogic, where lock picks between opening and
 * closing. Opening shows nothing yet: it asks for the reward state through check_, and the answer
 * enters by callCanVIPreward. refreshData then fills the widgets and calls showBar, which makes
 * the window visible once the bar clip has loaded. isVipWin marks the board as open, and refreshes
 * are ignored without it.
 */
#include "modules/vipboard/view/VipBoardWin.h"

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/reward/Bonus.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/vipboard/view/VIPitemVO.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/overlay/LetterPlate.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::vipboard {
namespace {

constexpr char kBarClip[] = "images/mcFiles/VipExp";
constexpr int kColumns = 12, kShownRows = 4;
// Kind 3 values are divided by 10000 to give tenths of the price: 85000 reads 8.5折, while 100000,
// the full price, gets a mark instead of a text.
constexpr double kFullPrice = 100000;

rt::Value vipRow(int level) { return XMLHelper::findData("VipSystem_VipConfig", level); }

}  // namespace

// The negated test also catches a NaN need, and a share that is not finite becomes 0 before the
// cast. 30 of 80 points is 37.5, cut to 37; 80 of 80 is 100, held at 99.
int VipBoardWin::barPercent(double points, double needed) {
  if (!(needed > 0)) return 0;
  const double share = std::trunc(points / needed * 100);
  return static_cast<int>(std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 99.0));
}

void VipBoardWin::init() {
  BaseWin::init();
  setMode(true);
  staticRows_.clear();
  for (const auto& row : widgets<rt::Container>("infoVIP.listInfo")) {
    staticRows_.push_back(rt::make<VIPitemVO>(row));
    row->setVisible(false);
  }
  const auto template_ = widget<rt::Container>("infoVIP.listInfo", 0);
  int mark = 0, count = 0;
  // The layout repeats the same two names across the row, so each gets its position as a suffix.
  // The third count becomes count_2, which fillPrivilege fills from level 3.
  for (int i = 0; i < template_->numChildren(); ++i) {
    const auto child = template_->getChildAt(i);
    if (child->name() == "trueFalseIcon") child->setName("trueFalseIcon_" + std::to_string(mark++));
    if (child->name() == "count") child->setName("count_" + std::to_string(count++));
  }
  const bool web = isWebBuild();
  privileges_ = rt::make<ListPanel>(template_, ListPanelOptions{.onItemInitCall = {this, &VipBoardWin::fillPrivilege},
                                                                .w = template_->width() + (web ? 24 : 0),
                                                                .h = template_->height() * kShownRows,
                                                                .xgap = 0,
                                                                .ygap = 0,
                                                                .xNum = 1});
  privileges_->setScrollBarType(web ? 0 : 1);
  privileges_->setPosition(template_->position());
  template_->parent()->addChild(privileges_);
  for (const char* key : {"infoVIP.scroll_rec.upFeil", "infoVIP.scroll_rec.downFeil"}) widget(key)->setVisible(false);
  setVisible(false);
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::ROB_WIN_KEY);
  // The base version hides the window without the override's clean-up, which could take it out of
  // the layout key again.
  BaseWin::setVisible(false);
  showLogic();
}

// A true lock means that the next call opens the board. Only this method flips it; the other ways
// of closing set it to true themselves.
void VipBoardWin::showLogic() {
  lock ? open() : close();
  lock = !lock;
}

void VipBoardWin::open() {
  // Set before check_ runs, since refreshData drops an answer that finds the board not open.
  isVipWin = true;
  on(rt::Click, {this, &VipBoardWin::onClick});
  if (check_) check_();
  attachTips();
}

void VipBoardWin::close() {
  // Cleared before hiding, so setVisible does not call clean_ as well. The hook runs last because
  // on touch builds it disposes this window.
  isVipWin = false;
  setVisible(false);
  if (clean_) clean_();
}

void VipBoardWin::attachTips() {
  const int level = role()->VIPlevel();
  const auto box = widget("itemVipBox");
  const auto button = widget("awardButton");
  std::vector<std::string> lines;
  if (level >= 1) {
    std::string line;
    for (const std::string& entry : rt::text::split(rt::toText(vipRow(level)["DailyBonus"]), ";")) {
      const auto halves = rt::text::split(entry, ":");
      // An entry without a colon, such as the empty one after a closing semicolon, is skipped. The
      // others are joined into a single tip line.
      if (halves.size() < 2) continue;
      line += "<font color='#FFFFFF'>" + Bonus::readBonus(rt::toInt(halves[0]), halves[1]) + "</font>";
    }
    lines = {line};
  } else {
    lines = {"成为尊贵VIP会员,每日好礼大放送!", "VIP1级开启"};
    TipsHelper::removeTips(button);
    TipsHelper::addTips(button);
    TipsHelper::setTips(button, lines);
  }
  TipsHelper::removeTips(box);
  TipsHelper::addTips(box);
  TipsHelper::setTips(box, lines);
}

void VipBoardWin::callCanVIPreward(int state) {
  // The state is kept even when the board is closed or not built, where refreshData returns at
  // once.
  canVipReward = state;
  refreshData();
}

void VipBoardWin::refreshData() {
  if (!dic || !isVipWin) return;
  const auto character = role();
  // This writes to the shared role, so later readers see 0 too.
  if (character->VIPlevel() < 0) character->VIPlevel = 0;
  const int level = character->VIPlevel();
  widget<TextField>("levelVIP")->setText("VIP " + std::to_string(level));
  widget<StateImage>("levelVIPImg")->selectState(level);
  const auto next = widget<StateImage>("vLevelImg");
  next->selectState(level < 1 ? 1 : level + 1);
  next->setVisible(level < kTopLevel);
  widget("textVip")->setVisible(level < kTopLevel);
  widget<TextField>("levelText")->setText(std::to_string(level + 1));

  const auto claim = widget<Button>("awardButton");
  const auto box = widget<StateImage>("itemVipBox");
  const bool claimable = canVipReward == 1 && level >= 1;
  claim->setDisabled(!claimable);
  claim->setMouseEnabled(claimable);
  box->selectState(claimable ? 0 : 1);
  widget<StateImage>("vipIcon")->selectState(level >= 1 ? 1 : 0);
  // Below VIP 1 the box keeps the state it has for an open claim, though the button stays
  // disabled.
  if (level < 1) box->selectState(0);

  const double points = character->vipExp() + character->vipExpAward;
  const auto nextRow = XMLHelper::getVipConfig(level + 1);
  const auto topRow = XMLHelper::getVipConfig(kTopLevel);
  const double needed = nextRow ? nextRow->PayCash : 0, top = topRow ? topRow->PayCash : 0;
  const auto barText = widget<TextField>("vipExpMC.mcText");
  barText->setText(rt::toText(points < top ? points : top) + "/" + rt::toText(needed));
  // The figures stand across the bar's gold and its dark trough, and read on neither alone.
  plateUnder(barText, {.marginX = 8});
  const std::string line = DataHelper::getCastStrByKey({6, 64, -1, -1}, "OneSelf_Msg");
  widget<TextField>("nameActivity")->setHtmlText(DataHelper::replaceStr(line, {level}));
  widget<TextField>("numberText")->setText(rt::toText(std::max(0.0, needed - points)));
  const int nextLevel = nextRow ? nextRow->Vip_Lv : kTopLevel;
  widget<TextField>("textipLv")->setText("VIP " + std::to_string(nextLevel));
  // One level below the top, nextLevel already equals kTopLevel, and the second test keeps the
  // line. At the top itself both tests fail.
  const bool lineShown = nextLevel < kTopLevel || level == kTopLevel - 1;
  for (const char* key : {"numberText", "textipLv", "levelTxt"}) widget(key)->setVisible(lineShown);

  for (const auto& row : staticRows_) row->dispose();
  XMLHelper::Rows rows = XMLHelper::getRows("VipSystem_Vip_InterestDesc");
  XMLHelper::sortRows(rows, "id");
  privileges_->setData(rt::Value(rt::ValueList(rows.begin(), rows.end())));
  for (const char* key : {"infoVIP.scroll_rec.upFeil", "infoVIP.scroll_rec.downFeil"}) widget(key)->setVisible(false);

  const auto frames = widgets("infoVIP.chooseBox");
  for (const auto& frame : frames) frame->setAlpha(0);
  // Level 3 lights frames[2]; a level beyond the last frame lights the last one.
  if (level >= 1 && !frames.empty())
    frames[static_cast<std::size_t>(std::min<int>(level, std::ssize(frames)) - 1)]->setAlpha(1);

  percent = barPercent(points, needed);
  showing_ = true;
  showBar();
}

void VipBoardWin::fillPrivilege(const rt::Ref<ListPanelItem>& cell) {
  const rt::Value& row = cell->getData();
  cell->part<TextField>("nameText")->setText(rt::toText(row["Vip_LvDesc"]));
  // The description row names the column to read in the level table, so one row fills twelve
  // cells, cell i from level i + 1.
  const std::string column = rt::toText(row["Vip_LvType"]);
  const int kind = rt::toInt(row["Vip_Get_Type"]);
  for (int i = 0; i < kColumns; ++i) {
    const rt::Value value = vipRow(i + 1)[column];
    const auto mark = cell->part<StateImage>("trueFalseIcon_" + std::to_string(i));
    const auto text = cell->part<TextField>("count_" + std::to_string(i));
    // Both parts are hidden first, so a kind outside 0 to 3 leaves the cell empty.
    mark->setVisible(false);
    text->setVisible(false);
    if (kind == 0 || (kind == 3 && rt::toNumber(value) == kFullPrice)) {
      mark->setVisible(true);
      mark->selectState(kind == 0 ? value : rt::Value(0));
    } else if (kind == 1) {
      text->setVisible(true);
      text->setText(rt::toText(value));
    } else if (kind == 2) {
      // Only the part after the colon is shown: 7:20 reads 20, and a value without a colon reads
      // 0.
      const auto halves = rt::text::split(rt::toText(value), ":");
      text->setVisible(true);
      text->setText(std::to_string(halves.size() > 1 ? rt::toInt(halves[1]) : 0));
    } else if (kind == 3) {
      text->setVisible(true);
      text->setText(rt::toText(rt::toNumber(value) / 10000) + "折");
    }
  }
}

void VipBoardWin::showBar() {
  if (!barAsked_) {
    // Set before the load starts, so a callback that came at once would not ask for the clip
    // again.
    barAsked_ = true;
    DisplayHelper::setPreLoad(PreloadVO::createVO(widget<Graph>("vipExpMC.expMC"), kBarClip, PreloadVO::kAnimation,
                                                  {this, &VipBoardWin::onBar}));
  }
  // The board waits for its bar.
  if (!mcInit || !showing_) return;
  const bool wasShown = visible();
  setVisible(true);
  fadeIn();
  // Adding the key's holder again would hide it.
  if (!wasShown) UILayoutManager::getInstance()->addItem(this, UILayoutKey::ROB_WIN_KEY);
  // Each refresh replays the fill from frame 0; with percent at 0 it stays there.
  if (bar_) bar_->gotoAndStop(0);
  mcFrames = 0;
  if (percent > 0) FZObj::getInstance()->addFrameHandler({this, &VipBoardWin::advanceBar});
}

void VipBoardWin::onBar(const rt::Ref<PreloadVO>& loaded) {
  bar_ = loaded->component.as<MovieClip>();
  if (bar_) bar_->stop();
  // Set even when the load gave no movie clip, so the board still opens, without a moving bar.
  mcInit = true;
  showBar();
}

// Moves one frame a call: a percent of 37 ends on frame 37, and the call after that removes the
// handler.
void VipBoardWin::advanceBar() {
  if (!bar_ || mcFrames >= percent) {
    FZObj::getInstance()->removeFrameHandler({this, &VipBoardWin::advanceBar});
    return;
  }
  bar_->gotoAndStop(++mcFrames);
}

void VipBoardWin::onClick(rt::Event& event) {
  const auto target = event.target().as<rt::Node>();
  // The walk up from the target lets a click on something inside a button count as the button's;
  // it ends at the window.
  for (auto node = target; node && node != this; node = node->parent()) {
    const std::string& name = node->name();
    if (name == "rechargeable") return DataHelper::getInstance()->enterPaymentToAccount();
    if (name == "awardButton") {
      if (canVipReward != 1) return;
      if (fetch_) fetch_();
      const auto claim = widget<Button>("awardButton");
      // The claim is shut at once, without waiting for the answer; the next refreshData sets it
      // again from canVipReward.
      claim->setDisabled(true);
      claim->setMouseEnabled(false);
      widget<StateImage>("itemVipBox")->selectState(1);
      return;
    }
    if (name == "close") {
      close();
      lock = true;
      return;
    }
  }
}

void VipBoardWin::showVipBoardWin() {
  setVisible(true);
  refreshData();
}

void VipBoardWin::setVisible(bool visible) {
  // Until its bar has come the board stays hidden.
  if (visible && !mcInit) return;
  // Only a change from shown to hidden releases the frame handler and the layout key, so hiding a
  // hidden window leaves both alone.
  const bool wasShown = this->visible();
  BaseWin::setVisible(visible);
  if (!visible && wasShown && dic) {
    showing_ = false;
    FZObj::getInstance()->removeFrameHandler({this, &VipBoardWin::advanceBar});
    UILayoutManager::getInstance()->removeItem(UILayoutKey::ROB_WIN_KEY);
    // A hide by the window stack or the back key closes the board the same way.
    if (isVipWin) {
      isVipWin = false;
      lock = true;
      if (clean_) clean_();
    }
  }
}

void VipBoardWin::dispose() {
  // The handler goes first, so no frame call reaches the bar once the window is torn down.
  FZObj::getInstance()->removeFrameHandler({this, &VipBoardWin::advanceBar});
  staticRows_.clear();
  BaseWin::dispose();
}

}  // namespace kesra::vipboard
