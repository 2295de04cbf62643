// Layout files: typed lookups give the file's values, bad entries are logged with file, object
// path and field and give the fallback, and a bad file gives an empty layout after one error.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../engine/SourceDir.h"
#include "../../game/core/TempFolder.h"
#include "content/layout/SceneLayout.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

using content::LayoutNode;
using content::SceneLayout;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

// Reads layouts from `root` (a data folder) while it lives.
struct DataRootScope {
    // Member initialisers run before the constructor's body, so this keeps the old root before
    // SetDataRoot replaces it.
    std::string previous = engine::Resources::DataRoot();
    explicit DataRootScope(const std::string& root) { engine::Resources::SetDataRoot(root); }
    // The destructor also runs when an ASSERT leaves the test early. Nested scopes undo in reverse
    // order, so an inner one gives back the root of the outer one.
    ~DataRootScope() { engine::Resources::SetDataRoot(previous); }
};

// Layouts are read from this folder, yet the messages and file() still say data/scenes/...,
// whatever the root is.
std::string FixtureRoot() { return SourceDir() + "/tests/data/layouts"; }

struct SceneLayoutTest : ::testing::Test {
    DataRootScope data{FixtureRoot()};
    engine::LogCapture log;

    // The one error line logged since the last call, or "" when there was none; fails on more.
    std::string TakeLine() {
        // An ASSERT cannot be used in a function that returns a value, so extra lines are reported
        // with EXPECT and the first one is still returned.
        EXPECT_LE(log.Lines().size(), 1u);
        std::string line;
        if (!log.Lines().empty()) {
            EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error) << log.Lines()[0].text;
            line = log.Lines()[0].text;
        }
        // Clearing makes the next call see only newer lines, which is why a later "" proves that
        // nothing was logged in between.
        log.Clear();
        return line;
    }
};

// One lookup and what it must do. The function returns whether the value was right, and calling it
// is also what writes the log line, so it has to run before the log is examined.
struct LookupCase {
    const char* name;
    std::function<bool(const LayoutNode& root)> readsAsExpected;
    const char* logged;  // after "[SceneLayout] data/scenes/Bad.json: ", or null for silence
};

// The i-th plane that lists (the bad element planes[3] is skipped).
LayoutNode Plane(const LayoutNode& root, size_t i) { return root.List("planes").at(i); }

