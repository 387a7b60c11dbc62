/*
 * Builds and draws the character page and the military rank panel. Once the layout is there,
 * `init()` collects the widgets, wires the pointer events and shows the window. Each showing makes
 * the mediator hand over the character record, whose bindings then redraw single parts as it
 * changes. Presses leave as events, and their outcome returns through `refreshData()` and
 * `rewardDailyLogic()`. A binding or a loaded portrait can arrive while no layout exists, so the
 * methods they reach check `dic` first.
 */
#include "modules/info/view/InfoWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/info/model/RankTexts.h"
#include "modules/info/view/InfoEvent.h"
#include "res/icon/ResVOManager.h"
#include "runtime/display/Picture.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanel.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/PersonTips.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/Constrant.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::info {
namespace {

constexpr char kNoGuild[] = "您当前没有加入公会";
constexpr char kPortraitKey[] = "info_partner_icon";
constexpr int kAid = 8;
constexpr int kFirstLook = 1001;
constexpr const char* kPictures[] = {"firstRole", "secondRole", "thirdRole", "forceRole", "fifthRole", "sixthRole"};

}  // namespace

void InfoWin::init() {
  BaseWin::init();
  setMode(true);
  // The order matters: the slots are made from `page_`, and the lines after them use the widgets
  // directly.
  takeWidgets();
  makeSlots();
  for (const auto& text : {txtTelm_, textExp_, textLevel_, exptxt_, numSword_, offeredGold_, nameGuild_}) {
    text->setText("");
  }
  expBar_->gotoAndStop(0);
  exptxt_->setVisible(false);
  current_.nowMilitary->setText("当前军衔");
  viewed_.nowMilitary->setText("查看军衔");
  if (isTouchBuild()) page_->get<TextField>("playerName")->setText(role()->roleName());
  for (const auto& row : rows_) {
    row.acquire->setVisible(false);
    // The mark takes no pointer input, so it does not become the target of a press on its row.
    row.acquire->setMouseEnabled(false);
  }
  friLevel_->setVisible(false);
  // The touch list scrolls by itself.
  if (isTouchBuild()) {
    for (const char* arrow : {"uparrow", "downarrow"}) panel_->get(arrow)->setVisible(false);
  }
  on(rt::Click, {this, &InfoWin::onClick});
  on(rt::Over, {this, &InfoWin::onOver});
  // The figures show only while the pointer is over the bar.
  expBox_->on(rt::RollOver, {this, [this] { exptxt_->setVisible(true); }});
  expBox_->on(rt::RollOut, {this, [this] { exptxt_->setVisible(false); }});
  const auto& anchors = role()->displayList;
  anchors->put("1501", reward_);
  anchors->put("1502", comLv_);
  anchors->put("1503", levelup_);
  anchors->put("1504", closePanel_);
  anchors->put("1505", closePage_);
  addLinesTip(powerBox_, {"队伍总战斗力", "队伍总战斗力等于当前出阵伙伴战斗力总和", "不计入援军位置伙伴的战斗力"});
  addLinesTip(bountyBox_,
              {"悬赏金来源", "遭遇战", "竞技场战斗", "竞技场每日奖励", "焚城令伤害排名", "深海探宝生涯奖励"});
  writeSalutation();
  // `lock_` starts as true, so this first call shows the window.
  showLogic();
}

void InfoWin::takeWidgets() {
  personal_ = widget<Graph>("personal");
  friLevel_ = widget<Graph>("friLevel");
  page_ = dic->sub("personal");
  panel_ = dic->sub("friLevel");
  salutation_ = page_->get<TextField>("salutation");
  telm_ = page_->get<TextField>("telm");
  txtTelm_ = page_->get<TextField>("txtTelm");
  textExp_ = page_->get<TextField>("textExp");
  textLevel_ = page_->get<TextField>("textLevel");
  expBox_ = page_->get<Graph>("cysExp");
  expBar_ = page_->get<MovieClip>("cysExp.personalExpLoad");
  exptxt_ = page_->get<TextField>("cysExp.exptxt");
  powerBox_ = page_->get<Graph>("numSwordRec");
  numSword_ = page_->get<TextField>("numSwordRec.numSword");
  bountyBox_ = page_->get<Graph>("ogdRec");
  offeredGold_ = page_->get<TextField>("ogdRec.offeredGold");
  nameGuild_ = page_->get<TextField>("nameGuild");
  picture_ = page_->get<Graph>("picture");
  curtLevel_ = page_->get<TextField>("curtLevel");
  curtLevel1_ = page_->get<TextField>("curtLevel1");
  reward_ = page_->get<Button>("reward");
  comLv_ = page_->get<Button>("comLv");
  closePage_ = page_->get<Button>("close");
  // The columns are taken by pointer so that the members themselves are filled. Both parts of the
  // layout use the same widget names, so one table of member pointers serves the two.
  for (auto [column, key] : {std::pair{&current_, "current"}, {&viewed_, "lvObject"}}) {
    const auto part = panel_->sub(key);
    column->nowMilitary = part->get<TextField>("nowMilitary");
    column->stars = part->all("starLv");
    for (auto [field, name] : {std::pair{&Column::oneInfo, "oneInfo"},
                               {&Column::twoInfo, "twoInfo"},
                               {&Column::fiveInfo, "fiveInfo"},
                               {&Column::sixInfo, "sixInfo"},
                               {&Column::sevenInfo, "sevenInfo"},
                               {&Column::eightInfo, "eightInfo"},
                               {&Column::costText, "costText"}}) {
      (*column).*field = part->get<TextField>(name);
    }
  }
  levelup_ = panel_->get<Button>("lvObject.levelup");
  closePanel_ = panel_->get<Button>("close");
  // On the touch builds these two stay null, which the press handler allows for.
  if (isWebBuild()) {
    uparrow_ = panel_->get<Button>("uparrow");
    downarrow_ = panel_->get<Button>("downarrow");
  }
  // Without this a second `init()` would add another eleven rows behind the old ones.
  rows_.clear();
  for (int k = 0; k < kListRows; ++k) {
    const auto row = panel_->sub("listLevel", k);
    rows_.push_back({row->get<ToggleButton>("militaryChoose"), row->get("acquire")});
  }
}

