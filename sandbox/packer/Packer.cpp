/*
 * Packs a content folder into the output folder, doing as little work as it can. A stamp over all
 * sources skips the whole pack when nothing has changed; otherwise all content is planned, and
 * Press runs those jobs whose receipts no longer match, then deletes served files that no job
 * claims. Planning is done on one thread and is finished before the workers start, and they share
 * the plan without changing it. The other entry points stop short of this: one plans without
 * running jobs, the other draws given art onto a single page.
 */
#include "sandbox/packer/Packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <set>
#include <thread>
#include <utility>

#include "sandbox/packer/Layouts.h"
#include "sandbox/packer/Manifest.h"
#include "sandbox/packer/TableSets.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

/// Raise it when the same sources must give different bytes.
constexpr int kFormatRevision = 1;
/// The folders that are the packer's alone; the build keeps files of its own beside them.
constexpr const char* kOutputRoots[] = {"/package/assets", "/server/assets", "/server/mouse/assets"};

std::vector<std::string> featureFiles(const std::string& content, const std::string& folder, const char* extension) {
  std::vector<std::string> files;
  for (const std::string& feature : foldersIn(content)) {
    std::ranges::copy(filesUnder(feature + "/" + folder, extension), std::back_inserter(files));
  }
  return files;
}

// Art is looked up in the studio while content is planned, so all features' drawings must be
// loaded before the first manifest is read. One feature may then use another's drawings.
void loadDrawings(Studio& studio, const std::string& content) {
  for (const std::string& file : featureFiles(content, "art", ".svg")) studio.add(file, readFile(file));
}

void planContent(Plan& plan, const std::string& content) {
  loadDrawings(plan.studio(), content);
  for (const std::string& feature : foldersIn(content)) {
    if (fs::exists(feature + "/manifest.txt")) planManifest(plan, feature + "/manifest.txt");
  }
  // Layouts come after all the manifests, because their items are checked against public textures
  // and clips that manifests add.
  planLayouts(plan, featureFiles(content, "layouts", ".xml"));
  planTables(plan, featureFiles(content, "sheets", ".csv"),
             {featureFiles(content, "large", ".csv"), featureFiles(content, "screens", ".csv")});
}

std::string readIfThere(const std::string& path) { return fs::exists(path) ? readFile(path) : ""; }

/// Changes with any source and with the packer itself.
std::string sourcesStamp(const std::string& content) {
  std::string all = std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
  // The path is hashed with the contents, so renaming a file changes the stamp too.
  for (const std::string& file : filesUnder(content)) all += file + readFile(file);
  return std::to_string(std::hash<std::string>()(all));
}

/// Changes with the sources' stamp too, and with the list of files that were made.
std::string stampOf(const std::string& sources, const std::string& output) {
  std::string all = sources;
  // Takes the names of the files and not their contents: a served file that is deleted or added
  // leads to a new pack, but one that is edited by hand does not.
  for (const char* root : kOutputRoots) all += fmt::to_string(fmt::join(filesUnder(output + root), " "));
  return std::to_string(std::hash<std::string>()(all));
}

/// Runs the jobs whose files are missing or out of date. A receipt beside the output remembers each job's inputs.
class Press {
 public:
  Press(const Plan& plan, std::string output) : plan_(plan), output_(std::move(output)) {}

