/*
 * Turns messages into plain frames, and received frames, plain or scrambled, back into messages.
 * unPack peeks at the frame head and picks the road by its type; both roads end in handOn, which
 * calls onConverted before unPack returns. Scrambled frames must come in the order counted by
 * expectedIndex_ and are unscrambled in place.
 */
#include "mdata/SecurePackage.h"

#include "mdata/Wire.h"
#include "runtime/codec/Digest.h"
#include "runtime/io/Storage.h"

namespace kesra {
namespace {

template <class Head>
void peekHead(DataStream& stream, Head& head) {
  const std::uint32_t start = stream.position();
  wire::read(stream, head);
  stream.setPosition(start);
}

}  // namespace

MessageHead::MessageHead(DataStream& stream) { peekHead(stream, *this); }

void SecurePackageHeadInfo::InitFromByteArray(DataStream& stream) { peekHead(stream, *this); }

ScrambleTable SecurePackage::packagedTable() {
  auto file = rt::Storage::package().tryRead(kScrambleTableFile);
  if (!file) return {};
  if (file->size() != sizeof(ScrambleTable))
    throw rt::IoError(std::string(kScrambleTableFile) + " is damaged: it must hold 256 words");
  DataStream words(std::move(*file));
  return wire::read<ScrambleTable>(words);
}

void SecurePackage::Pack(DataStream& target, const DataStream& message) {
  // A message of 20 bytes gives a length of 28.
  wire::write(target, SecurePackageHeadInfo{message.length() + SecurePackageHeadInfo::UnSecurePackageHeadSize, kPlain});
  target.writeBytes(message);
}

UnpackResult SecurePackage::unPack(DataStream& frame) {
  SecurePackageHeadInfo head;
  head.InitFromByteArray(frame);
  if (head.securetype == kScrambled) return unscramble(frame, head);
  if (head.securetype != kPlain) return UnpackResult::RESULT_UNKNOW_PACKAGE;
  frame.Advance(SecurePackageHeadInfo::UnSecurePackageHeadSize);
  return handOn(frame.readBytes(frame.bytesAvailable()));
}

UnpackResult SecurePackage::unscramble(DataStream& frame, const SecurePackageHeadInfo& head) {
  constexpr std::uint32_t kStart = SecurePackageHeadInfo::UnSecurePackageHeadSize;
  if (head.index != expectedIndex_) return UnpackResult::RESULT_INDEXERROR;
  // Counted before the CRC is checked, so a damaged frame uses up its index too. After 65535 comes
  // 0.
  ++expectedIndex_;

  frame.require(SecurePackageHeadInfo::SecurePackageHeadSize + MessageHead::kSizeOf);
  const std::uint32_t end = frame.length() - SecurePackageHeadInfo::MessageCRCSize;
  // Whole words only: in a frame of 27 bytes end is 23, the words at 8, 12 and 16 are XORed, and
  // bytes 20 to 22 stay as they came.
  for (frame.setPosition(kStart); frame.position() + 4 <= end;) {
    const std::uint32_t word = frame.readUnsignedInt();
    frame.Postpone(4);
    frame.writeUnsignedInt(word ^ table_[head.IV]);
  }
  // The CRC covers the head and the unscrambled bytes, so the XOR must come first.
  const rt::ByteView checked = rt::ByteView(frame.bytes()).first(end);
  frame.setPosition(end);
  if (frame.readUnsignedInt() != rt::bareCrc32(checked)) return UnpackResult::RESULT_MODIFY;

  frame.setPosition(kStart);
  // A received size of 10 makes a message of 18 bytes; what lies between it and the CRC is
  // dropped.
  const std::size_t size = std::size_t{MessageHead::kSizeOf} + MessageHead(frame).size;
  if (size > end - kStart) throw EndOfDataError("end of data: a message claims more bytes than its frame holds");
  return handOn(checked.subspan(kStart, size));
}

UnpackResult SecurePackage::handOn(rt::ByteView message) {
  ManageDataEvent event{DataStream(message)};
  event.bytes.require(MessageHead::kSizeOf);
  onConverted(event);
  return UnpackResult::RESULT_MSG_OK;
}

}  // namespace kesra
