/*
 * Lets the player carry partners from a paged row of heads to two stands, in step with the partner
 * store. A press on a head sets carriedId_ and makes a figure that follows the pointer; a press on
 * a stand, or a release after a real drag, goes through dropAt to drop, which checks the pair and
 * calls putOnStand. Ids are resolved through shown against shownList_, which updatePlayerList
 * rebuilds on each frame, so the page buttons only change page_. init must come first, as it finds
 * the stands and heads by their layout keys; hide undoes its wiring.
 */
#include "modules/inherit/view/PartnerInheritWnd.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/model/partner/PartnerData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "res/animation/GameResXMLManager.h"
#include "res/animation/MovieClipLoader.h"
#include "res/icon/IconHelper.h"
#include "runtime/display/Stage.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/custom/CompHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::inherit {
namespace {

namespace Comp = CompHelper;

constexpr char kChoose[] = "compChoose";
// Offsets in the layout's own units; they go through scaled before they are added to a position.
constexpr double kCarriedLeft = 165, kStandDrop = 170, kChooseLeft = 90, kChooseUp = 35;
/// How far the pointer, held, moves a picked-up partner before its release puts him down.
constexpr double kDragStart = 10;

// Builds a layout key: head(2, "name") gives "headbox.alonehead.2.name", and head(2) gives the
// slot itself, "headbox.alonehead.2".
std::string head(int i, std::string_view part = {}) {
  std::string key = "headbox.alonehead." + std::to_string(i);
  if (!part.empty()) key += "." + std::string(part);
  return key;
}

/// A stand's box on the stage; it is hidden, so its own bounds are not asked.
bool inside(const rt::Ref<Graph>& stand, rt::Point at) {
  if (!stand || !stand->parent()) return false;
  // The stand's position is in its parent's coordinates, so it is the parent that converts it to
  // the stage, where the pointer's position is given.
  const rt::Point corner = stand->parent()->localToGlobal(stand->position());
  return rt::Rect{corner.x, corner.y, stand->width(), stand->height()}.contains(at);
}

rt::Value templateOf(int partnerID) {
  return XMLHelper::findDataByKey(PartnerTempVO::kSheet, {"Partner_ID"}, {partnerID});
}

}  // namespace

// ---- Build

void PartnerInheritWnd::init() {
  BaseWin::init();
  setMode(true);
  // No window stack holds it: it stands in the middle of the stage, over the window that opened it.
  const auto engine = FZObj::getInstance();
  // Centres the window: one 600 wide on a stage 1000 wide starts at 200.
  setPosition((engine->stageWidth - width()) / 2, (engine->stageHeight - height()) / 2);
  AutoAddListener::addListenerAndParams(this, dic);
  const auto chooseFile = ConfigVO::getMcPath() + kChoose;
  // Registered here so that putOnStand can ask for a player of this effect by its key.
  GameResXMLManager::instance()->registerXMLAndResURL(kChoose, chooseFile + ".xml",
                                                      ConfigVO::getInheritMoviePath() + kChoose + ".png");
  page_ = 0;
  carriedId_ = giverId_ = receiverId_ = 0;
  m_centre_recinheritStart = Comp::getComp<Graph>(dic, "centre.inheritStart");
  m_centre_recinheritEnd = Comp::getComp<Graph>(dic, "centre.inheritEnd");
  figureHolder_ = Comp::getComp<Graph>(dic, "centre.figures");
  updatePlayerList();
  // The order of heads_ matters: onHeadDown turns a slot's place in it into an index on the
  // current page.
  heads_ = Comp::getComps<Graph>(dic, "headbox.alonehead");
  for (const auto& slot : heads_) {
    if (slot) slot->on(rt::Press, {this, &PartnerInheritWnd::onHeadDown});
  }
  on(rt::Release, {this, &PartnerInheritWnd::onLetGo});
  hooked_ = true;
  // The stands stay hidden and serve as markers: their position and size place the figures and
  // decide where a drop lands.
  for (const auto& stand : {m_centre_recinheritStart, m_centre_recinheritEnd}) {
    if (stand) stand->setVisible(false);
  }
  for (int i = 0; i < kHeads; ++i) {
    Comp::setVisible(dic, head(i, "headImage.headImage"), false);
    Comp::setMouseEnabled(dic, head(i, "headImage"), false);
  }
  Comp::setBtnEnabled(dic, "centre.smriti", getLeftID() != 0 && getRightID() != 0);
  updateLeftAndRightInfo();
  const auto& anchors = role()->displayList;
  if (const auto first = Comp::getComp(dic, head(0, "head"))) anchors->put("0104", first);
  if (m_centre_recinheritStart) anchors->put("0105", m_centre_recinheritStart);
  if (const auto close = Comp::getComp(dic, "close")) anchors->put("0106", close);
}

