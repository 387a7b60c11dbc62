// The ship window's look board and the transformation that a full row of stars asks for.

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ShipSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "mdata/message/Msg20349.h"
#include "modules/ship/model/ShipMessages.h"
#include "modules/ship/model/ShipNote.h"
#include "modules/ship/model/ShipRecords.h"
#include "modules/ship/view/ShipSelectGraph.h"
#include "modules/ship/view/ShipWin.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Lookup.h"
#include "runtime/display/Picture.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"

namespace kesra::ship {
namespace {

constexpr char kLookBoard[] = "shipSelect";
/// Slots 1 to 3 of the mouse build's board: left, centre, right.
constexpr int kLeft = 1, kCentre = 2, kRight = 3;

/// The small picture's name without its extension of four characters.
std::string pictureName(const PirateShipImageVO& look) {
  // A name of four characters or fewer is returned whole: size() is unsigned, so subtracting 4
  // from a smaller size would wrap. "ship1.png" gives "ship1".
  const std::string& file = look.PirateShip_ImageSmall;
  return file.size() > 4 ? file.substr(0, file.size() - 4) : file;
}

void hideTip() {
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->setVisible(false);
}

}  // namespace

// Takes the board's widgets from the built layout and sets them up for one of two builds: three
// clickable slots with arrows, or a list that drawTouchBoard makes later from the first slot.
// Until this has run, showBoard does nothing, as board_ is null.
void ShipWin::wireBoard() {
  board_ = widget<Graph>(kLookBoard);
  const auto parts = dic->sub(kLookBoard);
  slotRoots_.clear();
  for (const auto& slot : parts->all<Graph>("chShip")) slotRoots_.push_back(slot);
  boardClose_ = parts->get<Button>("close");
  leftArrow_ = parts->get<Button>("leftarrow");
  rightArrow_ = parts->get<Button>("rightarrow");
  textPage_ = parts->get<TextField>("textPage");
  const auto rootAt = [&](std::size_t i) { return rt::itemOr(slotRoots_, i).as<rt::Container>(); };
  if (isWebBuild()) {
    // The roots come as left, centre, right, while slots_ puts the centre first; hence the indices
    // 1, 0, 2.
    slots_ = {rt::make<ShipSelectGraph>(rootAt(1)), rt::make<ShipSelectGraph>(rootAt(0)),
              rt::make<ShipSelectGraph>(rootAt(2))};
    for (int slot = 0; slot < 3; ++slot) {
      if (const auto root = slots_[slot]->root()) root->on(rt::Click, {this, [this, slot] { onSlot(slot); }});
    }
    leftArrow_->on(rt::Click, {this, &ShipWin::onLeft});
    rightArrow_->on(rt::Click, {this, &ShipWin::onRight});
    textPage_->setText("1/1");
  } else {
    slots_ = {rt::make<ShipSelectGraph>(rootAt(1)), rt::make<ShipSelectGraph>(rootAt(0)),
              rt::make<ShipSelectGraph>(rt::make<Graph>())};
    // The list takes the slots' place; the first only lends it its cell.
    for (const auto& slot : slotRoots_) slot->setVisible(false);
    for (const auto& key : {"leftarrow", "rightarrow", "textPage"}) parts->get(key)->setVisible(false);
    // A list cell tells the chosen view's parts from the normal view's by these names.
    if (const auto chosen = rootAt(0) ? rootAt(0)->getChildByName("chooseView").as<rt::Container>() : nullptr) {
      if (const auto name = chosen->getChildByName("shipName")) name->setName("shipName_0");
      if (const auto picture = chosen->getChildByName("tpShipIMG")) picture->setName("tpShipIMG_0");
      chosen->setName("chooseCS_0");
    }
  }
  boardClose_->on(rt::Click, {this, &ShipWin::onBoardClose});
  board_->setVisible(isTouchBuild());
}

// onLooks skips the emptied slots, and showBoard returns early once board_ is null, so an answer
// that comes after this finds nothing to draw on there.
void ShipWin::disposeBoard() {
  if (lookList_) lookList_->dispose();
  lookList_ = nullptr;
  slots_ = {};
  slotRoots_.clear();
  board_ = nullptr;
}

// ---- The transformation

void ShipWin::transformationCheck(int level) {
  const auto current = XMLHelper::getPirateShip(level), next = XMLHelper::getPirateShip(level + 1);
  const int nextLimit = next ? next->LevelLimit : -1;
  if (current && current->LevelLimit < nextLimit) {
    canTransform_ = mayAskTransform_ = true;
    DisplayHelper::showInfoTxt("当前等级已满，需要幻化才能解锁下一阶。");
  } else {
    canTransform_ = mayAskTransform_ = false;
  }
}

void ShipWin::onTransform() {
  if (tpButton_->disabled()) return;
  boardOpen_ = true;
  showBoard();
  // The board has opened for browsing all the same; only the request below needs a transformation
  // to be due.
  if (!canTransform_) return;
  const int level = role()->pirateShipLevel;
  if (boardOpen_ && mayAskTransform_ && level > 0 && level % kStarsPerStage == 10) {
    callBack_(ShipNote::SEND_MESSAGE, rt::make<Msg10287>());
  }
  mayAskTransform_ = false;
}

// ---- The board

void ShipWin::showBoard() {
  if (!board_) return;
  // The touch board stays on show, the mouse build's only while boardOpen_ is set.
  board_->setVisible(isTouchBuild() || boardOpen_);
  // Another player's look is not ours to choose: his ship's board has no close that would choose it.
  boardClose_->setVisible(!other_);
  if (!boardOpen_ && isWebBuild()) return;
  // Starts again from the ship's present look, so an earlier browse that was not sent is dropped.
  browsedLook_ = shownLookId();
  drawBoard();
}

void ShipWin::drawBoard() { isWebBuild() ? drawWebBoard() : drawTouchBoard(); }

// Fills the slots around the browsed look, asks for their pictures and sets the arrows and the
// page text. The browsed look stands in the centre except at the ends of the sheet: with looks 1
// to 5, browsing 3 shows 2, 3, 4, browsing 1 shows 1, 2, 3, and browsing 5 shows 3, 4, 5.
void ShipWin::drawWebBoard() {
  const auto lookOf = [](int id) { return XMLHelper::getPirateShipImage(id); };
  const int b = browsedLook_;
  const bool noBefore = !lookOf(b - 1), noAfter = !lookOf(b + 1);
  leftArrow_->setDisabled(noBefore);
  rightArrow_->setDisabled(noAfter);
  int centre = b;
  centrePosition_ = kCentre;
  if (noBefore) centre = b + 1, centrePosition_ = kLeft;
  // With a single look in the sheet both tests hold and this later one wins: look 1 stands on the
  // right and the other two slots get none.
  if (noAfter) centre = b - 1, centrePosition_ = kRight;
  const int level = role()->pirateShipLevel;
  const std::array<int, 3> shown{centre, centre - 1, centre + 1};
  const auto request = rt::make<ShipRequestLoadImageVo>();
  for (int i = 0; i < 3; ++i) {
    const auto look = lookOf(shown[i]);
    slots_[i]->update(look, level, look && shown[i] == b);
    if (look && !look->PirateShip_ImageSmall.empty() && !request->checkHasSource(look->PirateShip_ImageSmall)) {
      request->addRequestData(look->PirateShip_ImageSmall);
    }
  }
  // The pictures are drawn later, when onLooks matches them to the slots by file name.
  if (!request->requestData.empty()) callBack_(ShipNote::REQUEST_LOAD_IMAGE, request);
  // The arrows stop at the unlocked looks, though a slot may show a locked one. With 3 of 8 looks
  // unlocked and look 3 browsed, the right arrow is disabled and the page reads 3/8.
  const int unlocked = XMLHelper::getPirateShapeLength(level);
  if (b - 1 <= 0) leftArrow_->setDisabled(true);
  if (b + 1 > unlocked) rightArrow_->setDisabled(true);
  textPage_->setText(std::to_string(b) + "/" + std::to_string(XMLHelper::getPirateShapeTotalLength()));
}

void ShipWin::drawTouchBoard() {
  // The list is made on the first draw and kept. Without a first slot to serve as its cell nothing
  // is drawn, and the next call tries again.
  if (!lookList_) {
    const auto cell = rt::itemOr(slotRoots_, 0);
    if (!cell) return;
    lookList_ = rt::make<ListPanel>(cell, ListPanelOptions{.onItemInitCall = {this, &ShipWin::fillLookCell},
                                                           .w = cell->width(),
                                                           .h = cell->height() * 2,
                                                           .xgap = 0,
                                                           .ygap = 0,
                                                           .xNum = 1});
    lookList_->setScrollBarType(1);
    lookList_->setPosition(cell->x(), cell->y() + 3);
    board_->addChild(lookList_);
  }
  rt::ValueList rows;
  for (const auto& row : XMLHelper::getRows(PirateShipImageVO::kSheet)) rows.push_back(row);
  lookList_->setData(rt::Value(std::move(rows)));
}

// Dresses one cell by comparing its look's id with the Rank of the ship's level. At rank 3, looks
// 1 and 2 are open, look 3 is the chosen one and look 4 is locked. A level without a row counts as
// rank 0, which locks every look from 1 up.
void ShipWin::fillLookCell(const rt::Ref<ListPanelItem>& cell) {
  const auto look = PirateShipImageVO::readData(cell->getData());
  if (!look) return;
  const std::string picture = pictureName(*look);
  const auto normal = cell->part<rt::Container>("normalView"), chosen = cell->part<rt::Container>("chooseCS_0");
  const auto own = XMLHelper::getPirateShip(role()->pirateShipLevel);
  const int rank = own ? own->Rank : 0;
  const int id = look->ID;
  const bool locked = id > rank, isChosen = id == rank;
  normal->setVisible(!isChosen);
  chosen->setVisible(isChosen);
  const auto shownView = isChosen ? chosen : normal;
  // Matches the names that wireBoard gave the chosen view's parts in the template cell.
  const std::string suffix = isChosen ? "_0" : "";
  if (const auto name = shownView->getChildByName("shipName" + suffix).as<TextField>())
    name->setText(look->PirateShip_Name);
  if (const auto lock = normal->getChildByName("lockView")) lock->setVisible(locked);
  // Both picture holders are placed, but only the visible view starts a load.
  for (const auto& view : {normal, chosen}) {
    const auto holder = view->getChildByName(view == chosen ? "tpShipIMG_0" : "tpShipIMG").as<Graph>();
    if (!holder) continue;
    holder->setPosition(-5, -5);
    if (view == shownView) {
      DisplayHelper::setPreLoad(PreloadVO::createVO(holder, ConfigVO::getIconShip() + picture, PreloadVO::kImage));
    }
  }
  // A locked look answers no tap.
  const auto ui = cell->ui<rt::Container>();
  ui->setMouseEnabled(!locked);
  ui->setMouseChildren(!locked);
  ui->on(rt::Click, {this, &ShipWin::onLookTap});
}

void ShipWin::onLookTap(rt::Event& tap) {
  const auto target = tap.currentTarget().as<rt::Node>();
  if (!lookList_ || !target) return;
  // The event carries only the tapped node, so the look is found through the cell whose ui is that
  // node. The search ends at the first match, whether a choice is sent or not.
  for (const auto& cell : lookList_->getAllItem()) {
    if (!cell->ui() || cell->ui() != target) continue;
    const auto look = PirateShipImageVO::readData(cell->getData());
    if (!look || other_ || look->ID == lookShown_) return;
    return sendLook(look->ID);
  }
}

void ShipWin::onLeft() {
  if (!XMLHelper::getPirateShipImage(browsedLook_ - 1) || leftArrow_->disabled()) return;
  --browsedLook_;
  drawBoard();
}

void ShipWin::onRight() {
  // The next look may exist and still be locked; then only the arrow's disabled state, set in
  // drawWebBoard, stops the browse.
  if (!XMLHelper::getPirateShipImage(browsedLook_ + 1) || rightArrow_->disabled()) return;
  ++browsedLook_;
  drawBoard();
}

void ShipWin::onSlot(int slot) {
  hideTip();
  // The slot's place among left, centre and right against the browsed look's.
  static constexpr std::array<int, 3> kPlace{kCentre, kLeft, kRight};
  // Moves by the distance between the clicked place and the browsed look's place. With look 1 on
  // the left, a click on the right slot gives 1 - (1 - 3) = 3; with look 4 in the centre, a click
  // on the left slot gives 4 - (2 - 1) = 3.
  const int look = browsedLook_ - (centrePosition_ - kPlace.at(slot));
  const int unlocked = XMLHelper::getPirateShapeLength(role()->pirateShipLevel);
  if (look <= 0 || look > unlocked) return;
  browsedLook_ = look;
  drawBoard();
}

void ShipWin::onBoardClose() {
  // For the player's own ship the mouse build's board stays up until the choice is confirmed:
  // onChoice then calls showBoard, which finds this flag false and hides it.
  boardOpen_ = false;
  if (other_) return showBoard();
  sendLook(browsedLook_);
}

void ShipWin::sendLook(int lookId) {
  const auto choice = rt::make<ShipSelectMessageVo>();
  choice->shipId = lookId;
  callBack_(ShipNote::SEND_MESSAGE, choice);
}

// ---- Answers

void ShipWin::onLooks(const ShipShowVo& show) {
  if (show.showExp) {
    const int level = shownLevel();
    showStars(level);
    showExperience(level, shownExperience());
  }
  if (show.showShip) {
    lookShown_ = -1;
    showLook();
  }
  // Pictures are matched by name because the board may have moved on since the request: one whose
  // look is no longer in a slot is not drawn.
  for (const auto& slot : slots_) {
    if (!slot || !slot->look()) continue;
    for (const auto& picture : show.bitmap) {
      if (picture && picture->name() == slot->look()->PirateShip_ImageSmall) slot->draw(picture);
    }
  }
}

void ShipWin::onChoice(const ShipSelectResultMessageVo& reply) {
  // A closed window has no dic to draw on, and a refused choice leaves the board as it was.
  if (!dic || !reply.isOK()) return;
  drawBoard();
  showLook();
  const int level = shownLevel();
  showStars(level);
  showExperience(level, shownExperience());
  showBoard();
}

void ShipWin::onTransformed(const Msg20287& reply) {
  if (!reply.isOK()) return;
  // Also for a window closed meanwhile: the next look is asked for and the ship's values kept.
  sendLook(browsedLook_ + 1);
  const auto character = role();
  character->shipExp = rt::toInt(reply.pirateShipExp);
  character->pirateShipLevel = static_cast<int>(reply.pirateShipLv);
  if (dic) DisplayHelper::showInfoTxt("开启下一阶段幻化");
}

}  // namespace kesra::ship
