/*
 * Runs web requests on libcurl's multi interface, driven by the app's loop. get() and post() build
 * a Transfer and hand it to the one Transfers object, which the app polls as an IoSource. Each
 * poll moves data, marks what has ended, and then calls progress and answer callbacks. A request
 * stays in the running map until it is answered or cancelled, and leaving that map is what decides
 * whether its answer may run.
 */
#include "runtime/io/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "runtime/codec/Charset.h"
#include "runtime/codec/CodecError.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"

namespace rt::http {
namespace {

// Used both for connecting and for stalls: a transfer slower than one byte a second for this long
// is given up. There is no limit on the total time, so a slow but steady download may finish.
constexpr long kPatienceSeconds = 30;
constexpr long kMostRedirects = 8;
constexpr int kLongestWaitMs = 100;

/// The hosts that no proxy is asked for: this machine, and those that the user listed.
std::string directHosts() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  const std::string hosts = listed ? listed : "";
  return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

/// One request in libcurl's hands.
class Transfer {
 public:
  Transfer(std::string_view address, OnResponse onResponse, OnProgress onProgress)
      : onResponse_(std::move(onResponse)), onProgress_(std::move(onProgress)), owner_(onResponse_.owner()) {
    // An error set while building does not throw. It makes ended() true, so the request never
    // reaches libcurl and is answered with the error by a later poll.
    if (!url::isWeb(address)) response_.error = "not an http or https address";
    set(CURLOPT_URL, url::encode(address).c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_NOPROXY, directHosts().c_str());
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
  }

  // Setting post fields turns the request into a POST. The size is set before the fields because
  // COPYPOSTFIELDS uses it to know how much to copy; the body may then hold zero bytes and need
  // not outlive this call.
  void setBody(std::string_view contentType, ByteView body) {
    headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + std::string(contentType)).c_str()));
    // An empty "Expect:" stops libcurl from announcing a large body and waiting for the server's
    // go-ahead.
    curl_slist_append(headers_.get(), "Expect:");
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    set(CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : asText(body).data());
  }

  CURL* handle() const { return handle_.get(); }
  bool ended() const { return ended_ || !response_.ok(); }

  // Only records the outcome; the callback runs later, from poll(). The status stays 0 when no
  // response arrived. A 404 keeps its status and body but counts as an error.
  void end(CURLcode result) {
    ended_ = true;
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (result != CURLE_OK) {
      response_.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      response_.error = "HTTP status " + std::to_string(status);
    }
  }

  // Reports only when the body has grown since the last report. libcurl gives -1 for an unknown
  // length, which becomes 0.
  void reportProgress() {
    if (!response_.ok() || response_.body.size() == reported_) return;
    reported_ = response_.body.size();
    curl_off_t total = 0;
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    onProgress_(static_cast<double>(reported_), static_cast<double>(std::max<curl_off_t>(total, 0)));
  }

  void answer() { onResponse_(response_); }

 private:
  template <class T>
  void set(CURLoption option, T value) {
    if (curl_easy_setopt(handle(), option, value) != CURLE_OK) response_.error = "the request cannot be set up";
  }

  // The skipped parameter is the item size, which libcurl always gives as 1. Taking fewer bytes
  // than offered makes libcurl end the transfer with a write error, which is how a body above the
  // limit is stopped.
  static std::size_t receive(char* data, std::size_t, std::size_t size, void* self) noexcept {
    Bytes& body = static_cast<Transfer*>(self)->response_.body;
    if (body.size() + size > kMaxUnpackedSize) return 0;
    const ByteView piece = asBytes({data, size});
    body.insert(body.end(), piece.begin(), piece.end());
    return size;
  }

  // Declared before the handle and thus destroyed after it, since the handle refers to this list.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
  OnResponse onResponse_;
  OnProgress onProgress_;
  Ref<Object> owner_;
  Response response_;
  std::size_t reported_ = 0;
  bool ended_ = false;
};

