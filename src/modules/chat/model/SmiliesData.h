#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra {
class MovieClip;
class TextureAtlas;
}  // namespace kesra

namespace kesra::chat {

/// A face in a text: where it stands, its clip and its code.
struct FaceRecord {
  int index = 0;  ///< In characters of the shown line.
  rt::Ref<MovieClip> src;
  std::string data;  ///< The code, "《05》".
};

/// A received text without its face codes, and the faces to put back into it.
struct SmiliesResult {
  std::string changeStr;
  std::vector<FaceRecord> smilies;  ///< By ascending index.
};

/// The faces of the chat: the atlas that draws them, and the two forms of a face, code in texts and clip on screen.
class SmiliesData : public rt::Object {
 public:
  /// "《00》" to "《39》" are codes; the pickers offer the first fifteen.
  static constexpr int kCodes = 40, kPickerFaces = 15;
  static constexpr int kRate = 12;
  /// A public line shows its channel's tag, the speaker and ": " before the text.
  static constexpr int kLinePrefix = 6;
  static constexpr std::string_view kBundle = "animation/expression/expressionMC";

  static rt::Ref<SmiliesData> getInstance();

  /// "《" , two digits and "》".
  static std::string codeOf(int face);
  /// The clip name of a code with the build's prefix; empty for a code without a face.
  static std::string clipNameOf(std::string_view code);
  /// The clip name of picker face n.
  static std::string pickerName(int face);

  /// Takes the codes out of `text`; each face's index is where its code stood in the shown line, whose text follows
  /// a name of `nameLength` characters. Codes without a face are taken out and leave no record.
  SmiliesResult getSmiliesString(std::string_view text, int nameLength) const;
  /// A new clip of the code's face, whose `data` is its clip name; none for a code without a face.
  rt::Ref<MovieClip> getSmiliesStrings(std::string_view code) const;
  /// The code of a picker face's clip name; empty for no name.
  static std::string setSmiliesString(std::string_view clipName);

  bool smiliesIsInit = false;
  rt::Ref<TextureAtlas> textureAtlas;

 private:
  /// The places of every occurrence of the code, each search going on after the last one found.
  static std::vector<int> smiliesIndex(std::string_view text, std::string_view code);
  /// The text without the code.
  static std::string exchageChat(std::string_view text, std::string_view code);
};

}  // namespace kesra::chat
