/*
 * Sets up the loading display and feeds it requests. `ResInitCommand` builds panel, mediator and
 * proxy and links the proxy's progress to the mediator; `ResCommand` passes requests to that
 * proxy, so it can only run once the setup is done.
 */
#include "res/loading/ResCommand.h"

#include "res/loading/ResMediator.h"
#include "res/loading/ResPanel.h"
#include "res/loading/ResProxy.h"
#include "res/request/ResVO.h"
#include "runtime/mvc/Facade.h"

namespace kesra {

void ResCommand::execute(const rt::Notification& notification) {
  const rt::Value& body = notification.body;
  std::vector<rt::Ref<ResVO>> requests;
  // A lone request is wrapped in a list, so both forms take the same path.
  for (const rt::Value& request : body.isList() ? body.list() : rt::ValueList{body}) {
    requests.push_back(request.cast<ResVO>());
  }
  rt::facade().retrieveProxy<ResProxy>()->loadResList(requests);
}

void ResInitCommand::execute(const rt::Notification& notification) {
  rt::facade().registerCommand<ResCommand>(ResCommand::NAME);
  const auto panel = rt::make<ResPanel>();
  notification.body.cast<rt::Container>()->addChild(panel);
  const auto mediator = rt::make<ResMediator>(panel);
  const auto proxy = rt::make<ResProxy>();
  proxy->setLoadingFunc({mediator, &ResMediator::updateLoadingInfo});
  rt::facade().registerMediator(mediator);
  rt::facade().registerProxy(proxy);
}

}  // namespace kesra
