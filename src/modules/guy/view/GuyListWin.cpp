/*
 * Runs the tavern's room: pages of partner cards, a drinking bout and two kinds of banquet. The
 * entries arrive in two steps, first the shop list, then the server's states, which are merged,
 * sorted and drawn. Bouts and banquets draw random places on the shown page into selectQueue, so
 * the page must not turn until those picks are used; hidden or blocked controls see to that. A
 * timer gathers a bout's guests and hands them to another window, while an interval plays a
 * banquet's reply guest by guest. The money texts follow values bound on the role.
 */
#include "modules/guy/view/GuyListWin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "modules/guy/model/GuyActionVO.h"
#include "modules/guy/model/GuyNote.h"
#include "modules/guy/view/GuyTexts.h"
#include "res/preload/PreloadVO.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "res/shared/ResourceVO.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/tween/Tween.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/MenuManageVO.h"
#include "world/effect/AddDigitalEffect.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/IcoEffect.h"
#include "world/effect/SceneEffect.h"

namespace kesra::guy {
namespace {

constexpr int kListMenuState = 2;
constexpr int kFavourFlight = 4;  // the row of the flying favour
constexpr char kFavourAtlas[] = "animation/effect/favour3";
// The messages in onSumptuous and onOrdinary spell these levels out, so a change here must be made
// there too.
constexpr int kSumptuousVip = 6, kOrdinaryVip = 3;
// What isOneKeyWin holds during a run; -1 means that none is on.
constexpr int kSumptuous = 1, kOrdinary = 2, kBout = 3;
// Multiplies the gold price in the tip and in the check of onSumptuous: at 2 gold a drink and 10
// rounds, a sumptuous banquet costs 2 * 10 * 3 = 60.
constexpr int kGoldDrinksPerGuest = 3;
constexpr rt::GlowFilter kGlow{0xFFFF33, 1, 30, 30, 1.5, 3};

// Going dark tweens to the same filter with alpha 0, so the glow fades out in place instead of
// vanishing at once.
void glow(const rt::Ref<rt::Node>& target, bool on) {
  if (on) {
    rt::tween(target, 0.25s, {.glow = kGlow});
  } else {
    rt::tween(target, 0.25s, {.glow = rt::GlowFilter{kGlow.color, 0, 30, 30, 1.5, 3}});
  }
}

// Empty when the VIP sheet has no row for the column; makeTips then leaves the line out.
std::string vipLine(std::string_view column) {
  const auto open = XMLHelper::getVipOpen(column);
  return open ? "VIP" + rt::toText(open->Vip_Lv) + "级开启" : "";
}

// The stage point over the middle of a field, where its gain numbers start: a corner at (100, 50)
// and a width of 80 give (140, 50).
rt::Point topCentre(const rt::Ref<rt::Node>& field) {
  const rt::Point corner = field->localToGlobal({0, 0});
  return {corner.x + field->width() / 2, corner.y};
}

void passPressesToTheCard(const rt::Ref<ListPanelItem>& cell) {
  // The whole card is its toggle: the portrait, the labels and the marks drawn over it leave every press to it.
  const auto card = cell->ui().as<rt::Container>();
  const auto toggle = cell->part("bounty");
  for (int i = 0; card && i < card->numChildren(); ++i) {
    const auto part = card->getChildAt(i);
    if (part == toggle) continue;
    part->setMouseEnabled(false);
    // A container needs both switches, one for itself and one for the parts inside it.
    if (const auto holder = part.as<rt::Container>()) holder->setMouseChildren(false);
  }
}

rt::EventType<rt::PointerEvent> lightsUp() {
  // A finger is over a card only while it presses it; a pointer that rests there after a tap is none.
  return isTouchBuild() ? rt::Press : rt::RollOver;
}

}  // namespace

GuyListWin::GuyListWin() : BasePopWin(GuyNote::LIST_WIN) {}

// ---- Showing

void GuyListWin::showOn(const rt::Ref<BasicVO>&) {
  // The first show ends here; once the layout is in, init does the rest, afterEveryShow included.
  if (!dic) {
    callBack_(GuyNote::LOAD_LIST_WIN, rt::make<LoadWinVo>("com.quorin.swc.Recruit", "recruit", this));
    return;
  }
  fadeIn();
  // Must come before setControls, which enables the three buttons only while busy_ is false.
  setBusy(false);
  setControls(true);
  setVisible(true);
  // onClosed empties partnerShoListArr, so a reopened window asks for fresh states here.
  if (!partnerShoListArr) requestEntries();
  afterEveryShow();
}

void GuyListWin::afterEveryShow() {
  holdGuideTips(true);
  MenuManageVO::sendMenuManageAndPushToHistory(kListMenuState);
  rt::sendNotification(MainType::HIDE, {}, "warcraft_small");
}

// The order counts: the settings feed the tips and the scene's file name, the widgets must be
// taken before the money is bound to them, and the list is built from the layout's first card.
void GuyListWin::init() {
  BasePopWin::init();
  setMode(true);
  readSettings();
  // The tavern is a room: the game sends favour and its sparkles to points of the stage, which its money row keeps.
  topCentreOnStage(*this);
  takeWidgets();
  bindMoney();
  // The layout's own cards carry no entry yet; drawCell shows a cell once its portrait is there.
  for (const auto& cell : widgets("container.comEnlist")) cell->setVisible(false);
  requestEntries();
  makeList();
  requestScene();
  // Not a no-op: the busy call draws the buttons above the player's VIP level as disabled, and the
  // second call frees the others but leaves those as they are.
  setBusy(true);
  setBusy(false);
  makeTips();
  role()->displayList->put("1301", bout_);
  role()->displayList->put("1302", widget("container.comEnlist.bounty"));
  role()->displayList->put("1307", close_);
  setVisible(true);
  afterEveryShow();
  // States that came in before list_ existed were stored but could not be drawn; this draws them.
  if (partnerShoListArr) showEntries();
}

void GuyListWin::readSettings() {
  const auto settings = DataHelper::getRecruitConfigVO();
  // Without settings the members keep the values they had.
  if (!settings) return;
  limitNum = settings->NormalPersuade_Count;
  totalTimes = settings->AllPersuade_Times;
  cost_ = settings->NormalPersuade_Cost;
  payout_ = settings->NormalPersuade_Payout;
  goldCost_ = settings->SuccessPersuade_Cost;
  sceneID_ = settings->Sence_ID;
}

void GuyListWin::takeWidgets() {
  close_ = widget<Button>("close");
  bout_ = widget<Button>("odyBtn");
  ordinary_ = widget<Button>("oKeyBtn");
  sumptuous_ = widget<Button>("muwBtn");
  left_ = widget<Button>("leftarrow");
  right_ = widget<Button>("rightarrow");
  page_ = widget<TextField>("txtPage");
  container_ = widget("container");
  pageBg_ = widget("pagebg");
  silver_ = widget<TextField>("txtTelm");
  gold_ = widget<TextField>("textGB1");
  favour_ = widget<TextField>("textGB2");
  goldFavourText_ = widget<TextField>("ogeTxt");

  // The window fades for a second first; the state is cleared in onClosed, when the fade is over.
  close_->on(rt::Click, {this, [this] {
                           rt::tween(this, 1s, {.alpha = 0}, {.onComplete = {this, &GuyListWin::onClosed}});
                         }});
  bout_->on(rt::Click, {this, &GuyListWin::onBout});
  ordinary_->on(rt::Click, {this, &GuyListWin::onOrdinary});
  sumptuous_->on(rt::Click, {this, &GuyListWin::onSumptuous});
  left_->on(rt::Click, {this, [this] {
                          list_->nextPage();
                          showPage();
                        }});
  right_->on(rt::Click, {this, [this] {
                           list_->upPage();
                           showPage();
                         }});
  widget("addTelm")->on(rt::Click, [] { rt::sendNotification(MainType::SHOW, {}, "fishing"); });
  widget("addGold")->on(rt::Click, [] { DataHelper::getInstance()->enterPaymentToAccount(); });
}

// Ends a visit: forgets the picks, the opened partner and the banquet's reply, so that nothing of
// it reaches the next one. The web build keeps the window itself, the others tear it down.
void GuyListWin::onClosed() {
  setVisible(false);
  // The closing fade left the window at alpha 0.
  setAlpha(1);
  selectQueue.clear();
  isOneKeyWin = -1;
  currentPSV = nullptr;
  // An empty optional, as opposed to an empty list, is what makes showOn ask for the entries
  // again.
  partnerShoListArr.reset();
  MenuManageVO::sendMenuManageAndPushToHistory(kListMenuState, false);
  holdGuideTips(false);
  vList.clear();
  ci = 0;
  if (timer) timer->reset();
  if (!isWebBuild()) dispose();
}

// The room stands in the layer of the screens, below the guide's tips, which would lie over its cards: a tip that
// shows, or comes, while the room is open waits for its close.
void GuyListWin::holdGuideTips(bool held) { tipHold_.hold(held); }

// Ties each money text to its value on the role. Code that changes money therefore writes to the
// role alone, as addFavour and addGoldFavour do, and the text follows.
void GuyListWin::bindMoney() {
  const auto show = [](const rt::Ref<TextField>& field) {
    return rt::Callback<void(const double&, const double&)>(
        field, [field = field.get()](const double& now, const double&) { field->setText(rt::toText(now)); });
  };
  role()->silver.bind(show(silver_));
  role()->gold.bind(show(gold_));
  role()->favour.bind(show(favour_));
  role()->goldFavour.bind(show(goldFavourText_));
}

void GuyListWin::makeList() {
  const auto cells = widgets("container.comEnlist");
  // list_ then stays null, which the methods that use it check for.
  if (cells.empty()) return;
  const auto& first = cells.front();
  const auto parent = first->parent();
  ListPanelOptions options{.onItemInitCall = {this, &GuyListWin::drawCell}, .type = ScrollView::kHorizontal};
  if (isWebBuild()) {
    options.w = 954;
    options.h = parent->height();
    options.xgap = options.ygap = 6;
    // Two rows on the web: 11 entries need ceil(5.5) = 6 columns.
    options.xNum = static_cast<int>(std::ceil(partnerShoList.size() / 2.0));
  } else {
    options.w = parent->width();
    options.h = parent->height();
    // As many rows as fit with gaps of 5. The last row needs no gap, hence the 5 added to the
    // height: 405 over cards of 200 gives 410 / 205 = 2 rows, where 405 / 205 would give 1. A card
    // taller than its parent still gets one row.
    options.yNum = std::max(1, static_cast<int>((parent->height() + 5) / (first->height() + 5)));
  }
  list_ = rt::make<ListPanel>(first, options);
  list_->setScrollBarType(1);
  list_->setPosition(first->position());
  parent->addChild(list_);
  // Scrolling turns pages without the arrows, so the page text has to follow the list too.
  list_->on(ListPanel::MOVE, {this, &GuyListWin::showPage});
}

// Needs sceneID_, so readSettings must have run.
void GuyListWin::requestScene() {
  const auto request = ResVO::createResLoad(MainType::LOAD_GUY_SCENE);
  request->mFile = true;
  request->fileList.push_back(ResVO::createFile("images_guy_scene_image", "images/guy/" + sceneID_, 4));
  callBack_("res_command", request);
}

// Prices are worked out from the settings: with cost_ 1000 and totalTimes 10 both banquets show
// 10000 silver, while a bout shows 1000. The gold price is the product that onSumptuous checks, so
// the two must change together.
void GuyListWin::makeTips() {
  setTextTip(widget<Graph>("orTextBG"), {"橙色好感度", "橙色好感度可用来招募或升阶至橙色品质的伙伴"});
  std::vector<std::string> sumptuous{
      "举办一次豪华的酒宴，所有人都会喜欢！", "能够赢得大量好感，并可获得橙色好感！",
      "费用: " + rt::toText(cost_ * totalTimes) + " 沙银",
      "美酒费用: <font color='#ffea00'>" + rt::toText(goldCost_ * totalTimes * kGoldDrinksPerGuest) + " 金币"};
  if (const std::string line = vipLine("Sumptuous_Dinner"); !line.empty()) sumptuous.push_back(line);
  setTextTip(sumptuous_, sumptuous);
  std::vector<std::string> ordinary{"举办一次普通的酒宴，邀请更多的人一起参加，有可能赢得他们的好感！",
                                    "费用: " + rt::toText(cost_ * totalTimes) + " 沙银"};
  if (const std::string line = vipLine("Normal_Dinner"); !line.empty()) ordinary.push_back(line);
  setTextTip(ordinary_, ordinary);
  setTextTip(bout_, {"随机请三个家伙喝酒，有可能会赢得他们的好感！", "费用: " + rt::toText(cost_) + " 沙银"});
}

// ---- Updates

void GuyListWin::update(const rt::Ref<BasicVO>& record) {
  const auto action = record.as<GuyActionVO>();
  if (!action) return;
  // Before its first show the window has no controls: a hire asked for elsewhere may still reach it.
  const bool drawn = dic != nullptr;
  // The first three actions concern data and are taken even with no layout; the others touch
  // widgets and are dropped until it is there.
  switch (action->actionType) {
    case GuyAction::kShopList:
      return takeEntries(*action);
    case GuyAction::kStates:
      return applyStates(*action);
    case GuyAction::kHired:
      return afterHire();
    case GuyAction::kControls:
      if (!drawn) return;
      setBusy(!action->canClick);
      return setControls(action->canClick);
    case GuyAction::kBanquetReply:
      if (const auto reply = action->messageVO.as<MessageVO20216>(); reply && drawn) onBanquetReply(*reply);
      return;
    case GuyAction::kBoutReply:
      if (const auto reply = action->messageVO.as<MessageVO20217>(); reply && drawn) onBoutReply(*reply);
      return;
    default:
      return;
  }
}

// The first of two requests. Its answer comes back through update as kShopList and leads to
// takeEntries.
void GuyListWin::requestEntries() {
  auto ask = rt::make<GuyActionVO>();
  ask->showType = GuyShow::kShopList;
  callBack_(GuyNote::ACTION, ask);
}

void GuyListWin::takeEntries(const GuyActionVO& action) {
  partnerShoList = action.partnerShoList;
  // Sorted by id now, so that the stable sort by state in applyStates keeps the id order among
  // equal states.
  std::ranges::stable_sort(partnerShoList, {}, [](const auto& entry) { return entry->id; });
  callBack_(GuyNote::SEND_MESSAGE, rt::make<MessageVO10215>());
}

// Merges the server's states into the entries by Partner_ID; an entry the reply doesn't name keeps
// its state. The sort then runs from high to low: hired (2) first, locked (0) last.
void GuyListWin::applyStates(const GuyActionVO& action) {
  for (const auto& entry : partnerShoList) {
    const auto found = std::ranges::find(action.list, static_cast<std::uint32_t>(entry->Partner_ID),
                                         &MessageVO20215::PartnerState::partnerId);
    if (found != action.list.end()) entry->state = static_cast<int>(found->state);
  }
  std::ranges::stable_sort(partnerShoList, std::greater{}, [](const auto& entry) { return entry->state; });
  std::vector<rt::Ref<PartnerShopExtVO>> order;
  if (isWebBuild()) {
    // The two rows hold the even and the odd places, so that each column reads down the sorted order.
    for (int parity : {0, 1}) {
      // Sorted entries A B C D E become A C E B D: the upper row reads A C E, the lower B D, and
      // the columns read A B, C D, E.
      for (std::size_t i = parity; i < partnerShoList.size(); i += 2) order.push_back(partnerShoList[i]);
    }
  } else {
    order = partnerShoList;
  }
  // Set even when there are no entries, which marks them as received.
  partnerShoListArr = std::move(order);
  // Before the layout is there the order just waits; init draws it.
  if (dic) showEntries();
}

// Hands the entries to the list and slides it in from the right edge of the stage to its own
// place.
void GuyListWin::showEntries() {
  if (!list_ || !partnerShoListArr) return;
  rt::ValueList items(partnerShoListArr->begin(), partnerShoListArr->end());
  list_->setData(rt::Value(std::move(items)));
  // Read before setX moves the list, since the tween has to end here.
  const rt::Point place = list_->position();
  // The stage's right edge has to be turned into the parent's coordinates, the ones setX works in.
  list_->setX(list_->parent() ? list_->parent()->globalToLocal({FZObj::getInstance()->stageWidth, 0}).x : place.x);
  rt::tween(list_, 1s, {.x = place.x}, {.ease = rt::ease::elasticOut, .onComplete = {this, [this] {
                                                                                       list_->nextPage();
                                                                                       showPage();
                                                                                     }}});
  showPage();
}

void GuyListWin::showPage() {
  if (!list_) return;
  page_->setText(rt::toText(list_->currentPage()) + "/" + rt::toText(list_->allPage()));
}

// Null for no cell and for a cell whose data is no shop entry, so callers can pass on what
// pickedCell returns.
rt::Ref<PartnerShopExtVO> GuyListWin::entryOf(const rt::Ref<ListPanelItem>& cell) const {
  return cell ? cell->getData().as<PartnerShopExtVO>() : nullptr;
}

// Fills a cell for its entry. The cell stays hidden until its portrait is there, and the bitmap is
// kept on the entry, so a later drawing of the same entry takes the first branch and shows at
// once.
void GuyListWin::drawCell(const rt::Ref<ListPanelItem>& cell) {
  const auto entry = entryOf(cell);
  if (!entry) return;
  cell->setVisible(false);
  passPressesToTheCard(cell);
  const auto head = cell->part<Graph>("headIcon");
  // Cells are used again for other entries, whose portrait would otherwise remain.
  head->removeChildren();
  if (entry->iconBd) {
    const auto icon = rt::make<Image>(Texture::fromBitmapData(entry->iconBd));
    icon->setName("icon");
    // An empty holder has no size: the picture then stands at its origin, as a loaded one does.
    icon->setPosition(std::max(0.0, (head->width() - icon->width()) / 2),
                      std::max(0.0, (head->height() - icon->height()) / 2));
    head->addChild(icon);
    cell->setVisible(true);
  } else {
    DisplayHelper::setPreLoad(PreloadVO::createVO(head, ConfigVO::getIcon64Path() + entry->Icon_Name, PreloadVO::kImage,
                                                  {this, [cell, entry](const rt::Ref<PreloadVO>& loaded) {
                                                     if (const auto icon = loaded->component.as<Image>())
                                                       entry->iconBd = icon->bitmapData();
                                                     // The cell may have been given another entry while
                                                     // the picture loaded; then that entry's own drawing
                                                     // decides when it shows.
                                                     if (cell->getData().as<PartnerShopExtVO>() == entry)
                                                       cell->setVisible(true);
                                                   }}));
  }
  showCellState(cell, *entry);
}

// Draws a card as locked (state 0), open or hired (2). Since a cell may have shown an entry in
// another state before, both branches set the toggle, the greyness and the hired mark, and the
// lock is hidden up front.
void GuyListWin::showCellState(const rt::Ref<ListPanelItem>& cell, const PartnerShopExtVO& entry) {
  const auto name = cell->part<TextField>("bName");
  const auto price = cell->part<TextField>("needEnlist");
  const auto toggle = cell->part<ToggleButton>("bounty");
  const auto head = cell->part<Graph>("headIcon");
  const auto lock = cell->part("rdunlockImage");
  const auto hired = cell->part("overRecruit");
  name->setText(entry.partner_Name);
  name->setTextColor(XMLHelper::getColorByQualityByPartner(entry.Quality));
  price->setText(rt::toText(entry.Price));
  // Drops the last entry's condition tip; the locked branch alone sets a new one.
  TipsVO::getInstance()->bagTipsWin->removeTip(cell);
  cell->setObj({});
  lock->setVisible(false);
  // onToggleClick reads the entry back from here, so it needs no way from the toggle to its cell.
  toggle->setData(rt::Value(cell->getData()));
  toggle->on(rt::Click, {this, &GuyListWin::onToggleClick});
  // A locked partner gives away neither name nor price. Its glow handlers are taken off, as an
  // open entry may have put them there, and its tip tells the condition for unlocking.
  if (entry.state == 0) {
    toggle->setDisabled(true);
    rt::tween(head, 0.3s, {.saturation = 0});
    lock->setVisible(true);
    lock->setMouseEnabled(false);
    name->setText("???");
    name->setTextColor(0xFFFFFF);
    price->setText("???");
    hired->setVisible(false);
    toggle->off(lightsUp(), {this, &GuyListWin::onToggleOver});
    toggle->off(rt::RollOut, {this, &GuyListWin::onToggleOut});
    toggle->off(rt::Release, {this, &GuyListWin::onToggleOut});
    setTextTip(cell, XMLHelper::getMissionConditionTempDescript(entry.Condition));
    return;
  }
  toggle->setDisabled(false);
  rt::tween(head, 0.3s, {.saturation = 1});
  hired->setVisible(entry.state == 2);
  toggle->on(lightsUp(), {this, &GuyListWin::onToggleOver});
  toggle->on(rt::RollOut, {this, &GuyListWin::onToggleOut});
  if (isTouchBuild()) toggle->on(rt::Release, {this, &GuyListWin::onToggleOut});
}

void GuyListWin::onToggleOver(rt::PointerEvent& event) {
  if (const auto toggle = event.currentTarget().as<ToggleButton>()) glow(toggle, true);
}

void GuyListWin::onToggleOut(rt::PointerEvent& event) {
  const auto toggle = event.currentTarget().as<ToggleButton>();
  // A selected card is the banquet's present guest and stays lit when the pointer leaves.
  if (toggle && !toggle->isSelected()) glow(toggle, false);
}

void GuyListWin::onToggleClick(rt::PointerEvent& event) {
  const auto toggle = event.currentTarget().as<ToggleButton>();
  if (!toggle) return;
  // A press opens the partner: only a banquet's pick keeps a card selected, and lit.
  if (toggle->isSelected()) toggle->unselect();
  // After a tap no pointer leaves the card, so the light is put out here.
  if (isTouchBuild()) glow(toggle, false);
  onCell(toggle->data().as<PartnerShopExtVO>());
}

// Opens the detail window for an unlocked entry, unless its condition shows that the player has
// the partner already.
void GuyListWin::onCell(const rt::Ref<PartnerShopExtVO>& entry) {
  if (!entry) return;
  if (entry->state == 0) return static_cast<void>(DisplayHelper::showInfoTxt("此伙伴未解锁"));
  const auto parts = rt::text::split(entry->Condition, ";");
  // Only the second pair is looked at, and its id is the part before the colon: from "12:1;345:1"
  // comes 345. A condition with a single pair goes straight to the detail window.
  if (parts.size() > 1) {
    const std::string conditionID = rt::text::split(parts[1], ":").front();
    const auto condition =
        XMLHelper::readIndexed<MissionConditionTempVO>({"MissionCondition_Id"}, {rt::toInt(conditionID)});
    // For this type the condition's value is compared with the itemid of the player's companions;
    // a match gives a message instead of the window.
    if (condition && condition->MissionCondition_Type == 81) {
      for (const auto& mate : CompanionData::exItemBaseVOList()) {
        if (rt::toText(mate->itemid) != rt::toText(condition->MissionCondition_Value)) continue;
        DisplayHelper::showInfoTxt("已拥有" + entry->partner_Name);
        return;
      }
    }
  }
  auto show = rt::make<GuyActionVO>();
  show->showType = GuyShow::kDetail;
  show->psv = entry;
  callBack_(GuyNote::SHOW, show);
  // afterHire marks this entry, as the action it answers is not asked for an id.
  currentPSV = entry;
}

// Marks the partner last opened as hired. Both lists hold references to the same entries, so the
// new state shows in partnerShoListArr although the loop runs over partnerShoList.
void GuyListWin::afterHire() {
  if (!currentPSV || !partnerShoListArr) return;
  for (const auto& entry : partnerShoList) {
    if (entry->Partner_ID == currentPSV->Partner_ID) entry->state = 2;
  }
  std::ranges::stable_sort(partnerShoList, std::greater{}, [](const auto& entry) { return entry->state; });
  // The order shown stays until the next opening, which asks for the states again.
  if (!dic || !list_) return;
  list_->setData(rt::Value(rt::ValueList(partnerShoListArr->begin(), partnerShoListArr->end())));
  list_->topPage();
  showPage();
}

// ---- Picks

void GuyListWin::getRandomList() {
  // Gathers places on the shown page, not entries, and leaves out locked ones. The places hold
  // good only while that page stays.
  randomList.clear();
  const auto shown = list_ ? list_->getCurrentShowItem() : ListPanel::Cells{};
  for (int i = 0; i < std::ssize(shown); ++i) {
    const auto entry = entryOf(shown[i]);
    if (entry && entry->state > 0) randomList.push_back(i);
  }
}

// One of the gathered places, and the same one may come again on the next call. With {0, 2, 5} and
// a random number of 0.5 the index is 1 and the pick 2. With nothing gathered it falls back to
// place 0.
int GuyListWin::randomFunc() const {
  if (randomList.empty()) return 0;
  const auto index = static_cast<std::size_t>(rt::random() * static_cast<double>(randomList.size()));
  // Keeps the index in range even if the random number were to reach 1.
  return randomList[std::min(index, randomList.size() - 1)];
}

// Turns a place back into its cell; null when the page has no such place, as when no list was
// built.
rt::Ref<ListPanelItem> GuyListWin::pickedCell(int pick) const {
  const auto shown = list_ ? list_->getCurrentShowItem() : ListPanel::Cells{};
  return pick >= 0 && pick < std::ssize(shown) ? shown[pick] : nullptr;
}

// ---- The drinking bout

void GuyListWin::onBout() {
  // Spares the server a request the player can't pay; the bout itself starts with the reply.
  if (role()->silver() < cost_) return static_cast<void>(DisplayHelper::showInfoTxt("您的货币不足"));
  callBack_(GuyNote::SEND_MESSAGE, rt::make<MessageVO10217>());
}

void GuyListWin::onBoutReply(const MessageVO20217& reply) {
  if (!reply.startsBout()) {
    if (!reply.messageInfo().empty()) DisplayHelper::showInfoTxt(reply.messageInfo());
    return;
  }
  // Hides the arrows and the cards, so the page the picks refer to can't be turned. A kControls
  // action that allows clicks brings them back.
  setControls(false);
  isOneKeyWin = kBout;
  selectQueue.clear();
  getRandomList();
  // Made once and used for later bouts too. It fires once per start, so onPickTimer restarts it
  // for each further guest.
  if (!timer) timer = rt::make<rt::Timer>(100ms, rt::Callback<>{this, &GuyListWin::onPickTimer}, 1);
  timer->reset();
  timer->start();
}

void GuyListWin::onPickTimer() {
  // Closing the window cancels the pick.
  if (isOneKeyWin != kBout || !isShowing()) return;
  selectQueue.push_back(randomFunc());
  // One guest per tick: a limitNum of 3 takes three ticks, some 300 ms, before the bout opens.
  if (std::ssize(selectQueue) < limitNum) {
    timer->reset();
    timer->start();
    return;
  }
  auto show = rt::make<GuyActionVO>();
  show->showType = GuyShow::kAction;
  for (const int pick : selectQueue) {
    // A pick without an entry is left out, so the bout may get fewer guests than limitNum.
    if (const auto entry = entryOf(pickedCell(pick))) show->partnerShoList.push_back(entry);
  }
  selectQueue.clear();
  isOneKeyWin = -1;
  currentPSV = nullptr;
  callBack_(GuyNote::SHOW, show);
}

// ---- Banquets

void GuyListWin::onSumptuous() {
  if (role()->VIPlevel() < kSumptuousVip) return static_cast<void>(DisplayHelper::showInfoTxt("VIP 6 开启!"));
  // Gift gold counts as gold. The products are worked out in double, which keeps large prices from
  // overflowing an int.
  if (role()->gold() + role()->giftGold() < static_cast<double>(goldCost_) * totalTimes * kGoldDrinksPerGuest ||
      role()->silver() < static_cast<double>(cost_) * totalTimes) {
    return static_cast<void>(DisplayHelper::showInfoTxt("您的货币不足"));
  }
  startBanquet(kSumptuous);
}

void GuyListWin::onOrdinary() {
  // Just the level is checked here; a refusal by the server arrives in onBanquetReply, which frees
  // the controls again.
  if (role()->VIPlevel() < kOrdinaryVip) return static_cast<void>(DisplayHelper::showInfoTxt("VIP 3 开启!"));
  startBanquet(kOrdinary);
}

void GuyListWin::startBanquet(int kind) {
  setBusy(true);
  // Has to come before getRandomList, whose places refer to the page shown at that moment.
  if (list_) list_->topPage();
  isOneKeyWin = kind;
  selectQueue.clear();
  getRandomList();
  // Picks for the whole banquet, in rounds of limitNum: 3 guests and 10 rounds make 30. They are
  // chosen before the server answers, which decides the favour, not the faces.
  for (int i = 0; i < limitNum * totalTimes; ++i) selectQueue.push_back(randomFunc());
  auto banquet = rt::make<MessageVO10216>();
  banquet->isWin = kind == kSumptuous ? 1 : 0;
  callBack_(GuyNote::SEND_MESSAGE, banquet);
}

void GuyListWin::onBanquetReply(const MessageVO20216& reply) {
  // A refused banquet plays nothing: the block set by startBanquet is lifted and the message
  // shown.
  if (reply.result != 0) {
    setBusy(false);
    setControls(true);
    ci = 0;
    if (!reply.messageInfo().empty()) DisplayHelper::showInfoTxt(reply.messageInfo());
    return;
  }
  // Matched to selectQueue by position: value i belongs to pick i.
  vList = reply.list;
  goldFavour = reply.goldFavour;
  ci = 0;
  if (timeIntervalId) timeIntervalId->reset();
  // One guest every 600 ms, until banquetStep has used up the picks and endBanquet stops the
  // interval.
  timeIntervalId = rt::every(600ms, {this, &GuyListWin::banquetStep});
}

void GuyListWin::banquetStep() {
  if (ci >= std::ssize(selectQueue)) return endBanquet();
  // A pick without a value counts as 0, a refusal. The cast also turns values from 2147483648 up
  // into negative ones, which are refusals as well.
  const int v = ci < std::ssize(vList) ? static_cast<int>(vList[ci]) : 0;
  const auto cell = pickedCell(selectQueue[ci]);
  const auto entry = entryOf(cell);
  if (v <= 0) {
    // A refusal ends its round: with limitNum 3 and ci 4, 3 - 4 % 3 = 2 is added, and the next
    // step starts at 6. The cell was fetched before this, since ci no longer points at it.
    ci += limitNum - ci % limitNum;
    if (cell && entry) showLiking(cell, *entry, 0);
    return;
  }
  if (cell && entry) {
    const rt::Point from = cell->localToGlobal({40, 50});
    // The favour flies from the card to the counter, and addFavour runs when it lands, not when
    // the step does.
    EffectHelper::icoEffect()->MCMoveToPointByXML(
        kFavourFlight, {.time = 0.5s,
                        .startPoint = from,
                        .endPoint = rt::Point{100, 75},
                        .autoRemove = true,
                        .moveComplete = {this, [this, v](const rt::Ref<rt::Node>&) { addFavour(v); }},
                        .easing = rt::ease::backIn});
    showLiking(cell, *entry, v);
    // Lights the present guest and puts out the one before, so a single card is selected at a
    // time.
    for (const auto& shown : list_->getCurrentShowItem()) {
      const auto toggle = shown->part<ToggleButton>("bounty");
      if (toggle->disabled()) continue;
      if (shown == cell) {
        toggle->select();
        glow(toggle, true);
      } else if (toggle->isSelected()) {
        toggle->unselect();
        glow(toggle, false);
      }
    }
  }
  ++ci;
}

// Plays the burst at the counter and raises the role's favour when the burst ends, so the number
// changes together with what is seen.
void GuyListWin::addFavour(int favour) {
  withFavourAtlas({this, [this, favour] {
                     EffectHelper::sceneEffect()->playAnimationByTextureAtlas(
                         baozhaT, {.point = rt::Point{10, 195},
                                   .onEnd = {this, [this, favour](const auto&) {
                                               // dispose clears favour_, which topCentre needs
                                               // below, so a closed window must not get that far.
                                               if (!isShowing()) {
                                                 if (timeIntervalId) timeIntervalId->reset();
                                                 return;
                                               }
                                               role()->favour += favour;
                                               const rt::Point at = topCentre(favour_);
                                               AddDigitalEffect::instance()->playNumberEffect(favour, at.x, at.y);
                                             }}});
                   }});
}

// Loads the burst's atlas on first use and keeps it in baozhaT. From then on the callback runs at
// once; on first use it waits for the load, and it runs only if there is an atlas.
void GuyListWin::withFavourAtlas(rt::Callback<> then) {
  if (baozhaT) return then();
  EffectHelper::loadAnimation(kFavourAtlas, {this, [this, then](const rt::Ref<TextureAtlas>& atlas) {
                                               baozhaT = atlas;
                                               if (baozhaT) then();
                                             }});
}

// Frees the controls, stops the interval, puts out the last guest's card and shows the totals. The
// favour total is for the message alone; addFavour has the task of adding to the role.
void GuyListWin::endBanquet() {
  setBusy(false);
  if (timeIntervalId) timeIntervalId->reset();
  ci = 0;
  if (list_) {
    for (const auto& shown : list_->getCurrentShowItem()) {
      const auto toggle = shown->part<ToggleButton>("bounty");
      if (toggle->disabled() || !toggle->isSelected()) continue;
      toggle->unselect();
      glow(toggle, false);
    }
  }
  long long sum = 0;
  int refusals = 0;
  for (const std::uint32_t v : vList) {
    if (static_cast<int>(v) > 0)
      sum += v;
    else
      ++refusals;
  }
  if (goldFavour != 0) addGoldFavour(goldFavour);
  // payout_ is a share in parts of 100000, spread over the guests of a round: a cost of 3000 with
  // a payout of 50000 and limitNum 3 gives 3000 * 0.5 / 3 = 500. It goes into the message; no
  // silver is added here.
  const int refund = rt::toInt(static_cast<double>(cost_) * payout_ / 100000 / limitNum);
  DisplayHelper::showInfoTxt({"<font color='#ffffff'>恭喜你获得：                       </font> ",
                              "<font color='#ffffff'>好感度<font color='#fff799'> +" + rt::toText(sum) +
                                  "</font>   返还沙银 <font color='#fff799'>" + rt::toText(refusals * refund) +
                                  "</font></font>"});
}

// The same path as ordinary favour, flight, burst, then number, but once per banquet and from the
// middle of the stage, as it belongs to no single guest.
void GuyListWin::addGoldFavour(double gain) {
  const auto stageSize = FZObj::getInstance();
  const auto picture = rt::make<Image>(resources()->PUBLIC_TEXTUREATLAS->getTexture("goodOpinion3"));
  EffectHelper::icoEffect()->MoveToPoint(
      picture, {.time = 0.5s,
                .startPoint = rt::Point{stageSize->stageWidth / 2.0, stageSize->stageHeight / 2.0},
                .endPoint = rt::Point{256, 75},
                .autoRemove = true,
                .moveComplete = {this,
                                 [this, gain](const rt::Ref<rt::Node>&) {
                                   withFavourAtlas({this, [this, gain] {
                                                      EffectHelper::sceneEffect()->playAnimationByTextureAtlas(
                                                          baozhaT,
                                                          {.point = rt::Point{190, 195},
                                                           .onEnd = {this, [this, gain](const auto&) {
                                                                       role()->goldFavour += gain;
                                                                       // The gain is already booked; what follows needs the
                                                                       // gold favour's text, which dispose clears.
                                                                       if (!isShowing()) return;
                                                                       const rt::Point at = topCentre(goldFavourText_);
                                                                       AddDigitalEffect::instance()->playNumberEffect(
                                                                           rt::toInt(gain), at.x, at.y);
                                                                     }}});
                                                    }});
                                 }},
                .easing = rt::ease::backIn});
}

void GuyListWin::showLiking(const rt::Ref<ListPanelItem>& cell, const PartnerShopExtVO& entry, int favour) {
  // The text is placed in panelContainer, so the card's top middle goes through stage coordinates
  // into that container's own.
  const rt::Point top = panelContainer->globalToLocal(cell->localToGlobal({cell->width() / 2, 0}));
  getLoseOrWinMessageTF(likingMarkup(entry, favour), panelContainer, {top.x, top.y + 100}, 100);
}

// ---- States of the controls

void GuyListWin::setBusy(bool busy) {
  // Kept for setControls, which must not enable the buttons in the middle of a banquet.
  busy_ = busy;
  bout_->setDisabled(busy);
  bout_->setMouseEnabled(!busy);
  for (const auto& [button, level] : {std::pair{ordinary_, kOrdinaryVip}, std::pair{sumptuous_, kSumptuousVip}}) {
    // A button below its level is skipped when the block is lifted, so it stays drawn as disabled.
    if (role()->VIPlevel() >= level) {
      button->setDisabled(busy);
      button->setMouseEnabled(!busy);
    } else if (busy) {
      // Drawn disabled for good, but a click still says which level opens it.
      button->setDisabled(true);
    }
  }
  // Blocks the whole window, cards and arrows included, so no page turns under a banquet.
  setMouseChildren(!busy);
  close_->setMouseEnabled(!busy);
}

// Shows or hides what a bout must not use, the cards among it. The money row and the close button
// are left alone.
void GuyListWin::setControls(bool shown) {
  for (const auto& control :
       {rt::Ref<rt::Node>(bout_), rt::Ref<rt::Node>(ordinary_), rt::Ref<rt::Node>(sumptuous_), rt::Ref<rt::Node>(page_),
        rt::Ref<rt::Node>(left_), rt::Ref<rt::Node>(right_), container_}) {
    control->setVisible(shown);
  }
  for (const auto& button : {bout_, ordinary_, sumptuous_}) button->setMouseEnabled(shown && !busy_);
  pageBg_->setVisible(shown);
  pageBg_->setMouseEnabled(shown);
}

// The timers stop before the widgets are let go, so no tick meets a null control. The guide's tips
// are released here as well, for a window torn down without onClosed.
void GuyListWin::dispose() {
  holdGuideTips(false);
  if (timer) timer->reset();
  if (timeIntervalId) timeIntervalId->reset();
  list_ = nullptr;
  partnerShoList.clear();
  partnerShoListArr.reset();
  randomList.clear();
  selectQueue.clear();
  vList.clear();
  close_ = bout_ = ordinary_ = sumptuous_ = left_ = right_ = nullptr;
  page_ = silver_ = gold_ = favour_ = goldFavourText_ = nullptr;
  container_ = pageBg_ = nullptr;
  BasePopWin::dispose();
}

}  // namespace kesra::guy
