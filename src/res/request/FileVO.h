#pragma once

#include "res/request/FileInfoVO.h"

namespace kesra {

/// One entry of a list request.
class FileVO : public FileInfoVO {
 public:
  static rt::Ref<FileVO> createFileGraphVO(int fileType, std::string_view key, std::string_view path,
                                           bool isUseAssets = false);
  static rt::Ref<FileVO> createSimpleFileVO(std::string_view path, int fileType, std::string_view key = {});

  /// Entries of one request that share a key get the same content, so give each its own.
  std::string fileKey;
  std::string title;
  bool isLoad = false;

  void dispose();
};

}  // namespace kesra
