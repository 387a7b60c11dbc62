#pragma once

#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {
class Node;
}

/// Persistent tips of plain lines, for any widget. Every function takes an empty handle, and then does nothing.
namespace kesra::TipsHelper {

/// Gives the widget a tip without lines. One that is no Graph is wrapped in one, in place, so it needs a parent.
void addTips(const rt::Ref<rt::Node>& widget);
/// Only after `addTips`.
void setTips(const rt::Ref<rt::Node>& widget, std::vector<std::string> lines);
/// One line of words for a reward such as "2:50;4:2001,0,3". An empty reward leaves the lines as they are.
void setBonusTips(const rt::Ref<rt::Node>& widget, std::string_view reward);
/// Unregisters the widget and its parent.
void removeTips(const rt::Ref<rt::Node>& widget);

}  // namespace kesra::TipsHelper
