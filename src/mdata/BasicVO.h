#pragma once

#include "runtime/core/Object.h"

namespace kesra {

class DataStream;

/// The root of message records and of the records that modules pass in notifications.
class BasicVO : public rt::Object {
 public:
  /// An empty record; nothing is read.
  static rt::Ref<BasicVO> valueOf(DataStream&) { return rt::make<BasicVO>(); }

  /// A message record that writes its body on demand does so here, into its `contentData`.
  virtual void toDataStream() {}
};

}  // namespace kesra
