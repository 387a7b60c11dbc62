/*
 * Limits how many fetchers run at once, using a waiting queue and a running list. startNext moves
 * the oldest waiting fetcher across and starts it, without checking the limit itself; that is left
 * to its callers.
 */
#include "res/fetch/FileLoaderManager.h"

#include <algorithm>

#include "res/fetch/CoreFileLoader.h"
#include "runtime/core/App.h"
#include "runtime/core/Lookup.h"

namespace kesra {

rt::Ref<FileLoaderManager> FileLoaderManager::getInstance() { return &rt::instance<FileLoaderManager>(); }

void FileLoaderManager::dispose() { *getInstance() = FileLoaderManager(); }

// A limit of 0 is raised to 1, as otherwise no place would ever count as free.
void FileLoaderManager::setMaxLength(int limit) { maxLength_ = std::max(limit, 1); }

// Drops the newest waiting fetcher, while getCoreFileLoader takes the oldest.
void FileLoaderManager::pop() {
  if (!waiting_.empty()) waiting_.pop_back();
}

rt::Ref<CoreFileLoader> FileLoaderManager::getCoreFileLoader() {
  if (waiting_.empty()) return nullptr;
  auto oldest = waiting_.front();
  waiting_.pop_front();
  return oldest;
}

void FileLoaderManager::removeLoadingObjByKey(const std::string& key) {
  std::erase_if(running_, [&](const auto& fetcher) { return fetcher->key() == key; });
}

void FileLoaderManager::startNext() {
  const auto fetcher = getCoreFileLoader();
  if (!fetcher) return;
  // Listed before it starts, because a fetch can end inside start and take itself off the list.
  pushToLoadingList(fetcher);
  fetcher->start();
}

void FileLoaderManager::withdraw(const rt::Ref<CoreFileLoader>& fetcher) {
  // A fetcher that was still waiting held no running place, so nothing is started in its stead.
  if (std::erase(waiting_, fetcher) > 0) return;
  std::erase(running_, fetcher);
  startNext();
}

rt::Ref<BaseFileInfoVO> FileLoaderManager::getCacheData(const std::string& key) const {
  return rt::valueOr(cache_, key);
}

}  // namespace kesra
