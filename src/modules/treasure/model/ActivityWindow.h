#pragma once

#include <optional>
#include <string_view>

namespace kesra::treasure {

/// Whether a control that names an activity shows now, by the `Time` column of its `Activity_ActivityInfo` row:
/// "0" always; "1:open,end", days counted from the server's opening; "2:from,to", two local date-times of 14 digits.
/// Neither end counts. An unknown kind gives no answer: the control keeps its visibility.
std::optional<bool> activityWindowShows(std::string_view time, double serverStartTime, double now);

/// The same for an activity id, with the server's clock and opening time; an activity without a row gives no answer.
std::optional<bool> activityShows(int activityID);

}  // namespace kesra::treasure
