#pragma once

namespace kesra {
class TextField;
}

namespace kesra::newmainmenu {

/// A name may take twelve wide letters, which the head's rows have no room for at their own size: such a name is drawn
/// smaller, down to a share of its size, so that it shows whole.
void fitName(TextField& name);

}  // namespace kesra::newmainmenu
