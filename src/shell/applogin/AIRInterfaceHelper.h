#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Event.h"

namespace rt::http {
struct Response;
}

namespace kesra::applogin {

/// Turns the answers of the channel operators' SDKs into texts for the player and `AIRLoginEvent`s. Every login ends in
/// JUMP_TO_SERVICE, with the user's id in `resources()->USER_INFO`, or in LOGIN_BACK.
class AIRInterfaceHelper : public rt::EventTarget {
 public:
  using Text = std::string_view;

  static rt::Ref<AIRInterfaceHelper> getInstance();

  // One handler for each operator. Each ignores the codes of the others.
  void getOrbelResultParse(Text code, Text level);
  void pembResultParse(Text code, Text level);
  /// Tavish.
  void pzResultParse(Text code, Text level);
  void wrzResultParse(Text code, Text level);
  /// Corvel.
  void cvResultParse(Text code, Text level);
  void fenResultParse(Text code, Text level);
  void qrvAnalyzeBack(Text code, Text level);

  // KMB answers through its user-information web service.
  void completeHandler(const rt::http::Response& response);
  void ioErrorHandler(const rt::http::Response& response);

 private:
  void onOrbelLogin(Text level);
  /// An empty id is a refusal.
  void endLogin(const std::string& userId);
};

}  // namespace kesra::applogin
