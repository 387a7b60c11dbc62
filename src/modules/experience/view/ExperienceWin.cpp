/*
 * Shows the training points as pages of balls, with a gauge and a counter for the points left.
 * Pressed balls and arrows dispatch actions, and the answer comes back through changeMap, which
 * either draws a page or lights the ball just unlocked. Web builds redraw a single page area,
 * while touch builds put the pages into a horizontal strip. currentPage is the page wanted;
 * formalPage is the one drawn, or the furthest one in the strip, and comparing them decides what
 * changeMap does. No page is drawn before both shine loads have called back and ready has run.
 */
#include "modules/experience/view/ExperienceWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "mdata/Core.h"
#include "modules/experience/model/ExperienceEvent.h"
#include "res/Res.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "ui/list/ListPanel.h"
#include "ui/mhelper/ModuleDataFileVO.h"
#include "ui/picture/LoadingSprite.h"
#include "ui/picture/TrainingFlask.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/ScreenClass.h"
#include "ui/utils/TextColorChange.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::experience {
namespace {

constexpr char kSheet[] = "ExperienceSystem_ExperiencePoint";
constexpr const char* kTitles[] = {"baiyangTextIMG", "jingniuTextIMG", "shuangziTextIMG",
                                   "juxieTextIMG",   "shiziTextIMG",   "chunvTextIMG"};
constexpr const char* kBackgrounds[] = {"ariesBackground",  "taurusBackground", "geminiBackground",
                                        "cancerBackground", "leoBackground",    "virgoBackground"};
constexpr int kQualityPages = 4;
/// The table places a page's points on a page of this size. The large screen's pages are twice as large, and their
/// points, the lines between them and their shines are drawn twice as large with them.
constexpr rt::Size kPageSize{485, 395};

double pageScale() { return isLargeScreen() ? 2 : 1; }

// Reads a column of the form "x,y": "120,45" gives the point (120, 45), and a missing y counts as
// 0.
rt::Point pointOf(const rt::Value& row, std::string_view column) {
  const auto parts = rt::text::split(rt::toText(row[column]), ",");
  return {parts.empty() ? 0.0 : rt::toNumber(parts[0]), parts.size() < 2 ? 0.0 : rt::toNumber(parts[1])};
}

int idOf(const rt::Value& row) { return rt::toInt(row["ExperiencePoint_ID"]); }
// The skill type has to stand alone: "6" makes a skill point, "6,1" does not.
bool isSkillPoint(const rt::Value& row) {
  return rt::toInt(row["ExperiencePoint_Type"]) == 6 && rt::toText(row["ExperiencePoint_Type"]) == "6";
}

/// The record of a ball's tip: the point's first effect and value.
rt::Ref<TipDataVO> tipOf(const rt::Value& row) {
  const auto point = ExperiencePointVO::readData(row);
  point->ExperiencePoint_Type = rt::text::split(rt::toText(row["ExperiencePoint_Type"]), ",").front();
  point->ExperiencePoint_Value = rt::text::split(rt::toText(row["ExperiencePoint_Value"]), ",").front();
  return rt::make<TipDataVO>(TipKind::kTrainingPoint, point);
}

}  // namespace

ExperienceWin::ExperienceWin() : BaseWin("ExperienceWin") {}

// ---- Building

void ExperienceWin::init() {
  BaseWin::init();
  setMode(true);
  counter_ = widget<TextField>("duNumber");
  close_ = widget<Button>("close");
  pageArea_ = widget("pageBox.ariesTenBalls");
  area_ = areaOf(pageArea_);
  widget<TextField>("approach6")
      ->setHtmlText(
          "点亮历练点可增加主角成长<br>率，习得新技能，提升主角品质，提高主角<font color='#FF8C00'>战斗力</font>");
  close_->on(rt::Click, {this, &ExperienceWin::closeInterface});
  widget("leftarrow")->on(rt::Click, {this, &ExperienceWin::onLeft});
  widget("rightarrow")->on(rt::Click, {this, &ExperienceWin::onRight});
  // Both loads must call back before the window counts as ready, so neither handler may be dropped
  // without changing the count in onShine.
  Core::res().loadTextureAtlas("images/mcFiles/shineOpen",
                               {this, [this](const rt::Ref<TextureAtlas>& atlas) { onShine(atlas, true); }});
  Core::res().loadTextureAtlas("images/mcFiles/shineClose",
                               {this, [this](const rt::Ref<TextureAtlas>& atlas) { onShine(atlas, false); }});
}

