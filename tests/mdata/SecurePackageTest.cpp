/*
 * Feeds hand-built frames to a bare codec, without a socket, and gathers each message it lets
 * through. Plain frames are checked for little more than their marker and a complete message head.
 * Scrambled ones must also carry the next sequence number and a matching checksum.
 */
#include "mdata/SecurePackage.h"

#include "mdata/Wire.h"
#include "runtime/codec/Digest.h"
#include "support/AppTest.h"
#include "support/Hex.h"

namespace kesra {
namespace {

using test::hex;
using enum UnpackResult;

class SecurePackageTest : public test::AppTest {
 protected:
  SecurePackageTest() {
    codec.onConverted = {this, [this](ManageDataEvent& event) { messages.push_back(event.bytes.bytes()); }};
  }

  UnpackResult unpack(rt::Bytes bytes) {
    DataStream frame(std::move(bytes));
    return codec.unPack(frame);
  }

  /// Under the table of zeros, scrambling changes nothing.
  static rt::Bytes scrambled(int sequence, const rt::Bytes& message = hex("0100 0000 00000000")) {
    DataStream frame;
    // The 12 added bytes are the 8 of the frame head and the 4 of the checksum, which covers all
    // that precedes it and so is written last.
    wire::write(frame, wire::u32(message.size() + 12), SecurePackage::kScrambled, wire::u8(0), wire::u16(sequence));
    frame.writeBytes(message);
    frame.writeUnsignedInt(rt::bareCrc32(frame.bytes()));
    return frame.bytes();
  }

  SecurePackage codec;
  std::vector<rt::Bytes> messages;
};

TEST_F(SecurePackageTest, APlainFrameIsTakenWhateverItsReservedBytesAndSizeField) {
  EXPECT_EQ(unpack(hex("11000000 49 aabbcc  0100 0000 63000000 07")), RESULT_MSG_OK);
  EXPECT_EQ(unpack(hex("10000000 4a 000000  0100 0000 00000000")), RESULT_UNKNOW_PACKAGE);
  EXPECT_THROW(unpack(hex("0c000000 49 000000  0100 0000")), EndOfDataError);
  EXPECT_THAT(messages, testing::ElementsAre(hex("0100 0000 63000000 07")));
}

TEST_F(SecurePackageTest, ScrambledFramesMustComeInSequenceAndIntact) {
  rt::Bytes damaged = scrambled(2);
  damaged[9] ^= 1;
  EXPECT_EQ(unpack(scrambled(2)), RESULT_INDEXERROR);
  EXPECT_EQ(unpack(scrambled(1)), RESULT_MSG_OK);
  // Byte 9 lies inside the message, so the checksum no longer fits. The damaged frame still uses
  // up number 2, as 3 is next.
  EXPECT_NE(unpack(damaged), RESULT_MSG_OK);
  EXPECT_THROW(unpack(scrambled(3, hex("0100"))), EndOfDataError);
  EXPECT_THROW(unpack(scrambled(4, hex("0100 0000 ffffffff"))), EndOfDataError);
  EXPECT_EQ(messages.size(), 1u);

  codec.onConverted = nullptr;
  // The field has 16 bits, so 65535 is followed by 0.
  for (int sequence = 5; sequence <= 65536; ++sequence) ASSERT_EQ(unpack(scrambled(sequence)), RESULT_MSG_OK);
}

}  // namespace
}  // namespace kesra
