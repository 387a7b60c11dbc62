/*
 * Sets up the stage challenge: the command creates the proxy, puts a panel into the container that
 * comes as the note's body, and gives the proxy's state object to the mediator, so that server
 * replies and the view work on one shared state. Requests leave through a second command,
 * registered here for SEND_MESSAGE.
 */
#include "modules/passingthrough/controller/PassingThroughCommand.h"

#include "engine/utils/ValtekDebug.h"
#include "mdata/WireMessage.h"
#include "modules/passingthrough/model/ChallengeRequests.h"
#include "modules/passingthrough/model/PassingThroughNote.h"
#include "modules/passingthrough/model/PassingThroughProxy.h"
#include "modules/passingthrough/view/PassingThroughMediator.h"
#include "modules/passingthrough/view/PassingThroughPanel.h"
#include "runtime/mvc/Facade.h"
#include "ui/basic/ReplyCommand.h"

namespace kesra::passingthrough {
namespace {

class PassingThroughSendCommand : public rt::Command {
 public:
  void execute(const rt::Notification& note) override {
    const auto request = note.body.cast<ChallengeRequest>();
    // This fills contentData from the request's fields, so it has to come before the send.
    request->toDataStream();
    wire::send(request);
    ValtekDebug::log(request->toString());
  }
};

}  // namespace

void PassingThroughCommand::execute(const rt::Notification& note) {
  const auto proxy = rt::make<PassingThroughProxy>();
  rt::facade().registerProxy(proxy);
  const auto panel = rt::make<PassingThroughPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerMediator(rt::make<PassingThroughMediator>(panel, proxy->m_Data));
  rt::facade().registerCommand<PassingThroughSendCommand>(PassingThroughNote::SEND_MESSAGE);
  registerReplyCommands<PassingThroughProxy, ChapterProgress, StageRecord, Msg20309ResetStageMessageVO,
                        Msg30250ResetAllMessageVO>();
}

}  // namespace kesra::passingthrough
