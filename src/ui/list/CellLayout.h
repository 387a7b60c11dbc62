#pragma once

#include "ui/list/ListPanel.h"

/// The geometry of lists.
namespace kesra::CellLayout {

/// Places the cells as the options say, and gives the size of the content.
rt::Size arrange(const ListPanel::Cells& cells, const ListPanelOptions& options);

/// Fills in the view, the gaps and the counts that a grid of placeholders has, and gives its top left placeholder.
rt::Ref<rt::Node> measureGrid(const std::vector<rt::Ref<rt::Node>>& placeholders, ListPanelOptions& options);

}  // namespace kesra::CellLayout
