#pragma once

#include <chrono>
#include <string>

#include "runtime/codec/ImageCodec.h"
#include "runtime/core/Callback.h"

/// Decoding of encoded pictures away from the loop, so that a large one holds up no frame.
///
///     rt::decodeLater(std::move(file), {this, &Loader::onPicture});   // void onPicture(rt::DecodedImage&)
///
/// One thread of the app's own decodes the files one after another. Every file gets exactly one answer, in a turn
/// after the one that asked and in the order of asking, at most one in each turn; until then the app counts as busy,
/// and the answer keeps its owner alive. The thread sees only bytes and pixels, never an object of the app.
namespace rt {

struct DecodedImage {
  Pixels pixels;
  /// Why there are no pixels; empty on success.
  std::string error;

  bool ok() const { return error.empty(); }
};

/// The callback may move the pixels out.
using OnDecoded = Callback<void(DecodedImage&)>;

/// Decodes a PNG or JPEG file, as `decodeImage` does.
void decodeLater(Bytes file, OnDecoded onDecoded);

/// In lockstep a turn waits for the next answer that is due, so that answers come in the same turns on any machine.
void setDecodingLockstep(bool on);

/// Off lockstep, holds every answer until at least `least` after its asking, as a slow machine or link would.
void setDecodingDelay(std::chrono::milliseconds least);

}  // namespace rt
