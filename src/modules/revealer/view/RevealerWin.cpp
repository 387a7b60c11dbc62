/*
 * Builds the hunt window from its layout, opens and closes it, and turns clicks into draws, paging
 * and scrolling. init() looks up the widgets and sets up movie, lists, bars and showcase; methods
 * that may run without a layout test `dic` first. Showing and hiding both pass through
 * setVisible(), which keeps the layout manager and `lock` in step and, outside web builds,
 * releases the window once it is hidden. Showcase icons load asynchronously, gather in shownIcons_
 * and are drawn cell by cell.
 */
#include "modules/revealer/view/RevealerWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "modules/revealer/model/RevealerMessages.h"
#include "modules/revealer/view/FindList.h"
#include "modules/revealer/view/HuntBar.h"
#include "modules/revealer/view/RevealerEvent.h"
#include "modules/revealer/view/Top10revealerVO.h"
#include "res/icon/ResVOManager.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "ui/list/ListPanel.h"
#include "ui/list/ListPanelItem.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::revealer {
namespace {

constexpr char kTokenIcon[] = "animation/itemicon/icon51001";
constexpr char kShowcaseKey[] = "load_revealerItems";
constexpr char kShowcase[] = "rightPersonalInfo.allIconExploration.itemBoxView";
constexpr char kTokenCount[] = "rightPersonalInfo.animationArena.tbbNumber";
/// The showcase is filled once all but this many icons have come.
constexpr std::size_t kShowcaseSlack = 5;

// Gives an empty text for an unknown item, which setUpShowcase() then skips.
std::string itemIcon(int itemId) {
  const auto item = XMLHelper::getItemVO(itemId);
  return item ? item->Item_Icon : std::string();
}

}  // namespace

RevealerWin::RevealerWin() : BaseWin("RevealerWin") {}
RevealerWin::~RevealerWin() = default;

std::string RevealerWin::tokenText(int tokens) {
  if (tokens <= 0) return " x 0";
  return "<font color='#00FF00'> x " + std::to_string(tokens) + "</font>";
}

std::string RevealerWin::rewardTimeText() {
  const auto row = XMLHelper::getTimeEvent(22);
  if (!row) return {};
  if (row->Type == 1) {
    const auto twoDigits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    // For type 1, Time1 is a minute of the day: 1265 gives 1265 / 60 = 21 and 1265 % 60 = 5, shown
    // as "21 : 05".
    return twoDigits(row->Time1 / 60) + " : " + twoDigits(row->Time1 % 60);
  }
  // Other types go through the general formatter, which is given the minutes as milliseconds.
  return DataHelper::formatMtime(row->Time1 * 60000.0);
}

void RevealerWin::init() {
  BaseWin::init();
  refreshTokens();
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(widget<Graph>("rightPersonalInfo.animationArena.iconTBB"), kTokenIcon, PreloadVO::kImage));
  setMode(true);
  setDrawTips();
  widget<TextField>("leftPersonalInfo.timeNumber")->setText(rewardTimeText());
  setUpShowcase();
  movie_ = widget<MovieClip>("rightPersonalInfo.animationArena.movieExplor");
  movie_->setLoop(false);
  movie_->stop();
  bindTopTen();
  // onClick() recognises the player's own list by the container name "textInfo", so the name must
  // stay the same in both places.
  ownFinds_ = rt::make<FindList>(widget<rt::Container>("rightPersonalInfo.textInfo"));
  otherFinds_ = rt::make<FindList>(widget<rt::Container>("rightPersonalInfo.rightextInfo"));
  todayBar_ = rt::make<HuntBar>(dic->sub("rightPersonalInfo.todayTitleTB"), HuntBar::kToday, dic);
  careerBar_ = rt::make<HuntBar>(dic->sub("rightPersonalInfo.titleTB"), HuntBar::kCareer, dic);
  on(rt::Click, {this, &RevealerWin::onClick});
  // Called only after movie, lists and bars exist, because the panel's callback opens the window
  // from here.
  if (func_) func_({});
  vipGating();
  if (visible()) UILayoutManager::getInstance()->addItem(this, UILayoutKey::REVEALER_WIN_KEY, placement());
}