void InfoWin::makeSlots() {
  std::vector<rt::Ref<LayoutDic>> groups;
  std::vector<rt::Ref<Graph>> holders = page_->all<Graph>("headIcon");
  for (int i = 0; i < kPartnerSlots; ++i) groups.push_back(page_->sub("headIcon", i));
  std::vector<int> order(kPartnerSlots);
  for (int i = 0; i < kPartnerSlots; ++i) order[i] = i;
  // Slots are numbered from left to right on screen, whatever the order in the layout. Holders at
  // x 40, 0, 80, 160 and 120 give the order 1, 0, 2, 4, 3, so slot 0 is the second holder.
  std::ranges::stable_sort(order, {}, [&](int i) { return holders.at(i)->x(); });
  for (int slot = 0; slot < kPartnerSlots; ++slot) {
    const auto& group = groups.at(order[slot]);
    const auto place = group->get<Graph>("headIcon");
    place->setVisible(false);
    // The portrait gets a node of its own at the placeholder's position, so emptying it later
    // leaves the layout's own nodes alone.
    const auto portrait = rt::make<Graph>();
    portrait->setPosition(place->position());
    holders.at(order[slot])->addChild(portrait);
    slots_[slot] = {group->get<TextField>("friName"), portrait};
  }
  portraits_ = rt::make<ResVOManager>();
}

void InfoWin::addLinesTip(const rt::Ref<Graph>& box, std::vector<std::string> lines) {
  const auto text = rt::make<SimpleTipsVO>();
  text->arr = std::move(lines);
  const auto tip = rt::make<TipDataVO>(TipKind::kText, text);
  tip->isfinal = true;
  // The box carries the tip from here on; it is handed to the tips window only if there is one.
  box->setObj(tip);
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->showTip(box);
}

/// The mouse build keeps the window built, with its subscriptions, for the life of the app.
void InfoWin::dispose() {
  if (isWebBuild()) return;
  // Both records are let go because the bindings may sit on either: `show()` binds on `role()`,
  // while `refreshData()` binds on the record it was given. `role_` is still null before the first
  // refresh.
  for (const auto& character : {role_, role()}) {
    if (!character) continue;
    character->exp.unbindAll(this);
    character->unionName.unbindAll(this);
    character->fightTotal.unbindAll(this);
    character->reinForcement.unbindAll(this);
    character->exploit.unbindAll(this);
    character->militoryRankTelm.unbindAll(this);
    character->militoryRankLilian.unbindAll(this);
  }
  PersonTips::getInstance()->clearTips();
  if (list_) list_->dispose();
  list_ = nullptr;
  rows_.clear();
  chosen_ = nullptr;
  slots_ = {};
  BaseWin::dispose();
  // Comes last, so the mediator's reset starts after the window has dropped its rows, slots and
  // bindings.
  cleanUp();
}

// ---- Showing and hiding

void InfoWin::showLogic() {
  // While `lock_` is true the next call shows the window. The event goes out after the flip, and
  // the mediator answers it with the record and the salary flag.
  lock_ ? show() : hide();
  lock_ = !lock_;
  InfoEvent::dispatch(this, InfoEvent::kShownOrHidden);
}

