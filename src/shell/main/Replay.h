#pragma once

/// The web build's replay mode: a page that names a fight shows that fight and nothing else, without a login.
namespace kesra::main {

class MainPanel;

bool isReplay();
/// Needs the second loading step.
void gotoReplay(MainPanel& panel);

}  // namespace kesra::main