  int runAll() {
    std::vector<std::future<void>> workers;
    // hardware_concurrency() may return 0 when the number isn't known, hence at least one worker.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
      workers.push_back(std::async(std::launch::async, [this] {
        // The atomic increment gives each job to exactly one worker. A worker stops at the first
        // index past the end.
        for (size_t job; (job = nextJob_++) < plan_.jobs().size();) run(plan_.jobs()[job]);
      }));
    }
    // get() throws again what a job threw, so after a failure no leftovers are removed. The
    // remaining futures still wait for their workers as they are destroyed.
    for (auto& worker : workers) worker.get();
    removeLeftovers();
    return filesWritten_;
  }

 private:
  std::vector<std::string> pathsOf(const OutputFile& file) const {
    std::vector<std::string> paths = file.locations();
    for (std::string& path : paths) path = output_ + "/" + path;
    return paths;
  }

  void run(const Job& job) {
    // The receipt is found by the first location of the job's first file, so a job must have a
    // file, and two jobs must not start with the same one.
    const std::string receiptPath = output_ + "/receipts/" + job.files.front().locations().front();
    const std::string receipt = fmt::format("{} {}", kFormatRevision, plan_.fingerprint(job.inputs, job.frames));
    const auto exists = [&](const OutputFile& file) {
      return std::ranges::all_of(pathsOf(file), [](const std::string& path) { return fs::exists(path); });
    };
    // A matching receipt isn't enough, as an output may have been deleted since. Each file must be
    // there at all its locations.
    if (readIfThere(receiptPath) == receipt && std::ranges::all_of(job.files, exists)) return;

    Easel easel(plan_.studio());
    const std::vector<std::string> contents = blaming(job.place, [&] { return job.make(easel); });
    for (size_t i = 0; i < job.files.size(); ++i, ++filesWritten_) {
      // Contents belong to files by position. at() throws if the job returned fewer than it
      // promised; the files before that are already written, but the new receipt is not.
      for (const std::string& path : pathsOf(job.files[i])) writeFile(path, contents.at(i));
    }
    // Written last, so a job with new inputs that fails on the way is run again next time.
    writeFile(receiptPath, receipt);
  }

  void removeLeftovers() const {
    std::set<std::string> wanted;
    // Jobs that were skipped as up to date count here too, or their files would be deleted.
    for (const Job& job : plan_.jobs()) {
      for (const OutputFile& file : job.files) {
        std::ranges::copy(pathsOf(file), std::inserter(wanted, wanted.end()));
      }
    }
    for (const char* root : kOutputRoots) {
      for (const std::string& file : filesUnder(output_ + root)) {
        // Paths are compared as text, so pathsOf() and filesUnder() must spell them alike.
        // Receipts lie outside these roots and stay.
        if (!wanted.contains(file)) fs::remove(file);
      }
    }
  }

  const Plan& plan_;
  std::string output_;
  std::atomic<size_t> nextJob_ = 0;
  std::atomic<int> filesWritten_ = 0;
};

}  // namespace

PackReport pack(const std::string& contentFolder, const std::string& outputFolder,
                const std::function<void()>& onPlanned) {
  const std::string stampPath = outputFolder + "/stamp";
  // The sources are stamped as they were before they were read, so that a file saved while the content is being
  // packed leaves a stamp that no longer matches, and the next pack takes it.
  const std::string sources = sourcesStamp(contentFolder);
  // Nothing is planned in this case: `onPlanned` isn't called, and the report is empty, even if
  // the earlier pack had warnings.
  if (readIfThere(stampPath) == stampOf(sources, outputFolder)) return {};
  // The old stamp goes before work starts, so a pack that fails leaves none and the next one can't
  // be skipped.
  fs::remove(stampPath);
  Plan plan;
  planContent(plan, contentFolder);
  if (onPlanned) onPlanned();
  const int filesWritten = Press(plan, outputFolder).runAll();
  // Beside the files that are served, for the tests that read the lettering drawn into pictures.
  writeFile(outputFolder + "/lettering.tsv", plan.lettering());
  // The stamp is worked out again here, because it covers the list of output files, which the jobs
  // may have changed. The stamp of the sources is still the one from the start.
  writeFile(stampPath, stampOf(sources, outputFolder));
  return {filesWritten, plan.warnings()};
}

std::vector<std::string> findClashes(const std::string& contentFolder) {
  // Warnings arise while planning, so no job has to run and no output folder is needed.
  Plan plan;
  planContent(plan, contentFolder);
  return plan.warnings();
}

std::string preview(const std::string& contentFolder, const std::vector<std::string>& arts) {
  constexpr int kPageWidth = 1600, kGap = 6;
  Studio studio;
  loadDrawings(studio, contentFolder);
  std::string pictures;
  int x = kGap, top = kGap, bottom = 0, width = 0;
  for (const std::string& call : arts) {
    std::string previous;
    const Art art = studio.art(Call::parse(call), {call});
    for (const Frame& frame : art.frames) {
      const std::string svg = studio.svg(frame);
      // Skips a frame that looks the same as the one before it. `previous` starts empty for each
      // call, so the same picture asked for twice is shown twice.
      if (std::exchange(previous, svg) == svg) continue;
      // Starts a new row when the picture would cross the page's width. After one of 1000 by 40 at
      // 6, x is 1012; one 700 wide would end at 1712, so it goes to x 6 and top 52. The first test
      // keeps a picture wider than the page from leaving an empty row before it.
      if (x > kGap && x + frame.width() > kPageWidth) std::tie(x, top) = std::pair(kGap, bottom);
      // The text grows with each picture, so its length is a different number for each one, which
      // keeps their ids apart on the shared page.
      pictures +=
          fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", x, top, withOwnIds(svg, int(pictures.size())));
      x += frame.width() + kGap;
      width = std::max(width, x);
      bottom = std::max(bottom, top + frame.height() + kGap);
    }
  }
  // The page is as large as what was placed, with the gap included, so it can be wider than the
  // usual width if a single picture is.
  const std::string page = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                                       R"(<rect width="{0}" height="{1}" fill="#7d97a5"/>{2}</svg>)",
                                       width, bottom, pictures);
  return Raster::fromSvg(page, width, bottom).png();
}

}  // namespace sandbox
