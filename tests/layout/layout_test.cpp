// Checks the include graph of the product folders: each folder includes only
// the folders below it, the core folders no Qt, and no two files of one folder
// depend on each other's work in a circle.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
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
    {"editor/window",
     {"common", "toolkit", "editor/model", "editor/draw", "editor/canvas", "editor/document"}},
    {"palettemaker", {"common", "toolkit"}},
};

// Folders whose code is free of Qt, and the Qt-free files of the others.
const std::set<std::string> kQtFreeFolders = {"editor/model", "editor/draw", "editor/canvas", "editor/document"};
const std::set<std::string> kQtFreeFiles = {"palettemaker/palette_maker", "palettemaker/component_number"};

struct Include {
  std::string folder;  // e.g. "editor/model"; empty for a system header
  std::string unit;    // the file without its extension, e.g. "editor/model/design_file"
  bool qt = false;     // a Qt header
};

std::vector<Include> IncludesOf(const fs::path& file) {
  static const std::regex kProject(R"re(^\s*#\s*include\s*"([a-z_/]+)/([a-z_0-9]+)\.h")re");
  static const std::regex kSystem(R"re(^\s*#\s*include\s*<(Q[A-Za-z]*|Qt[A-Za-z]*/)[^>]*>)re");
  std::vector<Include> found;
  std::ifstream in(file);
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, kProject)) found.push_back({m[1], m[1].str() + "/" + m[2].str(), false});
    else if (std::regex_search(line, m, kSystem)) found.push_back({"", "", true});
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
