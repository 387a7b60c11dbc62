/*
 * Packs and unpacks zlib and LZMA data in memory. zlib::deflate knows the largest possible result
 * beforehand; the others run through pump, which grows the output until the step given to it
 * reports the end of the stream. Their streams are set up first, and a guard then releases them on
 * every way out, exceptions included.
 */
#include "runtime/codec/Compression.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace rt {
namespace {

constexpr std::size_t kFirstOutputSize = 4096;
constexpr std::uint64_t kLzmaMemoryLimit = std::uint64_t{256} << 20;

/// Feeds `input` through a zlib or LZMA stream. `step` runs the library once and tells whether the stream has ended.
template <class Stream, class Step>
Bytes pump(Stream& stream, ByteView input, std::size_t maxSize, Step step) {
  using Count = decltype(stream.avail_in);
  if (input.size() > std::numeric_limits<Count>::max()) throw CodecError("the packed data is too large");
  stream.next_in = const_cast<std::uint8_t*>(input.data());
  stream.avail_in = static_cast<Count>(input.size());

  Bytes output;
  std::size_t used = 0;
  for (bool ended = false; !ended;) {
    // With 1000 bytes of input and a bound of 10000, the buffer grows from 4096 to 8192 to 10001
    // bytes, and filling the last of them raises the error below.
    if (used == output.size()) {
      // One byte beyond the bound tells "exactly full" from "too large".
      const std::size_t wanted = std::max({kFirstOutputSize, input.size() * 4, used * 2});
      output.resize(wanted > maxSize ? maxSize + 1 : wanted);
    }
    // Set in every round, as resize may have moved the buffer.
    stream.next_out = output.data() + used;
    stream.avail_out =
        static_cast<Count>(std::min<std::size_t>(output.size() - used, std::numeric_limits<Count>::max()));
    ended = step();
    used = static_cast<std::size_t>(stream.next_out - output.data());
    if (used > maxSize) throw CodecError("the data unpacks to more than is allowed");
  }
  output.resize(used);
  return output;
}

Bytes runLzma(lzma_stream& stream, lzma_ret started, ByteView input, std::size_t maxSize) {
  const std::unique_ptr<lzma_stream, decltype(&lzma_end)> guard(&stream, lzma_end);
  if (started != LZMA_OK) throw CodecError("LZMA cannot be set up");
  return pump(stream, input, maxSize, [&] {
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    // Input that is cut short ends here too: once no progress is possible, lzma_code returns an
    // error instead of LZMA_OK.
    if (result != LZMA_OK && result != LZMA_STREAM_END) throw CodecError("the LZMA data is damaged or cut short");
    return result == LZMA_STREAM_END;
  });
}

}  // namespace

Bytes zlib::deflate(ByteView plain, int level) {
  uLongf size = compressBound(plain.size());
  Bytes packed(size);
  if (compress2(packed.data(), &size, plain.data(), plain.size(), level) != Z_OK) throw CodecError("zlib cannot pack");
  packed.resize(size);
  return packed;
}

Bytes zlib::inflate(ByteView packed, std::size_t maxSize) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw CodecError("zlib cannot be set up");
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> guard(&stream, inflateEnd);
  return pump(stream, packed, maxSize, [&] {
    // The leading :: picks the library's function; the bare name would find this one.
    const int result = ::inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) throw CodecError("the zlib data is damaged or cut short");
    return result == Z_STREAM_END;
  });
}

Bytes lzma::compress(ByteView plain) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
  // The unpacker allocates the whole dictionary, so it is no larger than the data can use.
  options.dict_size =
      static_cast<std::uint32_t>(std::clamp<std::size_t>(plain.size(), LZMA_DICT_SIZE_MIN, options.dict_size));
  lzma_stream stream = LZMA_STREAM_INIT;
  // With the largest size_t as the bound, `wanted` can never exceed it, so pump never computes
  // maxSize + 1, which would wrap to 0.
  return runLzma(stream, lzma_alone_encoder(&stream, &options), plain, std::numeric_limits<std::size_t>::max());
}

Bytes lzma::decompress(ByteView packed, std::size_t maxSize) {
  lzma_stream stream = LZMA_STREAM_INIT;
  // Data whose header asks for a dictionary beyond the memory limit makes lzma_code fail, which
  // runLzma turns into a CodecError.
  return runLzma(stream, lzma_alone_decoder(&stream, kLzmaMemoryLimit), packed, maxSize);
}

}  // namespace rt
