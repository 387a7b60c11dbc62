#pragma once

#include "runtime/core/Object.h"

namespace kesra {

class Graph;

/// What the main menu's buttons share with the other modules.
namespace BtnStateVO {

/// 1 while the other players are shown and kept in step; 0, as at the start, while they are hidden.
int HIDEBTNSATE();
/// 0 also removes them from the scene.
void setHIDEBTNSATE(int state);

/// The main bar's partner button, to which rewards fly.
rt::Weak<Graph>& companionBtn();

}  // namespace BtnStateVO

}  // namespace kesra