// Where a value is read from the file, the fallback is a different one, so a fallback cannot pass
// for a read: title.at holds (0, -36) and falls back to (9, 9). Plane(r, 3) is reported as
// planes[4], because the list skips the bad planes[3] while a path keeps the file's index. A pair
// read as a triple gets 0 for z, and a list of texts drops its bad entry but keeps the others.
const LookupCase LOOKUPS[] = {
    {"pair", [](const LayoutNode& r) { return r.Child("title").Vec2("at", {9, 9}) == Vec2(0, -36); }, nullptr},
    {"pair of a text", [](const LayoutNode& r) { return r.Child("title").Vec2("size", {1, 2}) == Vec2(1, 2); }, "title.size: expected [x, y]"},
    {"float of an integer", [](const LayoutNode& r) { return r.Child("title").Float("fontSize", 0) == 80; }, nullptr},
    {"int", [](const LayoutNode& r) { return r.Child("title").Int("fontSize", 0) == 80; }, nullptr},
    {"bool", [](const LayoutNode& r) { return r.Child("title").Bool("bold", false); }, nullptr},
    {"colour", [](const LayoutNode& r) { return r.Child("title").Color("colour", Color::White()) == Color::FromHex(0x4A3A33); }, nullptr},
    {"text of a number", [](const LayoutNode& r) { return r.Child("title").String("fontSize", "x") == "x"; }, "title.fontSize: expected a text"},
    {"absent optional", [](const LayoutNode& r) { return r.Child("title").Float("outline", 3) == 3; }, nullptr},
    {"absent required", [](const LayoutNode& r) { return r.Child("title").RequiredString("picture", "none") == "none"; }, "title.picture: missing"},
    {"present required", [](const LayoutNode& r) { return r.Child("title").RequiredFloat("fontSize", 0) == 80; }, nullptr},
    {"required of the wrong type", [](const LayoutNode& r) { return r.Child("title").RequiredVec2("size", {4, 4}) == Vec2(4, 4); }, "title.size: expected [x, y]"},
    {"required in an absent object", [](const LayoutNode& r) { return r.Child("settings").RequiredVec2("size", {0, 0}) == Vec2(0, 0); }, "settings.size: missing"},
    {"triple", [](const LayoutNode& r) { return r.Vec3("camera", {}) == Vec3(0, 0, -10); }, nullptr},
    {"triple of a pair", [](const LayoutNode& r) { return r.Vec3("node", {9, 9, 9}) == Vec3(1.5f, -2, 0); }, nullptr},
    {"triple of four", [](const LayoutNode& r) { return r.Vec3("position", {9, 9, 9}) == Vec3(9, 9, 9); }, "position: expected [x, y, z] or [x, y]"},
    {"object of an array", [](const LayoutNode& r) { return !r.Child("camera").IsObject(); }, "camera: expected an object"},
    {"required in a bad object is not reported twice", [](const LayoutNode& r) { return r.Child("camera").RequiredVec2("at", {1, 1}) == Vec2(1, 1); }, "camera: expected an object"},
    {"list of an object", [](const LayoutNode& r) { return r.List("title").empty(); }, "title: expected a list of objects"},
    {"number of a text", [](const LayoutNode& r) { return Plane(r, 2).Float("restY", -1) == -1; }, "planes[2].restY: expected a number"},
    {"whole number of a fraction", [](const LayoutNode& r) { return Plane(r, 1).Int("order", -1) == -1; }, "planes[1].order: expected a whole number"},
    {"short colour", [](const LayoutNode& r) { return Plane(r, 3).Color("tint", Color::Black()) == Color::Black(); }, "planes[4].tint: expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
    {"bool of a text", [](const LayoutNode& r) { return Plane(r, 3).Bool("shown", true); }, "planes[4].shown: expected true or false"},
    {"texts with a number among them", [](const LayoutNode& r) { return r.Strings("captions") == std::vector<std::string>{"Scroll up", "Scroll down"}; }, "captions[1]: expected a text"},
};

TEST_F(SceneLayoutTest, LookupsGiveTheFileValuesOrReportTheFieldAndGiveTheFallback) {
    for (const LookupCase& c : LOOKUPS) {
        SCOPED_TRACE(c.name);
        // A fresh read of the file: each bad place of a file is reported once.
        SceneLayout layout = SceneLayout::Load("Bad");
        // Bad entries do not make a file count as unread; only a fault of the whole file does
        // that.
        ASSERT_TRUE(layout.Loaded());
        EXPECT_EQ(layout.file(), "data/scenes/Bad.json");
        // Drops whatever loading may have logged, so the lines below belong to the lookup alone.
        log.Clear();
        EXPECT_TRUE(c.readsAsExpected(layout.Root()));
        // Listing the planes reports their bad element; that is the next test's business.
        std::vector<std::string> lines;
        // The other lines are copied out, so they survive the Clear that follows.
        for (const auto& line : log.Lines())
            if (line.text.find("planes[3]: expected an object") == std::string::npos) lines.push_back(line.text);
        log.Clear();
        // Comparing whole lists demands exactly this one line, word for word. In the silent case
        // front() is evaluated only when the check fails, and then the list is not empty.
        if (c.logged)
            EXPECT_EQ(lines, std::vector<std::string>{std::string("[SceneLayout] data/scenes/Bad.json: ") + c.logged});
        else
            EXPECT_TRUE(lines.empty()) << lines.front();
    }
}

TEST_F(SceneLayoutTest, AListSkipsItsBadElementAndTheRestLoads) {
    // The layout is a temporary that is gone after this statement, while its nodes are read
    // further down. The test therefore counts on nodes being usable without the SceneLayout
    // object.
    std::vector<LayoutNode> planes = SceneLayout::Load("Bad").Root().List("planes");
    EXPECT_EQ(TakeLine(), "[SceneLayout] data/scenes/Bad.json: planes[3]: expected an object");
    ASSERT_EQ(planes.size(), 4u);
    const char* names[] = {"Sky", "Clouds", "Hills", "Foreground"};
    // The paths jump from planes[2] to planes[4]: a node remembers its place in the file, so a
    // later message points to the right entry even after a skip.
    const char* paths[] = {"planes[0]", "planes[1]", "planes[2]", "planes[4]"};
    for (size_t i = 0; i < planes.size(); ++i) {
        EXPECT_EQ(planes[i].path(), paths[i]);
        EXPECT_EQ(planes[i].RequiredString("name", ""), names[i]);
    }
    EXPECT_FLOAT_EQ(planes[0].Float("restY", 0), 5.4f);
    // Index 3 of the result is the file's planes[4], the Foreground plane.
    EXPECT_EQ(planes[3].Int("order", 0), 4);
    // Reading the good elements adds no line, and the skipped one is not reported again.
    EXPECT_EQ(TakeLine(), "");
}

// A layout that cannot be used as a whole, with the reason that must be logged.
struct FileFault {
    const char* scene;
    const char* logged;  // the start of the message after the file name
};

// Three faults are covered: text that does not parse, a file that is not there, and valid JSON
// whose top level is no object.
TEST_F(SceneLayoutTest, ABadFileLogsOneErrorNamingItAndGivesAnEmptyLayout) {
    const FileFault faults[] = {
        {"Broken", "not valid JSON: parse error at line 3, column 20"},
        {"Nowhere", "not found"},
        {"NotAnObject", "expected an object at the top level"},
    };
    for (const FileFault& f : faults) {
        SCOPED_TRACE(f.scene);
        SceneLayout layout = SceneLayout::Load(f.scene);
        std::string file = std::string("data/scenes/") + f.scene + ".json";
        // Taken before any lookup, so the error must come from Load itself.
        std::string line = TakeLine();
        // rfind with position 0 can only match at the start, so this is a "starts with" test. The
        // rest of the parser's message may vary.
        EXPECT_EQ(line.rfind("[SceneLayout] " + file + ": " + f.logged, 0), 0u) << line;
        EXPECT_FALSE(layout.Loaded());
        // The layout keeps its file name even when nothing was read from it.
        EXPECT_EQ(layout.file(), file);
        // Every lookup gives its fallback, without a line per field.
        LayoutNode root = layout.Root();
        // In a file that loaded, a missing required field is reported. Here it stays silent,
        // because the one error already stands for the whole file.
        EXPECT_EQ(root.RequiredFloat("restY", 2.5f), 2.5f);
        EXPECT_EQ(root.Child("title").RequiredVec2("at", {3, 4}), Vec2(3, 4));
        EXPECT_EQ(root.Child("title").RequiredString("picture", "ui/panel"), "ui/panel");
        EXPECT_TRUE(root.List("planes").empty());
        EXPECT_TRUE(root.Strings("captions").empty());
        // Has asks without a fallback, so it must answer false for an empty layout.
        EXPECT_FALSE(root.Has("planes"));
        EXPECT_EQ(TakeLine(), "");
    }
}

// An object holding `depth` - 1 nested arrays, `depth` levels in all.
std::string Nested(int depth) {
    // The object is the first level and each array adds one: Nested(3) gives {"deep": [[]]}. Depth
    // must be at least 2: with 1 the field has no value and the text is not valid JSON, and with 0
    // the repeat count would be negative.
    std::string text = "{\"deep\": ";
    text.append(depth - 1, '[').append(depth - 1, ']');
    return text + "}";
}

TEST_F(SceneLayoutTest, NestingDeeperThanTheLimitIsRefused) {
    // The limit itself is still allowed: 64 levels load, and 65 are refused on the next check.
    EXPECT_TRUE(SceneLayout::Parse(Nested(SceneLayout::MAX_DEPTH), "data/scenes/Deep.json").Loaded());
    EXPECT_EQ(TakeLine(), "");
    EXPECT_FALSE(SceneLayout::Parse(Nested(SceneLayout::MAX_DEPTH + 1), "data/scenes/Deep.json").Loaded());
    EXPECT_EQ(TakeLine(), "[SceneLayout] data/scenes/Deep.json: nested deeper than 64 levels, not read");
    // Brackets inside texts are no nesting.
    std::string brackets(100, '[');
    // The text begins with an escaped quote, followed by 100 brackets. A depth count that took
    // that quote for the end of the text would see 100 levels, far over the limit, and refuse the
    // file.
    SceneLayout quoted = SceneLayout::Parse("{\"caption\": \"\\\"" + brackets + "\"}", "data/scenes/Quoted.json");
    // The parsed text holds the plain quote without its backslash, so the escape was really read.
    EXPECT_EQ(quoted.Root().String("caption", ""), "\"" + brackets);
    EXPECT_EQ(TakeLine(), "");
}

TEST_F(SceneLayoutTest, AFileLargerThanTheLimitIsNotRead) {
    TempFolder folder;
    // Declared after the folder and so destroyed before it: the data root is put back while the
    // folder still exists.
    DataRootScope temp(folder.path.string());
    // Makes valid JSON of exactly the asked length by filling a text with spaces. Head and tail
    // take 9 + 10 = 19 bytes, so 100 bytes get 81 spaces; fewer than 19 would make the unsigned
    // count wrap round. The field x comes after the padding, so reading it proves that the file
    // was read to its end.
    auto padded = [](long long bytes) {
        std::string head = "{\"pad\": \"", tail = "\", \"x\": 1}";
        return head + std::string(bytes - head.size() - tail.size(), ' ') + tail;
    };
    // A file of exactly the limit is still read, and one byte more is refused.
    folder.Write("scenes/Largest.json", padded(SceneLayout::MAX_FILE_BYTES));
    folder.Write("scenes/TooLarge.json", padded(SceneLayout::MAX_FILE_BYTES + 1));
    EXPECT_EQ(SceneLayout::Load("Largest").Root().Int("x", 0), 1);
    EXPECT_EQ(TakeLine(), "");
    // The file says 1, so the 0 can only be the fallback.
    EXPECT_EQ(SceneLayout::Load("TooLarge").Root().Int("x", 0), 0);
    EXPECT_EQ(TakeLine(), "[SceneLayout] data/scenes/TooLarge.json: larger than 4 MiB, not read");
}

}  // namespace