// Collects the four layers of a page by name. The web page area and the display of every strip
// item are read through here, so both need children with these names.
ExperienceWin::Area ExperienceWin::areaOf(const rt::Ref<rt::Node>& pageArea) const {
  const auto container = pageArea.cast<rt::Container>();
  const auto child = [&container](std::string_view name) {
    return container->getChildByName(name).cast<rt::Container>();
  };
  const Area area{child("imageText"), child("imgBackground"), child("backBALL"), child("ballEffect")};
  area.balls->setScale(pageScale());
  area.shines->setScale(pageScale());
  // Shines are placed at the balls and must not catch the presses meant for them.
  area.shines->setMouseEnabled(false);
  area.shines->setMouseChildren(false);
  return area;
}

void ExperienceWin::onShine(const rt::Ref<TextureAtlas>& atlas, bool open) {
  (open ? openShine_ : closeShine_) = atlas;
  // The two loads may finish in either order; the second one starts the window.
  if (++shinesArrived_ == 2) ready();
}

void ExperienceWin::ready() {
  // Must be set before showInterface, because setVisible and changeMap both return early while it
  // is false.
  ready_ = true;
  showInterface();
  on(rt::Click, {this, &ExperienceWin::onClick});
  showExpNum(role()->practice(), 10);
  dispatch(ExperienceEvent(ExperienceEvent::kReady));
}

// ---- Showing

void ExperienceWin::showInterface() {
  // A page drawn earlier is taken up again; otherwise the window opens where the character stands,
  // so 12 points reached open page 2.
  currentPage = formalPage != 0 ? formalPage : progressPage(role()->practiceNum());
  dispatch(ExperienceEvent(ExperienceEvent::kPage, currentPage));
  setVisible(true);
}

void ExperienceWin::setVisible(bool visible) {
  BaseWin::setVisible(visible);
  fadeIn();
  // A press from before the window was hidden or shown must not light a ball at the next refresh.
  ballClicked = false;
  if (!visible) {
    // Makes the web build draw its page afresh at the next showing, even when the page number is
    // the same.
    mapInit = false;
    return UILayoutManager::getInstance()->removeItem(UILayoutKey::EXPERIENCE_WIN_KEY);
  }
  if (!dic || !ready_) return;
  std::optional<rt::Rect> size;
  if (!isWebBuild()) size = rt::Rect{0, 0, contentWidth(), contentHeight()};
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::EXPERIENCE_WIN_KEY, size);
  useUIlayoutManager = true;
  putAnchors();
}

// Publishes the first two balls and the close button in the character's display list. It does
// nothing until all three exist, and is called both when the window is shown and when the second
// ball is drawn, as either may come last.
void ExperienceWin::putAnchors() {
  if (!firstBall || !secondBall || !close_) return;
  role()->displayList->put("0201", firstBall);
  role()->displayList->put("0202", secondBall);
  role()->displayList->put("0203", close_);
}

// Runs for a page request and again after an unlock. The page to draw is taken from currentPage,
// which the window has set itself before asking; the refresh after an unlock passes 0 as its page.
void ExperienceWin::changeMap(const PageList& list, int page) {
  showExpNum(role()->practice(), 0);
  if (currentPage == 0 || !ready_) return;
  static_cast<void>(page);
  if (isWebBuild()) {
    // While the background is still on its way mapInit is false, so a refresh in that time draws
    // the whole page instead of lighting one ball.
    if (currentPage != formalPage || !mapInit) {
      formalPage = currentPage;
      drawPage(area_, currentPage, list);
      loadBackground(area_, currentPage);
    } else if (ballClicked) {
      light(area_, list);
    }
    ballClicked = false;
    return;
  }
  // The strip is rebuilt when the wanted page lies beyond the furthest one built: with pages 1 to
  // 3 in it, asking for page 4 builds 1 to 4, while asking for page 2 leaves it alone.
  if (currentPage > formalPage) {
    formalPage = currentPage;
    buildStrip();
  } else if (ballClicked && strip_) {
    const auto& items = strip_->getAllItem();
    // The strip may hold fewer items than expected, or an item without a display; in both cases
    // there is nothing to light.
    if (currentPage <= std::ssize(items) && items[currentPage - 1]->ui())
      light(areaOf(items[currentPage - 1]->ui()), list);
    ballClicked = false;
  }
}

