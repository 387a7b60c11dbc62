#pragma once

#include <string>

/// Wires this build to its channel operator, Orbel. A build for another operator changes these three, and the payment.
namespace kesra::channel {

/// Hands every status of the native side to the operator's answer handler.
void routeAnswers();
/// Called at the start, and again for the chosen server. `webService` is the base address that hears of payments.
void init(const std::string& webService);
/// Opens the operator's login. Its outcome is an event of `AIRInterfaceHelper`.
void login();

}  // namespace kesra::channel
