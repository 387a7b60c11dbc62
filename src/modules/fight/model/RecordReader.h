#pragma once

#include "modules/fight/model/MsgGameData.h"

namespace kesra::fight {

/// Reads the fields of a fight record as they stand on the wire, each with a line in the debug log. Nothing in the body
/// has a length, so a turn of an unknown type throws rt::Error, as a short body does.
void readRecordFields(DataStream& stream, MsgGameData& record);

}  // namespace kesra::fight
