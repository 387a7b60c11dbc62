/*
 * Draws a piece's icon, quality frame and price into boxes that are searched by fixed child names.
 * Icons and frames both pass through placeInSlot for their size and place. An icon is found again
 * by the name it got when it was added, which is how clearIcon and emptyBox know what to take out.
 * Nothing is remembered here between calls.
 */
#include "modules/equip/view/WorkshopLook.h"

#include <algorithm>

#include "data/utils/XMLHelper.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "ui/icon/QualityImage.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::equip::WorkshopLook {
namespace {

constexpr char kIcon[] = "icon", kSlot[] = "slot", kFrame[] = "borderimg";
constexpr std::uint32_t kSilver = 0xFFFFFF, kGold = 0xFFFF00;

}  // namespace

void showIcon(const rt::Ref<Graph>& box, const EquipVO& piece) {
  DisplayHelper::showQualit(box, piece.quality);
  // Clearing comes before the bitmap check, so a piece without a bitmap does not keep the icon of
  // the piece shown before it.
  clearIcon(box);
  if (!piece.iconBd) return;
  const auto icon = rt::make<Image>();
  icon->setBitmapData(piece.iconBd);
  icon->setName(kIcon);
  icon->setMouseEnabled(false);
  box->addChild(icon);
  placeInSlot(box, icon);
}

void placeInSlot(const rt::Ref<Graph>& box, const rt::Ref<rt::Node>& picture) {
  const auto slot = box->getChildByName(kSlot);
  const rt::Rect area = slot ? rt::Rect{slot->x(), slot->y(), slot->width(), slot->height()}
                             : rt::Rect{0, 0, box->width(), box->height()};
  // Back to natural size first, since the scale below is worked out from the unscaled width and
  // height.
  picture->setScale(1);
  const double width = picture->width(), height = picture->height();
  if (width <= 0 || height <= 0) return;
  // The large screen's workshops draw their boxes 1.75 times as large: a picture grows with them, as far as its slot
  // holds it, so that it fills its box as it does on the small screen.
  const double most = isFullHdScreen() ? 1.75 : 1.0;
  // An 80 by 80 picture in a slot 40 wide and 50 high gets min(1, 0.5, 0.625) = 0.5 on the small
  // screen and keeps its proportions.
  const double scale = std::min({most, area.width / width, area.height / height});
  picture->setScale(scale);
  picture->setPosition(area.x + (area.width - width * scale) / 2, area.y + (area.height - height * scale) / 2);
}

void addFrame(const rt::Ref<Graph>& box) {
  DisplayHelper::initQualityBorder(box);
  if (const auto frame = box->getChildByName(kFrame)) placeInSlot(box, frame);
}

void clearIcon(const rt::Ref<Graph>& box) {
  while (const auto icon = box->getChildByName(kIcon)) box->removeChild(icon);
}

void emptyBox(const rt::Ref<Graph>& box) {
  clearIcon(box);
  DisplayHelper::showQualit(box, 1);
}

rt::Ref<BagTipsWin> tips() { return TipsVO::getInstance()->bagTipsWin; }

std::uint32_t currencyColour(int cashType) { return cashType == 2 ? kGold : kSilver; }

void showCurrency(const rt::Ref<TextField>& price, const rt::Ref<TextField>& name, int cashType) {
  name->setText(XMLHelper::getMoneyTypeStr(cashType));
  name->setTextColor(currencyColour(cashType));
  price->setTextColor(currencyColour(cashType));
}

}  // namespace kesra::equip::WorkshopLook
