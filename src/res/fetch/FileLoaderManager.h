#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra {

class BaseFileInfoVO;
class CoreFileLoader;

/// The gate that bounds how many fetches run at once. It also remembers what was downloaded in this run, and holds
/// the memory cache.
class FileLoaderManager : public rt::Object {
 public:
  static rt::Ref<FileLoaderManager> getInstance();
  /// Back to how the app started.
  static void dispose();

  int maxLength() const { return maxLength_; }
  /// At least one fetch may always run.
  void setMaxLength(int limit);

  /// The waiting fetchers, oldest first.
  void pushToLoadList(const rt::Ref<CoreFileLoader>& fetcher) { waiting_.push_back(fetcher); }
  void pop();
  /// Takes the oldest out of the list; none when nobody waits.
  rt::Ref<CoreFileLoader> getCoreFileLoader();
  int loadLength() const { return static_cast<int>(waiting_.size()); }

  /// The fetchers that were started and do not hold their bytes yet.
  void pushToLoadingList(const rt::Ref<CoreFileLoader>& fetcher) { running_.push_back(fetcher); }
  void removeLoadingObjByKey(const std::string& key);
  int loadingLength() const { return static_cast<int>(running_.size()); }

  /// Starts the oldest waiting fetcher, whatever the limit.
  void startNext();
  /// Takes out a fetcher that is no longer wanted; the slot that it held goes to the next.
  void withdraw(const rt::Ref<CoreFileLoader>& fetcher);

  /// The path keys of the files downloaded in this run.
  std::set<std::string>& history() { return history_; }
  void setCacheData(const std::string& key, const rt::Ref<BaseFileInfoVO>& record) { cache_[key] = record; }
  rt::Ref<BaseFileInfoVO> getCacheData(const std::string& key) const;

 private:
  std::deque<rt::Ref<CoreFileLoader>> waiting_;
  std::vector<rt::Ref<CoreFileLoader>> running_;
  std::set<std::string> history_;
  std::map<std::string, rt::Ref<BaseFileInfoVO>> cache_;
  int maxLength_ = 2;
};

}  // namespace kesra
