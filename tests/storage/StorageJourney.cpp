// The client on a device that dies in mid-write, is full or is read-only.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "res/fetch/ValtekFileLoader.h"
#include "res/request/FileInfoVO.h"
#include "res/request/FileVO.h"
#include "res/storage/SharedObjectHelper.h"
#include "runtime/core/Log.h"
#include "runtime/io/Storage.h"
#include "sandbox/server/Folders.h"
#include "storage/FaultyDisk.h"
#include "support/driver/Journey.h"
#include "ui/utils/PlayerSwitches.h"

namespace kesra::test {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::HasSubstr;
using namespace std::chrono_literals;

const std::string kRemoteFile = "images/valtekui/sandbox.Sampler.qdat";
/// Far beyond a run under the sanitizers on a busy machine.
constexpr std::chrono::milliseconds kLongestRun = 90s;
constexpr std::chrono::milliseconds kPoll = 5ms;
/// Far beyond the writes of any one piece of work.
constexpr int kMostChanges = 500;

/// Every run of the client is a process of its own. The test's process keeps the web server and the storage folder.
class StorageJourney : public Journey {
 protected:
  using Steps = std::function<void()>;

  /// False when the process was killed. A client that hangs has its stacks printed and is played once more from the
  /// same storage: a child of a process with threads can, rarely, inherit a lock that is never given back.
  bool run(const Steps& steps) {
    const TempFolder before;
    fs::copy(storage.path(), before.path(), fs::copy_options::recursive);
    for (int attempt = 1;; ++attempt) {
      const std::optional<int> status = runOnce(steps);
      if (status) {
        if (WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) return false;
        EXPECT_EQ(*status, 0);
        return true;
      }
      if (attempt == 2) {
        ADD_FAILURE() << "the client hung twice from the same storage";
        return true;
      }
      fs::remove_all(storage.path());
      fs::copy(before.path(), storage.path(), fs::copy_options::recursive);
    }
  }

  /// The child's status, or nothing when it hung.
  std::optional<int> runOnce(const Steps& steps) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      rt::guarded("the test", steps);
      restart();
      std::fflush(stdout);
      _exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    for (auto waited = 0ms; waitpid(child, &status, WNOHANG) == 0; waited += kPoll) {
      if (waited > kLongestRun) {
        std::printf("The client hung for %llds; its stacks:\n", static_cast<long long>(kLongestRun.count() / 1000));
        std::fflush(stdout);
        const std::string gdb = "gdb -p " + std::to_string(child) + " -batch -ex 'thread apply all bt 30' 2>/dev/null";
        if (std::system(gdb.c_str()) != 0) std::printf("(gdb could not attach)\n");
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return std::nullopt;
      }
      std::this_thread::sleep_for(kPoll);
    }
    return status;
  }

  /// Kills `work` at its first change to the files that match `pattern`, then at its second, and so on until it
  /// gets through. Each time it starts from the storage as it is now, and `nextStart` runs on what it left.
  /// Gives the number of kills.
  int killAtEachChange(const std::string& pattern, const Steps& work, const Steps& nextStart) {
    const TempFolder before;
    fs::copy(storage.path(), before.path(), fs::copy_options::recursive);
    for (int change = 1; !HasFailure(); ++change) {
      if (change > kMostChanges) {
        ADD_FAILURE() << "the work never got through";
        break;
      }
      SCOPED_TRACE("killed at change " + std::to_string(change));
      const bool gotThrough = run([&] {
        FaultyDisk::killAt(change, inStorage(pattern));
        work();
      });
      if (gotThrough) {
        EXPECT_GT(change, 2) << "too little was written";
        RecordProperty("kills", change - 1);
        return change - 1;
      }
      EXPECT_TRUE(run(nextStart));
      for (const auto& file : fs::recursive_directory_iterator(storage.path())) {
        EXPECT_NE(file.path().extension(), ".draft") << file;
      }
      fs::remove_all(storage.path());
      fs::copy(before.path(), storage.path(), fs::copy_options::recursive);
    }
    return 0;
  }

  void acceptDialog(std::string_view text) {
    player.waitUntil(std::string(text), [&] { return !host.dialogs.empty(); });
    EXPECT_THAT(host.dialogs.front().text, HasSubstr(text));
    host.answerDialog(true);
  }

  void update() {
    player.launch();
    acceptDialog("发现游戏资源有更新");
    player.waitFor("pressStart");
  }

  void fetchRemoteFile() {
    bool hasCome = false;
    const auto loader = rt::make<ValtekFileLoader>();
    loader->fileVO = FileVO::createSimpleFileVO(kRemoteFile, FileType::kData);
    loader->setCallback({this, [&](const rt::Ref<BaseFileInfoVO>& record) { hasCome = bool(record); }});
    loader->startLoad();
    player.waitUntil("the download", [&] { return hasCome; });
  }

  /// The content of every file below `folder` of the storage, by its path in the storage.
  std::map<std::string, rt::Bytes> filesIn(const std::string& folder) const {
    std::map<std::string, rt::Bytes> files;
    for (const auto& file : fs::recursive_directory_iterator(fs::path(storage.path()) / folder)) {
      if (file.is_regular_file()) files[fs::relative(file, storage.path())] = rt::readFile(file.path());
    }
    return files;
  }

  std::string inStorage(const std::string& pattern) const { return fs::canonical(storage.path()) / pattern; }
  static std::string stored(std::string_view path) { return rt::Storage::app().readText(path); }
};

