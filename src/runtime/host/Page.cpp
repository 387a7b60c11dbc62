/*
 * Opens web addresses, shows the hosting page's alerts and reads launch parameters, all through
 * the current host. Script calls are told apart by function name and end in openInBrowser(), an
 * alert dialog or a log line. When the host cannot show a web address, the player gets it in a
 * notice, whether the host says so at once or only later.
 */
#include "runtime/host/Page.h"

#include <fmt/format.h>

#include "runtime/codec/Url.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"
#include "runtime/host/NativeDialog.h"

namespace rt {
namespace {

/// The alert box of the hosting page.
class PageAlerts : public Object {
 public:
  /// With an address, confirming opens it.
  void show(std::string text, std::string address = {}) {
    const auto answer = [address](bool confirmed) {
      if (confirmed && !address.empty()) openInBrowser(address);
    };
    // Without an address the cancel label is empty, which makes this a notice with one button.
    host().showDialog({"提示", std::move(text), address.empty() ? "" : "取消", "确定", {this, answer}});
  }
};

/// Tells the player where a page is that no browser showed, rather than leaving the press unanswered.
class UnshownPages : public Object {
 public:
  void tell(const std::string& address) {
    host().showDialog({.title = "提示",
                       .text = fmt::format("无法打开浏览器，请在浏览器中访问：\n{}", address),
                       .confirmLabel = "确定"});
  }
};

}  // namespace

// A parameter given with an empty value is still found; nullopt means that the name is absent.
std::optional<std::string> launchParameter(std::string_view name) {
  const auto& parameters = host().options().launchParameters;
  const auto found = parameters.find(std::string(name));
  if (found == parameters.end()) return std::nullopt;
  return found->second;
}

bool openInBrowser(std::string_view address, std::string_view window) {
  if (!url::isWeb(address)) {
    log(fmt::format("not opened, since it is no web address: {}", address));
    return false;
  }
  UnshownPages& pages = instance<UnshownPages>();
  // Holds its own copy of the address, since the text behind the view may be gone by the time a
  // late failure is reported.
  const Callback<> unopened{&pages, [&pages, address = std::string(address)] { pages.tell(address); }};
  // The browser gets the encoded address, the notice the one passed in. True means handed over,
  // not shown: `unopened` may still follow.
  if (host().browse(url::encode(address), window, unopened)) return true;
  pages.tell(std::string(address));
  return false;
}

std::string deviceCapabilities() {
  const Size screen = host().options().screen;
  return fmt::format("os=Linux&language=zh-CN&screen={}x{}", screen.width, screen.height);
}

bool page::isAvailable() { return host().options().inPage; }

void page::call(std::string_view function, const ValueList& arguments) {
  if (!isAvailable()) throw Error(fmt::format("there is no hosting page to call {} in", function));
  const Value list = arguments;
  if (function == "createa") {
    openInBrowser(toText(list[0]));
  } else if (function == "alert") {
    instance<PageAlerts>().show(toText(list[0]));
  } else if (function == "getAlert") {
    instance<PageAlerts>().show(toText(list[0]), toText(list[1]));
  } else if (function == "window.location.reload") {
    log("the hosting page was asked to reload");
  } else {
    log(fmt::format("the hosting page has no function {}", function));
  }
}

}  // namespace rt
