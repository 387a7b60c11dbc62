/*
 * Joins the socket and the codec to the rest of the app. A sent message gets its head and a frame;
 * a received one runs from the socket through onFrame, the codec and onMessage to dispatch, which
 * offers it to its readers. awaitedSteps_ lists the requests that need an answer, and waiting_
 * holds the deadlines now running. A missed deadline, an unreadable answer and a connection closed
 * by the server end in onConnectionLost, whose alert quits the app.
 */
#include "mdata/SwapProxy.h"

#include <fmt/core.h>

#include <algorithm>

#include "mdata/Core.h"
#include "mdata/MessageFactory.h"
#include "mdata/MsgID.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/Wire.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"
#include "runtime/host/Page.h"

namespace kesra {
namespace {

constexpr char kConnectingText[] = "开始连接服务器";
/// What the log names an error of a message's reader, as it names one of the frame that carried it.
constexpr char kReadError[] = "socket error";

/// Replies whose parsed record goes out under a second name too, for the recharge windows.
constexpr std::pair<int, std::string_view> kSecondNotifications[] = {{20150, "charge20150"}, {20151, "charge20151"}};

// Both answers quit; the button only decides whether a line is logged.
void exitAfterAlert(int button) {
  if (button == 1) rt::log("你选择了确定");
  rt::host().quit();
}

}  // namespace

// Reading the table throws rt::IoError when the file has the wrong size, and then no proxy comes
// into being.
SwapProxy::SwapProxy() : Proxy(NAME), socket_(rt::make<SwapSocket>()), codec_(SecurePackage::packagedTable()) {
  socket_->onConnect = [] { swapHooks().showStatusInfo(false, kConnectingText); };
  socket_->onGiveUp = {this, &SwapProxy::onGiveUp};
  socket_->onClose = {this, &SwapProxy::onConnectionLost};
  socket_->receiverNetData({this, &SwapProxy::onFrame});
  codec_.onConverted = {this, &SwapProxy::onMessage};
}

void SwapProxy::onRemove() {
  stopAwaiting();
  socket_->close();
}

void SwapProxy::connect() {
  // Creates the socket on the first call, so it must precede connect.
  socket_->getSocketConnectOptions();
  socket_->connect();
  swapHooks().showStatusInfo(true, kConnectingText);
}

void SwapProxy::sendDataHandler(MessageVO& message) {
  const DataStream& body = message.outgoingBody();
  DataStream content, frame;
  // The size sent counts the head: a body of 10 bytes gives 18 here and a frame of 26.
  wire::write(content, wire::u16(message.messageID), wire::u16(message.reserves), body.length() + MessageHead::kSizeOf);
  content.writeBytes(body.bytes());
  SecurePackage::Pack(frame, content);
  socket_->sendDataStream(frame);
  // Without a connection the bytes were dropped, so there is no answer to wait for.
  if (socket_->connected()) awaitAnswerTo(message.messageID);
}

void SwapProxy::opeProxyHandler(const SocketInfo& address) {
  // The socket's connect takes its address from ServerInfo, so this comes first.
  rt::instance<ServerInfo>() = {address.ip, static_cast<std::uint32_t>(address.port)};
  socket_->close();
  socket_->connect();
}

void SwapProxy::close() {
  stopAwaiting();
  socket_->close();
  // A frame unpacked after this no longer reaches onMessage.
  codec_.onConverted = nullptr;
  swapHooks().reloadself();
}

void SwapProxy::hangUp() {
  stopAwaiting();
  socket_->close();
}

// Replaces the whole list; deadlines already running stay as they are.
void SwapProxy::awaitAnswers(std::vector<AwaitedAnswer> steps) { awaitedSteps_ = std::move(steps); }

void SwapProxy::stopAwaiting() {
  awaitedSteps_.clear();
  for (const auto& [request, deadline] : std::exchange(waiting_, {})) rt::cancel(deadline);
}

void SwapProxy::awaitAnswerTo(int request) {
  if (std::ranges::find(awaitedSteps_, request, &AwaitedAnswer::request) == awaitedSteps_.end()) return;
  // Sending a request again restarts its time: with 20000 ms, sent at 0 and again at 5000, it is
  // due at 25000.
  if (const auto earlier = waiting_.find(request); earlier != waiting_.end()) rt::cancel(earlier->second);
  waiting_[request] = rt::after(socket_->connectTimeout(), {this, [this, request] { onOverdue(request); }});
}

void SwapProxy::onOverdue(int request) {
  // This timer has fired, so its entry goes before giveUpWaiting cancels the remaining ones.
  waiting_.erase(request);
  giveUpWaiting(fmt::format("no answer to {} within {} ms", request, socket_->connectTimeout().count()));
}

void SwapProxy::answered(int messageID, bool read) {
  for (const AwaitedAnswer& step : awaitedSteps_) {
    const auto waiting = waiting_.find(step.request);
    if (waiting == waiting_.end() || std::ranges::find(step.answers, messageID) == step.answers.end()) continue;
    rt::cancel(waiting->second);
    waiting_.erase(waiting);
    // The loop must end here, because giveUpWaiting clears the awaitedSteps_ it walks.
    if (!read) return giveUpWaiting(fmt::format("the answer {} to {} cannot be read", messageID, step.request));
  }
}

void SwapProxy::giveUpWaiting(const std::string& why) {
  rt::log("socket error," + why);
  // Closing from this side does not call onClose, so the loss is announced by the next call.
  socket_->close();
  onConnectionLost();
}

void SwapProxy::onFrame(DataStream& frame) {
  // A frame out of sequence is a repeat or was overtaken; whether it was needed, its deadline tells.
  UnpackResult result = UnpackResult::RESULT_EXCEPTION_MESSAGE;
  const bool unpacked = rt::guarded(kReadError, [&] { result = codec_.unPack(frame); });
  const bool readable =
      unpacked && (result == UnpackResult::RESULT_MSG_OK || result == UnpackResult::RESULT_INDEXERROR);
  if (!readable && !waiting_.empty()) giveUpWaiting("a frame that cannot be read came while an answer was awaited");
}

void SwapProxy::onMessage(ManageDataEvent& event) {
  const auto head = wire::read<MessageHead>(event.bytes);
  const auto message = rt::make<MessageVO>(head.id);
  message->reserves = head.reserves;
  message->contentData = DataStream(event.bytes.readBytes(event.bytes.bytesAvailable()));

  if (head.id == MsgID::KICK) return kick("你被踢下线了");
  // Unlike KICK, this message still goes on to the readers.
  if (head.id == MsgID::GM_KICK) kick("你被GM踢下线了");
  answered(head.id, dispatch(message));
}

bool SwapProxy::dispatch(const rt::Ref<MessageVO>& message) {
  // Each road and each notification is guarded on its own: a reader that fails ends its own road, is logged and
  // counted, and starves none of the others.
  std::optional<NoteVO> note;
  // No note and no error means the factory does not know the id, and the raw message goes out
  // instead. After an error neither goes out.
  bool read = rt::guarded(kReadError, [&] { note = MessageFactory::getInstance()->messgaeBackExcute(*message); });
  if (note) {
    // The operator &= does not short-circuit, so a later notification is sent even when an earlier
    // one failed.
    read &= rt::guarded(kReadError, [&] { rt::sendNotification(note->noteName, note->m); });
    for (const auto& [id, name] : kSecondNotifications) {
      if (id == message->messageID) read &= rt::guarded(kReadError, [&] { rt::sendNotification(name, note->m); });
    }
  } else if (read) {
    read = rt::guarded(kReadError, [&] { rt::sendNotification(SwapNoteStr::forMessage(message->messageID), message); });
  }
  // Stands left of && so that it runs even when read is already false.
  return rt::guarded(kReadError, [&] { Core::msg().serverInfoBack(message); }) && read;
}

void SwapProxy::kick(const std::string& text) {
  socket_->close();
  rt::sendNotification(SwapNoteStr::SHOW_INFO_TIP, text);
  swapHooks().showInfoTxt(text);
}

void SwapProxy::onGiveUp(rt::TcpSocket::Failure failure) {
  // For other failures the text that SwapSocket has just shown is all the player gets.
  if (failure != rt::TcpSocket::Failure::Io) return;
  rt::sendNotification(SwapNoteStr::SOCEKT_IO_ERROR);
  rt::sendNotification(SwapNoteStr::SHOW_INFO_TIP, "无法连接服务器");
  swapHooks().showInfoTxt("无法连接服务器..");
  if (rt::page::isAvailable()) rt::page::call("getAlert", {"无法连接服务器...", swapHooks().settings().homePage});
}

void SwapProxy::onConnectionLost() {
  // Comes first, or a deadline left running could announce the same loss again.
  stopAwaiting();
  rt::sendNotification(SwapNoteStr::SHOW_INFO_TIP, "连接中断..");
  swapHooks().showInfoTxt("连接断开..");
  rt::sendNotification(SwapNoteStr::SOCKET_CLOSED);
  swapHooks().showAlert({.title = "服务器连接断开",
                         .text = "连接中断",
                         .uniqueflag = "uniqueKeySocketClosed",
                         .callback = exitAfterAlert,
                         .endsApp = true});
}

}  // namespace kesra
