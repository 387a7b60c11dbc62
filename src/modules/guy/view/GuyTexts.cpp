#include "modules/guy/view/GuyTexts.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/model/tips/TipDataVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/text/TextField.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"
#include "ui/custom/BaseWin.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"

namespace kesra::guy {
namespace {

constexpr double kLinePlateAlpha = 0.6;
constexpr double kLinePlateMargin = 4;

}  // namespace

void standRoomOnStage(BaseWin& window, const rt::Node& room) {
  const FZObj& screen = *FZObj::getInstance();
  window.setWinPos({std::round(-room.x() - screen.viewPort.x), std::round(-room.y() - screen.viewPort.y)});
}

void topCentreOnStage(BaseWin& window) {
  const FZObj& screen = *FZObj::getInstance();
  window.setWinPos({std::round((screen.stageWidth - window.contentWidth()) / 2 - screen.viewPort.x),
                    std::round(-screen.viewPort.y)});
}

void setTextTip(const rt::Ref<Graph>& target, std::vector<std::string> lines) {
  const auto tip = rt::make<SimpleTipsVO>();
  tip->arr = std::move(lines);
  target->setObj(rt::make<TipDataVO>(TipKind::kText, tip));
  TipsVO::getInstance()->bagTipsWin->showTip(target);
}

std::string likingMarkup(const PartnerShopVO& guest, int favour) {
  // The renderer reads the colour as a number: lower-case hexadecimal without leading zeros does.
  const std::string colour = fmt::format("{:x}", XMLHelper::getColorByQualityByPartner(guest.Quality));
  std::string markup = "<font color='#FFFFFF'><font color='#" + colour + "'>" + guest.partner_Name + "</font>";
  markup += favour > 0 ? "很喜欢你的酒，你获得好感度<font color='#FFD700'>" + rt::toText(favour) + "</font></font>"
                       : std::string("不喜欢这种酒，老板看你可怜返还了你酒钱沙银");
  return markup + "</font>";
}

rt::Ref<TextField> getLoseOrWinMessageTF(const std::string& markup, const rt::Ref<rt::Container>& parent,
                                         rt::Point centreTop, double rise) {
  const auto text = rt::make<TextField>();
  text->setDefaultTextFormat({.size = 14});
  text->setAutoSize(rt::AutoSize::Left);
  text->setHtmlText(markup);
  text->setFilters(
      {rt::DropShadowFilter{.distance = 0, .angle = 45, .color = 0x333333, .blurX = 4, .blurY = 4, .strength = 6}});
  text->setMouseEnabled(false);
  // The line rises over the cards' names and portraits, and the next guest's over it: it stands on a dark plate of
  // its own, which keeps it whole above what it crosses.
  const auto line = rt::make<rt::Container>();
  line->setMouseEnabled(false);
  line->setMouseChildren(false);
  const auto plate = rt::make<rt::Shape>();
  plate->setName("plate");
  auto& pen = plate->graphics();
  pen.beginFill(0x000000, kLinePlateAlpha);
  pen.drawRoundRect(-kLinePlateMargin, 0, text->width() + 2 * kLinePlateMargin, text->height(), kLinePlateMargin * 2);
  pen.endFill();
  line->addChild(plate);
  line->addChild(text);
  line->setPosition(centreTop.x - text->width() / 2, centreTop.y);
  parent->addChild(line);
  // A line is wider than its card: centred on a card at the screen's edge it would run off it, so it keeps on the
  // screen, as near its card as it can.
  const FZObj& screen = *FZObj::getInstance();
  const rt::Point left = line->localToGlobal({-kLinePlateMargin, 0});
  const rt::Point right = line->localToGlobal({text->width() + kLinePlateMargin, 0});
  const double by = left.x < 0                    ? -left.x
                    : right.x > screen.stageWidth ? std::max(screen.stageWidth - right.x, -left.x)
                                                  : 0;
  if (by != 0 && right.x != left.x) {
    line->setX(line->x() + by * (text->width() + 2 * kLinePlateMargin) / (right.x - left.x));
  }
  rt::tween(line, 4s, {.y = centreTop.y - rise}, {.ease = rt::ease::linear});
  rt::tween(line, 1s, {.alpha = 0}, {.delay = 4s, .onComplete = {line, [line = line.get()] { line->detach(); }}});
  return text;
}

}  // namespace kesra::guy
