/*
 * Shows what a piece becomes one quality higher and what that step costs, and sends the request
 * for it. setEquipVO builds a preview of the raised piece and must come before init, whose draw
 * reads it. draw then fills the icon, the name and the tips, and fillMaterials compares the step's
 * needs with the bag and the role's level. Both upgrade buttons end in raise, which hands an
 * action to func_. After a success, successAfterUp either prepares the next step with the same two
 * calls or closes the window through hide, which also disposes it.
 */
#include "modules/equip/view/UpEquipLevelWin.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "modules/equip/model/EquipActionVO.h"
#include "modules/equip/view/EquipEvent.h"
#include "modules/equip/view/WorkshopLook.h"
#include "res/preload/PreloadVO.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/BackKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::equip {
namespace {

constexpr char kInheritsLevel[] = "升阶会自动继承装备等级";
constexpr int kMaterialLines = 3;
constexpr std::uint32_t kEnough = 0x12F019, kShort = 0xFF0000;

// The two colours repeat kEnough and kShort as text, since the markup needs them as a string; a
// change to one pair has to be made to the other as well.
std::string coloured(bool enough, const std::string& text) {
  return fmt::format("<font color='#{}'>{}</font>", enough ? "12F019" : "FF0000", text);
}

/// Loads an icon into a holder and centres it there once it has come.
/// The sides of the piece's and of a material's slot for which their icons are drawn.
constexpr double kPieceSlot = 84, kMaterialSlot = 64;

/// How much larger than `usual` the slot is drawn, as on the large screen; a smaller slot keeps its icon's size.
double growthOf(const rt::Ref<Graph>& holder, double usual) { return std::max(1.0, holder->width() / usual); }

/// Puts the node, drawn `grow` times its size, in the middle of the slot of `size`.
void centreGrown(const rt::Ref<rt::Node>& node, rt::Size size, double grow) {
  // The bounds are unscaled, so size and offset are both multiplied by grow. In a slot 126 wide, a
  // node 80 wide grown 1.5 times takes 120 and is placed 3 from the edge.
  node->setScale(grow);
  const rt::Rect own = node->bounds();
  node->setPosition((size.width - own.width * grow) / 2 - own.x * grow,
                    (size.height - own.height * grow) / 2 - own.y * grow);
}

/// The icon in the middle of its slot, as much larger as the slot is drawn larger than `usual`.
void loadCentred(const rt::Ref<Graph>& holder, const std::string& path, double usual) {
  // A piece's slot 126 wide against the usual 84 gives 1.5; one 60 wide gives 1, not less.
  const double grow = growthOf(holder, usual);
  // Measured before loading starts, so the callback centres within the size the slot had without
  // the new icon.
  const rt::Size slot{holder->width(), holder->height()};
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(holder, path, PreloadVO::kImage, {holder, [grow, slot](const rt::Ref<PreloadVO>& load) {
                                                              // A load that brings no component leaves the slot
                                                              // without an icon.
                                                              if (load->component)
                                                                centreGrown(load->component, slot, grow);
                                                            }}));
}

std::vector<std::string> upgradeLines(const EquipVO& preview) {
  const std::string count = "附加属性数：" + std::to_string(preview.Property_Count);
  // The quality is the one after the upgrade, since the preview is passed in: 2 announces added
  // attributes, 3 the first set attributes, and the rest an improvement of both.
  switch (preview.quality) {
    case 2:
      return {kInheritsLevel, "升级效果：", "基础属性提升", "增加附加属性"};
    case 3:
      return {kInheritsLevel, "升级效果：", "基础属性提升", count, "附加属性值上限提升", "增加套装属性"};
    default:
      return {kInheritsLevel, "升级效果：", "基础属性提升", count, "附加属性值上限提升", "套装属性提升"};
  }
}

}  // namespace

void UpEquipLevelWin::setEquipVO(const rt::Ref<EquipVO>& equip) {
  const auto preview = rt::make<EquipVO>();
  preview->partnerId = equip->partnerId;
  preview->equipId = equip->equipId;
  preview->equipItemId = equip->equipItemId;
  // The identity, quality and level have to be filled in before the merge below, which works on
  // this object.
  preview->quality = equip->quality + 1;
  preview->stoneList = equip->stoneList;
  preview->monsterId = equip->monsterId;
  preview->level = equip->level;
  hasNextRow_ = static_cast<bool>(XMLHelper::mergetOneEquipServerAndLocal(preview));
  if (!hasNextRow_) {
    // With no row for the next quality, the window shows the piece itself, and hasNextRow_ keeps
    // draw from describing an upgrade.
    equipVO_ = equip;
    return;
  }
  // The set count as it will be. A copy, so that the partner's own list stays as it is.
  preview->equipQualityList = equip->equipQualityList;
  auto& qualities = preview->equipQualityList;
  // Only the first entry equal to the piece's quality is raised, as it stands for this one piece:
  // 2, 3, 2 with a piece of quality 2 becomes 3, 3, 2.
  if (const auto own = std::ranges::find(qualities, equip->quality); own != qualities.end()) ++*own;
  equipVO_ = preview;
}

