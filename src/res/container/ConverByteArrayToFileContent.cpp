/*
 * Flattens a container into a list and decodes it from front to back, stopping at the first entry
 * that fails. Cheap entries are done in a plain loop; at a library or an encoded image the loop
 * returns, and a step queued in a line shared by all decoders picks it up again at the same
 * position. An encoded image waits once more, for its decoded pixels. Each path leads back to
 * decodeRemaining, which gives the answer when the list is done or has failed. Record and callback
 * must be set before load.
 */
#include "res/container/ConverByteArrayToFileContent.h"

#include <deque>

#include "engine/textures/TextureAtlas.h"
#include "engine/utils/ValtekDebug.h"
#include "res/container/AtlasSource.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/container/BigEndianReader.h"
#include "res/container/ConvertToBitmapUtil.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/codec/ImageWorker.h"
#include "runtime/core/App.h"
#include "runtime/display/Bitmap.h"

namespace kesra {

namespace {

/// One picture or library is taken in each turn, so that frames and input go on while a fight loads its dozens.
class DecodingLine : public rt::Object {
 public:
  // Only the first to join an empty line posts a turn; serveNext posts the others. The owner is
  // stored beside the step, so a decoder lives until it is served.
  void join(rt::Callback<> step) {
    if (waiting_.empty()) rt::post({this, &DecodingLine::serveNext});
    waiting_.emplace_back(step.owner(), step);
  }

 private:
  void serveNext() {
    const auto [owner, step] = std::move(waiting_.front());
    waiting_.pop_front();
    // Posted before the step runs, because the step may join again. On an empty line that join
    // posts its own turn, and on a filled one this post already stands, so one turn is pending
    // either way.
    if (!waiting_.empty()) rt::post({this, &DecodingLine::serveNext});
    step();
  }

