#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/icon/AddGoodsIconHelper.h"

namespace rt {
class Node;
}

namespace kesra {
class Button;
struct GoodDataVO;
}  // namespace kesra

namespace kesra::sundry {

/// A child of a cell or box by name. Throws when there is none.
rt::Ref<rt::Node> partOf(const rt::Ref<rt::Node>& parent, std::string_view name);
/// The icon of the goods with its tip and without a quality frame, in place of what the slot held.
void showIcon(const rt::Ref<rt::Node>& slot, const rt::Ref<GoodDataVO>& goods,
              AddGoodsIconHelper::Arrived arrived = {});
/// A button that is disabled also takes no pointer input.
void enable(const rt::Ref<Button>& button, bool enabled);
/// The goods' name in its quality colour, or in the colour given.
std::string colouredName(const rt::Ref<GoodDataVO>& goods, std::optional<std::uint32_t> colour = {});

}  // namespace kesra::sundry
