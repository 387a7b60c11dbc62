#pragma once

// The promotion window shares its file with the VIP gift window.
#include "modules/activitymod/view/components/VipAwardWin.h"