  std::deque<std::pair<rt::Ref<rt::Object>, rt::Callback<>>> waiting_;
};

bool isImageEntry(const ValtekFileInfoVO& entry) {
  return entry.fileType == ContentType::kPicture || entry.fileType == ContentType::kImage;
}

// The group type counts only for a compressed image; with any other isCompress it is ignored.
bool holdsRawPixels(const ValtekFileInfoVO& entry) {
  return entry.isCompress == ValtekFileInfoVO::kCompressed && entry.groupType == ValtekFileInfoVO::kRawPixels;
}

bool holdsEncodedImage(const rt::Ref<BaseFileInfoVO>& record) {
  const auto entry = record.as<ValtekFileInfoVO>();
  return entry && isImageEntry(*entry) && !holdsRawPixels(*entry);
}

bool takesItsOwnTurn(const rt::Ref<BaseFileInfoVO>& record) {
  const auto entry = record.as<ValtekFileInfoVO>();
  return holdsEncodedImage(record) || (entry && entry->fileType == ContentType::kLibrary);
}

/// The PNG or JPEG file of an entry that holds one.
rt::Bytes encodedImage(const ValtekFileInfoVO& entry) {
  if (entry.isCompress == ValtekFileInfoVO::kEncodedImage) return entry.fileBa;
  if (entry.isCompress != ValtekFileInfoVO::kCompressed) throw rt::CodecError("unknown form of image");
  return entry.unpackedPayload();
}

// Only a parse error is swallowed. Unpacking stands outside the try, so broken compression still
// fails the whole container.
rt::Value decodeXmlEntry(const ValtekFileInfoVO& entry) {
  const rt::Bytes text = entry.unpackedPayload();
  try {
    return rt::Xml::parse(rt::ByteView(text)).toValue();
  } catch (const rt::CodecError&) {
    ValtekDebug::log(rt::asText(text));
    return {};
  }
}

rt::Value decodeSingle(const ValtekFileInfoVO& entry) {
  if (entry.fileType == ContentType::kLibrary) return rt::ArtLibrary::load(entry.unpackedPayload());
  // Encoded images are decoded away from the loop, so only raw pixels come here.
  if (isImageEntry(entry)) return BigEndianReader(entry.unpackedPayload()).pixels();
  if (entry.fileType == ContentType::kXml) return decodeXmlEntry(entry);
  return entry.fileBa;
}

// An empty place in a group fails the container. A raw record already has its content, and a
// nested atlas can be built here because its own entries come earlier in the list. Other groups
// are left as they are.
void decodeEntry(const rt::Ref<BaseFileInfoVO>& entry) {
  if (!entry) throw rt::CodecError("an entry of the group is damaged");
  if (entry->isRaw()) return;
  if (const auto single = entry.as<ValtekFileInfoVO>()) {
    single->fileContent = decodeSingle(*single);
  } else if (entry->fileType == ContentType::kAtlas) {
    const auto source = AtlasSource::of(entry);
    if (!source) throw rt::CodecError("an atlas group lacks its XML or its image");
    entry->fileContent = source->makeAtlas();
  }
}

}  // namespace

void ConverByteArrayToFileContent::load() {
  entries_.clear();
  position_ = 0;
  hasFailed_ = false;
  // Keeps the listener alive until it has been answered, which may be many turns later.
  waitingOwner_ = callback_.owner();
  listEntries(record_);
  // The atlas of the outermost group is for its readers to build.
  if (record_.is<ValtekGroupFileInfoVO>()) entries_.pop_back();
  decodeRemaining();
}

// Clearing the record also marks the decoder as given up: steps still queued, or images still
// being decoded, check it and return.
void ConverByteArrayToFileContent::dispose() {
  callback_ = {};
  waitingOwner_.reset();
  record_.reset();
  entries_.clear();
}

// Lists children before their group. A group A of x and a group B of y and z gives x, y, z, B, A.
// Damaged entries are listed as well, so that decodeEntry meets them.
void ConverByteArrayToFileContent::listEntries(const rt::Ref<BaseFileInfoVO>& record) {
  if (const auto group = record.as<ValtekGroupFileInfoVO>()) {
    for (const auto& entry : group->fileList) listEntries(entry);
  }
  entries_.push_back(record);
}

void ConverByteArrayToFileContent::decodeRemaining() {
  while (!hasFailed_ && position_ < entries_.size()) {
    if (takesItsOwnTurn(entries_[position_])) {
      rt::instance<DecodingLine>().join({this, &ConverByteArrayToFileContent::decodeDeferred});
      return;
    }
    decodeNext();
  }
  callback_(this);
  waitingOwner_.reset();
  emit(rt::Complete);
}

void ConverByteArrayToFileContent::decodeDeferred() {
  if (!record_) return;
  // The position stays on the image until takeImage moves it on.
  if (holdsEncodedImage(entries_.at(position_))) return startImage();
  decodeNext();
  decodeRemaining();
}

void ConverByteArrayToFileContent::startImage() {
  try {
    rt::decodeLater(encodedImage(*entries_.at(position_).cast<ValtekFileInfoVO>()),
                    {this, &ConverByteArrayToFileContent::takeImage});
  } catch (const std::exception& error) {
    ++position_;
    fail(error.what());
    decodeRemaining();
  }
}

void ConverByteArrayToFileContent::takeImage(rt::DecodedImage& image) {
  if (!record_) return;
  const auto entry = entries_.at(position_++);
  if (image.ok()) {
    entry->fileContent = ConvertToBitmapUtil::toBitmap(std::move(image.pixels));
  } else {
    fail(image.error);
  }
  decodeRemaining();
}

void ConverByteArrayToFileContent::fail(std::string_view error) {
  ValtekDebug::log("文件格式错误," + std::string(error));
  hasFailed_ = true;
}

void ConverByteArrayToFileContent::decodeNext() {
  try {
    // The position moves on before the decoding starts, so a throw leaves it behind the bad entry.
    decodeEntry(entries_.at(position_++));
  } catch (const std::exception& error) {
    fail(error.what());
  }
}

}  // namespace kesra
