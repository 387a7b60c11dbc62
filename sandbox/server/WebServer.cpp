/*
 * Runs an HTTP server on the loopback interface and answers each GET or POST through one
 * dispatcher. The constructor binds a port, builds the origin that later answers point back to,
 * and starts a thread that accepts connections; the destructor stops and joins it. The dispatcher
 * logs the request, then tries replacements, game services and the built-in paths in that order.
 * One mutex covers the patches, replacements and request log, which the handler threads share with
 * callers of the public methods.
 */
#include "sandbox/server/WebServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <filesystem>

#include "runtime/codec/Digest.h"
#include "sandbox/common/BigEndian.h"
#include "sandbox/server/Settings.h"

namespace sandbox {
namespace {

constexpr size_t kWebThreads = 3;
/// A client may be slow: under the sanitizers, on a busy machine, or in a debugger.
constexpr time_t kPatienceSeconds = 60;

// The digest covers the five fields in this fixed order with the key last. A match for user 7
// answers "0:user_id=7"; a mismatch answers "3".
std::string checkSign(Query query) {
  const std::string signedText =
      fmt::format("user_id={}&agent={}&is_adult={}&server_id={}&time={}&key={}", query["user_id"], query["agent"],
                  query["is_adult"], query["server_id"], query["time"], settings::kSignKey);
  return rt::md5(signedText) == query["sign"] ? "0:user_id=" + query["user_id"] : "3";
}

std::string patchArchive(const WebServer::Files& files) {
  std::string archive;
  for (const auto& [path, content] : files) {
    // The length written ahead of a record is four more than its size, so a record of 30 bytes is
    // announced as 34.
    const std::string record = bigendian::text(path) + bigendian::u32(0) + bigendian::u32(0) + content;
    archive += "VALTEKPAK" + bigendian::u32(4 + record.size()) + record;
  }
  return archive;
}

}  // namespace

WebServer::WebServer(std::string packedFolder, GameServer& game)
    : packedFolder_(std::move(packedFolder)), game_(game), http_(std::make_unique<httplib::Server>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    const Answer text = answer(request.target, request.path, Query(request.params.begin(), request.params.end()));
    response.status = text ? 200 : 404;
    // An empty text still counts as an answer: "/report" gets 200 with no body, and only nullopt
    // becomes 404.
    if (text)
      response.set_content(*text, request.path.starts_with("/pages/") ? "text/plain" : "application/octet-stream");
  };
  http_->Get(".*", serve).Post(".*", serve);
  http_->new_task_queue = [] { return new httplib::ThreadPool(kWebThreads); };
  // A connection that is kept alive would hold its thread, and the server's end, for seconds.
  http_->set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // The default lets servers share a port, which would mix up tests that run side by side.
  const auto listener = std::make_shared<int>();
  // The callback runs while the port is bound and keeps the descriptor for the second listen()
  // below. The shared pointer keeps the integer alive for as long as the server holds the
  // callback.
  http_->set_socket_options([listener](int socket) { *listener = socket; });
  http_->set_keep_alive_timeout(kPatienceSeconds)
      .set_read_timeout(kPatienceSeconds)
      .set_write_timeout(kPatienceSeconds);

