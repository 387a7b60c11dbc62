/*
 * Assembles a package folder for one run: links to the shared packed content, with the few files
 * that differ written as real ones. vacate() makes room for each of these, so that a write never
 * goes through a link into the shared content. The game and web servers are constructed first,
 * because their ports and origin go into the files.
 */
#include "sandbox/server/Server.h"

#include <filesystem>

#include "sandbox/server/Folders.h"
#include "sandbox/server/Settings.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

void unfoldLink(const fs::path& link) {
  // The target must be read before the link is removed.
  const fs::path target = fs::read_symlink(link);
  fs::remove(link);
  fs::create_directory(link);
  for (const auto& entry : fs::directory_iterator(target)) fs::create_symlink(entry, link / entry.path().filename());
}

}  // namespace

Server::Server(std::string packageFolder)
    : GameServer(kContentFolder), packageFolder_(std::move(packageFolder)), web_(kPackedFolder, *this) {
  const fs::path assets = fs::path(kPackedFolder) / "package/assets";
  if (!fs::exists(assets)) throw std::runtime_error("the content is not packed: build the target sandbox_content");
  fs::create_directory_symlink(assets, packageFolder_ + "/assets");
  writeFile(vacate("assets/version.xml"), settings::versionXml(web_.origin()));
  writeFile(vacate("assets/PlatConfig.xml"), settings::platConfigXml());
  writeFile(vacate("assets/xml/config.xml"), configXml(Scenario::Veteran));
  writeFile(vacate("assets/scramble.dat"), scrambleTable().bytes());
}

std::string Server::configXml(Scenario scenario) const {
  return settings::configXml(web_.origin(), scenario, loginPort(scenario));
}

void Server::failFile(const std::string& path) {
  // A file may lie under assets and under each screen size, bare or with ".dat", so every
  // combination is vacated. Removing one that does not exist is no error.
  std::vector<std::string> copies{"assets/" + path};
  for (const auto& screen : fs::directory_iterator(fs::path(kPackedFolder) / "package/assets/screensize")) {
    copies.push_back("assets/screensize/" + screen.path().filename().string() + "/" + path);
  }
  for (const std::string& copy : copies) {
    for (const char* ending : {"", ".dat"}) vacate(copy + ending);
  }
  web_.replaceAnswer("/" + path, std::nullopt);
}

std::string Server::vacate(const std::string& path) const {
  fs::path place = packageFolder_;
  for (const fs::path& step : fs::path(path)) {
    // Tests the folder reached so far, before the next step is added. For "assets/xml/config.xml"
    // this unfolds assets, then xml, while the final entry is only removed. The package folder
    // itself is left alone even if it is a link.
    if (place != packageFolder_ && fs::is_symlink(place)) unfoldLink(place);
    place /= step;
  }
  fs::remove(place);
  return place;
}

}  // namespace sandbox
