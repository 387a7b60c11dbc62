#include "modules/worldmap/view/StageClearShow.h"

#include <fmt/format.h>

#include <utility>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/reward/BonusType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "mdata/Core.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "res/preload/PreloadVO.h"
#include "res/shared/ResourceVO.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/overlay/WaitHelper.h"
#include "ui/story/PlotHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/Win.h"
#include "ui/win/WinInstance.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/GO.h"
#include "world/effect/LLBox.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/screen/ScenePanel.h"

namespace kesra::worldmap {
namespace {

constexpr int kBoxClosed = 0, kBoxOpen = 1;
constexpr char kBoxGuideAnchor[] = "2101";
constexpr double kBannerStartX = 800;
constexpr double kRewardIconSize = 48;
/// Where the rewards appear, seen from the box; and where on the stage they fly to.
constexpr rt::Point kBoxMouth{70, 60}, kRewardGoal{60, 40};

/// Item icons are drawn twice their size on the large screen.
double iconScale() { return isFullHdScreen() ? 2 : 1; }

/// In the touch builds the chat box would lie over the show.
void showTouchChat(bool shown) {
  if (!isWebBuild()) rt::sendNotification(shown ? MainType::SHOW : MainType::HIDE, {}, MainType::CHAT);
}

}  // namespace

/// Its icon is the first of `texture`, `goods` and `file` that it has.
struct StageClearShow::Reward {
  std::string label;
  double count = 0;
  std::uint32_t color = 0xFFFFFF;
  std::string texture;
  rt::Ref<GoodDataVO> goods;
  std::string file;
};

void StageClearShow::onMade() { stageclearWin_ = Core::win().get(kLayout, {this, &StageClearShow::onBuilt}); }

void StageClearShow::onBuilt() {
  WaitHelper::getInstance()->reg(stageclearWin_);
  banner_ = stageclearWin_->widget("stageclear.clear");
  backdrop_ = stageclearWin_->getChildByKey("stageclear.backdrop");
  box_ = stageclearWin_->widget<StateImage>("stageclear.box");
  for (const auto& icon : stageclearWin_->widgets<Graph>("stageclear.iocnbox")) {
    const int index = static_cast<int>(slots_.size());
    slots_.push_back({icon, stageclearWin_->widget<TextField>("stageclear.iconboxtext", index)});
  }

  const auto placeOf = [](const rt::Node& node) { return rt::Rect{node.x(), node.y(), node.width(), node.height()}; };
  windowX_ = stageclearWin_->x();
  bannerX_ = banner_->x();
  firstIcon_ = placeOf(*slots_.at(0).icon);
  firstText_ = placeOf(*slots_.at(0).text);
}

void StageClearShow::start(const rt::Ref<fight::MsgGameData>& record) {
  record_ = record;
  standing_ = true;
  boxOpened_ = false;
  timers_.clear();
  const auto scene = SceneUtils::gameSceneInstance();
  const auto player = SceneUtils::currentPlayer();
  scene->go->setVisible(false);
  player->initPoint();
  scene->gameScene->alignCenterMove(player->position(), 0);

  DisplayHelper::toggleEnableComponent(scene, false);
  showTouchChat(false);
  // A tip that comes while the clear stands, as that of the level the last fight brought does, waits for its end.
  tipHold_.hold(true);
  later(500ms, {this, [this] { stageclearWin_->open({this, &StageClearShow::onOpen}); }});
}

void StageClearShow::later(rt::Millis delay, rt::Callback<> task) {
  timers_.push_back(rt::after(delay, std::move(task)));
}

void StageClearShow::closeAtOnce() {
  if (!standing_) return;
  for (const rt::TimerId& timer : std::exchange(timers_, {})) rt::cancel(timer);
  if (!boxOpened_) {
    if (box_) box_->off(rt::Click, {this, &StageClearShow::onBoxClick});
    recordOpenedStages();
  }
  DisplayHelper::toggleEnableComponent(SceneUtils::gameSceneInstance(), true);
  finish();
}

void StageClearShow::onOpen() {
  // Closed at once while its layout was being built.
  if (!standing_) return stageclearWin_->setVisible(false);
  DisplayHelper::toggleEnableComponent(SceneUtils::gameSceneInstance(), true);
  const auto popCon = ScenePanel::instance()->popCon;
  dim_ = EffectHelper::sceneEffect()->colorScene(0x333333, {.alpha = 0.3, .inTime = 0.7s, .holder = popCon});
  popCon->addChild(stageclearWin_);

  box_->selectState(kBoxClosed);
  box_->setVisible(true);
  box_->setButtonMode(true);
  box_->on(rt::Click, {this, &StageClearShow::onBoxClick});
  for (const Slot& slot : slots_) {
    slot.icon->setVisible(false);
    slot.text->setVisible(false);
  }
  playEntrance();
  // A box opened already leaves the guide nothing to point at.
  later(2100ms, {this, [this] {
                   if (!boxOpened_) role()->displayList->put(kBoxGuideAnchor, box_);
                 }});
}

/// The window, the banner and the box, each after the other.
void StageClearShow::playEntrance() {
  stageclearWin_->setX(FZObj::getInstance()->stageWidth);
  stageclearWin_->setAlpha(0.5);
  rt::tween(stageclearWin_, 0.5s, {.x = windowX_, .alpha = 1});

  banner_->setVisible(false);
  banner_->setX(kBannerStartX);
  later(500ms, {this, [this] { banner_->setVisible(true); }});
  rt::tween(banner_, 1s, {.x = bannerX_}, {.ease = rt::ease::elasticOut, .delay = 0.5s});

  // The plate that the box and its rewards stand on would hold nothing before the box: it comes, whole, as the box
  // begins to fade in on it, and until then the banner stands alone over the dimmed scene.
  box_->setAlpha(0);
  if (backdrop_) {
    rt::killTweensOf(backdrop_);
    backdrop_->setVisible(false);
    backdrop_->setAlpha(1);
  }
  later(1500ms, {this, [this] {
                   if (backdrop_) backdrop_->setVisible(true);
                   rt::tween(box_, 1s, {.alpha = 1});
                 }});
}

void StageClearShow::onBoxClick() {
  box_->off(rt::Click, {this, &StageClearShow::onBoxClick});
  box_->selectState(kBoxOpen);
  box_->setButtonMode(false);
  boxOpened_ = true;
  later(100ms, {this, &StageClearShow::showRewards});
  later(500ms, {this, [this] { box_->setVisible(false); }});
  later(4000ms, {this, &StageClearShow::finish});
}

void StageClearShow::recordOpenedStages() const {
  for (const auto& bonus : record_->m_StageBonusList) {
    if (bonus->bonusType == BonusType::kStage) WorldmapUtils::addStage(bonus->dataBonus);
  }
}

std::vector<StageClearShow::Reward> StageClearShow::listRewards() const {
  std::vector<Reward> rewards{{.label = "沙银", .count = record_->m_StageRewardGold, .texture = "coin48"},
                              {.label = "经验", .count = record_->m_StageRewardExp, .texture = "exp48"}};
  for (const auto& bonus : record_->m_StageBonusList) {
    const double count = bonus->dataBonus;
    if (bonus->bonusType == BonusType::kGiftGold) {
      rewards.push_back({.label = "礼金", .count = count, .color = 0xFFFF00, .file = "images/map/giftIcon48"});
    } else if (bonus->bonusType == BonusType::kItem && bonus->goods) {
      const auto goods = GoodsVO::idTransformationGoods(bonus->goods->itemID);
      if (!goods) continue;
      goods->maxNum = bonus->dataBonus;
      rewards.push_back({.label = goods->name,
                         .count = count,
                         .color = XMLHelper::getColorByQuality(goods->quality),
                         .goods = goods});
    }
  }
  return rewards;
}

void StageClearShow::showRewards() {
  DisplayHelper::toggleEnableComponent(SceneUtils::gameSceneInstance(), true);
  PlotHelper::getInstance()->hideOrShowGuide(1);
  recordOpenedStages();

  const std::vector<Reward> rewards = listRewards();
  const int shown = static_cast<int>(std::min(rewards.size(), slots_.size()));
  for (int index = 0; index < shown; ++index) {
    // The row ends two texts' widths right of where the first text begins in the layout.
    const rt::Point shift{(2 - shown + index) * firstText_.width, 0};
    fillSlot(slots_[index], rewards[index]);
    flyOut(slots_[index].icon, firstIcon_.topLeft() + shift);
    flyOut(slots_[index].text, firstText_.topLeft() + shift);
  }
  // The plate held the box and then the rewards: it leaves with them as they fly off, and the banner stands alone over
  // the dimmed scene until the window closes, not over an empty plate.
  if (backdrop_) rt::tween(backdrop_, 1s, {.alpha = 0}, {.delay = 2s});
}

void StageClearShow::fillSlot(const Slot& slot, const Reward& reward) const {
  slot.text->setHtmlText(rt::inColor(reward.color, reward.label) +
                         rt::inColor(0xFFF799, " X " + rt::toText(reward.count)));
  slot.icon->removeChildren();
  slot.icon->setScale(1);

  const auto cell = rt::make<Graph>();
  slot.icon->addChild(cell);
  // The goods' icons come twice their size on the large screen; the coin, the experience and the gift money keep up
  // with them.
  const double scale = reward.goods ? 1 : iconScale();
  rt::Size size{kRewardIconSize * iconScale(), kRewardIconSize * iconScale()};
  if (!reward.texture.empty()) {
    const auto image = rt::make<Image>(resources()->PUBLIC_TEXTUREATLAS->getTexture(reward.texture));
    cell->addChild(image);
    size = {image->width() * scale, image->height() * scale};
  } else if (reward.goods) {
    AddGoodsIconHelper::getInstance()->addGoodsIcon(cell, reward.goods, {}, true);
  } else {
    DisplayHelper::setPreLoad(PreloadVO::createVO(cell, reward.file, PreloadVO::kImage));
  }
  cell->setScale(scale);
  cell->setPosition((firstIcon_.width - size.width) / 2, (firstIcon_.height - size.height) / 2);
}

/// Out of the box to its place, off to the corner of the screen, and back unseen.
void StageClearShow::flyOut(const rt::Ref<rt::Node>& piece, rt::Point place) const {
  const rt::Point goal = piece->parent()->globalToLocal(kRewardGoal);
  piece->setVisible(true);
  piece->setPosition(box_->position() + kBoxMouth);
  piece->setAlpha(0.3);

  rt::tween(piece, 1s, {.x = place.x, .y = place.y, .alpha = 1});
  rt::tween(piece, 1s, {.x = goal.x, .y = goal.y, .rotation = 360}, {.ease = rt::ease::quadIn, .delay = 2s});
  rt::tween(piece, 1.05s, {.blur = rt::BlurFilter{.blurX = 10, .blurY = 0}, .removeFilter = true}, {.delay = 2s});
  rt::tween(piece, 0.5s, {.alpha = 0}, {.delay = 3s});
  rt::tween(piece, 0.1s, {.x = place.x, .y = place.y}, {.delay = 3.5s});
}

void StageClearShow::finish() {
  standing_ = false;
  timers_.clear();
  if (const auto dim = std::exchange(dim_, nullptr)) dim->detach();
  showTouchChat(true);
  applyRewards();
  record_.reset();

  const auto scene = SceneUtils::gameSceneInstance();
  if (WorldmapUtils::seachWordMapInfo(role()->mapID())) {
    scene->backWorldmap();
    if (const auto controls = scene->dic->find<rt::Container>("allIAO"))
      DisplayHelper::toggleEnableComponent(controls, true);
    SceneUtils::currentPlayer()->initPoint();
  }
  scene->ll->show(false);
  stageclearWin_->setVisible(false);
  // An arrow that a later step points at the box would stand where nothing is.
  if (role()->displayList->get(kBoxGuideAnchor).as<rt::Node>().get() == box_.get())
    role()->displayList->remove(kBoxGuideAnchor);
  tipHold_.hold(false);
}

/// The silver and the experience are in the fight's totals already.
void StageClearShow::applyRewards() const {
  for (const auto& bonus : record_->m_StageBonusList) {
    for (const auto& stack : bonus->goodsList) GoodsVO::getInstance()->addGoods(stack);
    if (bonus->bonusType == BonusType::kGiftGold) role()->giftGold += bonus->dataBonus;
  }
}

}  // namespace kesra::worldmap
