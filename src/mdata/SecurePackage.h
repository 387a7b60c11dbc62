#pragma once

#include <array>
#include <cstdint>

#include "mdata/DataStream.h"
#include "runtime/core/Event.h"

namespace kesra {

/// The eight bytes before a message's body.
struct MessageHead {
  static constexpr std::uint32_t kSizeOf = 8;

  MessageHead() = default;
  /// Reads the head at the stream's position and puts the position back.
  explicit MessageHead(DataStream& stream);

  std::uint16_t id = 0;
  std::uint16_t reserves = 0;
  /// Counts the head too in what the client sends, but only the body in what it receives.
  std::uint32_t size = 0;

  void fields(auto& io) { io(id, reserves, size); }
};

/// The eight bytes that begin every frame. In a plain frame `IV` and `index` mean nothing.
struct SecurePackageHeadInfo {
  static constexpr std::uint32_t SecurePackageHeadSize = 12;  ///< With the CRC that ends the frame.
  static constexpr std::uint32_t UnSecurePackageHeadSize = 8;
  static constexpr std::uint32_t MessageCRCSize = 4;

  /// Reads the head at the stream's position and puts the position back.
  void InitFromByteArray(DataStream& stream);

  std::uint32_t length = 0;  ///< Of the whole frame.
  std::uint8_t securetype = 0;
  std::uint8_t IV = 0;
  std::uint16_t index = 0;

  void fields(auto& io) { io(length, securetype, IV, index); }
};

enum class UnpackResult {
  RESULT_MSG_OK = 0,
  RESULT_UNKNOW_PACKAGE = 1,
  RESULT_UNKNOW_MESSAGE = 2,
  RESULT_MODIFY = 3,  ///< The CRC does not match.
  RESULT_INDEXERROR = 4,
  RESULT_EXCEPTION_MESSAGE = 5,
};

/// Carries one unpacked message, head and body.
class ManageDataEvent : public rt::Event {
 public:
  static constexpr std::string_view CONVERT_SUCCESS_EVENT = "convert_success_event";

  explicit ManageDataEvent(DataStream message) : Event(CONVERT_SUCCESS_EVENT), bytes(std::move(message)) {}

  DataStream bytes;
};

/// The words that scrambled frames are XORed with, by IV index. Client and server must hold the same ones.
using ScrambleTable = std::array<std::uint32_t, 256>;

/// Packs messages into frames and unpacks frames, plain or scrambled, into ManageDataEvents.
class SecurePackage {
 public:
  static constexpr std::uint8_t kPlain = 73;
  static constexpr std::uint8_t kScrambled = 113;
  /// The package's copy of the table: 256 little-endian words. A server that never scrambles needs none.
  static constexpr std::string_view kScrambleTableFile = "assets/scramble.dat";

  explicit SecurePackage(const ScrambleTable& table = {}) : table_(table) {}

  /// Called directly rather than through a dispatch, so that a handler's error reaches the caller of `unPack`.
  rt::Callback<void(ManageDataEvent&)> onConverted;

  /// The table in the app package; all zeros when it has none.
  static ScrambleTable packagedTable();

  /// Writes one plain frame that holds the whole of `message`.
  static void Pack(DataStream& target, const DataStream& message);

  /// Takes a whole frame. Throws EndOfDataError when it is too short for its heads or for the size it claims.
  UnpackResult unPack(DataStream& frame);

 private:
  UnpackResult unscramble(DataStream& frame, const SecurePackageHeadInfo& head);
  UnpackResult handOn(rt::ByteView message);

  ScrambleTable table_;
  std::uint16_t expectedIndex_ = 1;
};

}  // namespace kesra
