#pragma once

#include <string>

#include "runtime/core/Error.h"

namespace kesra {

/// Whatever the animation clock advances.
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;

  virtual void advanceTime(double seconds) = 0;
  /// The clock drops an object that reports true.
  virtual bool isComplete() const = 0;
  /// What the debug log calls the object when its advance fails.
  virtual std::string debugName() const { return {}; }
};

/// Raised by the advance of a disposed object. It is the ordinary way off the clock, and no fault.
class DisposedError : public rt::Error {
 public:
  DisposedError() : rt::Error("advanced after its disposal") {}
};

}  // namespace kesra
