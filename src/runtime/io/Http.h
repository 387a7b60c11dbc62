#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/codec/Url.h"
#include "runtime/core/Bytes.h"
#include "runtime/core/Callback.h"

/// Web requests, which run beside the loop.
///
///     rt::http::get(address, {this, &ServerList::onAnswer});   // void onAnswer(const rt::http::Response&)
///
/// Every request gets exactly one answer, good or bad, in a later turn, unless it is cancelled. Until then it keeps
/// the owner of its answer callback alive. Only http and https are spoken, and certificates are verified.
namespace rt::http {

struct Response {
  /// Why there is no usable answer: no connection, a stall, a status outside 2xx. Empty on success.
  std::string error;
  int status = 0;
  Bytes body;

  bool ok() const { return error.empty(); }
  std::string text() const;
};

/// The callback may move the body out.
using OnResponse = Callback<void(Response&)>;
/// In bytes; `total` is 0 while unknown.
using OnProgress = Callback<void(double loaded, double total)>;

/// Names a request for `cancel`. Dropping it cancels nothing.
enum class RequestId : std::uint64_t { None };

RequestId get(std::string_view address, OnResponse onResponse, OnProgress onProgress = {});
RequestId post(std::string_view address, const url::Fields& form, OnResponse onResponse = {});
RequestId post(std::string_view address, std::string_view contentType, ByteView body, OnResponse onResponse = {},
               OnProgress onProgress = {});

/// No callback of the request runs afterwards. Does nothing for one that has ended.
void cancel(RequestId id);

/// In lockstep a turn waits for all requests to end and answers them in the order of asking, so that a run does not
/// depend on the machine's speed. For servers that answer at once, from threads of their own.
void setLockstep(bool on);

}  // namespace rt::http