void InfoWin::show() {
  setVisible(true);
  followStack(UILayoutKey::INFO_WIN_KEY);
  fadeIn();
  // Every change of experience draws the whole window again, and the first call draws it now.
  role()->exp.bind({this, &InfoWin::redrawOnExp});
  // Asked at each showing, so the claim button follows the server's present state.
  askDailyState();
}

void InfoWin::hide() {
  setVisible(false);
  followStack(UILayoutKey::INFO_WIN_KEY);
  defaultValu_ = true;
  dispose();
}

void InfoWin::hideWin() {
  // A window that is not built or not visible has nothing of its own to put back, so `lock_` and
  // the rank panel are left as they are.
  if (!dic || !visible()) return BaseWin::hideWin();
  // So the next press on the head opens the character page, where it would have closed a window already gone or
  // opened on the rank panel.
  friLevel_->setVisible(false);
  lock_ = true;
  BaseWin::hideWin();
  defaultValu_ = true;
  dispose();
}

void InfoWin::onOver(rt::PointerEvent& event) {
  if (const auto button = event.target().as<Button>()) button->setButtonMode(true);
}

void InfoWin::onClick(rt::PointerEvent& event) {
  const auto target = event.target().as<rt::Node>();
  // One handler serves the whole window, so each widget is tested for holding the pressed node. A
  // widget that was not taken from the layout is null and does not match.
  const auto within = [&](const auto& widget) { return widget && widget->contains(target); };
  if (within(closePage_) || within(closePanel_)) {
    // The page's button works only while the rank panel is closed, and the panel's button closes
    // just the panel. `hide()` does not touch `lock_`, so it is set below for the next
    // `showLogic()` to show the window.
    if (within(closePage_) && visible() && !friLevel_->visible()) hide();
    if (within(closePanel_) && visible() && friLevel_->visible()) friLevel_->setVisible(false);
    lock_ = true;
    return;
  }
  if (within(comLv_)) return openRankPanel();
  if (within(reward_)) {
    if (!canRewardDaily_) return;
    // Disabled before the claim is sent, so a second press ahead of the reply sends nothing.
    // `rewardDailyLogic()` turns the button on again when the value is 1.
    reward_->setDisabled(true);
    canRewardDaily_ = false;
    return InfoEvent::dispatch(this, InfoEvent::kClaim);
  }
  if (within(levelup_)) return onPromote();
  if (within(uparrow_)) return moveList(-1);
  if (within(downarrow_)) return moveList(+1);
  if (isWebBuild()) {
    for (const auto& row : rows_) {
      if (within(row.toggle)) return pickRow(row.toggle);
    }
  }
}

void InfoWin::rewardDailyLogic(int canRankReward) {
  canRewardDaily_ = canRankReward == 1;
  // There is no button before the layout is built; the flag is kept all the same.
  if (reward_) reward_->setDisabled(!canRewardDaily_);
}

// ---- Drawing the character page

void InfoWin::refreshData(const rt::Ref<CMD_MSG_ROLE_DATA>& character) {
  if (!dic) return;
  // Must be set before the bindings below, since the experience, bounty and partner handlers
  // return at once without a record.
  role_ = character;
  const auto rank = XMLHelper::getMRank(character->militaryRank());
  // Each binding draws once when it is made; a later redraw draws again itself.
  character->exp.bind({this, &InfoWin::showExp});
  showExp(character->exp());
  character->unionName.bind({this, &InfoWin::showGuild});
  showGuild(character->unionName());
  character->fightTotal.bind({this, &InfoWin::showPower});
  showPower(character->fightTotal());
  character->reinForcement.bind({this, &InfoWin::showPartners});
  showPartners(character->reinForcement());
  character->exploit.bind({this, &InfoWin::showBounty});
  showBounty(character->exploit());
  // Without a row for the rank, the texts above are still drawn, but the property lines, the rank
  // panel, the picture and the partner tips are left as they were.
  if (!rank) return;
  showPropertyLines(rank->Rank_Prop);
  telm_->setText("沙银");
  drawRankPanel();
  showPicture();
  // Comes after `showPartners()`, which sets the partner ids that the tips are made from.
  registerPartnerTips();
}

// The record is read afresh from `role()` because `role_` may still be null when `show()` makes
// this binding. The value passed in is not needed, as the refresh reads it from the record.
void InfoWin::redrawOnExp(const double&) { refreshData(role()); }

void InfoWin::showExp(const double& exp) {
  if (!dic || !role_) return;
  const ExperienceBar bar = experienceBar(exp, role_->level());
  expBar_->gotoAndStop(bar.percent);
  exptxt_->setText(bar.text);
}

void InfoWin::showGuild(const std::string& name) {
  if (dic) nameGuild_->setText(name.empty() ? kNoGuild : name);
}

void InfoWin::showPower(const int& power) {
  if (dic) numSword_->setText(std::to_string(power));
}