void PartnerInheritWnd::describe(BindingTable& table) {
  using Self = PartnerInheritWnd;
  table.handler("onClick_close", onClick_close);
  table.handler("onClick_centre_rec_smriti", onClick_centre_rec_smriti);
  table.handler("onClick_headbox_rec_pageBox_rec_backPage", {this, &Self::onClick_headbox_rec_pageBox_rec_backPage});
  table.handler("onClick_headbox_rec_pageBox_rec_nextPage", {this, &Self::onClick_headbox_rec_pageBox_rec_nextPage});
  table.handler("onDefaultMouseDown", {this, &Self::onDefaultMouseDown});
  table.onFrame = {this, &Self::onFrame};
}

void PartnerInheritWnd::hide() {
  if (!dic) return;
  for (int i = 0; i < kHeads; ++i) {
    if (const auto placeholder = Comp::getComp(dic, head(i, "headImage.headImage")))
      IconHelper::setIcon("", placeholder);
  }
  // hooked_ records that init has added the listeners, so they are taken off once, with the same
  // handlers they were added with.
  if (hooked_) {
    for (const auto& slot : heads_) {
      if (slot) slot->off(rt::Press, {this, &PartnerInheritWnd::onHeadDown});
    }
    off(rt::Release, {this, &PartnerInheritWnd::onLetGo});
    hooked_ = false;
  }
  AutoAddListener::removeListenerAndParam(this, dic);
}

void PartnerInheritWnd::dispose() {
  // The figures are destroyed while the window is still whole, before the base class takes it
  // down.
  for (auto* figure : {&carried_, &giver_, &receiver_}) destroyFigure(*figure);
  BaseWin::dispose();
}

// ---- The list

rt::Ref<MsgFORMATIONPARTNER> PartnerInheritWnd::shown(int id) const {
  // Id 0 means nobody and is never looked up; an id that is no longer listed also gives null.
  if (id == 0) return nullptr;
  const auto found = std::ranges::find(shownList_, id, &MsgFORMATIONPARTNER::m_ID);
  return found == shownList_.end() ? nullptr : *found;
}

// With giverId_ at 42 and record 42 gone from the list this returns 0, yet giverId_ keeps 42, so
// the stand counts as filled again if the record comes back.
int PartnerInheritWnd::getLeftID() const { return shown(giverId_) ? giverId_ : 0; }
int PartnerInheritWnd::getRightID() const { return shown(receiverId_) ? receiverId_ : 0; }

