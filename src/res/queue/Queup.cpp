/*
 * Plays a list of items through one cursor, `position_`. `load` puts it before the first item and
 * `resume` starts `advance`, which moves it on and loads the item there. An item's end or failure
 * calls `advance` again, until the cursor passes the last item and LOAD_COMPLETE goes out. The
 * queue listens to an item only while that item is current. It starts out paused and pauses itself
 * at the end, which is what lets `load` run it again.
 */
#include "res/queue/Queup.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/utils/ValtekDebug.h"
#include "res/queue/IFileItem.h"
#include "runtime/core/Log.h"

namespace kesra {

void Queup::addToQueAtIndex(const rt::Ref<IQueable>& item, int index) {
  // Clamping turns an index below 0 into the front and one past the end into an append.
  que_.insert(que_.begin() + std::clamp(index, 0, totalNum()), item);
}

void Queup::load() {
  hasLoaded_ = que_.empty();
  position_ = -1;
  if (hasLoaded_) {
    emit(NetEvent::LOAD_COMPLETE);
  } else {
    resume();
  }
}

void Queup::resume() {
  if (!isPaused_ || isDestroyed_) return;
  isPaused_ = false;
  trace("Que Resumed");
  advance();
}

void Queup::pause() {
  if (isPaused_) return;
  isPaused_ = true;
  trace("Que Paused");
  stopCurrentItem();
  // `startNextItem` moves forward before it loads, so one step back makes `resume` load the
  // interrupted item again: paused at 2, the cursor goes to 1 and returns to 2.
  --position_;
}

void Queup::destroy() {
  if (std::exchange(isDestroyed_, true)) return;
  stopCurrentItem();
  que_.clear();
}

// The items stay in the queue and lose only their contents, so whoever needs those must take them
// first.
void Queup::dispose() {
  for (const auto& item : que_) item->dispose();
  point.reset();
}

// Weights each item by its size: one of size 10 that is done and one of size 30 at half give (10 +
// 15) / 40 = 0.625. An empty queue counts as fully loaded, which also avoids dividing by 0.
double Queup::ratioLoaded() const {
  if (que_.empty()) return 1;
  double loaded = 0;
  for (const auto& item : que_) loaded += item->ratioLoaded() * item->size();
  return loaded / size();
}

double Queup::size() const {
  double sum = 0;
  for (const auto& item : que_) sum += item->size();
  return sum;
}

double Queup::bytesLoaded() const { return current() ? current()->bytesLoaded() : 0; }
double Queup::bytesTotal() const { return current() ? current()->bytesTotal() : 0; }

std::string Queup::currentFileName() const {
  const auto file = current().as<IFileItem>();
  return file ? file->fileName : "";
}

std::string Queup::currentFilePath() const {
  const auto file = current().as<IFileItem>();
  return file ? file->filePath : "";
}

std::string Queup::speedStr() const {
  // A total of 0 means that the size is not known yet. Otherwise 2048 of 10240 bytes give
  // "2kb/10kb".
  if (bytesTotal() == 0 || bytesLoaded() > bytesTotal()) return "";
  return fmt::format("{}kb/{}kb", rt::toInt(bytesLoaded() / 1024), rt::toInt(bytesTotal() / 1024));
}

// Empty when the cursor is before the first item (-1) or past the last one, so callers have to
// test the result.
rt::Ref<IQueable> Queup::current() const {
  if (position_ < 0 || position_ >= totalNum()) return nullptr;
  return que_[position_];
}

// Local files finish inside their own `load`. A loop keeps a long list of them from deepening the stack.
void Queup::advance() {
  // Set before the guard, so that a call from inside an item's `load` leaves its step for the
  // outer loop to take.
  isStepDue_ = true;
  if (std::exchange(isAdvancing_, true)) return;
  while (std::exchange(isStepDue_, false)) startNextItem();
  isAdvancing_ = false;
}

void Queup::startNextItem() {
  ++position_;
  const auto item = current();
  if (!item) {
    // With three items the cursor is at 3 here and `pause` takes it back to 2, so listeners to
    // LOAD_COMPLETE still read the last item's name and bytes.
    pause();
    trace("que complete");
    hasLoaded_ = true;
    emit(NetEvent::LOAD_COMPLETE);
    return;
  }
  item->on(NetEvent::LOAD_COMPLETE, {this, &Queup::onItemComplete});
  item->on(NetEvent::LOAD_ERROR, {this, &Queup::onItemError});
  item->on(NetEvent::LOAD_PROGRESS, {this, &Queup::onItemProgress});
  emit(NetEvent::LOAD_START);
  trace(fmt::format("que loading:{}/{}", position_, totalNum()));
  // An item whose `load` throws is treated like one that reports an error, so the queue goes on to
  // the next.
  if (!rt::guarded("load queue", [&] { item->load(); })) onItemError();
}

void Queup::stopCurrentItem() {
  const auto item = current();
  if (!item) return;
  item->stop();
  item->offAll(this);
}

void Queup::onItemComplete() {
  current()->offAll(this);
  trace(fmt::format("{} que item {} loaded", currentFilePath(), position_));
  advance();
}

void Queup::onItemError() {
  current()->offAll(this);
  advance();
}

void Queup::trace(const std::string& line) const {
  if (debug) ValtekDebug::log(line);
}

}  // namespace kesra
