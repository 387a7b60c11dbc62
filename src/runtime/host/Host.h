#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace rt {

class AudioDevice;
struct NativeDialog;

/// What a host is started with.
struct HostOptions {
  Size screen{1250, 650};
  std::string packageFolder;
  std::string storageFolder;
  std::map<std::string, std::string> launchParameters;
  /// Whether the app runs inside a web page that takes script calls.
  bool inPage = false;
};

/// Everything outside the process. Files, SQLite, TCP and HTTP are not here: they are real under every host.
class Host {
 public:
  enum class Severity { Debug, Fault };
  enum class Cursor { Arrow, Hand, Text };

  explicit Host(HostOptions options) : options_(std::move(options)) {}
  virtual ~Host() = default;

  const HostOptions& options() const { return options_; }

  virtual double elapsedMs() const = 0;
  /// Milliseconds since 1970 (UTC).
  virtual double wallClockMs() const = 0;
  /// How far the local time zone is ahead of UTC at that moment.
  virtual int utcOffsetMinutes(double wallClockMs) const = 0;
  /// Uniform in [0, 1).
  virtual double random() = 0;

  virtual void log(Severity severity, std::string_view line) = 0;
  virtual void setCursor(Cursor cursor) = 0;
  virtual std::string clipboard() = 0;
  virtual void setClipboard(std::string_view text) = 0;
  virtual AudioDevice& audio() = 0;
  virtual void showDialog(NativeDialog dialog) = 0;
  /// Shows an address in the browser. The caller has checked that it is http or https. False when the device has
  /// no browser to hand it to; where the browser is found only later to have shown nothing, `unopened` is called
  /// then, once.
  virtual bool browse(std::string_view address, std::string_view window, Callback<> unopened) = 0;
  /// Ends the app after the present turn.
  virtual void quit() = 0;

 protected:
  HostOptions options_;
};

}  // namespace rt
