#pragma once

#include <optional>
#include <string>
#include <vector>

#include "res/queue/IQueable.h"
#include "runtime/core/Geometry.h"

namespace kesra {

/// Runs its items one after another, passing over those that fail. It reports LOAD_START before each item,
/// LOAD_PROGRESS for the current one, and LOAD_COMPLETE once at the end.
class Queup : public IQueable {
 public:
  /// Of the request that the queue serves.
  std::string loadKey;
  std::optional<rt::Point> point;
  /// Whether the queue writes log lines.
  bool debug = true;

  void addToQue(const rt::Ref<IQueable>& item) { que_.push_back(item); }
  void addToQueFront(const rt::Ref<IQueable>& item) { addToQueAtIndex(item, 0); }
  void addToQueAtIndex(const rt::Ref<IQueable>& item, int index);
  const std::vector<rt::Ref<IQueable>>& que() const { return que_; }

  void load() override;
  /// Starts the interrupted item again from its beginning.
  void resume();
  void pause();
  void stop() override { pause(); }
  /// Stops for good and drops the items.
  void destroy();
  void dispose() override;

  bool isPaused() const { return isPaused_; }
  bool isDestroyed() const { return isDestroyed_; }
  bool hasLoaded() const override { return hasLoaded_; }
  double ratioLoaded() const override;
  double size() const override;
  int totalNum() const { return static_cast<int>(que_.size()); }

  // Of the current item.
  int currentNum() const { return position_ + 1; }
  double bytesLoaded() const override;
  double bytesTotal() const override;
  std::string currentFileName() const;
  std::string currentFilePath() const;
  /// Such as "1kb/10kb"; empty while the size is unknown.
  std::string speedStr() const;

 private:
  rt::Ref<IQueable> current() const;
  void advance();
  void startNextItem();
  void stopCurrentItem();
  void onItemComplete();
  void onItemError();
  void onItemProgress() { emit(NetEvent::LOAD_PROGRESS); }
  void trace(const std::string& line) const;

  std::vector<rt::Ref<IQueable>> que_;
  int position_ = 0;
  bool isPaused_ = true;
  bool hasLoaded_ = false;
  bool isDestroyed_ = false;
  bool isAdvancing_ = false;
  bool isStepDue_ = false;
};

}  // namespace kesra