// Rebuilds shownList_ from the store and redraws the current page. It runs on each frame as well
// as on request, so it must stay cheap and must not depend on what the last run left in the list.
void PartnerInheritWnd::updatePlayerList() {
  if (!dic) return;
  shownList_.clear();
  const int mainTemplate = role()->roleType();
  if (const auto store = PartnerData::stored()) {
    for (const auto& partner : store->m_PartnerList) {
      // The player's own character is left out by template id, as the partner list is compared
      // with the role's type.
      if (partner && partner->m_PartnerID != mainTemplate) shownList_.push_back(partner);
    }
  }
  for (int i = 0; i < kHeads; ++i) {
    // Eight heads make a page: head 3 of page 1 shows entry 11. A head past the end of the list is
    // hidden.
    const int index = page_ * kHeads + i;
    const auto partner = index < std::ssize(shownList_) ? shownList_[index] : nullptr;
    Comp::setVisible(dic, head(i), static_cast<bool>(partner));
    if (!partner) continue;
    const rt::Value temp = templateOf(partner->m_PartnerID);
    if (!temp) continue;
    for (const char* mark : {"inhBg", "inh"}) Comp::setVisible(dic, head(i, mark), partner->m_bInherit != 0);
    Comp::setText(dic, head(i, "name"), temp["Partner_Name"], partner->m_Quality);
    const std::string icon = rt::toText(temp["Partner_Icon64"]);
    if (const auto placeholder = Comp::getComp(dic, head(i, "headImage.headImage"))) {
      // The portraits are drawn for the small screens; the large screen's frames are twice their size.
      IconHelper::setIcon(ConfigVO::getIcon64Path() + "64" + (icon.size() > 2 ? icon.substr(2) : "") + ".png",
                          placeholder, {}, isFullHdScreen() ? 2 : 1);
    }
    Comp::setSelect(dic, head(i, "head"), partner->m_ID == carriedId_);
  }
  // The last page counts from zero: 16 partners give 15 / 8 = 1 and 17 give 2. An empty list is
  // set to 0 apart, and the text then reads 1/1.
  lastPage_ = shownList_.empty() ? 0 : (static_cast<int>(shownList_.size()) - 1) / kHeads;
  Comp::setText(dic, "headbox.pageBox.spotpage", std::to_string(page_ + 1) + "/" + std::to_string(lastPage_ + 1));
}

void PartnerInheritWnd::onClick_headbox_rec_pageBox_rec_backPage(rt::PointerEvent&) {
  // Only the number changes here; the next onFrame draws the new page.
  if (page_ > 0) --page_;
}

void PartnerInheritWnd::onClick_headbox_rec_pageBox_rec_nextPage(rt::PointerEvent&) {
  if (page_ < lastPage_) ++page_;
}

// ---- Figures

rt::Ref<MovieClipLoader> PartnerInheritWnd::makeFigure(const MsgFORMATIONPARTNER& partner) const {
  // A partner whose template is not in the sheet has no figure, so callers must expect null. The
  // key holds the template id, so partners of one template share the registered animation.
  const rt::Value temp = templateOf(partner.m_PartnerID);
  if (!temp) return nullptr;
  const std::string key = "PartnerAnimation_" + rt::toText(temp["Partner_ID"]);
  const std::string path = ConfigVO::getRoleAnimationPath() + rt::toText(temp["Animation_ImageID"]);
  const auto registry = GameResXMLManager::instance();
  registry->registerXMLAndResURL(key, path + ".xml", path + ".png", {}, /*bTexture=*/true);
  registry->addToKeyList(key, "wait");
  const auto figure = registry->getMovieClipPlayer(key);
  if (figure) {
    figure->setCurrPlayingMov("wait");
    figure->setScale(figureHolder_ ? figureHolder_->scaleX() : 1);
    // The figure follows the pointer or stands over a stand, so it takes no pointer input that is
    // meant for what lies beneath.
    figure->setMouseEnabled(false);
    figure->setMouseChildren(false);
  }
  return figure;
}

double PartnerInheritWnd::scaled(double offset) const {
  // The layout draws the figures' holder at the window's size against the figures' own, so the window's size on this
  // screen, by which its offsets are drawn as its layout is, is the holder's scale times the figures'.
  const double window = figureHolder_ ? figureHolder_->scaleX() * figureScale() : isLargeScreen() ? 2 : 1;
  return window * offset;
}

void PartnerInheritWnd::destroyFigure(rt::Ref<MovieClipLoader>& figure) {
  // The field is emptied before the figure is destroyed, so no later call can reach the old one;
  // an empty field is left alone.
  if (figure) AutoAddListener::destoryObj(rt::Value(std::exchange(figure, nullptr)));
}

rt::Point PartnerInheritWnd::pointer() const {
  // In the coordinates of the window's content, where the carried figure is added.
  const auto on = stage();
  return on ? panelContainer->globalToLocal(on->pointerPosition()) : rt::Point{};
}

