#pragma once

namespace kesra {

/// Ends its subscriptions and bindings when asked; deep disposal asks first.
class IReleasable {
 public:
  virtual ~IReleasable() = default;
  virtual void release() = 0;
};

}  // namespace kesra