// ---- Pages

void ExperienceWin::clearArea(const Area& area) {
  area.title->removeChildren();
  area.balls->removeChildren();
  // The lines between balls are drawn into this layer's own graphics, which removing the children
  // does not clear.
  area.balls->graphics().clear();
  area.shines->removeChildren();
}

void ExperienceWin::drawPage(const Area& area, int page, const PageList& list) {
  clearArea(area);
  area.title->addChild(rt::make<Image>(picture(kTitles[page - 1])));
  TipsVO::getInstance()->bagTipsWin->unShowTip();
  // The list is sorted by id, so this is the highest id of the page; onRight compares it with the
  // points reached. An empty list leaves the former value.
  if (!list.empty()) currentPageStarNum = idOf(list.back());
  for (int i = 0; i < std::ssize(list); ++i) drawBall(area, list[i], i, list, page);
}

// Clears the layer and loads the page's picture into it, as JPG on the web and as PNG elsewhere.
// onBackground runs when it has arrived.
void ExperienceWin::loadBackground(const Area& area, int page) {
  area.background->removeChildren();
  const bool web = isWebBuild();
  // The loader adds the extension of the image type.
  const std::string path = std::string("images/experience/") + kBackgrounds[page - 1];
  DisplayHelper::setPreLoad(PreloadVO::createVO(
      area.background.cast<Graph>(), path, PreloadVO::kImage, {this, [this](const auto&) { onBackground(); }},
      PreloadVO::kOwnAtlas, {}, PreloadVO::kFramesPerSecond, web ? PreloadVO::kJpg : PreloadVO::kPng));
}

void ExperienceWin::onBackground() {
  // From here on a refresh of the same page lights the pressed ball rather than drawing the page
  // again.
  mapInit = true;
  // isOpen is set when the player steps back to page 1 with the left arrow; that page then keeps
  // its own title and background.
  if (!isWebBuild() || formalPage != 1 || isOpen) return;
  const int progress = progressPage(role()->practiceNum());
  if (progress == 1) return;
  // The first page's balls stay, under the picture of the page the character has reached.
  area_.title->removeChildren();
  area_.title->addChild(rt::make<Image>(picture(kTitles[progress - 1])));
  loadBackground(area_, progress);
}

rt::Ref<Image> ExperienceWin::ballImage(const rt::Value& row, bool reached) const {
  const char* name =
      isSkillPoint(row) ? (reached ? "skillBALL1" : "skillBackBALL") : (reached ? "nrmalBALL1" : "nrmalBALL0");
  return rt::make<Image>(picture(name));
}

rt::Ref<Texture> ExperienceWin::picture(std::string_view name) const {
  // Without its own pictures the window shows what it has, as a missing picture of the atlas is simply not drawn.
  const auto atlas = dic->mdf->mTextureAtlas;
  return atlas ? atlas->getTexture(name) : nullptr;
}

rt::Ref<MovieClip> ExperienceWin::shine(bool open) const {
  const auto atlas = open ? openShine_ : closeShine_;
  // A lost shine leaves its ball plain: there is no clip to place.
  if (!atlas) return nullptr;
  const auto clip = atlas->getMCByNodeName("valtek_effect", 36);
  clip->setMouseEnabled(false);
  FZObj::getInstance()->mJuggler->add(clip);
  clip->play();
  return clip;
}