std::optional<rt::Rect> RevealerWin::placement() const {
  // The large screen centres the window by its own doubled size, which is wider than 1600 by 940.
  if (isLargeScreen() || isWebBuild()) return std::nullopt;
  return rt::Rect{0, 0, 800, 480};
}

void RevealerWin::showLogic() {
  // Asked before the toggle: a touch build's closing releases the window, which then tells nobody.
  RevealerEvent::dispatch(this, RevealerEvent::kCounters, rt::ValueMap{{"type", 1}, {"body", rt::Value()}});
  RevealerEvent::dispatch(this, RevealerEvent::kTopTen);
  // Read once before the toggle, since hiding sets `lock` to true by itself and the choice must
  // not change halfway.
  const bool opening = lock;
  opening ? open() : close();
  lock = !opening;
}

void RevealerWin::open() {
  setVisible(true);
  fadeIn();
  if (movie_) {
    movie_->gotoAndStop(0);
    // The movie is in the juggler only while the window is shown; setVisible(false) takes it out
    // again.
    FZObj::getInstance()->mJuggler->add(movie_);
  }
  if (!dic) return;
  vipGating();
  // Shows whatever icons have arrived so far, without the threshold that onShowcaseIcon() applies.
  fillShowcase();
}

void RevealerWin::close() { setVisible(false); }

void RevealerWin::setVisible(bool visible) {
  if (visible) {
    BaseWin::setVisible(true);
    if (!dic) return;
    UILayoutManager::getInstance()->addItem(this, UILayoutKey::REVEALER_WIN_KEY, placement());
    setAnchors();
    refreshTokens();
    return;
  }
  // Read before hiding, so that hiding an already hidden window does not release it a second time.
  const bool wasShown = BaseWin::visible();
  BaseWin::setVisible(false);
  UILayoutManager::getInstance()->removeItem(UILayoutKey::REVEALER_WIN_KEY);
  // However it was hidden, by its buttons, by another window or by the back key, the window counts as closed.
  lock = true;
  if (movie_) FZObj::getInstance()->mJuggler->remove(movie_);
  if (!dic || !wasShown) return;
  // A web build keeps the hidden window for the next opening, so the button of a draw still
  // running has to be enabled again here.
  if (isWebBuild()) {
    if (drawing_) drawing_->setDisabled(false);
    drawing_ = nullptr;
    return;
  }
  release();
}

void RevealerWin::release() {
  // The copy keeps the callback alive while it runs: the callback makes the panel give up this
  // window, and clean_ may go with it.
  const auto clean = clean_;
  dispose();
  if (clean) clean();
}

void RevealerWin::dispose() {
  // Repeats the step from setVisible() for a dispose() that comes without hiding, and has to
  // precede the reset of movie_.
  if (movie_) FZObj::getInstance()->mJuggler->remove(movie_);
  if (watchingMovie_) off(rt::EnterFrame, {this, &RevealerWin::onMovieFrame});
  watchingMovie_ = false;
  movie_ = nullptr;
  drawing_ = nullptr;
  showcase_ = nullptr;
  showcaseIds_.clear();
  shownIcons_.clear();
  trackedKeys_.clear();
  todayBar_ = careerBar_ = nullptr;
  rows_.clear();
  ownFinds_ = otherFinds_ = nullptr;
  // The base class is disposed last, after the references into its layout have been let go.
  BaseWin::dispose();
}

