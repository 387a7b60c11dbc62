#pragma once

namespace kesra::GoodsNote {

/// Body: a list of goods records whose counts the bag takes over; a count of 0 takes the stack out.
inline constexpr char CHANGE_GOODS[] = "CHANGE_GOODS";

}  // namespace kesra::GoodsNote
