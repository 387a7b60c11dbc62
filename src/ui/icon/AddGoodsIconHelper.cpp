#include "ui/icon/AddGoodsIconHelper.h"

#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/tips/TipDataVO.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/StateImage.h"
#include "res/preload/PreloadVO.h"
#include "ui/icon/QualityImage.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"

namespace kesra {
namespace {

constexpr int kTreasureGoodsType = 9;
constexpr int kPortraitFrameQuality = 2;

/// Item and equipment pictures and their frames are drawn for the small screens; the large screen's cells are twice
/// their size. A partner's portrait comes in the size its window asks for.
double iconScale() { return isFullHdScreen() ? 2 : 1; }

/// Quality 13 has no frame of its own.
int frameQualityOf(const EquipVO& equip) { return equip.quality == 13 ? 8 : equip.quality; }

void attachIconTip(const rt::Ref<Graph>& slot, int kind, const rt::Value& goods) {
  slot->setObj(rt::make<TipDataVO>(kind, goods));
  if (kind != TipKind::kEquipment && isWebBuild()) {
    const double side = 50 * iconScale();
    slot->setScrollRect(rt::Rect{0, 0, side, side});
  }
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->showTip(slot);
}

void disposeIcons(std::vector<rt::Ref<Graph>>& icons) {
  for (const auto& icon : std::exchange(icons, {})) icon->dispose();
}

}  // namespace

rt::Ref<AddGoodsIconHelper> AddGoodsIconHelper::getInstance() { return &rt::instance<AddGoodsIconHelper>(); }

void AddGoodsIconHelper::addGoodsIcon(const rt::Ref<Graph>& graph, const rt::Value& goods, Arrived fun, bool isTips,
                                      bool isKuang) {
  fun_ = std::move(fun);
  DisplayHelper::clearGraph(graph);
  const double scale = goods.isText() ? 1 : iconScale();
  const auto frame = QualityImage::makeFrame();
  frame->setScale(scale);
  if (isKuang) graph->addChild(frame);

  // The tip comes first: a picture may arrive at once, and is dropped while the slot's tip names another item.
  if (const auto item = goods.as<GoodDataVO>()) {
    frame->selectState(item->quality - 1);
    if (isTips) attachIconTip(graph, item->type == kTreasureGoodsType ? TipKind::kTreasure : TipKind::kGoods, goods);
    requestPicture(graph, ConfigVO::getItemIconPath() + item->itemIcon, scale, item->itemID);
  } else if (const auto equip = goods.as<EquipVO>()) {
    frame->selectState(frameQualityOf(*equip) - 1);
    if (isTips) attachIconTip(graph, TipKind::kEquipment, goods);
    const auto row = XMLHelper::getData("Equipmentystem_Equipment", XMLHelper::key(equip->quality, equip->equipItemId));
    if (row) requestPicture(graph, ConfigVO::getEquipIconPath() + rt::toText(row["Equipment_Icon"]), scale);
  } else if (goods.isText()) {
    frame->selectState(kPortraitFrameQuality - 1);
    graph->setObj(goods);
    requestPicture(graph, ConfigVO::getIcon64Path() + goods.text(), scale);
  }
}

void AddGoodsIconHelper::requestPicture(const rt::Ref<Graph>& graph, const std::string& path, double scale,
                                        int itemId) {
  const auto request = PreloadVO::createVO(graph, path, PreloadVO::kImage, {this, &AddGoodsIconHelper::onPicture});
  request->itemId = itemId;
  request->data = scale;
  DisplayHelper::setPreLoad(request);
}

void AddGoodsIconHelper::onPicture(const rt::Ref<PreloadVO>& record) {
  const auto picture = record->component;
  if (!picture) return;
  // Sized rather than scaled, so that callers that centre the picture by its size see the size drawn.
  if (const double scale = rt::toNumber(record->data); scale > 1) {
    picture->setSize(picture->width() * scale, picture->height() * scale);
  }
  fun_(record);
}

void AddGoodsIconHelper::disposeGoodsData() { disposeIcons(goodsIcons); }

void AddGoodsIconHelper::disposeEquipData() { disposeIcons(equipIcons); }

void placeInCell(const rt::Ref<Graph>& icon, double cellWidth) {
  constexpr rt::Point kCorner{5, 5};
  if (!isFullHdScreen()) return icon->setPosition(kCorner);
  icon->setPosition({std::floor((cellWidth - icon->width()) / 2), 2 * kCorner.y});
}

}  // namespace kesra
