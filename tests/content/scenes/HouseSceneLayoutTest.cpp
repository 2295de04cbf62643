// The house's hiding places from their layout file: a bad number of an edited file is reported
// once, with file, path and field, though every closet reads it, and the house builds with the
// builder's fallback.
#include "EditedLayout.h"
#include "../../game/house/HouseFixture.h"

namespace {

TEST_F(HouseFixture, AClosetOfHeightZeroIsReportedAndTheHouseBuildsWithTheFallback) {
    for (double height : {0.0, -270.0, 1e20}) {
        SCOPED_TRACE(height);
        EditedLayout edited("05_House_HiddenObjects.json", [&](nlohmann::json& layout) { layout["closet"]["boxHeight"] = height; });
        log.Clear();
        LoadHomeVisited();
        UnloadHome();
        LoadHouse();
        runtime->StepFrames(60);
        int complaints = 0;
        std::string said;
        for (const auto& line : log.Lines())
            if (line.text.rfind("[SceneLayout]", 0) == 0) {
                ++complaints;
                said += line.text + "\n";
            }
        EXPECT_EQ(complaints, 1) << said;
        EXPECT_TRUE(log.Contains("[SceneLayout] data/scenes/05_House_HiddenObjects.json: closet.boxHeight: a size must be from 0.01 to 10000, not "));
        UnloadHouse();
    }
}

}  // namespace
