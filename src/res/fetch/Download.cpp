/*
 * Fetches bytes over the web or from local files, with one way of answering for both. start holds
 * the handlers and picks the route; a local read is wrapped in a response like that of a web
 * request, so both end in onResponse, which runs one of the two handlers.
 */
#include "res/fetch/Download.h"

#include <utility>

#include "res/request/ResVO.h"
#include "runtime/core/App.h"
#include "runtime/io/Storage.h"

namespace kesra {

namespace {

rt::Bytes readLocalAddress(std::string_view address) {
  // The query is cut off, as it is no part of a file name; without a question mark the whole
  // address stays.
  address = address.substr(0, address.find('?'));
  if (address.starts_with(ResVO::APP_STOREGE))
    return rt::Storage::app().read(FileInfoVO::storedPath(address.substr(ResVO::APP_STOREGE.size())));
  if (address.starts_with(ResVO::APP)) address.remove_prefix(ResVO::APP.size());
  return rt::Storage::package().read(address);
}

}  // namespace

rt::Ref<Download> Download::start(const std::string& address, Handlers handlers) {
  const auto download = rt::make<Download>();
  download->handlers_ = std::move(handlers);
  download->waitingOwner_ = download->handlers_.onBytes.owner();
  if (rt::url::isWeb(address)) {
    download->request_ = rt::http::get(address, {download, &Download::onResponse}, download->handlers_.onProgress);
  } else {
    // Posted rather than read at once, so that the caller has its reference before any handler
    // runs.
    rt::post({download, [self = download.get(), address] { self->readLocal(address); }});
  }
  return download;
}

void Download::cancel() {
  rt::http::cancel(std::exchange(request_, rt::http::RequestId::None));
  handlers_ = {};
  waitingOwner_.reset();
}

void Download::readLocal(const std::string& address) {
  rt::http::Response response;
  try {
    response.body = readLocalAddress(address);
  } catch (const rt::IoError& error) {
    response.error = error.what();
  }
  onResponse(response);
}

void Download::onResponse(const rt::http::Response& response) {
  // Handlers and owner are moved out first, so a handler that calls cancel does not destroy the
  // callback it is running in.
  const Handlers handlers = std::exchange(handlers_, {});
  const auto owner = std::exchange(waitingOwner_, nullptr);
  if (response.ok()) {
    handlers.onBytes(response.body);
  } else {
    handlers.onFailure();
  }
}

}  // namespace kesra
