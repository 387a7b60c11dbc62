#pragma once

#include <optional>
#include <vector>

#include "res/request/FileVO.h"
#include "res/version/LoadFilesVO.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace kesra {

/// A load request: one file, or with `mFile` a list of them. Requests are served one at a time, in the order sent.
///
///   auto request = ResVO::createResLoad("rank_art", {this, &RankWin::onArt});
///   request->addFile(FileType::kImage, "images/rank/bg.png");
///   request->send();
///
/// Every request is answered exactly once, also when its files fail, and perhaps before `send` returns.
class ResVO : public FileInfoVO {
 public:
  using Answer = rt::Callback<void(const rt::Ref<ResVO>&)>;

  static constexpr std::string_view versionStr = "?ver=";
  static constexpr std::string_view APP_STOREGE = "app-storage:/";
  static constexpr std::string_view APP = "app:/";

  /// The asset server's base address for sound files.
  static std::string& ASSETS_URL();
  /// The asset server's address; "assets/" until the client settings are read.
  static std::string SERVER_URL();

  static rt::Ref<FileVO> createFile(std::string_view key, std::string_view path, int fileType);
  static rt::Ref<ResVO> createResLoad(std::string_view key, Answer back = {}, std::string_view loadingTitle = {},
                                      int fileId = -1);
  /// The version table's row and the version query for a path as it stands, without the ".dat" rule.
  static std::optional<LoadFilesVO> toVersionFileVO(std::string_view path);
  static std::string toVersionFilePath(std::string_view path);
  /// Without a row the query holds the time, so that no cache on the way serves the file.
  static std::string versionQuery(const std::optional<LoadFilesVO>& row);
  /// The prefix followed by the time and a random number.
  static std::string uniqueKey(std::string_view prefix);

  /// Without `back`, the answer is the notification `loadKey` + "_back" with the request as its body.
  std::string loadKey;
  Answer back;
  bool mFile = false;
  std::vector<rt::Ref<FileVO>> fileList;

  bool isNeedShowLoading = false;
  bool isShowBg = false;
  bool isInGroup = false;
  /// Where the loading bar stands; none for the default place.
  std::optional<rt::Point> point;

  // Carried for the sender.
  std::string title;
  std::string loadingTitle;
  int subType = 0;
  int fileId = -1;
  int createType = 0;
  bool byQuene = false;

  /// Makes this a list request and appends an entry. Its key is the path unless one is given.
  rt::Ref<FileVO> addFile(int type, std::string_view path, std::string_view key = {});
  /// The first entry with that key, or of that type; empty when there is none.
  rt::Ref<FileVO> fileByKey(std::string_view key) const;
  rt::Ref<FileVO> fileOfType(int type) const;
  /// Sends the request with "res_command".
  void send();
  void dispose();
};

}  // namespace kesra
