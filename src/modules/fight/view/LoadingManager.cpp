/*
 * Loads resources by key in passes and sends an event with the progress after each report. A pass
 * takes the key list as it stands, asks the registry for a player per key, and counts the reports
 * until they reach the pass size. A fight's list can be prepared while the default pass still
 * runs: its callback then waits in m_TempLoadingOK, and the end of the running pass starts it.
 */
#include "modules/fight/view/LoadingManager.h"

#include <fmt/core.h>
#include <algorithm>

#include "modules/fight/playback/FightFlowLogicEvent.h"
#include "modules/fight/view/FightKeys.h"
#include "modules/fight/view/LoadingWnd.h"
#include "res/animation/GameResXMLManager.h"
#include "res/shared/ResourceVO.h"
#include "runtime/core/Lookup.h"
#include "runtime/display/Picture.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::fight {
namespace {

constexpr const char* kDefaultKeys[] = {"defaultPlayer", "fullofanger", "fullofanger1", "monBlood", "lifeBlood",
                                        "DamageDigit",   "aroundsmoke", "comboDigital", "redNighe", "baozhanImg"};
constexpr char kUnnamedFile[] = "资源加载中...";

}  // namespace

void LoadingManager::startDefaultLoading() {
  release();
  for (const char* key : kDefaultKeys) addToLoadingList(key);
  startPass({this, &LoadingManager::startNextLoading});
}

void LoadingManager::startLoading(const MsgGameData& gameData, rt::Callback<> onAllLoadingEnd) {
  m_LoadingList.clear();
  getLoadingKeyList(gameData);
  m_TempLoadingOK = std::move(onAllLoadingEnd);
  // A count that has reached the pass size means that nothing is running, so the new pass starts
  // here. Otherwise the default pass gets to startNextLoading through its own end callback.
  if (m_CurrLoadingIndex >= passSize_) startNextLoading();
}

const std::vector<std::string>& LoadingManager::getLoadingKeyList(const MsgGameData& gameData) {
  const FightKeys needed = FightKeys::of(gameData);
  for (const std::string& key : needed.keys) addToLoadingList(key);
  for (const auto& [animation, actions] : needed.actions) {
    for (const std::string& action : actions) GameResXMLManager::instance()->addToKeyList(animation, action);
  }
  if (!needed.actions.empty()) {
    if (m_LoadingWnd) m_LoadingWnd->setVisible(true);
    if (m_BMP) m_BMP->setVisible(false);
  }
  return m_LoadingList;
}

void LoadingManager::addToLoadingList(const std::string& key) {
  // Duplicates and keys unknown to the registry are dropped, which is why parseLoadInfo can use an
  // entry without checking it.
  if (std::ranges::count(m_LoadingList, key) == 0 && GameResXMLManager::instance()->getResourceByKey(key)) {
    m_LoadingList.push_back(key);
  }
}

void LoadingManager::startNextLoading() { startPass(std::exchange(m_TempLoadingOK, {})); }

void LoadingManager::startPass(rt::Callback<> onComplete) {
  AutoAddListener::destoryObj(m_LoadingMovieList);
  passSize_ = static_cast<int>(m_LoadingList.size());
  m_CurrLoadingIndex = 0;
  m_OnAllLoadingOK = std::move(onComplete);
  parseLoadInfo();

  // A key that is in memory reports during its request.
  requesting_ = true;
  // While requesting_ is set, such a report only counts. Without it the last one could run the
  // callback inside this loop, and a pass started there would reset the counts before this loop
  // has stored its last player. Walking a copy keeps the loop valid if the list changes meanwhile.
  for (const std::string& key : std::vector(m_LoadingList)) {
    m_LoadingMovieList.push_back(
        GameResXMLManager::instance()->newMovieClipPlayer(key, {this, &LoadingManager::onLoadComplete}, false));
  }
  requesting_ = false;
  displayStartLoadingValue();
  // Ends a pass that has no keys, or whose reports all came during the requests.
  finishIfComplete();
}

void LoadingManager::onLoadComplete() {
  ++m_CurrLoadingIndex;
  displayStartLoadingValue();
  finishIfComplete();
}

void LoadingManager::finishIfComplete() {
  // The member is emptied before the callback runs, so the callback fires once and can itself
  // store the end of a new pass there.
  if (!requesting_ && m_CurrLoadingIndex >= passSize_) std::exchange(m_OnAllLoadingOK, {})();
}

void LoadingManager::release() {
  AutoAddListener::destoryObj(m_LoadingMovieList);
  m_LoadingList.clear();
  passSize_ = m_CurrLoadingIndex = 0;
  m_TempLoadingOK = m_OnAllLoadingOK = {};
}

double LoadingManager::getCurrProcess() const {
  return passSize_ == 0 ? 0 : static_cast<double>(m_CurrLoadingIndex) / passSize_;
}

void LoadingManager::parseLoadInfo() {
  for (const std::string& key : m_LoadingList) {
    const auto entry = GameResXMLManager::instance()->getResourceByKey(key);
    const std::string& path = entry->bmp.empty() ? entry->xml : entry->bmp;
    if (const rt::Value& file = resources()->ALL_FILE_VERSION_DIC[path])
      urlObject_[path] = rt::toText(file["Files_Name"]);
  }
}

std::string LoadingManager::getUrlObjectByUrl(const std::string& path) const {
  return rt::valueOr(urlObject_, path, kUnnamedFile);
}

void LoadingManager::displayStartLoadingValue() {
  if (!eventDispatcher_) return;
  // The registry loads one file at a time, in the order of asking.
  const bool loading = m_CurrLoadingIndex < std::ssize(m_LoadingList);
  const auto entry =
      loading ? GameResXMLManager::instance()->getResourceByKey(m_LoadingList[m_CurrLoadingIndex]) : nullptr;
  FightFlowLogicEvent event(FightFlowLogicEvent::UPDATE_LOADING_VALUE);
  event.fileValue = entry ? getUrlObjectByUrl(entry->bmp) : "载入完毕";
  // With 2 of 5 reported the text is 3/5, counting the file in progress; with all reported it is
  // 5/5.
  event.value = fmt::format("{}/{}", std::min(m_CurrLoadingIndex + (loading ? 1 : 0), passSize_), passSize_);
  eventDispatcher_->dispatch(event);
}

}  // namespace kesra::fight
