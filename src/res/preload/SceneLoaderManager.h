#pragma once

#include <deque>
#include <string>

#include "runtime/core/Event.h"

namespace kesra {

class PreloadVO;

/// Loads the tiles of a scene map, pictures or art libraries, strictly one after another. It raises rt::Complete each
/// time its list runs empty.
class SceneLoaderManager : public rt::EventTarget {
 public:
  static rt::Ref<SceneLoaderManager> getInstance();

  /// Throws for a record that is neither picture nor library.
  void addPreLoad(const rt::Ref<PreloadVO>& record);
  /// Stores what to call when the list runs empty; starts nothing.
  void load(rt::Callback<> callback = {}) { callback_ = std::move(callback); }
  /// Empties the list. A load that is running ends unanswered.
  void reset();
  /// The list lasts as long as the app.
  void dispose() {}

 private:
  void loadNext();
  void loaderCallback(const std::string& key);

  std::deque<rt::Ref<PreloadVO>> list_;
  rt::Callback<> callback_;
  bool isBusy_ = false;
};

}  // namespace kesra
