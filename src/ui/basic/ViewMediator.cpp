#include "ui/basic/ViewMediator.h"

#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra {

void resetMediator(const rt::Ref<rt::Mediator>& mediator) {
  // A second request of a mediator that was replaced already must not take its successor away.
  if (rt::facade().retrieveMediator(mediator->mediatorName()) != mediator) return;
  const auto resettable = mediator.cast<IResettable>();
  const auto oldView = mediator->viewComponent().cast<rt::Node>();
  const rt::Ref<rt::Container> container = oldView->parent();
  const int place = container->getChildIndex(oldView);

  rt::facade().removeMediator(mediator->mediatorName());
  oldView->detach();
  const rt::Ref<rt::Node> view = resettable->makeView();
  container->addChildAt(view, place);
  rt::facade().registerMediator(resettable->makeSuccessor(view));
}

}  // namespace kesra
