#pragma once

namespace kesra {

/// The web page's build once kept its downloads in "assets/" of the app's storage, where the touch builds keep theirs,
/// before it had a folder of its own (`FileInfoVO::kWebStorageFolder`). At its start it moves there each copy of that
/// folder that its cache of downloads holds with the same bytes, as from its own asset server, and leaves every other
/// copy to the touch builds. It looks once for an install.
void moveOldWebCopies();

}  // namespace kesra
