/*
 * Compares callbacks by owner identity, then by shared body, then by the stored bytes of their
 * function pointers.
 */
#include "runtime/core/Callback.h"

namespace rt {

bool CallbackBase::operator==(const CallbackBase& other) const noexcept {
  if (owner_.identity() != other.owner_.identity()) return false;
  if (body_ == other.body_) return true;
  return body_ && other.body_ && body_->hasCode && other.body_->hasCode &&
         std::memcmp(body_->code, other.body_->code, sizeof body_->code) == 0;
}

}  // namespace rt
