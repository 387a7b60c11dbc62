#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "sandbox/server/Player.h"

namespace sandbox {

/// The fields of a web request's query or form.
using Query = std::map<std::string, std::string>;

/// What the features answer.
struct Routes {
  /// All handlers of an id run, each reading the request from its start.
  void request(int id, Handler handler) { requests.emplace(id, std::move(handler)); }
  /// A request whose reply is always the same.
  void reply(int id, const Body& body) {
    request(id, [body](Player&, Request& request) { request.reply(body); });
  }
  /// Requests that need no answer.
  void ignore(std::initializer_list<int> ids) {
    for (int id : ids) request(id, [](Player&, Request&) {});
  }
  /// See Player::announce.
  void event(std::string name, std::function<void(Player&)> listener) {
    events.emplace(std::move(name), std::move(listener));
  }
  /// A web service at a path such as "/ServerList/charge". It runs on another thread, and so has no player.
  void web(std::string path, std::function<std::string(const Query&)> service) {
    services.emplace(std::move(path), std::move(service));
  }

  /// Those of every Feature in the program.
  static Routes ofAllFeatures();

  std::multimap<int, Handler> requests;
  std::multimap<std::string, std::function<void(Player&)>> events;
  std::map<std::string, std::function<std::string(const Query&)>> services;
};

/// Defining one, in any file of features/, adds its routes to the server.
///
///     const Feature kRank([](Routes& on) { on.request(10153, sendRanking); });
class Feature {
 public:
  explicit Feature(void (*addRoutes)(Routes&));
};

}  // namespace sandbox