void UpEquipLevelWin::init() {
  BasePopWin::init();
  // Paired with setMode(false) in hide.
  setMode(true);
  equipIconCon = widget<Graph>("item_Tools_Box_con");
  closeBtn = widget<Button>("close");
  itemName = widget<TextField>("name_Item");
  levelText = widget<TextField>("levelText");
  upBtn = widget<Button>("lvstageBtn1");
  directUpBtn = widget<Button>("lvstageBtn2");
  upBtn->setName("upbtn");
  directUpBtn->setName("directupbtn");
  DisplayHelper::initQualityBorder(equipIconCon, isWebBuild() ? 4 : 0);

  closeBtn->on(rt::Click, {this, &UpEquipLevelWin::onClose});
  upBtn->on(rt::Click, {this, &UpEquipLevelWin::onUpgrade});
  directUpBtn->on(rt::Click, {this, &UpEquipLevelWin::onDirectUpgrade});
  AddTipsHelp::getInstance()->addTips(upBtn, {kInheritsLevel});
  // Comes after the widgets are looked up and the quality border is set up, because draw writes to
  // them.
  draw();
  role()->displayList->put("0110", upBtn);
  role()->displayList->put("0111", closeBtn);
  show();
}

void UpEquipLevelWin::show() {
  UILayoutManager::centerOneWin(this);
  setVisible(true);
  // Off the window stack, over the partner window: the back key closes it as its close button does, and the partner
  // window stays.
  backkey::hold(*this, {this, &UpEquipLevelWin::hide});
}

void UpEquipLevelWin::draw() {
  DisplayHelper::showQualit(equipIconCon, equipVO_->quality);
  // The icon of the previous draw is cleared first, since successAfterUp draws into the same
  // holder again.
  DisplayHelper::clearGraph(equipIconCon, 1);
  loadCentred(equipIconCon, ConfigVO::getEquipIconPath() + equipVO_->iconPath, kPieceSlot);
  itemName->setText(equipVO_->equipName());
  itemName->setTextColor(XMLHelper::getColorByQuality(equipVO_->quality));
  if (hasNextRow_) drawUpgradeTip();

  // equipVO_ already carries the raised quality, while the steps are looked up by the quality they
  // start from: a preview of quality 3 asks for the step of quality 2.
  if (const auto step = XMLHelper::getMaterialsByTypeAndQualit(equipVO_->Equipment_Type, equipVO_->quality - 1)) {
    fillMaterials(*step);
    if (const auto shown = equipIconCon->obj().as<TipDataVO>()) {
      // On a later draw the existing tip object just gets the new piece, so the holder is
      // registered with showTip only the first time.
      shown->data = equipVO_;
    } else {
      const auto tip = rt::make<TipDataVO>(TipKind::kEquipment, equipVO_);
      tip->isfinal = true;
      equipIconCon->setObj(tip);
      if (WorkshopLook::tips()) WorkshopLook::tips()->showTip(equipIconCon);
    }
  } else {
    DisplayHelper::showInfoTxt("没有找到对应的数据");
  }
  // A step has two materials, so the third line is hidden here as well, for the case where no step
  // was found and fillMaterials did not run.
  widget<Graph>("itemlist", 2)->setVisible(false);
}

void UpEquipLevelWin::drawUpgradeTip() {
  TipsHelper::setTips(upBtn, upgradeLines(*equipVO_));
  if (WorkshopLook::tips()) WorkshopLook::tips()->updateFinalTips(upBtn);
}

void UpEquipLevelWin::fillMaterials(const QualityUpCostVO& step) {
  levelText->setHtmlText(
      coloured(role()->level() >= step.QualityUp_Lv, "主角等级:" + std::to_string(step.QualityUp_Lv)));
  const std::pair<std::string, int> materials[] = {{step.Use_Items1, step.UseItems1_Count},
                                                   {step.Use_Items2, step.UseItems2_Count}};
  // Starts as true and is lowered only by a material that is short, so an unused line does not
  // count against the step.
  bool allAtHand = true;
  for (int line = 0; line < 2; ++line) {
    // The id comes as text. Zero, a negative number or an id without an item row empties the line
    // instead of drawing it.
    const int itemId = rt::toInt(materials[line].first);
    const auto row = itemId > 0 ? XMLHelper::getItemVO(itemId) : nullptr;
    if (!row) {
      emptyMaterial(line);
      continue;
    }
    ExtendItemVO material;
    material.itemId = itemId;
    material.needNum = materials[line].second;
    material.totalNum = GoodsVO::getInstance()->backGoodsNum(itemId);
    material.Item_Icon = row->Item_Icon;
    drawMaterial(line, material);
    allAtHand = allAtHand && material.totalNum >= material.needNum;
  }
  // This affects the colour alone; neither upgrade button is disabled when something is short.
  widget<TextField>("demand")->setTextColor(allAtHand ? kEnough : kShort);
  widget<Graph>("itemlist", 2)->setVisible(false);
}

