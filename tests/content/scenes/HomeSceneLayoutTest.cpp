// The home screen and the intro are built from their layout files: the shipped files place every
// element without a complaint, and an edited file takes effect without a rebuild, its bad entries
// reported while the rest of the screen loads and works.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "../../engine/SourceDir.h"
#include "../../game/frontend/HomeFixture.h"
#include "content/layout/SceneLayout.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frontend/ParallaxScrollingAnimation.h"

namespace fs = std::filesystem;
using content::LayoutNode;
using content::SceneLayout;

namespace {

std::string ShippedData() { return SourceDir() + "/data"; }

// A data folder that is the shipped one but for the home layout, edited by `edit`; or without
// it when `edit` is empty.
struct EditedData {
    TempFolder root;
    std::string previous = engine::Resources::DataRoot();
    explicit EditedData(const std::function<void(nlohmann::json&)>& edit) {
        for (const auto& entry : fs::directory_iterator(ShippedData()))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), root.path / entry.path().filename());
        fs::create_directory(root.path / "scenes");
        for (const auto& entry : fs::directory_iterator(ShippedData() + "/scenes"))
            if (entry.path().filename() != "04_Home.json") fs::create_symlink(entry.path(), root.path / "scenes" / entry.path().filename());
        if (edit) {
            std::ifstream in(ShippedData() + "/scenes/04_Home.json");
            nlohmann::json layout = nlohmann::json::parse(in);
            edit(layout);
            root.Write("scenes/04_Home.json", layout.dump(2));
        }
        engine::Resources::SetDataRoot(root.path.string());
    }
    ~EditedData() { engine::Resources::SetDataRoot(previous); }
};

// Where each interface element takes its rectangle from in its scene's layout.
struct Placed {
    const char* object;
    std::vector<const char*> layoutPath;
};
const Placed INTRO_PLACED[] = {
    {"Logo", {"logo"}},
    {"Logo/Cross", {"logo", "cross"}},
    {"LoadingSign", {"loadingSign"}},
    {"SkipButton", {"skipButton"}},
    {"dummyText", {"title"}},
};
const Placed PLACED[] = {
    {"Title", {"home", "title"}},
    {"PlayButton", {"home", "playButton"}},
    {"SettingsButton", {"home", "settingsButton"}},
    {"SettingsContent", {"settings", "panel"}},
    {"SettingsTitle", {"settings", "title"}},
    {"SettingsCloseButton", {"settings", "closeButton"}},
    {"LanguageRow", {"settings", "languageRow", "label"}},
    {"LanguageDropdown", {"settings", "languageRow", "dropdown"}},
    {"LanguageDropdown/Caret", {"settings", "languageRow", "caret"}},
    {"SoundRow", {"settings", "soundRow", "label"}},
    {"SoundToggle", {"settings", "soundRow", "toggle"}},
    {"SoundToggle/On/Icon", {"settings", "soundRow", "toggle", "icon"}},
    {"ResetButton", {"settings", "resetButton"}},
    {"ResetHint", {"settings", "resetHint"}},
};

struct HomeLayoutTest : HomeFixture {
    std::vector<std::string> LayoutLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.text.rfind("[SceneLayout]", 0) == 0) lines.push_back(line.text);
        return lines;
    }
    // An object of `scene` by its path ("SoundToggle/On/Icon").
    engine::Object* Element(const std::string& path, const char* scene = "04_Home") {
        auto slash = path.find('/');
        engine::Object* o = runtime->scenes().GetScene(scene)->Find(path.substr(0, slash));
        return o && slash != std::string::npos ? o->FindChild(path.substr(slash + 1)) : o;
    }
    // Every element of `placed` sits where the layout of `scene` puts it.
    template <size_t N>
    void ExpectPlacedBy(const char* scene, const Placed (&placed)[N]) {
        SceneLayout layout = SceneLayout::Load(scene);
        for (const Placed& p : placed) {
            SCOPED_TRACE(p.object);
            LayoutNode node = layout.Root();
            for (const char* key : p.layoutPath) node = node.Child(key);
            engine::Object* o = Element(p.object, scene);
            ASSERT_NE(o, nullptr);
            auto* rt = o->GetComponent<engine::RectTransform>();
            EXPECT_EQ(rt->anchorMin, node.Vec2("anchor", {-1, -1}));
            EXPECT_EQ(rt->anchorMax, node.Vec2("anchorMax", node.Vec2("anchor", {-1, -1})));
            EXPECT_EQ(rt->pivot, node.Vec2("pivot", {-1, -1}));
            EXPECT_EQ(rt->anchoredPosition(), node.Vec2("at", {-1, -1}));
            EXPECT_EQ(rt->sizeDelta, node.Vec2(node.Has("anchorMax") ? "sizeDelta" : "size", {-1, -1}));
        }
    }
    // The background planes, in order, with their names and resting heights.
    std::vector<std::pair<std::string, float>> Planes() {
        std::vector<std::pair<std::string, float>> planes;
        for (const auto& plane : Find("Background")->GetComponent<ParallaxScrollingAnimation>()->planes)
            planes.emplace_back(plane.gameObject->name, plane.gameObject->transform.localPosition().y);
        return planes;
    }
};

