#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/server/GameServer.h"

namespace httplib {
class Server;
}

namespace sandbox {

/// The web services and the asset server, on a free loopback port and on threads of their own.
class WebServer {
 public:
  /// File contents by their path in the client's storage.
  using Files = std::map<std::string, std::string>;

  WebServer(std::string packedFolder, GameServer& game);
  ~WebServer();

  /// "http://127.0.0.1:<port>"
  const std::string& origin() const { return origin_; }

  /// Puts the service ahead of the package by one more file version.
  void offerPatch(const std::string& fileVersion, const Files& files);
  /// Answers every address that contains `part` with this text, or without one with "not found".
  void replaceAnswer(const std::string& part, std::optional<std::string> text);
  void restoreAnswers();
  /// The paths asked for so far, with their queries.
  std::vector<std::string> requests() const;

 private:
  using Answer = std::optional<std::string>;

  Answer answer(const std::string& target, const std::string& path, const Query& query);
  Answer asset(std::string path) const;
  Answer patch(const std::string& path) const;
  std::string versionRecord() const;
  std::string serverList() const;

  std::string packedFolder_;
  GameServer& game_;
  std::string origin_;

  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, std::string>> patches_;
  std::map<std::string, Answer> replacements_;
  std::vector<std::string> requests_;

  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
};

}  // namespace sandbox
