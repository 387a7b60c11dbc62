#pragma once

#include "runtime/core/Callback.h"

namespace kesra::fight {

class MsgGameData;

/// Brings in the files that a fight's steps name.
class IFightLoader {
 public:
  virtual ~IFightLoader() = default;

  /// `onAllLoadingEnd` runs once, possibly before this returns.
  virtual void startLoading(const MsgGameData& gameData, rt::Callback<> onAllLoadingEnd) = 0;
};

}  // namespace kesra::fight