void RevealerWin::onClick(rt::Event& event) {
  // The click may hit a label or picture inside a button, so the search climbs from the hit node
  // until a known name turns up or the window itself is reached.
  for (auto node = event.target().as<rt::Node>(); node && node != this; node = node->parent()) {
    const std::string& name = node->name();
    // A disabled button ends the search, so that no parent with a known name takes the click in
    // its place.
    if (const auto button = node.as<Button>(); button && button->disabled()) return;
    if (name == "treasures") return startDraw(node.as<Button>(), 1);
    if (name == "tenceTB") return startDraw(node.as<Button>(), 10);
    if (name == "fiftyTB") return startDraw(node.as<Button>(), 50);
    if (name == "batchTreasures") return batchDraw(node.as<Button>());
    if (name == "upFeil_Arrow") return showcase_ ? showcase_->nextPage() : void();
    if (name == "downFeil_Arrow") return showcase_ ? showcase_->upPage() : void();
    if (name == "cuparrow" || name == "cdownarrow") {
      // Both lists use the same arrow names, so the arrow's grandparent decides which one scrolls.
      const auto area = node->parent() ? node->parent()->parent() : nullptr;
      const bool own = area && area->name() == "textInfo";
      const auto& list = own ? ownFinds_ : otherFinds_;
      if (list) list->scroll(name == "cdownarrow");
      return;
    }
    if (name == "close") {
      // Copied before hiding, because hiding can release the window and the hook is called
      // afterwards.
      const auto hook = close_;
      setVisible(false);
      if (hook) hook();
      lock = true;
      return;
    }
    // Unlike "close", this hides the window without calling the close hook.
    if (name == "returnBtn") {
      setVisible(false);
      lock = true;
      return;
    }
  }
}

void RevealerWin::setAnchors() {
  const auto anchors = role()->displayList;
  // Entered again at each showing, since the widgets belong to the present layout and a released
  // window gets new ones.
  anchors->put("1001", rt::Value(widget("rightPersonalInfo.todayTitleTB.treasures")));
  anchors->put("1002", rt::Value(widget("rightPersonalInfo.titleTB.seekingTreasures.oneTimesText")));
  anchors->put("1003", rt::Value(widget("close")));
}

void RevealerWin::refreshTokens() {
  if (!dic) return;
  widget<TextField>(kTokenCount)->setHtmlText(tokenText(GoodsVO::getInstance()->numberById(kToken)));
}

void RevealerWin::analysis20249(const Msg20249& reply) {
  // A reply can find a window without a layout: showLogic() asks for the counters on closing too,
  // and the panel may have made a fresh window by the time they come.
  if (!dic) return;
  const int today = reply.today();
  // Only today's count comes from the reply; the career count is the one that the mediator stored
  // in the role after the last draw.
  const auto career = static_cast<int>(role()->totalRevealerTimes());
  widget<TextField>("rightPersonalInfo.todayTitleTB.duNumber")->setText(std::to_string(today));
  if (!isWebBuild()) widget<TextField>("rightPersonalInfo.titleTB.duNumber")->setText(std::to_string(career));
  todayBar_->show(today);
  careerBar_->show(career);
}

void RevealerWin::setUpShowcase() {
  // The layout's sample cells are all hidden, and the first serves as the model for the list's
  // cells. The layout must hold at least one, as at(0) throws otherwise.
  const auto templates = widgets<rt::Container>(std::string(kShowcase) + ".everyoneItem");
  for (const auto& each : templates) each->setVisible(false);
  const auto box = widget<rt::Container>(kShowcase);
  showcase_ =
      rt::make<ListPanel>(templates.at(0), ListPanelOptions{.onItemInitCall = {this, &RevealerWin::fillShowcaseItem},
                                                            .w = box->width(),
                                                            .h = box->height(),
                                                            .xgap = 1,
                                                            .ygap = 1,
                                                            .fullItem = true});
  showcase_->setScrollBarType(1);
  box->addChild(showcase_);

  // Emptied first, so that a repeated init() does not list the same items twice.
  trackedKeys_.clear();
  shownIcons_.clear();
  showcaseIds_.clear();
  for (const rt::Value& row : XMLHelper::getRows("RevealerSystem_RevealerMessageIcon")) {
    showcaseIds_.push_back(rt::toInt(row["Item_ID"]));
  }
  // This sets the order in which the icons are requested; the showcase lists them in the order of
  // their arrival.
  std::ranges::sort(showcaseIds_);
  // dispose() leaves the manager in place, so a second init() goes on using it.
  if (!icons_) icons_ = rt::make<ResVOManager>();
  for (const int id : showcaseIds_) {
    const std::string icon = itemIcon(id);
    // An item without an icon is not tracked, as it would otherwise count as missing in the
    // threshold of onShowcaseIcon().
    if (icon.empty()) continue;
    icons_->initIconRes({this, &RevealerWin::onShowcaseIcon}, icon, ConfigVO::getItemIconPath(), kShowcaseKey);
    trackedKeys_.push_back(std::to_string(id));
  }
}