void InfoWin::showBounty(const double& exploit) {
  if (!dic || !role_) return;
  offeredGold_->setText(groupDigits(exploit, ","));
  // The level has no binding of its own here, so it is written along with the bounty, which a full
  // refresh also reaches.
  textLevel_->setText(std::to_string(role_->level()));
}

void InfoWin::showPropertyLines(const std::string& rankProp) {
  std::string first, rest;
  const auto lines = propertyLines(rankProp);
  // The first four lines go to one field and the others to the next: six lines split into four and
  // two. The touch build puts all of them in the first field.
  for (std::size_t i = 0; i < lines.size(); ++i) (i < 4 ? first : rest) += lines[i];
  curtLevel_->setText(isTouchBuild() ? first + rest : first);
  curtLevel1_->setText(rest);
  current_.sixInfo->setText("");
}

void InfoWin::showPicture() {
  for (int i = 0; i < picture_->numChildren(); ++i) picture_->getChildAt(i)->setVisible(false);
  // The role type is turned into an index: 1003 gives 2, the "thirdRole" picture. A type outside
  // the table leaves all the pictures hidden.
  const int look = role_->roleType() - kFirstLook;
  if (look >= 0 && look < std::ssize(kPictures))
    page_->get(std::string("picture.") + kPictures[look])->setVisible(true);
}

void InfoWin::showPartners(const int& /*reinForcement*/) {
  if (!dic || !role_) return;
  // All slots are emptied first, so a shorter line-up leaves no name or portrait of an earlier
  // partner behind.
  for (Slot& slot : slots_) {
    slot.name->setFilters(Constrant::getInstance()->BLACK_BORDER);
    slot.portrait->removeChildren();
    slot.partnerId = 0;
    slot.icon.clear();
    slot.name->setText("");
  }
  struct Entry {
    int id;
    std::string name, icon;
    bool aid;
  };
  std::vector<Entry> regular, aids;
  for (const auto& partner : CompanionData::exItemBaseVOList()) {
    // Partners without a place in the line-up are skipped, and so is one that matches the
    // character's `generalID()` or, below, its role type.
    if (partner->lineupLocation <= 0 || partner->id == role_->generalID()) continue;
    if (partner->itemid == role_->roleType()) continue;
    const auto row = XMLHelper::getPartnerObj(partner->itemid);
    if (!row) continue;
    // The name is set as markup later, so its own special characters are escaped before the colour
    // is put round it.
    const std::string name =
        rt::inColor(XMLHelper::getColorByQualityByPartner(partner->quality), rt::escapeMarkup(row->Partner_Name));
    portraits_->initIconRes({this, &InfoWin::onPortrait}, row->Partner_Icon64, ConfigVO::getIcon64Path(), kPortraitKey);
    (partner->lineupLocation == kAid ? aids : regular)
        .push_back({partner->id, name, row->Partner_Icon64, partner->lineupLocation == kAid});
  }
  // Aids go to the end so that the regular partners are placed first.
  regular.insert(regular.end(), aids.begin(), aids.end());
  for (int n = 0, next = 0; n < std::ssize(regular) && n < kPartnerSlots; ++n) {
    const Entry& entry = regular[n];
    // An aid takes the last slot and the others fill up from the left: two regular partners and
    // one aid use slots 0, 1 and 4. At most five entries are placed, which keeps `next` inside the
    // array; with five regular partners an aid is not drawn.
    Slot& slot = slots_[entry.aid ? kPartnerSlots - 1 : next++];
    slot.partnerId = entry.id;
    slot.icon = entry.icon;
    slot.name->setHtmlText(entry.name);
  }
}

void InfoWin::onPortrait(const rt::Ref<ResVO>& answer) {
  if (!dic) return;
  portraits_->getResToDic(answer);
  for (const auto& file : answer->fileList) {
    const std::string key = ResVOManager::shortKeyOf(file->fileKey);
    for (const Slot& slot : slots_) {
      // The answer is matched by icon, not by slot, so partners with the same icon are all served,
      // and a portrait that arrives after the line-up changed finds no slot.
      if (slot.icon != key) continue;
      // Clearing first keeps a repeated answer from stacking pictures.
      slot.portrait->removeChildren();
      if (const auto bitmap = portraits_->dealwithResvo(key)) {
        const auto picture = rt::make<rt::Picture>(bitmap);
        picture->setName("pic");
        slot.portrait->addChild(picture);
      }
    }
  }
}

void InfoWin::registerPartnerTips() {
  for (const Slot& slot : slots_) {
    // An id of 0 marks an empty slot, which gets no tip.
    if (slot.partnerId == 0) continue;
    slot.portrait->setData(CompanionData::backCommonPartnerVO(slot.partnerId));
    PersonTips::getInstance()->addPersonTip(slot.portrait);
  }
}

}  // namespace kesra::info
