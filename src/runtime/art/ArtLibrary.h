#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/Bytes.h"
#include "runtime/core/Object.h"

namespace rt {

class ArtClip;
class Bitmap;
struct ArtFile;

/// A loaded library of named symbols and images. Its clips keep it alive.
///
///     auto library = rt::ArtLibrary::load(bytes);
///     library->install();
///     auto bar = rt::ArtLibrary::makeInstalled("com.valtek.swc.ks.LoadingMC");
class ArtLibrary : public Object {
 public:
  /// What the name of a library's file ends in.
  static constexpr std::string_view kExtension = ".art";

  /// Both throw CodecError. An image is decoded when it is first shown; when it is damaged, the error names `source`,
  /// the library's file, if it is given.
  static Ref<ArtLibrary> load(ByteView file, std::string source = {});
  explicit ArtLibrary(ArtFile file, std::string source = {});
  ~ArtLibrary() override;

  bool hasSymbol(std::string_view name) const;
  bool hasImage(std::string_view name) const;
  /// A new instance of a clip or button. Throws when there is no such symbol.
  Ref<ArtClip> instantiate(std::string_view name);
  /// The pixels of an image, shared with every clip that shows it. Throws when there is no such image, and CodecError
  /// when it is damaged.
  Ref<Bitmap> image(std::string_view name);

  /// Throws CodecError, naming the library's file, when any of its images is damaged: for a library that must not fail
  /// later, when a picture of it is first shown.
  void checkImages() const;

  /// Opens the library's names to the whole app, for good. Of two libraries with one name the first installed wins.
  void install();
  /// The installed library with a symbol or image of that name; empty when there is none.
  static Ref<ArtLibrary> findInstalled(std::string_view name);
  /// `instantiate` and `image` over all installed libraries.
  static Ref<ArtClip> makeInstalled(std::string_view name);
  static Ref<Bitmap> installedImage(std::string_view name);

 private:
  struct Content;
  std::unique_ptr<Content> content_;
  std::string source_;
};

}  // namespace rt
