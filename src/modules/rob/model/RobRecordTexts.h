#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/rob/model/RobMessages.h"

namespace kesra::rob {

/// A player's name as a link to the player menu, in the colour of the quality.
std::string recordNameLink(int id, std::string_view name, int quality);

/// One record as this player reads it, from the broadcast table's templates; empty where no template fits.
std::string recordText(const MSG_RECORD_LIST& record, std::string_view ownName);

/// Every record, in the reply's order, empty texts included.
std::vector<std::string> recordTexts(const std::vector<rt::Ref<MSG_RECORD_LIST>>& records, std::string_view ownName);

}  // namespace kesra::rob