void PartnerInheritWnd::onFrame(rt::Event&) {
  // The partner asked for at opening may not be listed yet, so this is tried on each frame until
  // he is found. Setting the id to -1 then stops it from overriding the player's later choices.
  if (m_CurrSelectID > 0) {
    const auto found = std::ranges::find(shownList_, m_CurrSelectID, &MsgFORMATIONPARTNER::m_ID);
    if (found != shownList_.end()) {
      putOnStand(true, *found);
      // Turns to the page with his head: list index 19 is on page 2.
      page_ = static_cast<int>(found - shownList_.begin()) / kHeads;
      m_CurrSelectID = -1;
      carriedId_ = 0;
      destroyFigure(carried_);
    }
  }
  if (carried_) {
    const rt::Point at = pointer();
    carried_->setPosition(at.x - scaled(kCarriedLeft), at.y);
  }
  updatePlayerList();
  updateLeftAndRightInfo();
}

void PartnerInheritWnd::onHeadDown(rt::PointerEvent& event) {
  const auto found = std::ranges::find(heads_, event.currentTarget().as<Graph>());
  if (found == heads_.end()) return;
  const int index = page_ * kHeads + static_cast<int>(found - heads_.begin());
  // A press on any head ends the previous carry first, so two figures never follow the pointer at
  // once.
  destroyFigure(carried_);
  liftedAt_.reset();
  const auto partner = index < std::ssize(shownList_) ? shownList_[index] : nullptr;
  // Pressing the head of the partner already carried puts him down, as does pressing a slot with
  // nobody in it.
  if (!partner || partner->m_ID == carriedId_) {
    carriedId_ = 0;
    return;
  }
  carriedId_ = partner->m_ID;
  carried_ = makeFigure(*partner);
  // Without a figure carriedId_ stays set, so a later press on a stand still places the partner;
  // only letting go of a drag is left out, since liftedAt_ stays empty.
  if (!carried_) return;
  addChild(carried_);
  const rt::Point at = pointer();
  carried_->setPosition(at.x - scaled(kCarriedLeft), at.y);
  liftedAt_ = rt::Point{event.stageX, event.stageY};
}

void PartnerInheritWnd::onLetGo(rt::PointerEvent& event) {
  // Taken and cleared in one step, so each press on a head can be answered by one release at most.
  const auto lifted = std::exchange(liftedAt_, std::nullopt);
  if (!lifted || !carried_) return;
  // A press and release on the head only picks the partner up: he stays carried until the next press.
  const rt::Point at{event.stageX, event.stageY};
  // From (100, 100) to (103, 104) is a distance of 5 and counts as a click; to (106, 108) it is
  // exactly 10 and counts as a drag.
  if (std::hypot(at.x - lifted->x, at.y - lifted->y) < kDragStart) return;
  dropAt(at);
}

// ---- Stands

void PartnerInheritWnd::putOnStand(bool giver, const rt::Ref<MsgFORMATIONPARTNER>& partner) {
  // The id is stored before the figure is made, so the stand counts as filled even when no figure
  // can be shown.
  auto& figure = giver ? giver_ : receiver_;
  (giver ? giverId_ : receiverId_) = partner->m_ID;
  destroyFigure(figure);
  const auto& stand = giver ? m_centre_recinheritStart : m_centre_recinheritEnd;
  figure = makeFigure(*partner);
  if (!figure || !stand || !stand->parent()) return;
  const auto parent = stand->parent();
  // Puts the figure directly above its stand in drawing order; the cap keeps the index within the
  // parent's children.
  parent->addChildAt(figure, std::min(parent->getChildIndex(stand) + 1, parent->numChildren()));
  figure->setPosition(stand->x() + stand->width() / 2, stand->y() + scaled(kStandDrop));
  if (const auto choose = GameResXMLManager::instance()->getMovieClipPlayer(kChoose)) {
    choose->setCurrPlayingMov(MovieClipLoader::kInstance);
    // The effect plays once over the figure and destroys itself at its end, so the window keeps no
    // reference to it.
    choose->setMovEndCallBack(MovieClipLoader::kInstance,
                              [](const rt::Ref<MovieClipLoader>& ended) { AutoAddListener::destoryObj(ended); });
    choose->setMouseEnabled(false);
    parent->addChild(choose);
    choose->setPosition(figure->x() - scaled(kChooseLeft), figure->y() - scaled(kChooseUp));
  }
}

