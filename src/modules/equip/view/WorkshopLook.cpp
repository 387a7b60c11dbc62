#include "modules/equip/view/WorkshopLook.h"

#include "data/utils/XMLHelper.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "ui/icon/QualityImage.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::equip::WorkshopLook {
namespace {

constexpr char kIcon[] = "icon";
constexpr std::uint32_t kSilver = 0xFFFFFF, kGold = 0xFFFF00;

}  // namespace

void showIcon(const rt::Ref<Graph>& box, const EquipVO& piece) {
  DisplayHelper::showQualit(box, piece.quality);
  clearIcon(box);
  if (!piece.iconBd) return;
  const auto icon = rt::make<Image>();
  icon->setBitmapData(piece.iconBd);
  icon->setName(kIcon);
  icon->setMouseEnabled(false);
  box->addChild(icon);
  DisplayHelper::centerGraph(icon, {0, 0, box->width(), box->height()});
}

void clearIcon(const rt::Ref<Graph>& box) {
  while (const auto icon = box->getChildByName(kIcon)) box->removeChild(icon);
}

rt::Ref<BagTipsWin> tips() { return TipsVO::getInstance()->bagTipsWin; }

std::uint32_t currencyColour(int cashType) { return cashType == 2 ? kGold : kSilver; }

void showCurrency(const rt::Ref<TextField>& price, const rt::Ref<TextField>& name, int cashType) {
  name->setText(XMLHelper::getMoneyTypeStr(cashType));
  name->setTextColor(currencyColour(cashType));
  price->setTextColor(currencyColour(cashType));
}

}  // namespace kesra::equip::WorkshopLook