TEST_F(HomeLayoutTest, TheShippedLayoutsPlaceTheIntroAndTheWholeHomeScreenWithoutAComplaint) {
    for (int i = 0; i < 60 && !runtime->scenes().IsLoaded("03_VosselIntro"); ++i) runtime->StepFrames(1);
    ASSERT_TRUE(runtime->scenes().IsLoaded("03_VosselIntro"));
    ExpectPlacedBy("03_VosselIntro", INTRO_PLACED);
    OpenSettings();
    EXPECT_EQ(LayoutLines(), std::vector<std::string>{});
    ExpectPlacedBy("04_Home", PLACED);
    std::vector<LayoutNode> shipped = SceneLayout::Load("04_Home").Root().List("planes");
    std::vector<std::pair<std::string, float>> planes = Planes();
    ASSERT_EQ(planes.size(), shipped.size());
    auto animation = Find("Background")->GetComponent<ParallaxScrollingAnimation>();
    for (size_t i = 0; i < planes.size(); ++i) {
        SCOPED_TRACE(planes[i].first);
        EXPECT_EQ(planes[i].first, shipped[i].String("name", ""));
        EXPECT_EQ(planes[i].second, shipped[i].Float("restY", -1));
        EXPECT_EQ(animation->planes[i].startingOffset, shipped[i].Float("startingOffset", 1));
        auto* sr = animation->planes[i].gameObject->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(sr->sortingLayerName, shipped[i].String("layer", ""));
        EXPECT_EQ(sr->sortingOrder, shipped[i].Int("order", -1));
    }
}

// The shipped layout with the play button moved, a plane dropped to a bad element, another with
// a bad resting height, and a title size that is no number.
struct EditedHomeLayoutTest : EditedData, HomeLayoutTest {
    EditedHomeLayoutTest()
        : EditedData([](nlohmann::json& layout) {
              layout["home"]["playButton"]["at"] = {240, -120};
              layout["planes"][1]["restY"] = "high";
              layout["planes"][3] = 7;
              layout["settings"]["title"]["fontSize"] = "big";
              layout["settings"]["resetHint"].erase("size");
          }) {}
};

TEST_F(EditedHomeLayoutTest, AnEditedLayoutTakesEffectAndItsBadEntriesAreReportedWhileTheRestLoads) {
    OpenSettings();
    std::string file = "[SceneLayout] data/scenes/04_Home.json: ";
    std::vector<std::string> expected = {file + "planes[3]: expected an object", file + "planes[1].restY: expected a number",
                                         file + "settings.title.fontSize: expected a number", file + "settings.resetHint.size: missing"};
    std::vector<std::string> lines = LayoutLines();
    std::sort(expected.begin(), expected.end());
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, expected);

    EXPECT_EQ(Find("PlayButton")->GetComponent<engine::RectTransform>()->anchoredPosition(), engine::Vec2(240, -120));
    // The bad plane is skipped; the one with the bad height rests at the default.
    using Plane = std::pair<std::string, float>;
    EXPECT_EQ(Planes(), (std::vector<Plane>{{"Sky", 5.4f}, {"Clouds", 0}, {"HillsFar", 0}, {"Foreground", 0}}));
    // The settings still work: the sound toggle answers a tap.
    bool soundOn = ChildActive("SoundToggle", "On");
    Tap("SoundToggle");
    EXPECT_NE(ChildActive("SoundToggle", "On"), soundOn);
}

struct NoHomeLayoutTest : EditedData, HomeLayoutTest {
    NoHomeLayoutTest() : EditedData(nullptr) {}
};

TEST_F(NoHomeLayoutTest, AMissingLayoutIsOneErrorAndTheScreenStillBuilds) {
    LoadHomeVisited();
    EXPECT_EQ(LayoutLines(), std::vector<std::string>{"[SceneLayout] data/scenes/04_Home.json: not found"});
    for (const Placed& p : PLACED) EXPECT_NE(Element(p.object), nullptr) << p.object;
    EXPECT_TRUE(Planes().empty());
    EXPECT_TRUE(Active("PlayButton"));
}

}  // namespace