void PartnerInheritWnd::drop(bool giver) {
  const auto carried = shown(carriedId_);
  // Pressing a stand with nobody in hand empties it. A carried id that has left the list counts as
  // nobody.
  if (!carried) {
    if (giver) {
      giverId_ = 0;
      destroyFigure(giver_);
    } else {
      receiverId_ = 0;
      destroyFigure(receiver_);
    }
  } else if (giver) {
    const auto receiver = shown(receiverId_);
    // The giver needs strictly more experience: against a receiver with 500, a giver with 500 is
    // refused and one with 501 passes. An empty opposite stand skips the test. Equality also keeps
    // one partner from filling both stands.
    if (receiver && receiver->m_Exp >= carried->m_Exp) {
      DisplayHelper::showInfoTxt("传承者的总经验值必须大于继承者");
    } else if (carried->m_bInherit != 0) {
      // A partner marked as having inherited cannot give; the receiving branch does not look at
      // this mark.
      DisplayHelper::showInfoTxt("该伙伴已经传承过");
    } else {
      putOnStand(true, carried);
    }
  } else {
    const auto giverRecord = shown(giverId_);
    // The same rule seen from the other side, so the order in which the stands are filled makes no
    // difference.
    if (giverRecord && giverRecord->m_Exp <= carried->m_Exp) {
      DisplayHelper::showInfoTxt("继承者的总经验值必须小于传承者");
    } else {
      putOnStand(false, carried);
    }
  }
  // The carry ends after a refusal too, and the partner has to be picked up again.
  destroyFigure(carried_);
  carriedId_ = 0;
  liftedAt_.reset();
}

void PartnerInheritWnd::onDefaultMouseDown(rt::PointerEvent& event) { dropAt({event.stageX, event.stageY}); }

void PartnerInheritWnd::dropAt(rt::Point at) {
  if (inside(m_centre_recinheritStart, at)) {
    drop(true);
  } else if (inside(m_centre_recinheritEnd, at)) {
    drop(false);
  } else {
    // Elsewhere nothing changes and the partner stays in hand, so a drag that misses can be
    // finished with a press on a stand.
    return;
  }
  updateLeftAndRightInfo();
  // Checked after each drop, since a drop can fill a stand or empty it.
  Comp::setBtnEnabled(dic, "centre.smriti", getLeftID() != 0 && getRightID() != 0);
}

void PartnerInheritWnd::updateLeftAndRightInfo() {
  if (!dic) return;
  // Both sides are reset to empty first, so a stand whose partner is gone or has no template keeps
  // no old name or level.
  for (const char* key : {"centre.leftRole_Level", "centre.rightRole_Level"}) Comp::setText(dic, key, "LV.0");
  for (const char* key : {"centre.lagetext", "centre.inhtext"}) Comp::setText(dic, key, "");
  // A stand's name lies on a plate of its own, which shows only while the stand names somebody.
  for (const auto& [id, level, name, plate] :
       {std::tuple{giverId_, "centre.leftRole_Level", "centre.lagetext", "centre.lageBg"},
        {receiverId_, "centre.rightRole_Level", "centre.inhtext", "centre.inhBg"}}) {
    Comp::setVisible(dic, plate, false);
    const auto partner = shown(id);
    if (!partner) continue;
    const rt::Value temp = templateOf(partner->m_PartnerID);
    if (!temp) continue;
    Comp::setText(dic, level, "LV." + std::to_string(partner->m_Level));
    Comp::setText(dic, name, temp["Partner_Name"], partner->m_Quality);
    Comp::setVisible(dic, plate, true);
  }
}

void PartnerInheritWnd::clearLeftAndRight() {
  // The ids go together with the figures; an id left behind would let updateLeftAndRightInfo write
  // the name again.
  giverId_ = receiverId_ = carriedId_ = 0;
  for (auto* figure : {&carried_, &giver_, &receiver_}) destroyFigure(*figure);
  updateLeftAndRightInfo();
  // The button is set directly, as with both stands empty there is no pair to check.
  if (dic) Comp::setBtnEnabled(dic, "centre.smriti", false);
}

}  // namespace kesra::inherit
