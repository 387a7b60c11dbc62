#include "modules/task/controller/TaskTracerCommand.h"

#include "modules/task/view/TaskTracerMediator.h"
#include "modules/task/view/TaskTracerPannel.h"
#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Proxy.h"

namespace kesra::task {
namespace {

/// Holds and sends nothing; the tracer's requests go through the task module.
class TaskTracerProxy : public rt::Proxy {
 public:
  static constexpr std::string_view NAME = "task_tracer_proxy";

  TaskTracerProxy() : rt::Proxy(NAME) {}
};

}  // namespace

void TaskTracerCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<TaskTracerPannel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerMediator(rt::make<TaskTracerMediator>(panel));
  rt::facade().registerProxy(rt::make<TaskTracerProxy>());
}

}  // namespace kesra::task
