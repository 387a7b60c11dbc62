#pragma once

#include <stdexcept>

namespace rt {

/// A failed step. It ends the running handler; the loop logs it and the game goes on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An empty handle was followed.
class NullError : public Error {
 public:
  using Error::Error;
};

/// A value or an object is not of the kind that was asked for.
class TypeError : public Error {
 public:
  using Error::Error;
};

/// An index, count or size lies outside its bounds.
class RangeError : public Error {
 public:
  using Error::Error;
};

}  // namespace rt
