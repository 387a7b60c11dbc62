/*
 * Draws one row of the fight list, sized by the build and the number of waves. The pictures sit in
 * one shared object that is loaded once; a row drawn before they are ready queues itself and is
 * drawn again when the load ends. The owner hands in the text fields first and the data last,
 * because setData sizes the info field and draws at once. Text is built from the round at each
 * drawing.
 */
#include "modules/onhook/view/FightingListItem.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/model/ClientConfigVO.h"
#include "engine/display/Image.h"
#include "engine/display/ScaleBitmap.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "modules/onhook/view/OnHookFightingViewProxy.h"
#include "res/request/FileInfoVO.h"
#include "res/request/FileVO.h"
#include "res/request/ResVO.h"
#include "res/shared/ResourceVO.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "ui/utils/DataHelper.h"
#include "world/effect/EffectHelper.h"

namespace kesra::onhook {
namespace {

/// The pictures that every entry shares, for the life of the app.
struct FightingListRes : rt::Object {
  enum : int { kNotAsked = -1, kLoading = 0, kReady = 1 };

  // updateUI picks a background by its index, so this relies on the file list keeping the order in
  // which initRes asked for the pictures.
  void onLoaded(const rt::Ref<ResVO>& request) {
    for (const auto& file : request->fileList) backgrounds.push_back(file->image());
    // Set before the waiting rows are drawn, or updateUI would only queue them again.
    state = kReady;
    // The queue is emptied before the loop, which runs over its own copy. Rows destroyed in the
    // meantime no longer lock and are skipped.
    for (const auto& item : std::exchange(waiting, {})) {
      if (const auto shown = item.lock()) shown->setData({}, {});
    }
  }