namespace {

// Every number passes the range its field's name gives it; one outside is reported and the
// fallback used.
TEST_F(SceneLayoutTest, NumbersOutsideTheirFieldsRangeAreReportedAndGiveTheFallback) {
    // Each case has its own text, so the bad value and the expected message stand side by side.
    struct Case { const char* text; std::function<bool(const LayoutNode&)> readsAsExpected; const char* logged; };
    // The field's name picks the range: 0 is refused for boxHeight but accepted for count, and -10
    // is fine for depth. One bad part rejects the whole pair or triple, and the message names that
    // part, as in size[1]. 1e20 read with Int is refused as not whole, while the same number read
    // as a float gets as far as the range check.
    const Case cases[] = {
        {R"({"boxHeight": 0})", [](const LayoutNode& r) { return r.Float("boxHeight", 270) == 270; }, "boxHeight: a size must be from 0.01 to 10000, not 0"},
        {R"({"wheelRadius": 1e20})", [](const LayoutNode& r) { return r.RequiredFloat("wheelRadius", 0.32f) == 0.32f; }, "wheelRadius: a size must be from 0.01 to 10000, not 1e+20"},
        {R"({"size": [100, -1]})", [](const LayoutNode& r) { return r.Vec2("size", {5, 5}) == Vec2(5, 5); }, "size[1]: a size must be from 0.01 to 10000, not -1"},
        {R"({"fontSize": 1e20})", [](const LayoutNode& r) { return r.Int("fontSize", 40) == 40; }, "fontSize: expected a whole number"},
        {R"({"t": {"fontSize": 100000}})", [](const LayoutNode& r) { return r.Child("t").Float("fontSize", 40) == 40; }, "t.fontSize: a size must be from 0.01 to 10000, not 100000"},
        {R"({"at": [1e9, 0]})", [](const LayoutNode& r) { return r.Vec2("at", {0, 0}) == Vec2(0, 0); }, "at[0]: a number must be from -100000 to 100000, not 1000000000"},
        {R"({"camera": [0, 0, -1e6]})", [](const LayoutNode& r) { return r.Vec3("camera", {0, 0, -10}) == Vec3(0, 0, -10); }, "camera[2]: a number must be from -100000 to 100000, not -1000000"},
        {R"({"count": 5000})", [](const LayoutNode& r) { return r.Int("count", 2) == 2; }, "count: a count must be from 0 to 1000, not 5000"},
        {R"({"maxParticles": -1})", [](const LayoutNode& r) { return r.Int("maxParticles", 50) == 50; }, "maxParticles: a count must be from 0 to 1000, not -1"},
        // In range: read as it stands, silently.
        {R"({"depth": -10, "at": [-99999, 3], "size": [0.01, 10000], "count": 0, "order": -5})",
         [](const LayoutNode& r) {
             // The ends of a range belong to it: 0.01 and 10000 pass as sizes, and 0 passes as a
             // count. An order may be negative. Each fallback differs from the file's value, so
             // these are real reads.
             return r.Float("depth", 0) == -10 && r.Vec2("at", {}) == Vec2(-99999, 3) && r.Vec2("size", {}) == Vec2(0.01f, 10000) && r.Int("count", 9) == 0 && r.Int("order", 0) == -5;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SceneLayout layout = SceneLayout::Parse(c.text, "data/scenes/Ranges.json");
        EXPECT_TRUE(c.readsAsExpected(layout.Root()));
        // A null message turns into "", so the same check also demands silence for the values in
        // range.
        EXPECT_EQ(TakeLine(), c.logged ? std::string("[SceneLayout] data/scenes/Ranges.json: ") + c.logged : "");
    }
}

TEST_F(SceneLayoutTest, ARequiredListThatIsMissingOrEmptyIsReported) {
    struct Case { const char* text; size_t entries; const char* logged; };
    // A missing list, an empty one and a value that is no list each have their own message, and
    // all three give no entries. The last case shows that a single entry is enough.
    const Case cases[] = {
        {"{}", 0, "rooms: missing"},
        {R"({"rooms": []})", 0, "rooms: is empty"},
        {R"({"rooms": {}})", 0, "rooms: expected a list of objects"},
        {R"({"rooms": [{"id": "op"}]})", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The layout lives until the end of this statement, so the list's size is taken while it
        // still exists.
        EXPECT_EQ(SceneLayout::Parse(c.text, "data/scenes/Decorations.json").Root().RequiredList("rooms").size(), c.entries);
        EXPECT_EQ(TakeLine(), c.logged ? std::string("[SceneLayout] data/scenes/Decorations.json: ") + c.logged : "");
    }
}

TEST_F(SceneLayoutTest, ABadPlaceReadForManyObjectsIsReportedOnce) {
    SceneLayout layout = SceneLayout::Parse(R"({"closet": {"boxHeight": 0}})", "data/scenes/Once.json");
    // Every round walks down from Root() with new nodes, so the memory of what was reported cannot
    // sit in a single node. Each read still gives the fallback; only the message is not repeated.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(layout.Root().Child("closet").Float("boxHeight", 270), 270);
    // TakeLine fails on a second line, so this checks both the text and that it came once in 16
    // reads.
    EXPECT_EQ(TakeLine(), "[SceneLayout] data/scenes/Once.json: closet.boxHeight: a size must be from 0.01 to 10000, not 0");
}

TEST_F(SceneLayoutTest, AListLongerThanTheLimitGivesItsFirstEntriesAndIsReportedOnce) {
    std::string badges = "{\"badges\": [";
    std::string names = "\"captions\": [";
    // The comma goes before every entry but the first, and n equals the entry's index:
    // [{"n":0},{"n":1}, and so on. That lets the test tell which entries were kept.
    for (int i = 0; i < 61000; ++i) {
        badges += (i ? ",{\"n\":" : "{\"n\":") + std::to_string(i) + "}";
        names += (i ? ",\"x\"" : "\"x\"");
    }
    SceneLayout layout = SceneLayout::Parse(badges + "], " + names + "]}", "data/scenes/Long.json");
    std::vector<LayoutNode> list = layout.Root().List("badges");
    ASSERT_EQ(list.size(), content::LayoutLimits::MAX_LIST_ENTRIES);
    // 512 entries from the front end with n = 511. Entries kept from the end of the list would end
    // with 60999.
    EXPECT_EQ(list.back().Int("n", -1), static_cast<int>(content::LayoutLimits::MAX_LIST_ENTRIES) - 1);
    EXPECT_EQ(TakeLine(), "[SceneLayout] data/scenes/Long.json: badges: has 61000 entries; only the first 512 are read");
    // A list of texts is cut at the same length as a list of objects. It gets a line of its own,
    // because it is another place in the file.
    EXPECT_EQ(layout.Root().Strings("captions").size(), content::LayoutLimits::MAX_LIST_ENTRIES);
    EXPECT_EQ(TakeLine(), "[SceneLayout] data/scenes/Long.json: captions: has 61000 entries; only the first 512 are read");
}

}  // namespace
