/*
 * Wraps payloads in a binary container: a signature, a length, a type, a name and then the
 * content. The content is either one payload with its form and compression, or a counted list of
 * entries. Entries of an atlas are complete containers with heads of their own, so containers
 * nest.
 */
#include "sandbox/packer/Containers.h"

#include <zlib.h>

#include <stdexcept>

#include "sandbox/common/BigEndian.h"

namespace sandbox::container {
namespace {

using bigendian::u32;

constexpr size_t kSingleEntry = 1, kGroupOfEntries = 2;
constexpr size_t kCompressedForm = 1, kEncodedImageForm = 2;
constexpr size_t kStored = 0, kZlib = 1;

std::string withHead(Type type, const std::string& name, size_t shape, const std::string& content) {
  // The length in front of `rest` counts neither the signature nor itself.
  const std::string rest = u32(size_t(type)) + u32(0) + bigendian::text(name) + u32(shape) + content;
  return "VALTEKPAK" + u32(rest.size()) + rest;
}

std::string single(Type type, const std::string& name, size_t form, size_t compression, const std::string& payload) {
  return withHead(type, name, kSingleEntry, u32(form) + u32(compression) + u32(0) + payload);
}

}  // namespace

std::string image(const std::string& name, const std::string& png) {
  // PNG data is already compressed, so it is stored as it is.
  return single(Type::Image, name, kEncodedImageForm, kStored, png);
}

std::string xml(const std::string& name, const std::string& text) {
  return single(Type::Xml, name, kCompressedForm, kZlib, deflate(text));
}

std::string library(const std::string& name, const std::string& bytes) {
  return single(Type::Library, name, kCompressedForm, kStored, bytes);
}

std::string atlas(const std::string& name, const std::string& xmlText, const std::string& png) {
  return group(Type::Atlas, name, {xml(name + ".xml", xmlText), image(name + ".png", png)});
}

std::string group(Type type, const std::string& name, const std::vector<std::string>& entries) {
  std::string content = u32(entries.size());
  // Each entry follows its own length: entries of 100 and 50 bytes make 4 + (4 + 100) + (4 + 50) =
  // 162 bytes of content.
  for (const std::string& entry : entries) content += u32(entry.size()) + entry;
  return withHead(type, name, kGroupOfEntries, content);
}

std::string deflate(const std::string& bytes) {
  // compress2() needs room for the worst case and then sets `size` to the bytes it used, to which
  // the buffer is cut.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                bytes.size(), Z_BEST_SPEED) != Z_OK) {
    throw std::runtime_error("cannot compress");
  }
  packed.resize(size);
  return packed;
}

}  // namespace sandbox::container
