/*
 * Drives a window through its owner's handlers. open() and close() change visibility at once and
 * pass their follow-up to whenReady(), which queues it and requests the layout on first use.
 * ready() measures the window, calls the open handler and empties the queue. After retire(),
 * init() disposes a layout that arrives late and ready() ignores it.
 */
#include "ui/win/WinInstance.h"

#include "runtime/display/Stage.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/Win.h"

namespace kesra {
namespace {

/// How far along `length` the place lies that the word names.
double alongAxis(std::string_view word, std::string_view nearEdge, double length) {
  if (word == nearEdge) return 0;
  // Whole pixels: a length of 1001 gives 500 for the middle and 1001 for the far edge.
  const int middle = rt::toInt(length) / 2;
  return word == "center" ? middle : length;
}

}  // namespace

WinInstance::WinInstance(std::string_view layout, rt::Callback<> onInitComplete, rt::Callback<> onOpen,
                         rt::Callback<> onClose)
    : BaseWin(layout),
      onInitComplete_(std::move(onInitComplete)),
      onOpen_(std::move(onOpen)),
      onClose_(std::move(onClose)) {}

void WinInstance::open(rt::Callback<> then) {
  whenReady(std::move(then));
  setVisible(true);
}

void WinInstance::close(rt::Callback<> then) {
  whenReady(std::move(then));
  setVisible(false);
  onClose_();
}

void WinInstance::retire() {
  // Makes whenReady() believe a build was requested, so closing a window that was never opened
  // doesn't start one.
  startInit_ = true;
  close();
  dispose();
  retired_ = true;
}

void WinInstance::init() {
  if (retired_) return dispose();
  onInitComplete_();
  BaseWin::init();
}

void WinInstance::whenReady(rt::Callback<> then) {
  if (then) backCall_.push_back(std::move(then));
  if (dic) {
    // With the layout built, the follow-up runs before the caller goes on to change visibility.
    ready();
  } else if (!std::exchange(startInit_, true)) {
    requestLayout(NAME(), NAME(), {this, &WinInstance::ready});
  }
}

void WinInstance::ready() {
  if (retired_) return;
  width_ = width();
  height_ = height();
  onOpen_();
  while (!backCall_.empty()) {
    const rt::Callback<> oldest = backCall_.front();
    // Removed before it runs, so a callback that opens or closes this window, and so re-enters
    // ready(), isn't run twice.
    backCall_.erase(backCall_.begin());
    oldest();
  }
}

rt::Ref<rt::Node> WinInstance::childByKey(std::string_view key, int index) const {
  return DisplayHelper::getChildByKey(key, dic, index);
}

rt::Ref<LayoutDic> WinInstance::getChildDic(std::string_view key) const { return DisplayHelper::getChildDic(key, dic); }

void WinInstance::setLayout(std::string_view horizontal, std::string_view vertical, int newLevel) {
  if (!parent()) return;
  const rt::Point anchor = parent()->globalToLocal(
      {alongAxis(horizontal, "left", stage()->stageWidth()), alongAxis(vertical, "top", stage()->stageHeight())});
  // The same word applied to the window's own size: centred, a window 400 wide on an anchor at 500
  // starts at 300.
  setPosition(anchor.x - alongAxis(horizontal, "left", width()), anchor.y - alongAxis(vertical, "top", height()));

  if (newLevel != kNoLevel) {
    // Iterates over a copy, as a close handler may clean windows out of the library.
    for (const auto& [name, window] : Win::Library(Core::win().winLib())) {
      if (window != this && window->level == newLevel) window->close();
    }
  }
  level = newLevel;
}

}  // namespace kesra
