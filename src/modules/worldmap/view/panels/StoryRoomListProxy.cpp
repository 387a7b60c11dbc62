/*
 * Shows one stage in a list widget that is borrowed and later given back. setData switches the
 * widget between open and empty and, for a stage, gets its picture: layers already in the shared
 * cache are composed at once, others are loaded first and composed when they arrive. The buttons
 * report the stage's ID through the two callbacks. dispose cuts all ties to the widget, and no
 * other method that touches it may be called afterwards.
 */
#include "modules/worldmap/view/panels/StoryRoomListProxy.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/utils/ConfigVO.h"
#include "engine/display/Button.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "runtime/core/App.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "world/effect/EffectHelper.h"

namespace kesra::worldmap {
namespace {

// The states of a card's picture.
constexpr int kOpenFrame = 0, kEmptyFrame = 1;

/// The layers that any card has loaded, by path.
struct CardLayerCache {
  std::map<std::string, rt::Ref<rt::Bitmap>> pictures;
};

// One cache serves all cards, so a picture loaded for one stage is at hand when the list is
// rebuilt. Nothing here removes entries.
auto& cardLayers() { return rt::instance<CardLayerCache>().pictures; }

rt::Ref<rt::Bitmap> loadingPicture() {
  const auto word = rt::make<rt::TextBox>();
  word->setText("loading");
  word->setTextColor(0x666666);
  const auto picture = rt::make<rt::Bitmap>(64, 64);
  picture->draw(word, rt::Matrix::translation(11, 20));
  return picture;
}

}  // namespace

StoryRoomListProxy::StoryRoomListProxy(rt::Ref<Graph> ui, Action fight, Action idleFight)
    : ui_(std::move(ui)), fight_(std::move(fight)), idleFight_(std::move(idleFight)) {}

void StoryRoomListProxy::onMade() {
  // The open state has to be selected before its bitmap is cloned, or the frame of an empty card
  // could be taken. The clone keeps a bare frame, since compose later replaces the bitmap in the
  // head.
  const auto head = part<StateImage>("head");
  head->setMouseEnabled(false);
  head->setMouseChildren(false);
  // A widget that is used again still shows its last stage.
  head->selectState(kOpenFrame);
  // The list stays usable when the layout's pictures did not arrive.
  baseFrame_ = head->bitmapData() ? head->bitmapData()->clone() : rt::make<rt::Bitmap>(1, 1);

  // Each click clears the toggle's selection again, so the card does not stay pressed.
  part<ToggleButton>("roundFight")->on(rt::Click, {this, [this] { part<ToggleButton>("roundFight")->unselect(); }});
  button("goFight")->on(rt::Click, {this, [this] { act(fight_); }});
  button("autoFight")->on(rt::Click, {this, [this] { act(idleFight_); }});
}

void StoryRoomListProxy::dispose() {
  // A second call finds no widget and does nothing.
  if (!ui_) return;
  // The widget outlives this card. Listeners left on it would fire for the old stage beside those
  // of the next card.
  for (const auto& widget : {part<rt::Node>("roundFight"), button("goFight"), button("autoFight")})
    widget->offAll(this);
  ui_.reset();
  // Dropping the data also tells onLayersLoaded to ignore an answer that comes too late.
  data_.reset();
  baseFrame_.reset();
  fight_ = idleFight_ = nullptr;
}

rt::Ref<rt::Node> StoryRoomListProxy::button(std::string_view name) const {
  return part<Graph>("buttonShow")->getChildByName(name);
}

void StoryRoomListProxy::act(const Action& action) const {
  if (data_) action(data_->Stage_ID);
}

void StoryRoomListProxy::setData(const rt::Ref<ChapterInfoVO>& stage) {
  data_ = stage;
  const bool open = static_cast<bool>(stage);
  part<ToggleButton>("roundFight")->setDisabled(!open);
  part<ToggleButton>("roundFight")->setMouseEnabled(open);
  // Undoes showNoStageToCome, which may have hidden this part when the widget last served a slot
  // past the chapter's end.
  part<ToggleButton>("roundFight")->setVisible(true);
  part<StateImage>("head")->selectState(open ? kOpenFrame : kEmptyFrame);
  part<StateImage>("head")->setVisible(open);
  part<Graph>("buttonShow")->setVisible(open);
  part<TextField>("nameTxt")->setText(open ? WorldmapUtils::getStageTemp(stage->Stage_ID)->Stage_Name : "");
  // An empty card loses its number here. For an open stage the caller sets it afterwards.
  if (!open) return setCount(0);

  button("autoFight").cast<Button>()->setDisabled(WorldmapUtils::getTGCount(stage->Stage_ID) == 0);
  loadPicture();
}

void StoryRoomListProxy::showNoStageToCome() { part<ToggleButton>("roundFight")->setVisible(false); }

void StoryRoomListProxy::setCount(int episode) {
  part<TextField>("txtRound")->setText(episode > 0 ? fmt::format("【第{}话】", episode) : "");
}

std::vector<std::string> StoryRoomListProxy::layers() const {
  std::vector<std::string> paths{"images/scene/chaptericon/" + data_->Picture2 + ".png"};
  // The portrait is optional: without a name for it, the picture has the stage's icon alone.
  if (!data_->Picture3.empty()) paths.push_back(ConfigVO::getIcon64Path() + data_->Picture3 + ".png");
  return paths;
}

void StoryRoomListProxy::loadPicture() {
  // With every layer cached, the card is finished at once and the loading picture never shows. If
  // even one is missing, all its layers are requested.
  if (std::ranges::all_of(layers(), [](const std::string& path) { return cardLayers().contains(path); })) {
    return compose();
  }
  part<StateImage>("head")->setBitmapData(loadingPicture());
  std::vector<EffectHelper::File> files;
  for (const std::string& path : layers()) files.push_back({FileType::kImage, path});
  EffectHelper::loadRes({this, &StoryRoomListProxy::onLayersLoaded}, "stageCard", files);
}

void StoryRoomListProxy::onLayersLoaded(const rt::Ref<ResVO>& request) {
  if (!data_) return;
  for (const std::string& path : layers()) {
    const auto file = request->fileByKey(path);
    // A file that failed leaves no entry, so the card is composed without it and the next setData
    // tries again.
    if (file && file->image()) cardLayers()[path] = file->image()->clone();
  }
  compose();
}

void StoryRoomListProxy::compose() {
  // Starting from a fresh copy of the frame keeps earlier layers from piling up.
  const auto picture = baseFrame_->clone();
  for (const std::string& path : layers()) {
    if (!cardLayers().contains(path)) continue;
    const auto layer = cardLayers().at(path);
    // Layers are centred, then raised by one pixel. On a frame of 100 by 100, a layer of 64 by 60
    // lands at x = 18 and y = 20 - 1 = 19. A layer larger than the frame gets a negative offset.
    const int x = (picture->width() - layer->width()) >> 1;
    const int y = ((picture->height() - layer->height()) >> 1) - 1;
    picture->copyPixels(layer, layer->rect(), {static_cast<double>(x), static_cast<double>(y)}, true);
  }
  part<StateImage>("head")->setBitmapData(picture);
}

}  // namespace kesra::worldmap
