/*
 * The constructor registers the login command and startup sends its notification, so going through
 * getInstance ensures the command is known before it is called. The container travels as the body.
 */
#include "shell/ApplicationFacade.h"

#include "runtime/core/App.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"
#include "shell/applogin/AIRLoginCommand.h"

namespace kesra {

using applogin::AIRLoginCommand;

rt::Ref<ApplicationFacade> ApplicationFacade::getInstance() { return &rt::instance<ApplicationFacade>(); }

ApplicationFacade::ApplicationFacade() { rt::facade().registerCommand<AIRLoginCommand>(AIRLoginCommand::NAME); }

void ApplicationFacade::startup(const rt::Ref<rt::Container>& app) { rt::sendNotification(AIRLoginCommand::NAME, app); }

}  // namespace kesra
