#pragma once

#include "runtime/core/App.h"

namespace kesra::newmainmenu {

/// The task tracer says here whether it is shown; the main bar's line of buttons then starts further left.
struct TaskTracerState : rt::Object {
  static rt::Ref<TaskTracerState> getInstance() { return &rt::instance<TaskTracerState>(); }

  bool m_bTaskTracerShow = false;
};

}  // namespace kesra::newmainmenu
