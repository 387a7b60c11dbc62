#pragma once

#include <string>

namespace kesra {
struct GoodDataVO;
}

namespace kesra::bag {

/// The checks of image-change boxes and partner cards before a use: empty when the item may be used, else the text
/// that tells why not.
std::string cardCheckFailure(const GoodDataVO& item);

/// Why the server refused a use for a partner condition (result 7), as far as the tables tell.
std::string partnerConditionText(int itemId);

}  // namespace kesra::bag
