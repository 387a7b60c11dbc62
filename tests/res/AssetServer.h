#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kesra::test {

/// Serves files over HTTP on the loopback address, and remembers what was asked for.
class AssetServer {
 public:
  AssetServer();
  ~AssetServer();

  /// Ends with "/".
  std::string address() const;
  /// Each request takes the next of the bodies, and the last one stays. A path without any is not found.
  void put(const std::string& path, std::vector<std::string> bodies);
  /// Announces the whole body and hangs up after half of it.
  void putCut(const std::string& path, std::string body);

  /// The paths asked for, in order, and the same with their queries.
  std::vector<std::string> requests() const;
  std::vector<std::string> targets() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kesra::test
