// Checks the include graph of the product folders: each folder includes only
// the folders below it, the core folders no Qt, and no two files of one folder
// depend on each other's work in a circle.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = TESSIMO_SOURCE_DIR;

// Each product folder and the folders its files may include besides its own.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"common", {}},
    {"toolkit", {"common"}},
    {"editor/model", {"common"}},
    {"editor/draw", {"common", "editor/model"}},
    {"editor/canvas", {"common", "editor/model", "editor/draw"}},
    {"editor/document", {"common", "editor/model", "editor/draw", "editor/canvas"}},
    {"editor/window", {"common", "toolkit", "editor/model", "editor/draw", "editor/canvas", "editor/document"}},
    {"editor/thumbnailer", {"common", "editor/model"}},
    {"palettemaker", {"common", "toolkit"}},
};

// Folders whose code is free of Qt, and the Qt-free files of the others.
const std::set<std::string> kQtFreeFolders = {"editor/model", "editor/draw", "editor/canvas", "editor/document",
                                              "editor/thumbnailer"};
const std::set<std::string> kQtFreeFiles = {"palettemaker/palette_maker", "palettemaker/component_number",
                                            "palettemaker/palette_commands", "palettemaker/palette_import"};

struct Include {
  std::string folder;  // e.g. "editor/model"; empty for a system header
  std::string unit;    // the file without its extension, e.g. "editor/model/design_file"
  bool qt = false;     // a Qt header
};

// The header an #include line names and whether it is in quotes; nullopt
// for any other line.
std::optional<std::pair<std::string, bool>> IncludedBy(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  at = line.find_first_of("\"<", at + 7);
  if (at == std::string::npos) return std::nullopt;
  const char close = line[at] == '"' ? '"' : '>';
  const std::size_t end = line.find(close, at + 1);
  if (end == std::string::npos) return std::nullopt;
  return std::pair{line.substr(at + 1, end - at - 1), close == '"'};
}

std::vector<Include> IncludesOf(const fs::path& file) {
  std::vector<Include> found;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto included = IncludedBy(line);
    if (!included) continue;
    const auto& [header, quoted] = *included;
    if (!quoted) {
      // Qt's headers: <QWidget>, <QtCore/...>.
      if (header.size() > 1 && header[0] == 'Q' && std::isupper(static_cast<unsigned char>(header[1])))
        found.push_back({"", "", true});
      else if (header.rfind("Qt", 0) == 0)
        found.push_back({"", "", true});
      continue;
    }
    const std::size_t slash = header.rfind('/');
    if (slash == std::string::npos || header.size() < 2 || header.compare(header.size() - 2, 2, ".h") != 0) continue;
    found.push_back({header.substr(0, slash), header.substr(0, header.size() - 2), false});
  }
  return found;
}

// unit -> the units of the same folder it includes.
using Graph = std::map<std::string, std::set<std::string>>;

// A circle through `unit` in `graph`, as the units along it; empty when none.
std::vector<std::string> Circle(const Graph& graph, const std::string& from) {
  std::vector<std::string> path{from};
  std::set<std::string> seen;
  std::function<bool(const std::string&)> walk = [&](const std::string& unit) {
    const auto next = graph.find(unit);
    if (next == graph.end()) return false;
    for (const std::string& to : next->second) {
      path.push_back(to);
      if (to == from) return true;
      if (seen.insert(to).second && walk(to)) return true;
      path.pop_back();
    }
    return false;
  };
  return walk(from) ? path : std::vector<std::string>{};
}

std::string Joined(const std::vector<std::string>& units) {
  std::string text;
  for (const std::string& u : units) text += (text.empty() ? "" : " -> ") + u;
  return text;
}

TEST(SourceLayout, EachFolderIncludesOnlyTheFoldersBelowItAndTheCoreNoQt) {
  for (const auto& [folder, below] : kMayInclude) {
    for (const fs::directory_entry& e : fs::directory_iterator(kSource / folder)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      const std::string unit = folder + "/" + e.path().stem().string();
      const bool qt_free = kQtFreeFolders.count(folder) || kQtFreeFiles.count(unit);
      for (const Include& inc : IncludesOf(e.path())) {
        if (inc.qt) {
          EXPECT_FALSE(qt_free) << e.path() << " includes Qt";
        } else if (inc.folder != folder) {
          EXPECT_TRUE(below.count(inc.folder)) << e.path() << " includes " << inc.unit << ".h";
        }
      }
    }
  }
}

TEST(SourceLayout, NoTwoFilesOfOneFolderIncludeEachOthersWorkInACircle) {
  for (const auto& entry : kMayInclude) {
    const std::string& folder = entry.first;
    Graph graph;
    for (const fs::directory_entry& e : fs::directory_iterator(kSource / folder)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      const std::string unit = folder + "/" + e.path().stem().string();
      graph[unit];
      for (const Include& inc : IncludesOf(e.path()))
        if (inc.folder == folder && inc.unit != unit) graph[unit].insert(inc.unit);
    }
    for (const auto& node : graph) EXPECT_EQ(Joined(Circle(graph, node.first)), "") << "in " << folder;
  }
}

}  // namespace
