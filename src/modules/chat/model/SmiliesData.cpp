/*
 * Converts chat faces between their code in a text and their clip on screen. A received text goes
 * through getSmiliesString, which finds the codes, strips them, corrects the positions and
 * attaches a clip to each face that can be drawn. The picker's way back, from clip name to code,
 * is setSmiliesString. The clips come from the shared textureAtlas, so a text split before that is
 * set gets records with a null src.
 */
#include "modules/chat/model/SmiliesData.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/core/App.h"
#include "runtime/core/Text.h"

namespace kesra::chat {
namespace {

constexpr std::string_view kOpen = "《", kClose = "》";
constexpr int kCodeLength = 4;

std::string prefix() { return isWebBuild() ? "valtek_" : ""; }

/// The face of a code, -1 for none. Face 15 is drawn as face 0.
int faceOf(std::string_view code) {
  // Codes 00 to 14 map to themselves, 15 to face 0, and 16 to 39 are codes without a face.
  for (int n = 0; n < SmiliesData::kCodes; ++n) {
    if (code != SmiliesData::codeOf(n)) continue;
    if (n == SmiliesData::kPickerFaces) return 0;
    return n < SmiliesData::kPickerFaces ? n : -1;
  }
  return -1;
}

}  // namespace

rt::Ref<SmiliesData> SmiliesData::getInstance() { return &rt::instance<SmiliesData>(); }

std::string SmiliesData::codeOf(int face) { return fmt::format("{}{:02}{}", kOpen, face, kClose); }

std::string SmiliesData::pickerName(int face) { return fmt::format("{}expression{:02}", prefix(), face); }

std::string SmiliesData::clipNameOf(std::string_view code) {
  const int face = faceOf(code);
  return face < 0 ? std::string() : pickerName(face);
}

std::string SmiliesData::setSmiliesString(std::string_view clipName) {
  if (clipName.empty()) return {};
  const auto bare = std::string(prefix()) + "expression";
  // The bound includes 15, one more than the picker offers, so expression15 behind the build's
  // prefix still gives code 15. A name lacking that prefix matches nothing.
  for (int n = 0; n <= kPickerFaces; ++n) {
    if (clipName == fmt::format("{}{:02}", bare, n)) return codeOf(n);
  }
  return {};
}

rt::Ref<MovieClip> SmiliesData::getSmiliesStrings(std::string_view code) const {
  const auto name = clipNameOf(code);
  if (name.empty() || !textureAtlas) return nullptr;
  const auto clip = textureAtlas->getMCByNodeName(name, kRate);
  clip->setData(name);
  return clip;
}

std::vector<int> SmiliesData::smiliesIndex(std::string_view text, std::string_view code) {
  std::vector<int> found;
  for (int at = rt::text::indexOf(text, code); at >= 0; at = rt::text::indexOf(text, code, at + kCodeLength)) {
    found.push_back(at);
  }
  return found;
}

std::string SmiliesData::exchageChat(std::string_view text, std::string_view code) {
  return rt::text::replaceAll(text, code, "");
}

SmiliesResult SmiliesData::getSmiliesString(std::string_view text, int nameLength) const {
  SmiliesResult result{std::string(text), {}};
  for (int n = 0; n < kCodes; ++n) {
    const auto code = codeOf(n);
    // Where each code stood in the given text, not in the one that loses its codes meanwhile.
    for (const int at : smiliesIndex(text, code))
      result.smilies.push_back({at + kLinePrefix + nameLength, nullptr, code});
    result.changeStr = exchageChat(result.changeStr, code);
  }
  // The loop above collects by code number, not by place; the correction below needs the order in
  // which the codes stand in the line.
  std::ranges::stable_sort(result.smilies, {}, &FaceRecord::index);
  // Every code before a face has made the line four characters shorter.
  for (std::size_t j = 0; j < result.smilies.size(); ++j) result.smilies[j].index -= kCodeLength * static_cast<int>(j);
  // Must follow the correction, since codes without a face shortened the line too. With a name of
  // 3 characters, "Hi《05》yo《20》《03》" gives 11, 17 and 21, corrected to 11, 13 and 13; dropping
  // code 20 leaves faces at 11 and 13.
  std::erase_if(result.smilies, [](const FaceRecord& face) { return faceOf(face.data) < 0; });
  for (auto& face : result.smilies) face.src = getSmiliesStrings(face.data);
  return result;
}

}  // namespace kesra::chat