  int state = kNotAsked;
  rt::Ref<rt::Bitmap> titleBar;
  std::vector<rt::Ref<rt::Bitmap>> backgrounds;
  std::vector<rt::Weak<FightingListItem>> waiting;
};

FightingListRes& res() { return rt::instance<FightingListRes>(); }

struct Sizes {
  double row, info;
};

/// By the number of waves, 1 to 3: the web build's, then the touch builds'.
constexpr std::array<Sizes, 3> kWebSizes = {{{83, 54}, {112, 83}, {139, 110}}};
constexpr std::array<Sizes, 3> kTouchSizes = {{{134, 100}, {184, 150}, {234, 200}}};

Sizes sizesOf(int waves) {
  const auto& table = isWebBuild() ? kWebSizes : kTouchSizes;
  // Clamping keeps the index inside the table: 0 waves take the size for 1, and 5 take the size
  // for 3.
  return table.at(static_cast<std::size_t>(std::clamp(waves, 1, 3) - 1));
}

/// A line template with its values; the last part goes when no items or gift gold came.
std::string lineOf(std::string_view lineTemplate, const rt::ValueList& values, bool hasItems) {
  // The split comes before the values go in, so commas inside an item list do not count as parts.
  // Without items, "a,b,c" becomes "a,b".
  auto parts = rt::text::split(lineTemplate, ",");
  if (!hasItems && !parts.empty()) parts.pop_back();
  return DataHelper::replaceStr(rt::text::join(parts, ","), values);
}

}  // namespace

double FightingListItem::rowHeight(int waves) { return sizesOf(waves).row; }
double FightingListItem::infoHeight(int waves) { return sizesOf(waves).info; }
double FightingListItem::rowWidth() { return isWebBuild() ? 450 : 514; }

void FightingListItem::setTitleTxt(const rt::Ref<TextField>& field) {
  // The old field is removed only while it still sits in this row, since adding it to another row
  // would have given it a new parent.
  if (titleTxt_ && titleTxt_ != field && titleTxt_->parent().get() == this) removeChild(titleTxt_);
  titleTxt_ = field;
  if (titleTxt_) titleTxt_->setY(isWebBuild() ? 2 : 8);
}

void FightingListItem::setInfoTxt(const rt::Ref<TextField>& field) {
  if (infoTxt_ && infoTxt_ != field && infoTxt_->parent().get() == this) removeChild(infoTxt_);
  infoTxt_ = field;
  if (!infoTxt_) return;
  infoTxt_->setPosition(5, isWebBuild() ? 27 : 43);
  infoTxt_->setTextColor(0xFFFFFF);
  if (isTouchBuild()) {
    auto format = infoTxt_->defaultTextFormat();
    format.leading = 14;
    infoTxt_->setDefaultTextFormat(format);
  }
}

// A null round means "draw again with what is held"; the lines passed along with it are ignored
// too. onLoaded uses this to redraw waiting rows.
void FightingListItem::setData(const rt::Ref<GameHangUpBonus>& round, LineTemplates lines) {
  if (round) {
    round_ = round;
    lines_ = std::move(lines);
  }
  if (infoTxt_ && round_) infoTxt_->setHeight(infoHeight(round_->mNum));
  updateUI();
}

void FightingListItem::initRes() {
  auto& shared = res();
  // Returns both while loading and when ready, so the files are asked for once however many rows
  // call this.
  if (shared.state != FightingListRes::kNotAsked) return;
  shared.state = FightingListRes::kLoading;
  if (const auto atlas = resources()->PUBLIC_TEXTUREATLAS) {
    const auto texture = atlas->getTexture(isWebBuild() ? "compFight_Info_background" : "blue_Info_background");
    // The title bar picture stays null when the atlas or the texture is not there; updateUI then
    // sets no scaling grid.
    if (texture) shared.titleBar = texture->bitmapData();
  }
  std::vector<EffectHelper::File> files;
  for (int n = 0; n < 4; ++n) {
    files.push_back({FileType::kImage, "images/onhook/fight_Number_Listbg" + std::to_string(n) + ".png"});
  }
  EffectHelper::loadRes({&shared, &FightingListRes::onLoaded}, "onhookFightingListItemRes", files);
}

void FightingListItem::updateUI() {
  auto& shared = res();
  if (shared.state != FightingListRes::kReady) {
    // Queued before the load is asked for, so that even a load that ended at once would find this
    // row in the queue.
    shared.waiting.push_back(rt::Weak<FightingListItem>(this));
    if (shared.state == FightingListRes::kNotAsked) initRes();
    return;
  }
  if (!round_) return;
  const bool web = isWebBuild();
  if (titleBar_) removeChild(titleBar_);
  titleBar_ = rt::make<ScaleBitmap>(shared.titleBar);
  if (shared.titleBar) titleBar_->setScalingGrid(rt::Rect{5, 0, 1, static_cast<double>(shared.titleBar->height())});
  titleBar_->setSize(web ? 462 : 514, web ? 22 : 33);
  addChildAt(titleBar_, 0);
  if (titleTxt_) {
    // An entry without waves falls back to the round title, which also keeps front() off an empty
    // list.
    const bool asRound = type == 0 || round_->monsterList.empty();
    titleTxt_->setText(asRound ? "第 " + std::to_string(round_->dNum) + " 轮战斗"
                               : "第 " + std::to_string(round_->monsterList.front()->mWave) + " 波怪战斗");
    addChild(titleTxt_);
  }
  const auto& backgrounds = shared.backgrounds;
  // Unlike the sizes, the pictures have an entry of their own for 0 waves, so the range is 0 to 3.
  const int index = std::clamp(round_->mNum, 0, 3);
  if (!background_) background_ = rt::make<Image>();
  if (index < static_cast<int>(backgrounds.size()) && backgrounds[index]) {
    background_->setTexture(Texture::fromBitmapData(backgrounds[index]));
  }
  background_->setPosition(0, web ? 22 : 33);
  // One picture serves both builds: it takes the row's size below the title bar.
  background_->setWidth(rowWidth());
  // The title bar's height is taken off the row's: 2 waves on the web build give 112 - 22 = 90.
  background_->setHeight(rowHeight(round_->mNum) - (web ? 22 : 33));
  // Going in at 0 after the title bar did, the background ends up beneath it, and the texts added
  // last lie on top.
  addChildAt(background_, 0);
  if (infoTxt_) {
    infoTxt_->setHtmlText(infoText());
    addChild(infoTxt_);
  }
}

std::string FightingListItem::infoText() const {
  using Proxy = OnHookFightingViewProxy;
  std::string text;
  for (std::size_t i = 0; i < round_->monsterList.size(); ++i) {
    const auto& wave = round_->monsterList[i]->list;
    // Called without addToBag, so drawing a row again adds no goods to the bag.
    const std::string items = Proxy::PaseProp(wave);
    text += lineOf(lines_.first, {static_cast<int>(i) + 1, Proxy::PaseSilverNum(wave), Proxy::PaseExpNum(wave), items},
                   !items.empty());
    text += "<br/><br/>";
  }
  if (round_->gkList) {
    const auto& clear = round_->gkList->list;
    const std::string items = Proxy::PaseProp(clear);
    text += lineOf(lines_.second, {Proxy::PaseSilverNum(clear), Proxy::PaseExpNum(clear), items}, !items.empty());
  }
  std::vector<std::string> pieces;
  // Both comma forms become one separator, and empty pieces, such as those after the trailing
  // comma that PaseProp leaves, are dropped: "a,b，，c" becomes "a , b , c".
  for (auto& piece : rt::text::split(rt::text::replaceAll(text, ",", "，"), "，")) {
    if (!piece.empty()) pieces.push_back(std::move(piece));
  }
  return rt::text::join(pieces, " , ");
}

}  // namespace kesra::onhook