  const int port = http_->bind_to_any_port("127.0.0.1");
  // The library lets only five connections queue; each further one of a burst would be retried a second later.
  if (port < 0 || listen(*listener, SOMAXCONN) != 0)
    throw std::runtime_error("cannot listen on the loopback interface");
  // Set before the thread starts, so handlers can read it without a lock.
  origin_ = fmt::format("http://127.0.0.1:{}", port);
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // Stopping does nothing to a server that has not begun to run.
  while (!http_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  // Stopping makes the thread's listen call return; without it the join would wait forever.
  http_->stop();
  thread_.join();
}

void WebServer::offerPatch(const std::string& fileVersion, const Files& files) {
  const std::lock_guard lock(mutex_);
  patches_.emplace_back(fileVersion, patchArchive(files));
}

// A part given twice keeps its latest text. An empty optional is stored too, as a 404, and does
// not lift the replacement.
void WebServer::replaceAnswer(const std::string& part, std::optional<std::string> text) {
  const std::lock_guard lock(mutex_);
  replacements_[part] = std::move(text);
}

void WebServer::restoreAnswers() {
  const std::lock_guard lock(mutex_);
  replacements_.clear();
}

std::vector<std::string> WebServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

// The lock is held until the answer is built, which the private helpers rely on. A service called
// from here must not call this object's locking methods, or it would deadlock.
WebServer::Answer WebServer::answer(const std::string& target, const std::string& path, const Query& query) {
  const std::lock_guard lock(mutex_);
  requests_.push_back(target);
  for (const auto& [part, replacement] : replacements_) {
    // The query is searched too. Where several parts match, the first in the map's sorted order
    // wins.
    if (target.find(part) != std::string::npos) return replacement;
  }
  if (game_.routes().services.contains(path)) return game_.routes().services.at(path)(query);
  if (path == settings::kVersionPath) return versionRecord();
  if (path == settings::kServerListPath) return serverList();
  if (path == "/ServerList/login") return checkSign(query);
  if (path == "/report") return "";
  for (Scenario scenario : kScenarios) {
    // This must precede the "/assets/" branch, which would look for the file on disk.
    if (path == fmt::format("/assets/xml/{}/{}/config.xml", settings::kPlatformId, int(scenario))) {
      return settings::configXml(origin_, scenario, game_.loginPort(scenario));
    }
  }
  if (path.starts_with("/assets/") || path.starts_with(settings::kMouseAssetsPath)) return asset(path);
  if (path.starts_with("/patches/")) return patch(path);
  if (path.starts_with("/pages/")) return "The sandbox stands in for " + path + "\n";
  game_.faults().add("web request " + path + ": no feature handles it");
  return std::nullopt;
}

WebServer::Answer WebServer::asset(std::string path) const {
  if (path.find("..") != std::string::npos) return std::nullopt;
  // Both quality folders collapse into one: "/assets/hd/a.png" is looked up as "/assets/a.png".
  path = replaceAll(replaceAll(path, "/assets/sd/", "/assets/"), "/assets/hd/", "/assets/");
  // The mouse build's own copy of a file, where it has one; everyone's otherwise.
  if (path.starts_with("/mouse/")) {
    if (std::filesystem::is_regular_file(packedFolder_ + "/server" + path))
      return readFile(packedFolder_ + "/server" + path);
    path = path.substr(std::string_view("/mouse").size());
  }
  // A file under "/server" hides one of the same path under "/package".
  for (const char* root : {"/server", "/package"}) {
    if (std::filesystem::is_regular_file(packedFolder_ + root + path)) return readFile(packedFolder_ + root + path);
  }
  return std::nullopt;
}

WebServer::Answer WebServer::patch(const std::string& path) const {
  for (const auto& [version, archive] : patches_) {
    if (path == "/patches/" + version + ".qzip") return archive;
  }
  return std::nullopt;
}

std::string WebServer::versionRecord() const {
  std::string entries = fmt::format(R"({{"id":0,"fileVersion":"{}"}})", settings::kFileVersion);
  // Id 0 is the base version, so the first patch offered gets id 1, in the order of the offers.
  for (size_t i = 0; i < patches_.size(); ++i) {
    entries += fmt::format(R"(,{{"id":{},"fileVersion":"{}"}})", i + 1, patches_[i].first);
  }
  return fmt::format(
      R"([{{"appVersion":"{1}","downUrl":"{0}/pages/market","filePath":"{0}/patches","fileVersion":[{2}]}}])", origin_,
      settings::kAppVersion, entries);
}

// The scenario's number serves as server id here and as the folder in the path of its config.xml.
std::string WebServer::serverList() const {
  std::vector<std::string> entries;
  for (Scenario scenario : kScenarios) {
    entries.push_back(
        fmt::format(R"({{"serverId":{0},"serverName":"{1}","status":{4},"platId":{2},"url":"{3}","xmlVersion":1}})",
                    int(scenario), serverName(scenario), settings::kPlatformId, origin_, serverStatus(scenario)));
  }
  return fmt::format("[{}]", fmt::join(entries, ","));
}

}  // namespace sandbox
