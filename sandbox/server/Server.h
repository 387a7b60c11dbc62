#pragma once

#include <string>

#include "sandbox/server/GameServer.h"
#include "sandbox/server/WebServer.h"

namespace sandbox {

/// All that a client needs around it: the game servers, the web services, and a package that leads to them.
class Server : public GameServer {
 public:
  /// Fills the empty `packageFolder` with this run's configuration and with links to the build's packed content.
  explicit Server(std::string packageFolder);

  WebServer& web() { return web_; }
  /// The config.xml of a scenario's server.
  std::string configXml(Scenario scenario) const;

  /// Takes a file out of the package and off the asset server. The path is the one that the client asks for.
  void failFile(const std::string& path);
  /// Turns the links on the way to a path below the package's root into folders of links and takes the entry away, so
  /// that a file of this package alone can be written there. Gives the place.
  std::string vacate(const std::string& path) const;

 private:
  std::string packageFolder_;
  WebServer web_;
};

}  // namespace sandbox
