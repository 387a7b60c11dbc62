#pragma once

#include "runtime/mvc/Proxy.h"

namespace kesra::qelactivity {

struct QelActivityVO;

/// Holds the module's record, which outlives the windows.
class QelActivityProxy : public rt::Proxy {
 public:
  static constexpr char NAME[] = "QelActivityProxy";

  QelActivityProxy();

  const rt::Ref<QelActivityVO> m_Data;
};

}  // namespace kesra::qelactivity
