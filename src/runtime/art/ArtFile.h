#pragma once

#include <map>
#include <string>

#include "runtime/codec/Xml.h"
#include "runtime/core/Value.h"

namespace rt {

/// What an art library file holds: the description of its symbols, and its images (PNG or JPEG files) by name.
/// It is data only. On disk it is the magic "KESRAART", a version byte, and one AMF3 object {symbols, images}.
///
///     <library>
///       <clip name="com.valtek.swc.ks.LoadingMC" frames="100" stopped="1">
///         <picture image="track" w="400" h="20"/>
///         <picture image="fill"> <key frame="1" scaleX="0"/> <key frame="100" scaleX="1"/> </picture>
///         <text name="precentext" y="24" w="400" h="20" size="14" color="0xFFFFFF" align="center" value="0%"/>
///         <instance name="repeat" symbol="RetryButton" x="410"/>
///       </clip>
///       <button name="RetryButton">
///         <picture image="up" to="1"/> <picture image="over" from="2"/>
///       </button>
///     </library>
///
/// Symbols:
///   clip      name; frames (1); stopped="1" rests on the first frame instead of playing
///   button    name; its frames are 1 up, 2 under the pointer, 3 pressed
/// Their parts, from the bottom up:
///   picture   image; w, h (the image's own size)
///   box       w, h, color; opacity (1; at 0 it is an invisible area that takes input and has a size)
///   text      w, h, value, font, size, color, bold, align (left, center, right), leading, multiline, input, html;
///             outline (a colour)
///   instance  symbol: a clip or a button of the same library
/// Every part may have a name, the frames in which it is there (from, to: all of them), hidden="1", and a pose: x, y,
/// scaleX, scaleY, rotation, alpha. Its `key` elements, in rising order of `frame`, each change the pose before them;
/// between two keys the pose moves evenly.
struct ArtFile {
  Xml symbols;
  std::map<std::string, Bytes, std::less<>> images;

  /// Throws CodecError, naming the line, for a description that would not load.
  Bytes encode() const;
  /// Reads the envelope; ArtLibrary checks what is in it. Throws CodecError.
  static ArtFile decode(ByteView file);
};

}  // namespace rt
