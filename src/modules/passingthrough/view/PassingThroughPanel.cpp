/*
 * Defines the panel's constructor where the window's full type is visible.
 */
#include "modules/passingthrough/view/PassingThroughPanel.h"

#include "modules/passingthrough/view/PassingThroughWnd.h"

namespace kesra::passingthrough {

PassingThroughPanel::PassingThroughPanel() = default;

}  // namespace kesra::passingthrough
