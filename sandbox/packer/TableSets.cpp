#include "sandbox/packer/TableSets.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "runtime/codec/Amf3.h"
#include "sandbox/packer/Template.h"

namespace sandbox {
namespace {

constexpr int kDataTablesUse = 1;
/// Beside the sheets written for each size: names that each of them sees.
constexpr const char* kSharedLets = "lets.txt";

void addSheetAndIndex(rt::ValueMap& set, const Sheet& sheet) {
  rt::ValueMap rows, index;
  for (const Row& row : sheet.rows()) {
    // The index holds the very rows of the sheet: the client compares them by identity.
    const rt::Value shared = rt::ValueMap();
    for (const Cell& cell : row.cells) {
      shared.map().set(cell.column, cell.isNumber ? rt::Value(*parseNumber(cell.text)) : rt::Value(cell.text));
      rt::Value& entry = index[cell.column + "_" + cell.text];
      if (entry.isNone()) entry = rt::ValueList();
      entry.list().push_back(shared);
    }
    rows.set(row.key, shared);
  }
  set.set(sheet.name(), std::move(rows));
  set.set(sheet.name() + "_field", std::move(index));
}

Cell numberCell(std::string column, int value) { return {std::move(column), std::to_string(value), true}; }

Row fileRow(const OutputFile& file, int id) {
  const Placement& placement = file.placement;
  return {file.path,
          {numberCell("ID", id),
           numberCell("Group_Id", placement.group),
           {"Path", file.path},
           numberCell("Files_Type", placement.use),
           numberCell("FileType", int(file.type)),
           {"Files_Name", placement.title},
           {"Version", "1"},
           numberCell("FlagID", 0),
           numberCell("Catch", placement.cached),
           numberCell("URL_Type", placement.remote ? 2 : 1),
           numberCell("ScreenSize", placement.perScreen),
           numberCell("LoadLv", 0),
           numberCell("FileStatus", 0)},
          {}};
}

Sheet listFiles(const Plan& plan, const Sheet& groups) {
  Sheet files("LoadingControl_LoadingFiles");
  std::set<std::string> remote;
  for (const Job& job : plan.jobs()) {
    for (const OutputFile& file : job.files) {
      const int group = file.placement.group;
      if (group != 0 && !groups.has(std::to_string(group))) throw SourceError(job.place, "there is no such group");
      if (file.placement.mouse) continue;
      if (file.placement.remote) remote.insert(file.path);
      if (!files.has(file.path)) files.add(fileRow(file, int(files.rows().size()) + 1));
    }
  }
  // The mouse build's copy stands in its own folder of the asset server, so the file's row is the other builds' one.
  for (const Job& job : plan.jobs()) {
    for (const OutputFile& file : job.files) {
      if (file.placement.mouse && !remote.contains(file.path)) {
        throw SourceError(job.place,
                          "the other builds' copy of " + file.path + " must be @remote, or both read theirs");
      }
    }
  }
  return files;
}

void listMembers(Sheet& groups, const Sheet& files) {
  for (const Row& group : std::vector(groups.rows())) {
    std::vector<std::string> ids;
    for (const Row& file : files.where("Group_Id", group.number("Group_Id"))) ids.push_back(file.text("ID"));
    groups.add({group.key, {{"Resource_ID", fmt::to_string(fmt::join(ids, ","))}}, {}});
  }
}

Sheet& sheetNamed(std::vector<Sheet>& sheets, const std::string& name) {
  const auto found = std::ranges::find(sheets, name, &Sheet::name);
  return found == sheets.end() ? sheets.emplace_back(name) : *found;
}

/// Merges the cells of `more` into the sheets of the same name, where they replace the others.
void replaceCells(std::vector<Sheet>& sheets, std::vector<Sheet> more) {
  for (Sheet& own : more) {
    // Of two cells the first holds.
    Sheet& usual = sheetNamed(sheets, own.name());
    own.add(usual);
    usual = std::move(own);
  }
}

/// The sheets of `screenFiles` as written for one design size, with {{W}} and {{H}}, and for one build, with {{mouse}}.
/// The sheets of one folder also see the names that the `lets.txt` beside them binds.
std::vector<Sheet> sheetsForScreen(Plan& plan, const std::vector<std::string>& screenFiles, const Screen& screen,
                                   bool mouse) {
  Variables variables = screen.variables();
  variables["mouse"] = mouse ? "1" : "0";
  std::map<std::string, Variables> ofFolder;
  const auto variablesFor = [&](const std::string& file) -> const Variables& {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    const auto [found, added] = ofFolder.try_emplace(folder, variables);
    const std::string lets = folder + "/" + kSharedLets;
    if (added && std::filesystem::exists(lets)) {
      found->second = Template(readFile(lets), {lets}, Template::Escape::None).bind(variables);
    }
    return found->second;
  };
  std::vector<Sheet> sheets;
  for (const std::string& file : screenFiles) {
    const Expansion text = Template(readFile(file), {file}, Template::Escape::None).expand(variablesFor(file));
    sheetNamed(sheets, stemOf(file)).addCsv(text.text, file);
  }
  for (const Sheet& sheet : sheets) {
    // A clash that both builds' sheets share is told once.
    for (const std::string& clash : sheet.clashes()) {
      if (!mouse || std::ranges::count(plan.warnings(), clash) == 0) plan.warn(clash);
    }
  }
  return sheets;
}

void planDesignTables(Plan& plan, std::vector<Sheet> sheets, const TableSources& sources) {
  OutputFile file{"xml/tables.dat", container::Type::Data, {.group = 1, .use = kDataTablesUse, .title = "游戏数据"}};
  if (!sources.screenFiles.empty()) {
    // A copy for each size, with the cells written for it, and for each build where its cells differ.
    const std::vector<Sheet> large = readSheets(plan, sources.largeFiles);
    const auto copyFor = [&](const Screen& screen, bool mouse) {
      std::vector<Sheet> own = sheets;
      if (screen.isLarge()) replaceCells(own, large);
      replaceCells(own, sheetsForScreen(plan, sources.screenFiles, screen, mouse));
      return encodeTableSet(own);
    };
    std::vector<std::pair<std::string, std::string>> copies;
    for (const Screen& screen : Screen::choose(true))
      copies.emplace_back(copyFor(screen, false), copyFor(screen, true));
    // The mouse build then takes its copy from its own asset folder, at the sizes where the two differ; so the other
    // builds take theirs from the asset server too, since the mouse build would take the package's.
    file.placement.remote = std::ranges::any_of(copies, [](const auto& copy) { return copy.first != copy.second; });
    file.placement.perScreen = true;
    for (size_t i = 0; i < copies.size(); ++i) {
      file.placement.screen = Screen::choose(true)[i];
      file.placement.mouse = false;
      plan.addBytes({}, file, copies[i].first);
      file.placement.mouse = true;
      if (copies[i].second != copies[i].first) plan.addBytes({}, file, copies[i].second);
    }
    return;
  }
  file.placement.perScreen = file.placement.isEdition = !sources.largeFiles.empty();
  plan.addBytes({}, file, encodeTableSet(sheets));
  if (sources.largeFiles.empty()) return;

  replaceCells(sheets, readSheets(plan, sources.largeFiles));
  file.placement.screen = Screen::editions().back();
  plan.addBytes({}, file, encodeTableSet(sheets));
}

}  // namespace

std::vector<Sheet> readSheets(Plan& plan, const std::vector<std::string>& files) {
  std::vector<Sheet> sheets;
  for (const std::string& file : files) sheetNamed(sheets, stemOf(file)).addCsv(readFile(file), file);
  for (const Sheet& sheet : sheets) {
    for (const std::string& clash : sheet.clashes()) plan.warn(clash);
  }
  return sheets;
}

std::string encodeTableSet(const std::vector<Sheet>& sheets) {
  rt::ValueMap set;
  for (const Sheet& sheet : sheets) addSheetAndIndex(set, sheet);
  return container::deflate(std::string(rt::asText(rt::amf3::encode(std::move(set)))));
}

void planTables(Plan& plan, const std::vector<std::string>& csvFiles, const TableSources& sources) {
  std::vector<Sheet> design, control;
  for (Sheet& sheet : readSheets(plan, csvFiles)) {
    (sheet.name().starts_with("LoadingControl_") ? control : design).push_back(std::move(sheet));
  }
  planDesignTables(plan, std::move(design), sources);

  sheetNamed(control, "LoadingControl_LoadingConfig");
  Sheet& groups = sheetNamed(control, "LoadingControl_LoadingGroups");
  Sheet files = listFiles(plan, groups);
  listMembers(groups, files);
  control.push_back(std::move(files));
  plan.addBytes({}, {"xml/loadConfig.dat", container::Type::Data, {}}, encodeTableSet(control));
}

}  // namespace sandbox