// Icons announced by notification take the same path as those that reach the loader's callback.
void RevealerWin::getRevealerItemsResvoBack(const rt::Ref<ResVO>& loaded) { onShowcaseIcon(loaded); }

void RevealerWin::onShowcaseIcon(const rt::Ref<ResVO>& loaded) {
  if (!dic || !loaded) return;
  icons_->getResToDic(loaded);
  for (const auto& file : loaded->fileList) {
    const std::string key = ResVOManager::shortKeyOf(file->fileKey);
    const auto bitmap = icons_->dealwithResvo(key);
    if (!bitmap) continue;
    // Several items may share one icon. Each tracked item with this key gets an entry of its own,
    // so one bitmap used by two items fills two cells.
    for (const std::string& tracked : trackedKeys_) {
      const int id = rt::toInt(tracked);
      if (id != 0 && itemIcon(id) == key) shownIcons_.push_back({bitmap, id});
    }
  }
  // With 20 tracked items the first filling comes at 15 icons, and each later arrival fills the
  // list again. The slack is added on the left because subtracting it from an unsigned size below
  // 5 would wrap around.
  if (shownIcons_.size() + kShowcaseSlack >= trackedKeys_.size()) fillShowcase();
}

void RevealerWin::fillShowcase() {
  if (!showcase_) return;
  rt::ValueList cells;
  // The cells carry only positions in shownIcons_: four icons give 0, 1, 2 and 3, which
  // fillShowcaseItem() resolves.
  for (std::size_t i = 0; i < shownIcons_.size(); ++i) cells.emplace_back(static_cast<int>(i));
  showcase_->setData(rt::Value(std::move(cells)));
}

void RevealerWin::fillShowcaseItem(const rt::Ref<ListPanelItem>& cell) {
  const auto index = static_cast<std::size_t>(rt::toInt(cell->getData()));
  // Catches a position beyond the present icons, and also a negative one, which the cast has
  // turned into a huge number.
  if (index >= shownIcons_.size()) return;
  const ShownIcon& icon = shownIcons_[index];
  // The model cell was hidden in setUpShowcase(), so its copies have to be made visible.
  cell->ui()->setVisible(true);
  const auto holder = cell->part<rt::Container>("itemimage");
  // The list is filled repeatedly while icons arrive; without clearing, a cell used again would
  // pile up pictures.
  DisplayHelper::clearGraph(holder);
  holder->setButtonMode(true);
  const auto picture = rt::make<Image>(Texture::fromBitmapData(icon.bitmap));
  picture->setName("icon");
  // The large screen doubles the icons with their cells, as it does the rest of the window.
  picture->setScale(isLargeScreen() ? 2 : 1);
  holder->addChild(picture);
  const auto target = cell->ui().as<Graph>();
  if (!target) return;
  const auto goods = GoodsVO::readGoodsExcel(rt::make<GoodDataVO>(), rt::Value(XMLHelper::getItemVO(icon.itemId)));
  // The goods data is attached before showTip() receives the target, so that the tip has its
  // content. A cell that is no Graph keeps its picture but gets no tip.
  target->setObj(rt::make<TipDataVO>(TipKind::kGoods, goods));
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->showTip(target);
}

}  // namespace kesra::revealer
