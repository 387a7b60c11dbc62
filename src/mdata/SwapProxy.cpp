#include "mdata/SwapProxy.h"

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

void exitAfterAlert(int button) {
  if (button == 1) rt::log("你选择了确定");
  rt::host().quit();
}

}  // namespace

SwapProxy::SwapProxy() : Proxy(NAME), socket_(rt::make<SwapSocket>()), codec_(SecurePackage::packagedTable()) {
  socket_->onConnect = [] { swapHooks().showStatusInfo(false, kConnectingText); };
  socket_->onGiveUp = {this, &SwapProxy::onGiveUp};
  socket_->onClose = {this, &SwapProxy::onClosedByServer};
  socket_->receiverNetData({this, [this](DataStream& frame) { codec_.unPack(frame); }});
  codec_.onConverted = {this, &SwapProxy::onMessage};
}

void SwapProxy::onRemove() { socket_->close(); }

void SwapProxy::connect() {
  socket_->getSocketConnectOptions();
  socket_->connect();
  swapHooks().showStatusInfo(true, kConnectingText);
}

void SwapProxy::sendDataHandler(MessageVO& message) {
  const DataStream& body = message.outgoingBody();
  DataStream content, frame;
  wire::write(content, wire::u16(message.messageID), wire::u16(message.reserves), body.length() + MessageHead::kSizeOf);
  content.writeBytes(body.bytes());
  SecurePackage::Pack(frame, content);
  socket_->sendDataStream(frame);
}

void SwapProxy::opeProxyHandler(const SocketInfo& address) {
  rt::instance<ServerInfo>() = {address.ip, static_cast<std::uint32_t>(address.port)};
  socket_->close();
  socket_->connect();
}

void SwapProxy::close() {
  socket_->close();
  codec_.onConverted = nullptr;
  swapHooks().reloadself();
}

void SwapProxy::onMessage(ManageDataEvent& event) {
  const auto head = wire::read<MessageHead>(event.bytes);
  const auto message = rt::make<MessageVO>(head.id);
  message->reserves = head.reserves;
  message->contentData = DataStream(event.bytes.readBytes(event.bytes.bytesAvailable()));

  if (head.id == MsgID::KICK) return kick("你被踢下线了");
  if (head.id == MsgID::GM_KICK) kick("你被GM踢下线了");
  dispatch(message);
}

void SwapProxy::dispatch(const rt::Ref<MessageVO>& message) {
  // Each road and each notification is guarded on its own: a reader that fails ends its own road, is logged and
  // counted, and starves none of the others.
  std::optional<NoteVO> note;
  const bool parsed =
      rt::guarded(kReadError, [&] { note = MessageFactory::getInstance()->messgaeBackExcute(*message); });
  if (note) {
    rt::guarded(kReadError, [&] { rt::sendNotification(note->noteName, note->m); });
    for (const auto& [id, name] : kSecondNotifications) {
      if (id == message->messageID) rt::guarded(kReadError, [&] { rt::sendNotification(name, note->m); });
    }
  } else if (parsed) {
    rt::guarded(kReadError, [&] { rt::sendNotification(SwapNoteStr::forMessage(message->messageID), message); });
  }
  rt::guarded(kReadError, [&] { Core::msg().serverInfoBack(message); });
}

void SwapProxy::kick(const std::string& text) {
  socket_->close();
  rt::sendNotification(SwapNoteStr::SHOW_INFO_TIP, text);
  swapHooks().showInfoTxt(text);
}

void SwapProxy::onGiveUp(rt::TcpSocket::Failure failure) {
  if (failure != rt::TcpSocket::Failure::Io) return;
  rt::sendNotification(SwapNoteStr::SOCEKT_IO_ERROR);
  rt::sendNotification(SwapNoteStr::SHOW_INFO_TIP, "无法连接服务器");
  swapHooks().showInfoTxt("无法连接服务器..");
  if (rt::page::isAvailable()) rt::page::call("getAlert", {"无法连接服务器...", swapHooks().settings().homePage});
}

void SwapProxy::onClosedByServer() {
  rt::sendNotification(SwapNoteStr::SHOW_INFO_TIP, "连接中断..");
  swapHooks().showInfoTxt("连接断开..");
  rt::sendNotification(SwapNoteStr::SOCKET_CLOSED);
  swapHooks().showAlert({"服务器连接断开", "连接中断", "uniqueKeySocketClosed", exitAfterAlert});
}

}  // namespace kesra