/// The app's transfers, which share their connections.
class Transfers : public IoSource {
 public:
  Transfers() {
    // The static makes the global setup run once, before the first multi or easy handle exists.
    [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    App::current().addSource(this);
  }
  ~Transfers() override {
    while (!running_.empty()) drop(running_.begin()->first);
    curl_multi_cleanup(multi_);
  }

  RequestId start(std::shared_ptr<Transfer> transfer) {
    // A transfer that libcurl does not accept is marked as ended and still stored, so its caller
    // gets an answer in the usual way.
    if (!transfer->ended() && curl_multi_add_handle(multi_, transfer->handle()) != CURLM_OK)
      transfer->end(CURLE_FAILED_INIT);
    // Ids start at 1, so RequestId::None never names a request.
    const RequestId id{++started_};
    running_[id] = std::move(transfer);
    return id;
  }

  /// False when it was not running.
  bool drop(RequestId id) {
    // The extracted entry keeps the transfer, and with it the easy handle, alive until libcurl has
    // let go of it.
    const auto entry = running_.extract(id);
    if (entry) curl_multi_remove_handle(multi_, entry.mapped()->handle());
    return !entry.empty();
  }

  bool isBusy() const override { return !running_.empty(); }

  void poll() override {
    if (running_.empty()) return;
    advance();
    while (inLockstep && !allEnded()) {
      curl_multi_poll(multi_, nullptr, 0, kLongestWaitMs, nullptr);
      advance();
    }
    // Callbacks start and cancel requests, so they run outside libcurl and over a copy.
    for (const auto& entry : std::map(running_)) {
      // The copy owns the transfer too, so it survives a callback that cancels it. Requests
      // started by a callback are not in the copy and wait for a later poll.
      Transfer& transfer = *entry.second;
      if (running_.contains(entry.first)) guarded("HTTP progress", [&] { transfer.reportProgress(); });
      // Dropping before answering ensures a single answer: if the progress callback has just
      // cancelled this request, drop() returns false and no answer follows.
      if (transfer.ended() && drop(entry.first)) guarded("HTTP answer", [&] { transfer.answer(); });
    }
  }

  bool inLockstep = false;

 private:
  bool allEnded() const {
    return std::ranges::all_of(running_, [](const auto& entry) { return entry.second->ended(); });
  }

  /// libcurl moves little in one call, so it is called for as long as a socket is ready, within a limit for the turn.
  void advance() {
    constexpr int kMostRounds = 64;
    int active = 0, ready = 1, queued = 0;
    // Starts with ready at 1 to enter the loop. The wait has a timeout of 0, so it only asks
    // whether a socket is ready and never holds up the turn.
    for (int round = 0; round < kMostRounds && ready > 0; ++round) {
      curl_multi_perform(multi_, &active);
      if (active == 0 || curl_multi_wait(multi_, nullptr, 0, 0, &ready) != CURLM_OK) break;
    }
    // end() leaves the handle with libcurl, as removing it would invalidate the message being
    // read.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      for (const auto& [id, transfer] : running_) {
        if (transfer->handle() == message->easy_handle) transfer->end(message->data.result);
      }
    }
  }

  CURLM* multi_ = nullptr;
  std::map<RequestId, std::shared_ptr<Transfer>> running_;
  std::uint64_t started_ = 0;
};

}  // namespace

std::string Response::text() const { return charset::decodeDocument(body); }

RequestId get(std::string_view address, OnResponse onResponse, OnProgress onProgress) {
  return instance<Transfers>().start(std::make_shared<Transfer>(address, std::move(onResponse), std::move(onProgress)));
}

RequestId post(std::string_view address, const url::Fields& form, OnResponse onResponse) {
  // The encoded form is a temporary that lives until this call returns, which is enough because
  // setBody() has the body copied.
  return post(address, "application/x-www-form-urlencoded", asBytes(url::encodeForm(form)), std::move(onResponse));
}

RequestId post(std::string_view address, std::string_view contentType, ByteView body, OnResponse onResponse,
               OnProgress onProgress) {
  // Fetched before the Transfer is made, so that libcurl's global setup precedes its easy handle.
  Transfers& transfers = instance<Transfers>();
  const auto transfer = std::make_shared<Transfer>(address, std::move(onResponse), std::move(onProgress));
  transfer->setBody(contentType, body);
  return transfers.start(transfer);
}

void cancel(RequestId id) { instance<Transfers>().drop(id); }

void setLockstep(bool on) { instance<Transfers>().inLockstep = on; }

}  // namespace rt::http
