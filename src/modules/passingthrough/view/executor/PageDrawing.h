#pragma once

#include <string>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace rt {
class Node;
}

namespace kesra::passingthrough {

/// Whether a table's cell names a picture; one that names none holds "0" or the like.
bool namesPicture(const rt::Value& cell);
/// Loads the picture of that name into the widget. `settled` runs when it is in place, or will never come.
void showPicture(const rt::Ref<rt::Node>& widget, const std::string& folder, const rt::Value& name,
                 const rt::Callback<>& settled = {});
void clearPicture(const rt::Ref<rt::Node>& widget);

/// Markup that makes plain text look and feel like a link. The click is taken from its widget, not from the target.
std::string asLink(std::string_view text);

}  // namespace kesra::passingthrough
