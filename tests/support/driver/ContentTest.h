#pragma once

#include "runtime/display/Container.h"
#include "support/driver/SandboxTest.h"

namespace kesra::test {

/// The packed content and the servers without the shell: for tests of single windows and modules.
class ContentTest : public SandboxTest {
 public:
  /// Reads the scenario's configuration, starts the engine's clock and the resource and layout services, and loads
  /// what the loading groups would: tables, layouts, the public atlas and the shared pictures.
  void loadContent(Scenario scenario = Scenario::Veteran);
  /// Goes through the handshake to the front-end server, after loadContent(). It does not log in.
  void connect();
  /// Puts the tip window on the stage above `root`, after loadContent(), and waits until it is built.
  void startTips();

  /// On the stage from loadContent() on: the place for what is tested.
  rt::Ref<rt::Container> root;

 private:
  void loadGroups(const rt::Value& files);
};

}  // namespace kesra::test
