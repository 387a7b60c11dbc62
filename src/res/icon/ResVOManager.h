#pragma once

#include <map>
#include <string>
#include <vector>

#include "res/request/ResVO.h"

namespace kesra {

/// A window's own set of icon pictures, kept by short key: the icon's name up to its first "_". Send one `initIconRes`
/// for each icon; in the answer call `getResToDic`, then pick pictures with `dealwithResvo`.
class ResVOManager : public rt::Object {
 public:
  static std::string shortKeyOf(std::string_view fileKey) { return std::string(fileKey.substr(0, fileKey.find('_'))); }

  /// The caller's own list of what it asked for, and its own index.
  rt::ValueList fileKeyArr;
  int inx = 0;
  /// The picture last picked.
  rt::Ref<rt::Bitmap> bit;

  /// Sends a request for `folder` + `name` + ".png", and with any other kind than "img" for its ".xml" as well.
  rt::Ref<ResVO> initIconRes(ResVO::Answer back, std::string_view name, std::string_view folder,
                             std::string_view loadKey, std::string_view kind = "img");
  /// Stores the pictures of an answered request. The first picture under a key stays.
  void getResToDic(const rt::Ref<ResVO>& request);
  /// Sets `bit` and returns it; empty when the file failed. Throws for a key that was never answered.
  rt::Ref<rt::Bitmap> dealwithResvo(const std::string& shortKey);

  /// Appends the key or record unless it is listed.
  void addFileKeys(const rt::Value& key);
  void clearFileKeys();

 private:
  std::map<std::string, rt::Ref<rt::Bitmap>> icons_;
};

}  // namespace kesra
