#pragma once

#include "runtime/core/Geometry.h"

namespace kesra::TrainingFlask {

/// The flask of training points, empty and full: the town's training box and the training tree show it as a gauge.
inline constexpr char kEmpty[] = "images/map/emptyIcon.png";
inline constexpr char kFull[] = "images/map/fullIcon.png";
/// The part of the full picture that holds the brew, over which a gauge fills from the bottom up: the neck at its top,
/// the bottom of the flask's belly at its foot.
inline constexpr rt::Rect kBrew{0, 10, 127, 84};

}  // namespace kesra::TrainingFlask
