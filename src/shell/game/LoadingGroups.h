#pragma once

#include <string>
#include <vector>

#include "runtime/mvc/Notification.h"

namespace kesra {
class FileVO;
}

namespace kesra::game {

struct GroupVO;

/// Brings the tables and the shared art into memory, in the two steps that the version-control table lays down. The
/// first ends by opening the socket; the second runs when the main module asks for it.
class LoadingGroups : public rt::Object {
 public:
  /// Tells the player that the game cannot start. `damage` names a file of the game's own that cannot be read, such as
  /// "assets/xml/loadConfig.dat is damaged: …"; since the next start would find it so again, the player is told which
  /// one, as a damaged start-up file is told, and the answer ends the game.
  static void showFailure(const std::string& damage = {});

  /// The client configuration must be parsed.
  void start();
  void startSecondStep();
  void loadNextGroup();
  void onGroupLoaded(const rt::Notification& note);

 private:
  enum class Phase { FirstStep, Waiting, SecondStep, Finished, Failed };

  static rt::Value loadQueneConfig();
  void parseLoadConfig(const rt::Value& table);
  static std::vector<rt::Ref<FileVO>> getFilesListNewByGroupVO(const GroupVO& group, const rt::Value& index);
  static void judgeFileVO(const FileVO& file);

  /// Passes over groups without files; empty at the end of the step.
  rt::Ref<GroupVO> nextGroup();
  static void load(const GroupVO& group);
  void endFirstStep();
  void endSecondStep();
  static void openSocket();
  /// Runs a step without which the game cannot go on. When it fails, so does the loading.
  bool require(const auto& step);
  /// Stops the loading and tells the player.
  void fail(const std::string& damage = {});

  std::vector<rt::Ref<GroupVO>> groups_;
  Phase phase_ = Phase::FirstStep;
  int queneIndex_ = 0;
};

}  // namespace kesra::game
