// The home screen's title lies over the open sky in every language of the text table and on
// every screen shape: inside the drawn text no other picture shows through, not even the
// promotion banner of the fifth visit.
#include <algorithm>
#include <cmath>
#include <memory>

#include "HomeFixture.h"
#include "engine/frame/Graphics.h"
#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventId.h"
#include "game/frontend/ParallaxScrollingAnimation.h"

namespace {

struct HomeTitleTest : HomeFixture {
    engine::Label& title() { return *Find("Title")->FindChild("Label")->GetComponent<engine::Label>(); }
    // Every picture of the home screen but the sky: the background planes and the buttons.
    std::vector<engine::Object*> Pictures() {
        std::vector<engine::Object*> pictures;
        for (const auto& plane : Find("Background")->GetComponent<ParallaxScrollingAnimation>()->planes)
            if (plane.gameObject->name != "Sky") pictures.push_back(plane.gameObject.Get());
        for (engine::Object* child : Find("HomeContent")->Children())
            if (child->name != "Title" && child->activeSelf()) pictures.push_back(child);
        return pictures;
    }
};

TEST_F(HomeTitleTest, NoPictureRunsUnderTheTitleInAnyLanguageOnAnyScreen) {
    // This visit is the fifth: the banner shows beside the title.
    engine::Preferences::Shared().SetString("BANNER", R"({"bannerAt":0,"homeScreenVisits":4,"showBanner":false,"bannerIndex":0})");
    LoadHomeVisited();
    ASSERT_FALSE(HasFatalFailure());
    struct Screen {
        int width, height;
    };
    // a 16:9 screen, a 4:3 tablet and a 19.5:9 phone
    for (const Screen s : {Screen{1280, 720}, Screen{1024, 768}, Screen{2340, 1080}}) {
        auto display = engine::Display::Create(engine::DisplayMode::Headless, s.width, s.height);
        ASSERT_TRUE(display);
        engine::Graphics graphics(*display, *runtime);
        Seconds(4);  // the background has scrolled in
        ASSERT_FALSE(Find("Background")->GetComponent<ParallaxScrollingAnimation>()->IsRunning());
        ASSERT_TRUE(Active("Banner_1"));
        for (const std::string& language : Language::supportedLanguages) {
            SCOPED_TRACE(language + " on " + std::to_string(s.width) + "x" + std::to_string(s.height));
            context().dispatcher().Dispatch(EventId::CHANGE_LANGUAGE, language);
            runtime->StepFrames(2);
            graphics.Capture();
            ASSERT_FALSE(title().text.empty());
            // The drawn text in screen pixels, with its outline and a pixel around it.
            const float perUnit = float(s.height) / engine::Canvas::REFERENCE_HEIGHT;
            const engine::Rect text = title().drawnRect();
            ASSERT_GT(text.width * text.height, 0.0f) << "the title was drawn";
            const int x0 = int(std::floor(text.x * perUnit)) - 1, y0 = int(std::floor(text.y * perUnit)) - 1;
            const int x1 = int(std::ceil((text.x + text.width) * perUnit)) + 1, y1 = int(std::ceil((text.y + text.height) * perUnit)) + 1;
            EXPECT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= s.width && y1 <= s.height) << "the title is whole on the screen";

            // The screen without the title, then with the sky alone: alike wherever the text lies.
            title().object()->SetActive(false);
            const engine::PixelBuffer everything = graphics.Capture();
            const std::vector<engine::Object*> pictures = Pictures();
            for (engine::Object* p : pictures) p->SetActive(false);
            const engine::PixelBuffer sky = graphics.Capture();
            for (engine::Object* p : pictures) p->SetActive(true);
            title().object()->SetActive(true);
            int covered = 0;
            for (int y = std::max(0, y0); y < std::min(s.height, y1); ++y)
                for (int x = std::max(0, x0); x < std::min(s.width, x1); ++x) {
                    const engine::Color32 a = everything.GetPixel(x, y), b = sky.GetPixel(x, y);
                    if (std::abs(a.r - b.r) > 6 || std::abs(a.g - b.g) > 6 || std::abs(a.b - b.b) > 6) ++covered;
                }
            EXPECT_EQ(covered, 0) << "pixels of a picture under the text \"" << title().text << "\"";
        }
    }
}

}  // namespace
