#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/Event.h"

namespace rt {
struct DecodedImage;
}

namespace kesra {

class BaseFileInfoVO;

/// Decodes a parsed container entry by entry, leaving each result in that entry's `fileContent`.
///
/// XML, data and raw pixels are done inside `load`; each art library takes a turn of the loop, and each encoded image
/// is decoded away from it and answered in a later turn.
/// The callback comes exactly once, followed by rt::Complete, also when an entry cannot be decoded.
class ConverByteArrayToFileContent : public rt::EventTarget {
 public:
  using Done = rt::Callback<void(const rt::Ref<ConverByteArrayToFileContent>&)>;

  void setFileHeadInfo(const rt::Ref<BaseFileInfoVO>& record) { record_ = record; }
  void setCallback(Done callback) { callback_ = std::move(callback); }
  void load();

  const rt::Ref<BaseFileInfoVO>& fileInfo() const { return record_; }
  /// An entry was damaged. XML that does not parse is no failure here: its content just stays none.
  bool hasFailed() const { return hasFailed_; }
  void dispose();

 private:
  void listEntries(const rt::Ref<BaseFileInfoVO>& record);
  void decodeRemaining();
  void decodeDeferred();
  void decodeNext();
  void startImage();
  void takeImage(rt::DecodedImage& image);
  void fail(std::string_view error);

  rt::Ref<BaseFileInfoVO> record_;
  Done callback_;
  rt::Ref<rt::Object> waitingOwner_;
  /// In the order of decoding: a nested group follows its own entries.
  std::vector<rt::Ref<BaseFileInfoVO>> entries_;
  std::size_t position_ = 0;
  bool hasFailed_ = false;
};

}  // namespace kesra
