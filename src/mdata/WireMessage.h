#pragma once

#include "mdata/MessageVO.h"
#include "mdata/Wire.h"
#include "runtime/mvc/Notification.h"

/// Requests and replies in a line each.
///
///     wire::send(kRankRequest, 0, playerId, wire::u16(page));                // through "swap_send_command"
///     Core::msg().send(wire::message(kRankRequest, request), {this, &RankWin::onRanks});
///     const auto ranks = wire::reply<RankReply>(notification);
namespace kesra::wire {

/// A message whose body is the fields.
template <class... Fields>
rt::Ref<MessageVO> message(int id, Fields&&... fields) {
  auto made = rt::make<MessageVO>(id);
  Writer{made->contentData}(fields...);
  return made;
}

/// Sends "swap_send_command".
void send(const rt::Ref<MessageVO>& record);

template <class... Fields>
void send(int id, Fields&&... fields) {
  send(message(id, fields...));
}

/// The body of a received message, or of the one that a "swap_socket_str_" notification carries, rewound to its start.
DataStream& body(const rt::Ref<MessageVO>& received);
DataStream& body(const rt::Notification& notification);

/// Reads a `T` from the start of the body.
template <class T, class Received>
T reply(const Received& received) {
  return read<T>(body(received));
}

/// The base of a message record that is its own field list: for a request that is passed around before it is sent,
/// and for a reply that is registered with MessageFactory.
///
///     struct M10122 : wire::MessageRecord<M10122, 10122> {
///       int playerId = 0, chapter = 0;
///       void fields(auto& io) { io(0, playerId, chapter); }
///     };
template <class Self, int Id>
class MessageRecord : public MessageVO {
 public:
  static constexpr int kId = Id;

  MessageRecord() : MessageVO(Id) {}

  void parse(DataStream& stream) override { read(stream, static_cast<Self&>(*this)); }

  void toDataStream() override {
    contentData.Clear();
    write(contentData, static_cast<Self&>(*this));
  }

  const DataStream& outgoingBody() override {
    toDataStream();
    return contentData;
  }
};

}  // namespace kesra::wire
