#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace rt {

class NativeExtension;

/// The native side of the extension on a machine without the channel operators' SDKs; `rt::instance` holds it.
///
/// Every login succeeds as the launch parameter "account". A payment is only a question in a native dialog, and
/// it never succeeds: going on with it is answered as a failed payment, cancelling it as a cancelled one.
class ChannelStandIn : public Object {
 public:
  static constexpr std::string_view kExtensionId = "com.valtek.ANEManager";
  static constexpr std::string_view kContextType = "aneutilmanager";
  static constexpr std::string_view kDefaultAccount = "player";

  struct Call {
    std::string function;
    ValueList arguments;
  };

  void connect(Weak<NativeExtension> context) { contexts_.push_back(std::move(context)); }
  Value call(std::string_view function, const ValueList& arguments);
  /// Sends a status to every context, in a later turn.
  void raise(std::string code, std::string level);

  /// Everything that was asked of the native side, oldest first.
  const std::vector<Call>& calls() const { return calls_; }

 private:
  void showDialog(const Value& arguments);
  void askForPayment();

  std::vector<Weak<NativeExtension>> contexts_;
  std::vector<Call> calls_;
};

}  // namespace rt
