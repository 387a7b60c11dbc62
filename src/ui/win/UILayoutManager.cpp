/*
 * Keeps the list of open windows and hides and positions them by it. addItem() closes what the new
 * key's row in KEYLIST rules out, appends the window, drops the oldest beyond two and calls
 * place(); removeItem() closes a window with its companions and places the rest. Both go through
 * close(), which unlists an entry before hiding its window. Because windows call back into this
 * class, loops over the list run on copies.
 */
#include "ui/win/UILayoutManager.h"

#include <algorithm>

#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "res/native/PlatInfoVO.h"
#include "res/native/ValtekANEManager.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/UILayoutKey.h"

namespace kesra {
namespace {

// place() lays windows out side by side at exactly this count and handles two entries there, so
// the two must change together.
constexpr std::size_t kMostShown = 2;
constexpr double kPairTop = 75;

const UILayoutKey::Row& keyRow(std::string_view key) {
  const auto* row = std::ranges::find(UILayoutKey::KEYLIST, key, &UILayoutKey::Row::key);
  if (row == std::end(UILayoutKey::KEYLIST)) throw rt::Error("no such window key: " + std::string(key));
  return *row;
}

// Opening pop15, whose `ext` is pop01, leaves pop01 shown and closes pop06. Opening pop25, with an
// empty `ext`, closes neither.
bool closes(const UILayoutKey::Row& opening, std::string_view shownKey) {
  return opening.isExt == 0 ||
         (opening.isExt == 1 && !opening.ext.empty() && !rt::text::contains(opening.ext, shownKey));
}

void onQuitAnswer(const std::string& level) {
  if (rt::toInt(level) == ValtekANEManager::kConfirmed) DisplayHelper::exitApp();
}

}  // namespace

rt::Ref<UILayoutManager> UILayoutManager::getInstance() { return &rt::instance<UILayoutManager>(); }

void UILayoutManager::addItem(const rt::Ref<Graph>& window, std::string_view key, std::optional<rt::Rect> rec) {
  if (isListed(key)) return;
  const UILayoutKey::Row& row = keyRow(key);
  for (const Entry& shown : std::vector(queneList)) {
    if (closes(row, shown.key)) close(shown.key);
  }
  queneList.push_back({std::string(key), window, rec});
  // Rows that close nothing can bring the list to three: with pop01 and pop15 shown, opening pop25
  // closes pop01, the oldest.
  if (queneList.size() > kMostShown) close(queneList.front().key);
  // The window is listed even now, since removeItem() ignores unlisted keys and would leave it
  // showing.
  if (stopAdd) {
    removeItem(key);
  } else {
    place();
  }
}

void UILayoutManager::removeItem(std::string_view key) {
  if (!isListed(key)) return;
  const UILayoutKey::Row& row = keyRow(key);
  for (const std::string& companion : rt::text::split(row.subWin, ",")) close(companion);
  // Uses the row's key because the caller's may point into queneList, as it does from
  // removeItemByIndex(), and closing companions shifts or frees those strings.
  close(std::string(row.key));
  place();
}

void UILayoutManager::removeAll() {
  for (const Entry& shown : std::vector(queneList)) close(shown.key);
}

void UILayoutManager::removeItemByIndex(int index) {
  if (index >= 0 && index < std::ssize(queneList)) return removeItem(queneList[index].key);
  // The question and its shade stand over the whole game and take the pointer, so what the pointer rests on never
  // hears it leave: a tip shown for that would stay lit over the shade.
  if (const auto& tips = TipsVO::getInstance()->bagTipsWin) tips->unVisible();
  ValtekANEManager::getInstance()->showAlert(
      &onQuitAnswer, "退出确认", "您确定要退出" + PlatInfoVO::getInstance()->gameTitle() + "?", "继续", "退出");
}

void UILayoutManager::centerOneWin(const rt::Ref<rt::Node>& node) {
  const auto engine = FZObj::getInstance();
  node->setPosition((engine->stageWidth - node->width()) / 2, (engine->stageHeight - node->height()) / 2);
  node->setVisible(true);
}

// Hidden children take no room: widths 40 and 60 with a hidden child between them and a gap of 10
// land at 0 and 50. The last parameter is ignored.
void UILayoutManager::alignComponents(const rt::Ref<rt::Container>& graph, int gap, std::string_view direction,
                                      std::string_view) {
  if (direction != "hor") return;
  double left = 0;
  for (int i = 0; i < graph->numChildren(); ++i) {
    const auto child = graph->getChildAt(i);
    if (!child->visible()) continue;
    child->setX(left);
    left += child->width() + gap;
  }
}

bool UILayoutManager::isListed(std::string_view key) const {
  return std::ranges::count(queneList, key, &Entry::key) > 0;
}

// The key is taken by value because callers pass one from inside the list, where the erase would
// destroy it. `window` likewise keeps the item alive until it is hidden.
void UILayoutManager::close(std::string key) {
  const auto entry = std::ranges::find(queneList, key, &Entry::key);
  if (entry == queneList.end()) return;
  const rt::Ref<Graph> window = entry->item;
  queneList.erase(entry);
  window->hideWin();
}

void UILayoutManager::place() {
  const std::vector<Entry> shown = queneList;
  const double width = FZObj::getInstance()->stageWidth, height = FZObj::getInstance()->stageHeight;
  if (shown.size() == kMostShown) {
    // A pair meets at the middle; a window too wide for its half is pulled back onto the screen, over its partner,
    // and one too tall to end above the screen's foot from the pair's top rises until it does.
    const auto onScreen = [width](const Entry& entry, double x) {
      return std::max(0.0, std::min(x, width - entry.item->width()));
    };
    const auto top = [height](const Entry& entry) {
      return std::max(0.0, std::min(kPairTop, height - entry.item->height()));
    };
    // On a stage 1000 wide, windows 400 and 600 wide go to 100 and 400, so they overlap by 100. On
    // a stage 600 high, one 560 high starts at 40 instead of 75.
    shown[0].item->showWin(onScreen(shown[0], width / 2 - shown[0].item->width()), top(shown[0]));
    shown[1].item->showWin(onScreen(shown[1], width / 2), top(shown[1]));
  } else if (!shown.empty() && shown[0].rec) {
    // A given size replaces the window's own measure for centring.
    shown[0].item->showWin((width - shown[0].rec->width) / 2, (height - shown[0].rec->height) / 2);
  } else if (!shown.empty()) {
    centerOneWin(shown[0].item);
  }
}

}  // namespace kesra
