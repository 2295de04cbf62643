// The order of the units (game/README.md, "Order of the units") against every #include of game/
// and content/, the engine's modules against cycles, and game/ and content/ against taking the
// current runtime.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SourceDir.h"

namespace {

namespace fs = std::filesystem;

// Units by level, lowest first; units of one level are peers.
using Order = std::vector<std::vector<std::string>>;

// One quoted include found in the sources. `target` is the text between the quotes, taken as a
// path from the source folder and not resolved against the including file. A bare "B.h" therefore
// has no folder and no unit, and Problems reports it.
struct Include {
    std::string file;  // relative to the source folder
    int line;
    std::string target;
};

// Reads the levels from the fenced block that opens with a line of exactly "```units" and ends at
// the next line starting with "```". Each line of the block is one level, its units split at white
// space, and blank lines add no level. Without such a block the result is empty.
Order ReadOrder(const std::string& readme) {
    std::istringstream in(readme);
    Order order;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!inside) {
            inside = line == "```units";
            continue;
        }
        if (line.rfind("```", 0) == 0) break;
        std::istringstream words(line);
        std::vector<std::string> level;
        for (std::string unit; words >> unit;) level.push_back(unit);
        if (!level.empty()) order.push_back(level);
    }
    return order;
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lists the quoted includes of the .h and .cpp files below `folders`. Paths come out relative to
// `root` with forward slashes, because the units are compared with them as plain text. Files
// arrive in whatever order the directory iterator gives.
std::vector<Include> ReadIncludes(const std::string& root, const std::vector<std::string>& folders) {
    // Matches only the quoted form at the start of a line, so includes in angle brackets and those
    // after "//" are left out.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> out;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            int number = 0;
            std::smatch m;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (std::regex_search(line, m, include)) out.push_back({file, number, m[1]});
            }
        }
    }
    return out;
}

// The path up to its last slash: "game/house/A.cpp" gives "game/house", and a name without a slash
// gives an empty string.
std::string Folder(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The deepest unit of `order` holding `path`'s folder; empty when none does.
std::string UnitOf(const Order& order, const std::string& path) {
    // A unit holds its own folder and those below it. The added "/" keeps "game/house" from
    // claiming a folder such as "game/housekeeping", and the longest match wins, so a file in
    // "game/house/camera" belongs to that unit even when "game/house" is listed too.
    std::string folder = Folder(path), best;
    for (const auto& level : order)
        for (const std::string& unit : level)
            if ((folder == unit || folder.rfind(unit + "/", 0) == 0) && unit.size() > best.size()) best = unit;
    return best;
}

// A cycle of `graph` as "a -> b -> a"; empty when there is none.
std::string FindCycle(const std::map<std::string, std::set<std::string>>& graph) {
    // Depth-first search. A node missing from this map reads as 0, not yet visited, which also
    // covers nodes that are only ever pointed at and have no entry in `graph`.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::string found;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        auto it = graph.find(node);
        if (it != graph.end())
            for (const std::string& next : it->second) {
                // Meeting a node that is still on the path closes a cycle. Only the part of the
                // path from that node on is written, so a lead-in that isn't in the cycle stays
                // out of the message.
                if (state[next] == 1) {
                    auto from = std::find(path.begin(), path.end(), next);
                    for (; from != path.end(); ++from) found += *from + " -> ";
                    found += next;
                    return true;
                }
                if (state[next] == 0 && visit(next)) return true;
            }
        // Leaving the path and being marked done go together: a later route to this node must not
        // count as a cycle, and it needs no second search.
        path.pop_back();
        state[node] = 2;
        return false;
    };
    for (const auto& [node, _] : graph)
        if (state[node] == 0 && visit(node)) break;
    return found;
}

