/*
 * Decodes the container format into records. `parseContainer` checks the magic, `readContainer`
 * reads the common header, and the form field then selects one payload or a group, whose entries
 * go through `parseContainer` again. Payloads stay packed in the record until `unpackedPayload` is
 * called.
 */
#include "res/container/BaseFileInfoVO.h"

#include <algorithm>

#include "res/UiServices.h"
#include "res/container/BigEndianReader.h"
#include "runtime/codec/CodecError.h"
#include "runtime/codec/Compression.h"

namespace kesra {

namespace {

/// Real files nest two or three deep.
constexpr int kDeepestGroup = 16;

rt::Ref<BaseFileInfoVO> parseContainer(rt::ByteView file, int depth);

bool hasMagic(rt::ByteView file) {
  constexpr std::string_view kMagic = BaseFileInfoVO::FILE_HEAD_STR;
  return file.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), file.begin());
}

rt::Ref<BaseFileInfoVO> readSingle(BigEndianReader& in) {
  const auto single = rt::make<ValtekFileInfoVO>();
  single->isCompress = in.i32();
  single->compressType = in.i32();
  single->groupType = in.i32();
  single->fileBa.assign(in.rest().begin(), in.rest().end());
  return single;
}

rt::Ref<BaseFileInfoVO> readGroup(BigEndianReader& in, int depth) {
  // Bounds the recursion, since the nesting depth comes from the file. The error is caught one
  // level up, so only the group that is too deep becomes null.
  if (depth >= kDeepestGroup) throw rt::CodecError("groups nest too deeply");
  const auto group = rt::make<ValtekGroupFileInfoVO>();
  for (std::uint32_t left = in.u32(); left > 0; --left) {
    // The entry's bytes are cut out by its own length before it is parsed, so a malformed entry
    // becomes a null in the list and the next one is still read from the right place.
    group->fileList.push_back(parseContainer(in.take(in.u32()), depth + 1));
  }
  group->fileNum = static_cast<int>(group->fileList.size());
  return group;
}

rt::Ref<BaseFileInfoVO> readContainer(rt::ByteView file, int depth) {
  BigEndianReader in(file.subspan(BaseFileInfoVO::fileHeadStrLength));
  const std::uint32_t fileLength = in.u32();
  // Counts the bytes after the length field itself, so both a truncated file and one with extra
  // bytes at the end are rejected.
  if (fileLength != in.rest().size()) throw rt::CodecError("the length field is wrong");
  const int fileType = in.i32();
  const int fileId = in.i32();
  std::string fileName = in.text();
  const int isGroup = in.i32();
  if (isGroup != BaseFileInfoVO::kSingle && isGroup != BaseFileInfoVO::kGroup) throw rt::CodecError("unknown form");

  const auto record = isGroup == BaseFileInfoVO::kSingle ? readSingle(in) : readGroup(in, depth);
  record->fileHeadString = BaseFileInfoVO::FILE_HEAD_STR;
  record->fileLength = static_cast<int>(fileLength);
  record->fileType = fileType;
  record->fileId = fileId;
  record->fileName = std::move(fileName);
  record->isGroup = isGroup;
  return record;
}

rt::Ref<BaseFileInfoVO> parseContainer(rt::ByteView file, int depth) {
  // Data without the magic is no error: it becomes a single record with the bytes as its content
  // and the header fields untouched.
  if (!hasMagic(file)) {
    const auto raw = rt::make<ValtekFileInfoVO>();
    raw->fileContent = rt::Bytes(file.begin(), file.end());
    return raw;
  }
  try {
    return readContainer(file, depth);
  } catch (const rt::CodecError&) {
    // A malformed container is reported to the user and answered with null, not with an exception,
    // so callers must check the result.
    uiServices().showInfoTxt("文件格式不正确");
    return nullptr;
  }
}

}  // namespace

rt::Ref<BaseFileInfoVO> BaseFileInfoVO::parse(const rt::Bytes& file) { return parseContainer(file, 0); }

rt::Bytes ValtekFileInfoVO::unpackedPayload() const {
  // Decided by `compressType` alone; with any other value the payload is returned as it is.
  // `fileBa` isn't changed, so each call unpacks anew.
  if (compressType == kZlib) return rt::zlib::inflate(fileBa);
  if (compressType == kLzma) return rt::lzma::decompress(fileBa);
  return fileBa;
}

}  // namespace kesra
