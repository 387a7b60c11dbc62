/*
 * Registers message 2 with the routes as one to ignore.
 */
#include "sandbox/server/Feature.h"

namespace sandbox {
namespace {

constexpr int kProbeAnswer = 2;

const Feature kProbe([](Routes& on) { on.ignore({kProbeAnswer}); });

}  // namespace
}  // namespace sandbox