// What breaks the order: includes from a unit into one on a higher level, files and targets of
// no unit, and cycles among peers.
std::vector<std::string> Problems(const Order& order, const std::vector<Include>& includes) {
    // A higher index means a higher level. A unit listed twice keeps its last level.
    std::map<std::string, size_t> level;
    for (size_t i = 0; i < order.size(); ++i)
        for (const std::string& unit : order[i]) level[unit] = i;
    std::vector<std::string> problems;
    // Includes between different units of one level, allowed one way only. Searching these for
    // cycles is enough: once upward includes are reported, a cycle across levels would need one of
    // them.
    std::map<std::string, std::set<std::string>> peers;
    for (const Include& inc : includes) {
        std::string from = UnitOf(order, inc.file), to = UnitOf(order, inc.target);
        std::string where = inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target;
        // The empty units are sorted out before `level` is read, since looking one up would add it
        // at level 0. An include down the order or within its own unit matches none of the
        // branches and passes.
        if (from.empty()) {
            problems.push_back(where + ": " + inc.file + " belongs to no unit");
        } else if (to.empty()) {
            problems.push_back(where + ": the header belongs to no unit");
        } else if (level[to] > level[from]) {
            problems.push_back(where + ": " + from + " is below " + to);
        } else if (level[to] == level[from] && to != from) {
            peers[from].insert(to);
        }
    }
    // At most one cycle is reported, the first that FindCycle meets, so breaking it can bring
    // another to light.
    if (std::string cycle = FindCycle(peers); !cycle.empty()) problems.push_back("cycle between units: " + cycle);
    return problems;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// The two asserts keep the test from passing on nothing: a lost ```units block or an empty file
// list fails here. Joining the problems into one text makes a single failure show them all.
TEST(UnitOrderTest, NoIncludeOfGameOrContentReachesAHigherUnitOrClosesACycle) {
    Order order = ReadOrder(Slurp(fs::path(SourceDir()) / "game/README.md"));
    ASSERT_GT(order.size(), 10u) << "game/README.md lists the units in a ```units block";
    std::vector<Include> includes = ReadIncludes(SourceDir(), {"game", "content"});
    ASSERT_FALSE(includes.empty());
    EXPECT_EQ(Join(Problems(order, includes)), "");
}

// Asks for the exact folder name among the units. Without this, UnitOf would quietly count a new
// folder under its parent unit, and its includes would be checked at the parent's level.
TEST(UnitOrderTest, EveryFolderOfTheHouseSearchAndMissionsIsAUnit) {
    Order order = ReadOrder(Slurp(fs::path(SourceDir()) / "game/README.md"));
    std::set<std::string> units;
    for (const auto& level : order) units.insert(level.begin(), level.end());
    for (const char* subsystem : {"game/house", "game/hiddenobjects", "game/missions"})
        for (const auto& entry : fs::directory_iterator(fs::path(SourceDir()) / subsystem))
            if (entry.is_directory()) {
                std::string folder = std::string(subsystem) + "/" + entry.path().filename().string();
                EXPECT_TRUE(units.count(folder)) << folder << " is missing from the order of the units";
            }
}

TEST(UnitOrderTest, TheEnginesModulesFormNoCycle) {
    std::map<std::string, std::set<std::string>> modules;
    for (const Include& inc : ReadIncludes(SourceDir(), {"engine"})) {
        std::string from = Folder(inc.file), to = Folder(inc.target);
        // Headers lying directly in engine/ have the folder "engine", without the slash, and are
        // skipped along with everything outside the engine.
        if (to.rfind("engine/", 0) != 0) continue;
        // The search starts at 7, just past "engine/", so "engine/ui/widgets" is cut to
        // "engine/ui", while "engine/ui" has no further slash and stays whole.
        from = from.substr(0, from.find('/', 7));  // engine/<module>
        to = to.substr(0, to.find('/', 7));
        if (from != to) modules[from].insert(to);
    }
    ASSERT_GT(modules.size(), 5u);
    EXPECT_EQ(FindCycle(modules), "");
}

// Game and content code reach scenes through the scene flow and the engine through its own
// shorthands (engine::Time, engine::Screen, services), never through the runtime itself.
TEST(UnitOrderTest, GameAndContentNeverTakeTheCurrentRuntime) {
    std::string found;
    for (const char* folder : {"game", "content"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(SourceDir()) / folder)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                // The line is cut at its first "//", so a comment may name the call. This is a
                // plain text search for that exact spelling, with or without a namespace in front.
                if (line.substr(0, line.find("//")).find("Runtime::Current()") != std::string::npos)
                    found += fs::relative(entry.path(), SourceDir()).generic_string() + ":" + std::to_string(number) + "\n";
            }
        }
    EXPECT_EQ(found, "");
}

// The checker itself on small trees: what it must flag and what it must let through.
TEST(UnitOrderTest, TheCheckerFlagsUpwardIncludesPeerCyclesAndStrayFiles) {
    // "game/house" stands above its own subfolders here, so it may include them but they may not
    // include it. That also tests that UnitOf picks the deeper unit.
    const Order order = {{"game/core"}, {"game/house/camera", "game/house/rooms"}, {"game/house"}};
    struct Case {
        const char* what;
        std::vector<Include> includes;
        const char* problem;  // a part of the one problem expected; empty for none
    };
    const std::vector<Case> cases = {
        {"down", {{"game/house/camera/A.cpp", 1, "game/core/B.h"}}, ""},
        {"own unit", {{"game/house/A.cpp", 1, "game/house/B.h"}}, ""},
        {"deeper folder of a unit", {{"game/house/extra/A.cpp", 1, "game/house/camera/B.h"}}, ""},
        {"up", {{"game/core/A.cpp", 3, "game/house/camera/B.h"}}, "game/core/A.cpp:3 includes game/house/camera/B.h: game/core is below game/house/camera"},
        {"up from a deeper unit", {{"game/house/rooms/A.cpp", 1, "game/house/B.h"}}, "game/house/rooms is below game/house"},
        {"one way between peers", {{"game/house/rooms/A.cpp", 1, "game/house/camera/B.h"}}, ""},
        {"both ways between peers",
         {{"game/house/rooms/A.cpp", 1, "game/house/camera/B.h"}, {"game/house/camera/B.cpp", 1, "game/house/rooms/A.h"}},
         "cycle between units: game/house/camera -> game/house/rooms -> game/house/camera"},
        {"file of no unit", {{"other/A.cpp", 1, "game/core/B.h"}}, "belongs to no unit"},
        {"header of no unit", {{"game/core/A.cpp", 1, "other/B.h"}}, "the header belongs to no unit"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems = Problems(order, c.includes);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ":\n" << Join(problems);
        } else {
            // Must stop the test when the count is wrong, because the next line reads problems[0].
            ASSERT_EQ(problems.size(), 1u) << c.what << ":\n" << Join(problems);
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
        }
    }
    // The map sorts its keys, so the search starts at "engine/render" and the text of the cycle is
    // the same on each run.
    EXPECT_EQ(FindCycle({{"engine/render", {"engine/ui"}}, {"engine/ui", {"engine/render"}}}), "engine/render -> engine/ui -> engine/render");
    // A plain chain: "engine/core" has no entry of its own, and "engine/render" is already done
    // when "engine/ui" reaches it, which must not pass for a cycle.
    EXPECT_EQ(FindCycle({{"engine/ui", {"engine/render"}}, {"engine/render", {"engine/core"}}}), "");
}

}  // namespace
