#pragma once

#include <string>

#include "mdata/BasicVO.h"

namespace kesra::commonmultiuse {

/// Asks the player for a count from 1 to `useMax`, answered under `noteName`.
struct CommonMultiUseShowVo : BasicVO {
  int useMax = 0;
  std::string itemName;  ///< The asker's caption; the dialog shows it nowhere.
  std::string noteName;
  /// The owner: only a hide request of the same owner hides the dialog.
  std::string rootName;
};

/// The count confirmed, or 1 under "cancel".
struct CommonMultiUseResultVo : BasicVO {
  int count = 1;
};

}  // namespace kesra::commonmultiuse
