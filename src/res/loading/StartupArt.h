#pragma once

namespace kesra {

/// The art of the screens that show before anything can be loaded, and of the loading displays themselves.
void installStartupArt();

}  // namespace kesra