// Draws one point of a page with its tip and, depending on how far the character has come, its
// shine and line. Points are reached in the order of their ids, so the count of points reached is
// compared with the id: with 12 reached, 1 to 12 are lit, 13 gets the closed shine and 14 stays
// plain.
void ExperienceWin::drawBall(const Area& area, const rt::Value& row, int index, const PageList& list, int page) {
  const int id = idOf(row), reachedNum = role()->practiceNum();
  const bool reached = id <= reachedNum, skill = isSkillPoint(row);
  const auto ball = ballImage(row, reached);
  ball->setPosition(pointOf(row, skill ? "SkillBall_Pos" : "Ball_Pos"));
  // The row and the name are what onClick relies on: the name marks the picture as a ball, the row
  // gives the id to unlock.
  ball->setData(row);
  ball->setName("ball");
  ball->setButtonMode(true);
  ball->setObj(tipOf(row));
  area.balls->addChild(ball);
  TipsVO::getInstance()->bagTipsWin->showTip(ball);
  if (reached) {
    if (const auto open = shine(true)) {
      open->setPosition(pointOf(row, "OpenEffect_Pos"));
      area.shines->addChild(open);
    }
    // The first ball of a page has no predecessor to be joined to.
    if (index > 0) drawLine(area, row, list[index - 1], skill);
  }
  // Kept as a member because light() moves this same clip on to the next point after an unlock.
  if (id == reachedNum + 1) closeShine = shine(false);
  if (id == reachedNum + 1 && closeShine) {
    const rt::Point at = pointOf(row, "UnOpenEffect_Pos");
    const double shift = isWebBuild() ? 0 : 10;
    closeShine->setPosition(at.x + shift, at.y + shift);
    area.shines->addChild(closeShine);
  }
  if (page == 1 && index < 2) {
    (index == 0 ? firstBall : secondBall) = ball;
    // Waits for the second ball, so that the pair published belongs to the same drawing of the
    // page.
    if (index == 1 && useUIlayoutManager) putAnchors();
  }
}

// Joins a ball to the one before it. Both ends are moved by 16 to the right and down, so balls at
// (100, 40) and (60, 80) are joined from (116, 56) to (76, 96).
void ExperienceWin::drawLine(const Area& area, const rt::Value& row, const rt::Value& previous, bool skillBall) {
  const rt::Point from = pointOf(row, skillBall ? "SkillBall_Pos" : "Ball_Pos");
  const rt::Point to = pointOf(previous, "Ball_Pos");
  rt::Graphics& lines = area.balls->graphics();
  lines.lineGradientStyle(
      2,
      rt::Gradient{{{0x00A0E9, 0.75, 127}, {0xFFFFFF, 0.75, 255}}, {from.x + 16, from.y + 16}, {to.x + 16, to.y + 16}});
  lines.moveTo(from.x + 16, from.y + 16);
  lines.lineTo(to.x + 16, to.y + 16);
}

// Shows the unlock on a page that is already drawn. The character record must hold the new count
// by now: the ball whose id equals it is lit, and if that id is not on this page nothing happens.
// The lit picture is added to the layer while the former one stays there.
void ExperienceWin::light(const Area& area, const PageList& list) {
  const int reachedNum = role()->practiceNum();
  const auto found = std::ranges::find_if(list, [reachedNum](const rt::Value& row) { return idOf(row) == reachedNum; });
  if (found == list.end()) return;
  const int index = static_cast<int>(found - list.begin());
  const rt::Value& row = *found;
  const bool skill = isSkillPoint(row);
  const auto lit = ballImage(row, true);
  lit->setPosition(pointOf(row, skill ? "SkillBall_Pos" : "Ball_Pos"));
  lit->setData(row);
  lit->setObj(tipOf(row));
  area.balls->addChild(lit);
  TipsVO::getInstance()->bagTipsWin->showTip(lit);
  if (const auto open = shine(true)) {
    open->setPosition(pointOf(row, "OpenEffect_Pos"));
    area.shines->addChild(open);
  }
  if (skill) dispatch(ExperienceEvent(ExperienceEvent::kSkillLit));

  // The closed shine moves on to the point that can be unlocked next, if the page has one.
  if (index + 1 < std::ssize(list)) {
    if (closeShine) {
      const rt::Point at = pointOf(list[index + 1], "UnOpenEffect_Pos");
      const double shift = isWebBuild() ? 0 : 10;
      closeShine->setPosition(at.x + shift, at.y + shift);
    }
  } else if (currentPage < kPageCount) {
    // Finishing one of the pages 1 to 4 announces the higher quality; page 5 turns without a
    // message, and page 6 has no next page, so its closed shine is hidden instead.
    if (currentPage <= kQualityPages) DisplayHelper::showInfoTxt("主角品质提升");
    return onRight();
  } else if (closeShine) {
    closeShine->setVisible(false);
  }
  // Now that the picture carries this name, onClick accepts presses on it as it does for the balls
  // made by drawBall.
  lit->setName("ball");
  lit->setButtonMode(true);
  if (index > 0) drawLine(area, row, list[index - 1], false);
  if (currentPage == 1 && index == 2) role()->displayList->put("0202", lit);
}