void UpEquipLevelWin::drawMaterial(int line, const ExtendItemVO& material) {
  const auto cells = dic->sub("itemlist", line);
  const auto holder = cells->get<Graph>("material");
  holder->setMouseChildren(false);
  // The holder is reused from step to step, so its old tip is taken off before the new item is
  // attached and registered.
  if (WorkshopLook::tips()) WorkshopLook::tips()->removeTip(holder);
  const auto goods = GoodsVO::idTransformationGoods(material.itemId);
  holder->setObj(rt::make<TipDataVO>(TipKind::kGoods, goods));
  if (WorkshopLook::tips()) WorkshopLook::tips()->showTip(holder);

  DisplayHelper::clearGraph(holder, 1);
  // Size and growth are read before the border and the icon are added, and the same values then
  // serve for both.
  const rt::Size slot{holder->width(), holder->height()};
  const double grow = growthOf(holder, kMaterialSlot);
  DisplayHelper::initQualityBorder(holder);
  // An item that yields no goods object gets the frame of quality 1.
  DisplayHelper::showQualit(holder, goods ? goods->quality : 1);
  // The quality's frame grows with its icon.
  if (const auto border = holder->getChildByName("borderimg"); border && grow > 1) centreGrown(border, slot, grow);
  loadCentred(holder, ConfigVO::getItemIconPath() + material.Item_Icon, kMaterialSlot);
  // Holding exactly the needed number is enough: 5/5 is green, 4/5 is red.
  const bool enough = material.totalNum >= material.needNum;
  cells->get<TextField>("mtl_Name")
      ->setHtmlText(coloured(enough, std::to_string(material.totalNum) + "/" + std::to_string(material.needNum)));
}

/// A step without this material shows none, rather than the last step's.
void UpEquipLevelWin::emptyMaterial(int line) {
  const auto cells = dic->sub("itemlist", line);
  const auto holder = cells->get<Graph>("material");
  if (WorkshopLook::tips()) WorkshopLook::tips()->removeTip(holder);
  holder->setObj({});
  DisplayHelper::clearGraph(holder, 1);
  cells->get<TextField>("mtl_Name")->setText("");
}

void UpEquipLevelWin::successAfterUp(const rt::Ref<EquipVO>& raised) {
  // Looks for the step that starts at the quality just reached. If there is none, the piece cannot
  // go higher and the window closes.
  if (!XMLHelper::getMaterialsByTypeAndQualit(equipVO_->Equipment_Type, raised->quality)) {
    DisplayHelper::showInfoTxt("达到最高阶了");
    return hide();
  }
  setEquipVO(raised);
  draw();
}

void UpEquipLevelWin::hide() {
  // Gives back the back key taken in show, so that it no longer leads to this window.
  backkey::release(*this);
  if (WorkshopLook::tips()) {
    WorkshopLook::tips()->removeTip(equipIconCon);
    WorkshopLook::tips()->unEqTips();
  }
  setVisible(false);
  setMode(false);
  dispose();
  // Sent last, when the window is already hidden and disposed, and on any closing, whether or not
  // the piece was raised.
  if (isWebBuild()) dispatch(EquipEvent(EquipEvent::kQualityUp));
}

void UpEquipLevelWin::onUpgrade(rt::Event& event) {
  // Keeps the click from reaching the nodes above the button; the other two handlers do the same.
  event.stopPropagation();
  raise(0);
}

void UpEquipLevelWin::onDirectUpgrade(rt::Event& event) {
  event.stopPropagation();
  raise(1);
}

void UpEquipLevelWin::onClose(rt::Event& event) {
  event.stopPropagation();
  hide();
}

void UpEquipLevelWin::raise(int isDirect) {
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kQualityUp;
  // The action carries the object on display: the preview at the next quality where there is one,
  // with the piece's own equipId and partnerId copied in by setEquipVO.
  action->equipVO = equipVO_;
  action->isDirect = isDirect;
  // func_ has to be set before a button is clicked, since it is called here without a check.
  func_(action);
}

}  // namespace kesra::equip
