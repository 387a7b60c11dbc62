/*
 * Holds the symbols and images of one art file, makes clips from them, and keeps the app-wide list
 * of installed libraries. An image stays in its file form until `image` is asked for it, and the
 * bitmap is then shared for as long as someone holds it. The static functions search the installed
 * list in order and pass the work to the library found.
 */
#include "runtime/art/ArtLibrary.h"

#include <algorithm>
#include <utility>

#include "runtime/art/ArtButton.h"
#include "runtime/art/ArtFile.h"
#include "runtime/art/ArtSymbol.h"
#include "runtime/codec/CodecError.h"
#include "runtime/codec/ImageCodec.h"
#include "runtime/core/App.h"
#include "runtime/display/Bitmap.h"

namespace rt {
namespace {

struct InstalledLibraries {
  // Strong references, so an installed library lives on even without clips.
  std::vector<Ref<ArtLibrary>> list;
};

Ref<ArtLibrary> requireInstalled(std::string_view name) {
  Ref<ArtLibrary> library = ArtLibrary::findInstalled(name);
  if (!library) throw Error("no loaded art library holds " + std::string(name));
  return library;
}

}  // namespace

struct ArtLibrary::Content {
  struct Image {
    // Kept after decoding, since the image has to be decoded again once its bitmap is gone.
    Bytes file;
    /// Weak, so that the art of a screen that is over does not stay decoded.
    Weak<Bitmap> decoded;
  };

  art::Symbols symbols;
  std::map<std::string, Image, std::less<>> images;
};

Ref<ArtLibrary> ArtLibrary::load(ByteView file, std::string source) {
  return make<ArtLibrary>(ArtFile::decode(file), std::move(source));
}

ArtLibrary::ArtLibrary(ArtFile file, std::string source)
    : content_(std::make_unique<Content>()), source_(std::move(source)) {
  // The symbols are read while `file` is still whole; the loop below moves its images out.
  content_->symbols = art::readSymbols(file);
  for (auto& [name, bytes] : file.images) content_->images[name].file = std::move(bytes);
}

ArtLibrary::~ArtLibrary() = default;

bool ArtLibrary::hasSymbol(std::string_view name) const { return content_->symbols.contains(name); }

bool ArtLibrary::hasImage(std::string_view name) const { return content_->images.contains(name); }

Ref<ArtClip> ArtLibrary::instantiate(std::string_view name) {
  const auto found = content_->symbols.find(name);
  if (found == content_->symbols.end()) throw Error("the art library has no symbol " + std::string(name));
  const art::Symbol& symbol = found->second;
  // The clip gets a reference to this library, which owns the symbol that the clip refers to.
  if (symbol.isButton) return make<ArtButton>(this, symbol);
  return make<ArtClip>(this, symbol);
}

Ref<Bitmap> ArtLibrary::image(std::string_view name) {
  const auto found = content_->images.find(name);
  if (found == content_->images.end()) throw Error("the art library has no image " + std::string(name));
  Content::Image& image = found->second;
  // A bitmap that someone still holds may have been disposed of, and is then decoded afresh
  // instead of handed out.
  if (image.decoded && !image.decoded->isDisposed()) return image.decoded;

  Pixels pixels;
  try {
    pixels = decodeImage(image.file);
  } catch (const CodecError& error) {
    // Without a source there is no file to name, so the decoder's own error goes on unchanged.
    if (source_.empty()) throw;
    throw CodecError(source_ + " is damaged: the image " + std::string(name) + ": " + error.what());
  }
  Ref<Bitmap> bitmap = make<Bitmap>(pixels.width, pixels.height, std::move(pixels.argb), pixels.hasAlpha);
  // Only a weak reference stays here, so the caller has to hold the bitmap to keep it.
  image.decoded = bitmap;
  return bitmap;
}

void ArtLibrary::checkImages() const {
  for (const auto& [name, image] : content_->images) {
    try {
      // Checks without filling `decoded`, so a later `image` call still decodes.
      checkImage(image.file);
    } catch (const CodecError& error) {
      throw CodecError(source_ + " is damaged: the image " + name + ": " + error.what());
    }
  }
}

void ArtLibrary::install() {
  auto& installed = instance<InstalledLibraries>().list;
  // Installing a library again changes nothing; it keeps its place in the search order.
  if (std::find(installed.begin(), installed.end(), this) == installed.end()) installed.emplace_back(this);
}

Ref<ArtLibrary> ArtLibrary::findInstalled(std::string_view name) {
  for (const auto& library : instance<InstalledLibraries>().list) {
    // Symbols and images share one search: the first library that has the name as either is taken.
    if (library->hasSymbol(name) || library->hasImage(name)) return library;
  }
  return nullptr;
}

Ref<ArtClip> ArtLibrary::makeInstalled(std::string_view name) { return requireInstalled(name)->instantiate(name); }

Ref<Bitmap> ArtLibrary::installedImage(std::string_view name) { return requireInstalled(name)->image(name); }

}  // namespace rt