// ---- The touch builds' strip

void ExperienceWin::buildStrip() {
  if (strip_) {
    strip_->dispose();
    strip_->detach();
  }
  strip_ = rt::make<ListPanel>(pageArea_, ListPanelOptions{.onItemInitCall = {this, &ExperienceWin::fillStripItem},
                                                           .onItemCreateCall = {this, &ExperienceWin::sizeStripItem},
                                                           .type = ScrollView::kHorizontal,
                                                           .w = kPageSize.width * pageScale(),
                                                           .h = kPageSize.height * pageScale(),
                                                           .xgap = 0,
                                                           .ygap = 0,
                                                           .yNum = 1});
  strip_->setScrollBarType(1);
  strip_->setPosition(pageArea_->position());
  pageArea_->parent()->addChild(strip_);
  // The strip stands at the same position and takes over from the single page area.
  pageArea_->setVisible(false);
  rt::ValueList pages;
  for (int page = 1; page <= currentPage; ++page) pages.emplace_back(page);
  strip_->setData(rt::Value(std::move(pages)));
  strip_->endPage();
}

void ExperienceWin::sizeStripItem(const rt::Ref<ListPanelItem>& item) {
  item->setWidth(kPageSize.width * pageScale());
  item->setHeight(kPageSize.height * pageScale());
}

void ExperienceWin::fillStripItem(const rt::Ref<ListPanelItem>& item) {
  const int page = rt::toInt(item->getData());
  // The number is used as an index below, so an item outside 1 to 6, or one without a display, is
  // left unfilled.
  if (page < 1 || page > kPageCount || !item->ui()) return;
  item->ui()->setVisible(true);
  // The strip needs the lists of several pages, while changeMap is handed one at a time; the
  // window therefore reads the table itself, once, when the first item is filled.
  if (!std::exchange(ownPagesBuilt_, true)) ownPages_ = trainingPages(role()->roleType());
  const Area area = areaOf(item->ui());
  drawPage(area, page, ownPages_[page - 1]);
  loadBackground(area, page);
}

// ---- The gauge and the counter

