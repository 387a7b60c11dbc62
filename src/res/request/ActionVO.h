/*
 * Carries one message to the loading display in a flat struct: `type` tells which group of fields
 * counts, and `LoaderManager` leaves the other groups at their defaults.
 */
#pragma once

#include <optional>
#include <string>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace kesra {

/// One step for the loading display.
struct ActionVO : rt::Object {
  static constexpr int kHide = 0;
  static constexpr int kShow = 1;
  static constexpr int kFileStarts = 3;
  static constexpr int kProgress = 11;

  explicit ActionVO(int kind = kHide) : type(kind) {}

  int type;
  int subType = 0;
  std::string title;

  // kHide and kShow
  bool isShowBg = false;
  bool isInGroup = false;
  std::optional<rt::Point> point;

  // kFileStarts
  int currentNum = 0;
  int totalNum = 0;
  std::string fileName = "test";

  // kProgress
  int percent = 0;
  // Filled only in the mode that shows each file's own bytes.
  std::string speedString;
  double bytesLoaded = 0;
  double bytesTotal = 0;

  void dispose() { point.reset(); }
};

}  // namespace kesra
