#pragma once

#include <string>

namespace kesra::newmainmenu {

/// Shows the offer in the confirm box; on OK the purchase goes out, and the server decides.
void askToBuyVigour(const std::string& offer);

}  // namespace kesra::newmainmenu