void ExperienceWin::showExpNum(double points, int firstShow) {
  if (!dic) return;
  if (!gauge_) {
    gaugeHolder_ = rt::make<Graph>();
    gauge_ = rt::make<LoadingSprite>();
    // The brew fills as it does in the town's training box: an area that reached below the flask's belly would show
    // no brew at all until the points passed a third of the next cost.
    gauge_->setUrlUI(TrainingFlask::kEmpty, TrainingFlask::kFull, TrainingFlask::kBrew, LoadingSprite::kFromBottom);
    gauge_->setMouseEnabled(false);
    gaugeHolder_->addChild(gauge_);
    const rt::Point at = isLargeScreen() ? rt::Point{128, 140} : isWebBuild() ? rt::Point{78, 78} : rt::Point{64, 70};
    gaugeHolder_->setPosition(at);
    addChild(gaugeHolder_);
  }
  const auto& reached = *role()->practiceArr();
  const int last = reached.empty() ? 0 : reached.back();
  // The next point has the id after the last one reached: after 12 the cost of 13 counts, and with
  // none reached that of 1.
  rt::Value next = XMLHelper::findDataByKey(kSheet, {"ExperiencePoint_ID"}, {last + 1});
  // If the last point reached is not in the table, its successor means nothing, and the gauge
  // falls back to the first point.
  if (!reached.empty() && XMLHelper::findDataByKey(kSheet, {"ExperiencePoint_ID"}, {last}).isNone()) {
    next = XMLHelper::findDataByKey(kSheet, {"ExperiencePoint_ID"}, {1});
  }
  std::vector<std::string> lines{"首次击破敌人可获得历练值"};
  // With no further point to buy, the gauge is full and the tip shows MAX in place of a cost.
  if (next.isNone()) {
    gauge_->setValue(100);
    lines.push_back("历练值：" + rt::toText(points) + "/MAX");
  } else {
    const double cost = rt::toNumber(next["Cost"]);
    // 100 points towards a cost of 400 give 25; 500 would give 125 and are held at 100. A cost of
    // 0 counts as full, which avoids the division.
    gauge_->setValue(std::clamp(cost > 0 ? rt::toInt(points / cost * 100) : 100, 0, 100));
    lines.push_back("历练值：" + rt::toText(points) + "/" + rt::toText(next["Cost"]));
  }
  auto tip = rt::make<SimpleTipsVO>();
  tip->arr = lines;
  auto holderTip = rt::make<TipDataVO>(TipKind::kText, tip);
  holderTip->isfinal = true;
  gaugeHolder_->setObj(holderTip);
  TipsVO::getInstance()->bagTipsWin->showTip(gaugeHolder_);

  const std::string shown = rt::toText(points);
  // changeMap passes 0, so a changed number goes through TextColorChange; on opening the caller
  // passes 10 and the number is simply set.
  if (firstShow == 0 && counter_->text() != shown) {
    rt::make<TextColorChange>()->change(counter_, points);
  } else {
    counter_->setText(shown);
  }
}

// ---- Controls

void ExperienceWin::closeInterface() {
  if (!isShowing()) return;
  setVisible(false);
  // Forgets the page, so the next opening starts at the character's progress again.
  formalPage = 0;
  // The web build keeps its window hidden for the next showing; the touch builds go on to give
  // theirs up.
  if (isWebBuild()) return;
  clearArea(area_);
  area_.background->removeChildren();
  // Stays last: the panel answers this action by disposing the window, and the members used above
  // are gone after that.
  dispatch(ExperienceEvent(ExperienceEvent::kClosed));
}

void ExperienceWin::onLeft() {
  if (currentPage <= 1) return;
  if (--currentPage == 1) isOpen = true;
  dispatch(ExperienceEvent(ExperienceEvent::kPage, currentPage));
}

void ExperienceWin::onRight() {
  // The next page opens once the last point of this one is reached: with 12 points and a last id
  // of 20 the window stays where it is.
  if (currentPage >= maxPage || role()->practiceNum() < currentPageStarNum) return;
  ++currentPage;
  isOpen = false;
  dispatch(ExperienceEvent(ExperienceEvent::kPage, currentPage));
}

void ExperienceWin::onClick(rt::PointerEvent& event) {
  const auto ball = event.target().as<Image>();
  if (!ball || ball->name() != "ball") return;
  // Remembered until the server's reply comes back through changeMap, which then lights the ball;
  // the press itself changes nothing on the page.
  ballClicked = true;
  dispatch(ExperienceEvent(ExperienceEvent::kUnlock, 0, idOf(ball->data())));
}

// Drops the references to the layout's children before the base class disposes of it. putAnchors
// checks its three for null, so a late call does nothing.
void ExperienceWin::dispose() {
  if (strip_) std::exchange(strip_, nullptr)->dispose();
  gauge_ = nullptr;
  gaugeHolder_ = nullptr;
  firstBall = secondBall = nullptr;
  closeShine = nullptr;
  counter_ = nullptr;
  close_ = nullptr;
  pageArea_ = nullptr;
  area_ = {};
  off(rt::Click, {this, &ExperienceWin::onClick});
  BaseWin::dispose();
}

}  // namespace kesra::experience
