/*
 * Runs an HTTP server on a thread of its own and answers from a table of files that the tests
 * fill. The test thread writes the table and reads the log of requests while the server's threads
 * serve from them, so one mutex guards both. The constructor returns once the server is running,
 * so an address handed out can be used at once.
 */
#include "AssetServer.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace kesra::test {

struct AssetServer::State {
  struct File {
    std::vector<std::string> bodies;
    bool isCut = false;
  };

  void serve(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request.path.substr(1));
    targets.push_back(request.target.substr(1));
    // The lookup adds an empty entry for an unknown path, and an entry without bodies is answered
    // with 404.
    File& file = files[requests.back()];
    response.status = file.bodies.empty() ? 404 : 200;
    if (file.bodies.empty()) return;
    const std::string body = file.bodies.front();
    // Bodies "a" and "b" are served as a, b, b and so on, because the last one is never taken out.
    if (file.bodies.size() > 1) file.bodies.erase(file.bodies.begin());
    if (!file.isCut) return response.set_content(body, "application/octet-stream");
    // The full size goes into the header, half of the bytes are written, and returning false
    // breaks off the transfer.
    response.set_content_provider(body.size(), "application/octet-stream", [body](size_t, size_t, auto& sink) {
      sink.write(body.data(), body.size() / 2);
      return false;
    });
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, File> files;
  std::vector<std::string> requests, targets;
};

AssetServer::AssetServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  // One request per connection, so no idle connection stays open between requests.
  server.set_keep_alive_max_count(1);
  server.set_socket_options([](int) {});  // By default, tests that run side by side could be given one port.
  server.Get(".*", [this](const auto& request, auto& response) { state_->serve(request, response); });
  // Binding comes before the thread starts, so the port is known and fixed when the listening
  // begins.
  state_->port = server.bind_to_any_port("127.0.0.1");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

AssetServer::~AssetServer() {
  // Stopping makes the listening call return; without it the join would wait forever.
  state_->server.stop();
  state_->thread.join();
}

std::string AssetServer::address() const { return "http://127.0.0.1:" + std::to_string(state_->port) + "/"; }

void AssetServer::put(const std::string& path, std::vector<std::string> bodies) {
  // Replaces the whole entry, so bodies left from an earlier put are gone and a cut file becomes a
  // whole one.
  const std::scoped_lock lock(state_->mutex);
  state_->files[path] = {std::move(bodies), false};
}

void AssetServer::putCut(const std::string& path, std::string body) {
  const std::scoped_lock lock(state_->mutex);
  state_->files[path] = {{std::move(body)}, true};
}

std::vector<std::string> AssetServer::requests() const {
  // Returns a copy made under the lock, as requests may still come in.
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

std::vector<std::string> AssetServer::targets() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->targets;
}

}  // namespace kesra::test