TEST_F(StorageJourney, APatchThatIsKilledIsCompletedByTheNextStart) {
  server.web().offerPatch("v2", {{"assets/a.txt", "second"}, {"assets/kept.txt", "kept"}});
  run([&] { update(); });
  server.web().offerPatch("v3", {{"assets/a.txt", "third"}, {"assets/new/b.txt", "third"}});
  server.web().offerPatch("v4", {{"assets/new/b.txt", "fourth"}});
  server.web().replaceAnswer("v2.qzip", std::nullopt);

  const auto nextStart = [&] {
    EXPECT_THAT(stored("assets/a.txt"), AnyOf("second", "third"));
    update();
    EXPECT_EQ(stored("assets/a.txt"), "third");
    EXPECT_EQ(stored("assets/new/b.txt"), "fourth");
    EXPECT_EQ(stored("assets/kept.txt"), "kept");
    EXPECT_THAT(stored("assets/version.xml"), HasSubstr(R"(fileVersion="v4")"));
  };
  killAtEachChange(
      "assets/*", [&] { update(); }, nextStart);
}

TEST_F(StorageJourney, ADownloadThatIsKilledIsWholeOrFetchedAgain) {
  // The mouse build keeps a download twice, as a file and in the key/value store. It opens that store only when the
  // page that hosts it makes its start call, which `logIn` plays here.
  const std::string served = "assets/" + kRemoteFile + ".dat";
  const std::string art = std::string(FileInfoVO::kWebStorageFolder) + served;
  const rt::Bytes whole = rt::readFile(std::string(sandbox::kPackedFolder) + "/server/" + served);
  const auto logIn = [&] {
    SharedObjectHelper::openShared();
    player.logIn(Scenario::MouseVeteran);
  };
  const auto storedCopy = [&] { return rt::Storage::app().tryRead(art); };
  const auto cachedCopy = [] {
    const rt::Value copy =
        SharedObjectHelper::readUrlFile(FileVO::createSimpleFileVO(kRemoteFile, FileType::kData)->address());
    return copy.isBytes() ? std::optional(copy.bytes()) : std::nullopt;
  };
  run([&] {
    logIn();
    PlayerSwitches::setSoundOn(false);
    frames();
  });
  const std::map<std::string, rt::Bytes> earlier = filesIn(std::string(FileInfoVO::kWebStorageFolder));

  const auto logInAndFetch = [&] {
    logIn();
    fetchRemoteFile();
    EXPECT_TRUE(storedCopy() == whole);
    EXPECT_TRUE(cachedCopy() == whole);
  };
  const auto nextStart = [&] {
    for (const auto& [path, bytes] : earlier) EXPECT_TRUE(rt::Storage::app().tryRead(path) == bytes) << path;
    EXPECT_TRUE(storedCopy().value_or(whole) == whole);
    logIn();
    EXPECT_TRUE(cachedCopy().value_or(whole) == whole);
    EXPECT_FALSE(PlayerSwitches::isSoundOn());
    fetchRemoteFile();
    EXPECT_TRUE(storedCopy() == whole);
    EXPECT_FALSE(logged("unreadable"));
  };
  EXPECT_EQ(killAtEachChange("*Sampler*", logInAndFetch, nextStart), 4) << "each copy is written and then renamed";
}

TEST_F(StorageJourney, ASettingIsStoredAtOnceAndAKillLeavesTheOldOneOrTheNew) {
  EXPECT_FALSE(run([&] {
    PlayerSwitches::setSoundOn(false);
    frames();
    raise(SIGKILL);
  }));

  const auto change = [&] {
    PlayerSwitches::setHidesOtherPlayers(false);
    frames();
    PlayerSwitches::setSoundOn(true);
    frames();
  };
  const auto nextStart = [&] {
    player.launch();
    player.waitFor("pressStart");
    EXPECT_FALSE(PlayerSwitches::isSoundOn());
    EXPECT_FALSE(logged("unreadable"));
  };
  killAtEachChange("stores/*", change, nextStart);
}

TEST_F(StorageJourney, TheLastServerOutlastsAKillWhileItIsReplaced) {
  const auto pick = [&](Scenario scenario) {
    player.launch();
    player.openServerList();
    player.pickServer(scenario);
  };
  // The replacing server is of the other deployment, whose asset server holds files of its own under the same paths
  // as the first one's, the guide's tip among them.
  run([&] { pick(Scenario::Veteran); });
  const auto nextStart = [&] {
    player.launch();
    player.openServerList();
    EXPECT_EQ(player.textOf("lastBtn"), sandbox::serverName(Scenario::Veteran));
  };
  killAtEachChange(
      "ValtekLoginInfo.db*", [&] { pick(Scenario::MouseVeteran); }, nextStart);
}

TEST_F(StorageJourney, AFullOrReadOnlyDeviceIsAnnouncedOnceAndTheGameGoesOn) {
  for (const auto& [error, scenario] : {std::pair{ENOSPC, Scenario::Veteran}, {EROFS, Scenario::MouseVeteran}}) {
    run([&] {
      FaultyDisk::refuse(error, inStorage("*"));
      expectFault("ValtekLoginInfo.db");
      player.logIn(scenario);
      acceptDialog("存储空间已满或不可写入");
      fetchRemoteFile();
      PlayerSwitches::setSoundOn(false);
      player.wait(1s);
      EXPECT_FALSE(PlayerSwitches::isSoundOn());
      EXPECT_TRUE(host.dialogs.empty());
    });
  }

  server.web().offerPatch("v2", {{"assets/a.txt", "second"}});
  run([&] {
    FaultyDisk::refuse(ENOSPC, inStorage("*"));
    player.launch();
    for (const char* text : {"发现游戏资源有更新", "存储空间已满或不可写入", "无法完成资源更新"}) acceptDialog(text);
  });
  run([&] { update(); });
}

}  // namespace
}  // namespace kesra::test
