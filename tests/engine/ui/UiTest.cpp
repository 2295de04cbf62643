// Interface: canvas scaling, filled images, labels in every language, raycasts and controls.
#include "engine/render/RenderFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/render/Art.h"
#include "engine/ui/Label.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Builds small interfaces on a canvas and checks them in two ways: by reading pixels and
// rectangles after a capture, and by injecting touches and stepping frames until the controls
// react. This fixture opens the screen and makes the canvas; UiPointerTest adds an input system
// and a clickable collider in the world behind it. Layout is given in canvas units and pixels are
// read in screen units, both counted from the bottom-left corner with y upwards, so most positions
// are converted by the canvas scale. Destroyed objects and components leave only when the destroy
// queue is flushed or a frame runs, which is why tests step a frame after Destroy before they go
// on.
class UiTest : public RenderFixture {
protected:
    void SetUp() override {
        Open(192, 108);  // one tenth of the reference screen: 1 screen pixel = 10 canvas units
        canvasObject = scene->CreateRoot("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // Puts the element's pivot at the parent's anchor point plus `at`, in canvas units. On the
    // 1920 x 1080 canvas, anchor {0.5, 0.5} with `at` {500, 0} gives (1460, 540), which is pixel
    // (146, 54) on the small screen. The element always gets an Image, so tests that need a mere
    // container make it clear, disable it or take it out of raycasts.
    Object* Element(Object* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size, Color colour) {
        Object* o = parent->CreateChild(name);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchor(anchor);
        rt->pivot = pivot;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(at);
        o->AddComponent<Image>()->color = colour;
        return o;
    }

    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// A screen size in pixels and the canvas width it must give in units. The height always comes to
// 1080, so the width is width / (height / 1080): 144 x 108 has scale 0.1 and a canvas 1440 wide.
struct ScaleCase {
    int width, height;
    float canvasWidth;
};

TEST_F(UiTest, CanvasMatchesHeightAndKeepsCornersInCorners) {
    const ScaleCase cases[] = {{192, 108, 1920}, {144, 108, 1440}, {240, 108, 2400}, {96, 54, 1920}};
    Object* topRight = Element(canvasObject, "TopRight", {1, 1}, {1, 1}, {0, 0}, {200, 200}, Color::FromHex(0xFF0000));
    Object* bottomLeft = Element(canvasObject, "BottomLeft", {0, 0}, {0, 0}, {100, 100}, {200, 200}, Color::FromHex(0x00FF00));
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The elements were made before the loop and stay, so each new screen size also checks
        // that an existing layout is worked out again.
        Open(c.width, c.height);
        float s = c.height / 1080.0f;
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), s);
        EXPECT_NEAR(canvas->size().x, c.canvasWidth, 0.01f);
        EXPECT_FLOAT_EQ(canvas->size().y, 1080);
        PixelBuffer shot = graphics->Capture();
        // 200 x 200 units in the top-right corner; 200 x 200 units 100 units in from the bottom-left.
        EXPECT_TRUE(Near(shot.GetPixel(c.width - 1, c.height - 1), RED));
        // The square is 200 units wide, so 190 units in from the corner is still inside it and 215
        // units, in the next check, is just outside. At scale 0.1 the square starts at pixel 172
        // of 192, and the two checks read pixels 173 and 170.
        EXPECT_TRUE(Near(shot.GetPixel(static_cast<int>(c.width - 190 * s), static_cast<int>(c.height - 190 * s)), RED));
        EXPECT_TRUE(Near(shot.GetPixel(static_cast<int>(c.width - 215 * s), c.height - 1), BLACK));
        EXPECT_TRUE(Near(shot.GetPixel(static_cast<int>(110 * s), static_cast<int>(110 * s)), GREEN));
        EXPECT_TRUE(Near(shot.GetPixel(static_cast<int>(90 * s), static_cast<int>(90 * s)), BLACK));
        Vec2 centre = topRight->GetComponent<RectTransform>()->ScreenCenter();
        // The pivot is the top-right corner, so the centre of the square lies half its size, 100
        // units, in from both edges.
        EXPECT_NEAR(centre.x, c.width - 100 * s, 0.01f);
        EXPECT_NEAR(centre.y, c.height - 100 * s, 0.01f);
        // The square covers 100 to 300 units on both axes, which makes (200, 200) its centre.
        EXPECT_TRUE(bottomLeft->GetComponent<RectTransform>()->ContainsScreenPoint({200 * s, 200 * s}));
    }
}

TEST_F(UiTest, StretchedChildrenFollowTheirParentAndItsScale) {
    Object* panel = Element(canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400}, Color::FromHex(0x0000FF));
    Object* fill = Element(panel, "Fill", {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}, Color::FromHex(0xFF0000));
    // Stretch replaces the point anchor and zero size given above with an inset of 50 on every
    // side, so the 600 x 400 panel leaves 500 x 300 for the child.
    fill->GetComponent<RectTransform>()->Stretch(50);
    Rect r = fill->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(r.x, 960 - 250, 0.01f);
    EXPECT_NEAR(r.width, 500, 0.01f);
    EXPECT_NEAR(r.height, 300, 0.01f);
    // Only the parent is scaled. The child's rectangle must double from 500 to 1000 and keep its
    // centre at 960, because the panel's pivot is its middle.
    panel->transform.SetLocalScale({2, 2, 1});
    r = fill->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(r.width, 1000, 0.01f) << "scale applies about the parent's pivot";
    EXPECT_NEAR(r.center().x, 960, 0.01f);
}

// One way of filling an image, with sample points that tell it apart from the others. The offsets
// have y upwards, so {15, 15} lies in the upper right quarter.
struct FillCase {
    const char* what;
    FillMethod method;
    float amount;
    bool reversed;
    // Pixel offsets from the centre of a 60 x 60 pixel image that must be filled / empty.
    std::vector<Vec2> filled, empty;
};

TEST_F(UiTest, FilledImagesShowTheirShare) {
    // Reversed means from the right for Horizontal, from the top for Vertical and
    // counter-clockwise for Radial360. A quarter of 60 pixels from the right covers offsets 15 to
    // 30, so 25 is filled and 10 is empty.
    const FillCase cases[] = {
        {"horizontal half from the left", FillMethod::Horizontal, 0.5f, false, {{-20, 0}, {-5, 20}}, {{5, 0}, {20, -20}}},
        {"horizontal quarter from the right", FillMethod::Horizontal, 0.25f, true, {{25, 0}}, {{10, 0}, {-20, 0}}},
        {"vertical half from the top", FillMethod::Vertical, 0.5f, true, {{0, 20}}, {{0, -20}}},
        {"radial quarter clockwise from the top", FillMethod::Radial360, 0.25f, false, {{15, 15}}, {{-15, 15}, {15, -15}, {-15, -15}}},
        {"radial three quarters", FillMethod::Radial360, 0.75f, false, {{15, 15}, {15, -15}, {-15, -15}}, {{-15, 15}}},
        {"radial quarter counter-clockwise", FillMethod::Radial360, 0.25f, true, {{-15, 15}}, {{15, 15}}},
        {"full", FillMethod::Radial360, 1, false, {{-25, 25}, {25, -25}}, {}},
    };
    Object* o = Element(canvasObject, "Filled", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600}, Color::FromHex(0x00FF00));
    auto* image = o->GetComponent<Image>();
    image->type = ImageType::Filled;
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        image->fillReversed = c.reversed;
        PixelBuffer shot = graphics->Capture();
        // (96, 54) is the middle of the 192 x 108 screen, where the image is centred.
        for (Vec2 p : c.filled) EXPECT_TRUE(Near(shot.GetPixel(96 + static_cast<int>(p.x), 54 + static_cast<int>(p.y)), GREEN)) << p.x << "," << p.y;
        for (Vec2 p : c.empty) EXPECT_TRUE(Near(shot.GetPixel(96 + static_cast<int>(p.x), 54 + static_cast<int>(p.y)), BLACK)) << p.x << "," << p.y;
    }
    // The last case left the method at Radial360, so this is a radial fill without any angle; it
    // must draw nothing, not a full circle or a thin line.
    image->fillAmount = 0;
    EXPECT_TRUE(Near(Pixel(96, 54), BLACK)) << "nothing at zero";
}

TEST_F(UiTest, GroupOpacityMultipliesDownTheTree) {
    Object* outer = Element(canvasObject, "Outer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1000}, Color::Clear());
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Object* inner = Element(outer, "Inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600}, Color::FromHex(0xFF0000));
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Color32 got = Pixel(96, 54);
    // Two halves multiply to a quarter, and 255 * 0.25 is about 64 over the black background. The
    // outer element is clear and adds no colour of its own.
    EXPECT_TRUE(Near(got, {64, 0, 0, 255}, 4)) << Str(got);
    // Leaving the parent groups out keeps only the inner 0.5, which gives 128.
    inner->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    got = Pixel(96, 54);
    EXPECT_TRUE(Near(got, {128, 0, 0, 255}, 4)) << Str(got);
}

// A language code as labels take it, and a greeting in that language's script.
struct Greeting {
    const char* code;
    const char* text;
};

TEST_F(UiTest, LabelsRenderInEveryLanguagesFont) {
    // At 540 pixels high the canvas scale is 0.5, so the 60 unit font is drawn 30 pixels high,
    // large enough to count its lit pixels.
    Open(960, 540);
    const Greeting greetings[] = {
        {"en", "Welcome to the hospital!"}, {"de", "Willkommen im Krankenhaus!"}, {"fr", "Bienvenue à l'hôpital !"},
        {"es", "¡Bienvenido al hospital!"}, {"it", "Benvenuti in ospedale!"},     {"pt", "Bem-vindo ao hospital!"},
        {"nl", "Welkom in het ziekenhuis!"}, {"sv", "Välkommen till sjukhuset!"}, {"ru", "Добро пожаловать в больницу!"},
        {"zh", "欢迎来到医院！"},            {"ja", "病院へようこそ！"},          {"ko", "병원에 오신 것을 환영합니다!"},
        {"th", "ยินดีต้อนรับสู่โรงพยาบาล!"},
    };
    Object* o = canvasObject->CreateChild("Text");
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = {1600, 200};
    auto* label = o->AddComponent<Label>();
    label->fontSize = 60;
    label->color = Color::White();
    // Capturing starts before the first label is drawn, so an error logged for any of the
    // languages fails the test at the end.
    LogCapture log;
    for (const Greeting& g : greetings) {
        SCOPED_TRACE(g.code);
        label->text = g.text;
        label->language = g.code;
        // Thai has a font file of its own; the other languages here share one, Latin and Cyrillic
        // included.
        EXPECT_EQ(label->FontFile(), std::string(g.code) == "th" ? "fonts/Loma.ttf" : "fonts/wqy-microhei.ttc");
        PixelBuffer shot = graphics->Capture();
        EXPECT_GT(label->renderedWidth(), 100);
        EXPECT_GE(label->renderedHeight(), 25);
        // Count lit pixels in the label's rectangle (800 x 100 pixels around the centre).
        int lit = 0;
        for (int y = 220; y < 320; ++y)
            for (int x = 80; x < 880; ++x) lit += shot.GetPixel(x, y).r > 128;
        EXPECT_GT(lit, 500) << "glyphs were drawn";
        // Drawing must leave the text as it was given, whatever shaping or wrapping the glyphs
        // went through.
        EXPECT_EQ(label->DebugText(), g.text);
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(UiTest, ARunawayTextIsLaidOutOnlyUpToTheLimitWithOneWarning) {
    Open(960, 540);
    Object* o = canvasObject->CreateChild("Text");
    o->AddComponent<RectTransform>()->sizeDelta = {1600, 200};
    auto* label = o->AddComponent<Label>();
    label->fontSize = 60;
    label->text = "\xe5\x8c\xbb";  // three bytes a character
    for (int i = 0; i < 100000; ++i) label->text += "\xe9\x99\xa2";
    LogCapture log;
    graphics->Capture();
    // This is the height of the text as cut by the label itself; the second capture draws the same
    // text again and must not repeat the warning.
    const int cutHeight = label->renderedHeight();
    graphics->Capture();
    // One character and 100000 more at three bytes each make 300003 bytes. The limit is 2048
    // bytes, but 2048 / 3 leaves room for only 682 whole characters, and 682 * 3 is 2046.
    EXPECT_EQ(log.Count("[Label::DrawGraphic] The text of Canvas/Text is 300003 bytes long; only its first 2046 are laid out"), 1);
    // Cut by hand at the same byte, the text must come out as high as before. It is now within the
    // limit, so the number of warnings stays at one.
    label->text = label->text.substr(0, 2046);
    graphics->Capture();
    EXPECT_EQ(label->renderedHeight(), cutHeight);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    struct Cut { std::string text; size_t kept; };
    // The last case is 2049 bytes long and its two-byte letter starts at byte 2047, so a cut at
    // 2048 would split it. The whole letter is dropped and 2047 bytes remain; exactly 2048 single
    // bytes are kept in full.
    const Cut cuts[] = {{std::string(3000, 'a'), 2048}, {std::string(2048, 'a'), 2048}, {"short", 5}, {std::string(2047, 'a') + "\xc3\xa9", 2047}};
    for (const Cut& c : cuts) EXPECT_EQ(Label::LaidOutPart(c.text).size(), c.kept);
}

TEST_F(UiTest, ALabelOfAnAbsurdSizeIsDrawnWithinTheRasterBounds) {
    Open(960, 540);
    struct Case { float fontSize, width, outline; const char* text; };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The sizes go from negative and zero through NaN to values far beyond the range of an int,
    // for the font, the width and the outline, since each of them can enlarge the raster.
    const Case cases[] = {
        {1e20f, 1600, 0, "Hold the button"}, {1e20f, 1e20f, 1e20f, "Hold the button"}, {1e6f, 1600, 3, "Hold the button until the ring is full, then let go"},
        {nan, nan, nan, "x"}, {-5, -100, -1, "x"}, {0, 0, 0, "x"}, {5000, 1e9f, 0, "a long line of words that wraps many times over at this size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontSize);
        Object* o = canvasObject->CreateChild("Text");
        o->AddComponent<RectTransform>()->sizeDelta = {c.width, 200};
        auto* label = o->AddComponent<Label>();
        label->fontSize = c.fontSize;
        label->outlineWidth = c.outline;
        label->wrap = true;
        label->text = c.text;
        graphics->Capture();
        EXPECT_LE(label->renderedWidth(), engine::MAX_RASTER_SIDE);
        EXPECT_LE(label->renderedHeight(), engine::MAX_RASTER_SIDE);
        // The product is taken in 64 bits so that the check itself cannot overflow. Both sides may
        // be within their limit while the area is not, hence the third bound.
        EXPECT_LE(int64_t{label->renderedWidth()} * label->renderedHeight(), engine::MAX_RASTER_PIXELS) << label->renderedWidth() << " x " << label->renderedHeight();
        engine::Destroy(o);
        // Destroy only queues the object. Flushing here removes it without running a frame, so the
        // next capture draws just the next case's label.
        runtime.FlushDestroyQueue();
    }
}

TEST_F(UiTest, LabelFollowsTheCurrentLanguageUnlessItNamesOne) {
    Object* o = canvasObject->CreateChild("Text");
    o->AddComponent<RectTransform>();
    auto* label = o->AddComponent<Label>();
    // The current language is shared beyond this label, so it is saved here and put back at the
    // end.
    std::string before = Fonts::CurrentLanguage();
    Fonts::SetCurrentLanguage("th");
    EXPECT_EQ(label->FontFile(), "fonts/Loma.ttf");
    // A language set on the label wins over the current one, which is still Thai at this point.
    label->language = "ja";
    EXPECT_EQ(label->FontFile(), "fonts/wqy-microhei.ttc");
    {
        Runtime next;  // a runtime of its own starts in English
        EXPECT_EQ(Fonts::CurrentLanguage(), "en");
    }
    // The inner runtime has ended with its block, and the language chosen before it must be in
    // force again.
    EXPECT_EQ(Fonts::CurrentLanguage(), "th");
    Fonts::SetCurrentLanguage(before);
}

TEST_F(UiTest, LabelAlignsInsideItsRectangle) {
    Open(960, 540);
    Object* o = canvasObject->CreateChild("Text");
    auto* rt = o->AddComponent<RectTransform>();
    // At scale 0.5 the rectangle is 900 pixels wide and centred on 960, so it spans pixels 30 to
    // 930. The two bands counted below are its left and right ends.
    rt->sizeDelta = {1800, 1000};
    auto* label = o->AddComponent<Label>();
    label->text = "Hello";
    label->fontSize = 80;
    // Takes a new capture on every call, so a change of alignment made just before it is seen.
    // Counts the lit pixels of columns x0 up to but not including x1, over the full height.
    auto litColumns = [&](int x0, int x1) {
        PixelBuffer shot = graphics->Capture();
        int lit = 0;
        for (int y = 0; y < 540; ++y)
            for (int x = x0; x < x1; ++x) lit += shot.GetPixel(x, y).r > 128;
        return lit;
    };
    label->alignment = HorizontalAlign::Left;
    EXPECT_GT(litColumns(30, 200), 100);
    EXPECT_EQ(litColumns(760, 930), 0);
    label->alignment = HorizontalAlign::Right;
    EXPECT_EQ(litColumns(30, 200), 0);
    EXPECT_GT(litColumns(760, 930), 100);
}

// Counts clicks on a world object (a collider behind the interface).
class ClickCounter : public Component, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

class UiPointerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Lets the input system ask the interface what lies under a touch; the tests below rely on
        // an element there taking the tap before the collider.
        input.SetUiRaycaster(UiRaycast);
        // A 2 x 2 collider in the middle of the world, under the interface's middle.
        world = scene->CreateRoot("WorldThing");
        world->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        worldClicks = world->AddComponent<ClickCounter>();
    }
    // Injects the touch and then runs a frame, in which it is handled. Press and release therefore
    // fall in separate frames, and a test can look at the pressed state in between.
    void Down(Vec2 p) {
        input.InjectTouchDown(1, p);
        runtime.StepFrames(1);
    }
    void Up(Vec2 p) {
        input.InjectTouchUp(1, p);
        runtime.StepFrames(1);
    }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    // Taps the middle of the element as it is laid out at this moment. The object must exist and
    // have a RectTransform, as neither is checked.
    void Tap(Object* o) { Tap(o->GetComponent<RectTransform>()->ScreenCenter()); }

    // Built from the runtime of the base fixture, which exists before this member and outlives it.
    // It takes only injected touches, so a real mouse cannot disturb a test.
    InputSystem input{runtime, EventSource::InjectedOnly};
    Object* world = nullptr;
    ClickCounter* worldClicks = nullptr;
};

// A label that shrinks to fit keeps a long word, a tall text and a long unwrapped line inside its
// rectangle.
TEST_F(UiTest, AShrinkingLabelKeepsItsTextInsideItsRectangle) {
    // The scale is 0.5 here, and both the rectangle's size and drawnRect are compared in canvas
    // units.
    Open(960, 540);
    Object* o = canvasObject->CreateChild("Title");
    auto* rt = o->AddComponent<RectTransform>();
    auto* label = o->AddComponent<Label>();
    label->fontSize = 80;
    label->outlineWidth = 6;
    label->bold = true;
    struct Case {
        const char* what;
        const char* text;
        Vec2 size;
        bool wrap;
    };
    const Case cases[] = {{"a word wider than the rectangle", "Krankenhaus!", {300, 400}, true},
                          {"a text wrapped taller than the rectangle", "Добро пожаловать в больницу!", {520, 160}, true},
                          {"an unwrapped line wider than the rectangle", "Bizi ziyaret edin", {400, 160}, false},
                          {"an unwrapped line of Japanese", "私たちのページ", {300, 160}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt->sizeDelta = c.size;
        label->text = c.text;
        label->wrap = c.wrap;
        // Shrinking is turned off first to measure the text at its asked size. One label serves
        // all cases, so without this the second case would start with the setting left on by the
        // first.
        label->shrinkToFit = false;
        graphics->Capture();
        const Rect asked = label->drawnRect();
        label->shrinkToFit = true;
        graphics->Capture();
        const Rect fitted = label->drawnRect();
        // One canvas unit, half a pixel at this scale, is allowed for rounding.
        EXPECT_LE(fitted.width, c.size.x + 1);
        EXPECT_LE(fitted.height, c.size.y + 1);
        // at the asked size the word is broken over two lines, the text runs out of its place;
        // an unwrapped line runs out sideways
        if (c.wrap) EXPECT_LT(fitted.height, asked.height * 0.75f);
        else EXPECT_LT(fitted.width, asked.width * 0.9f);
    }
}

TEST_F(UiPointerTest, ButtonOverAColliderTakesTheTapAndClicksOnReleaseInside) {
    Vec2 centre{96, 54};
    // Tapped before any button exists, to show that the collider can be reached at this point.
    // Otherwise its unchanged count further down would prove nothing.
    Tap(centre);
    EXPECT_EQ(worldClicks->clicks, 1) << "without interface the collider gets the tap";

    Object* b = Element(canvasObject, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}, Color::White());
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Connect([&] { ++clicks; }).Release();
    EXPECT_EQ(UiRaycast(centre), b);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldClicks->clicks, 1) << "the collider behind the button does not get it";

    // Released outside: no click.
    Down(centre);
    EXPECT_TRUE(button->isPressed());
    // The button covers pixels 76 to 116 by 44 to 64, so (5, 5) is well outside. The press must
    // end there without a click.
    Up({5, 5});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(UiPointerTest, PressFeedbackShrinksAndTintsWhilePressed) {
    Object* b = Element(canvasObject, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}, Color::White());
    auto* button = b->AddComponent<Button>();
    auto* rt = b->GetComponent<RectTransform>();
    Down({96, 54});
    // The feedback has its own scale and tint, apart from the element's local scale and the
    // image's colour, so pressing does not overwrite either of them.
    EXPECT_FLOAT_EQ(rt->feedbackScale, button->pressedScale);
    EXPECT_EQ(b->GetComponent<Image>()->stateTint, button->pressedColor);
    Up({96, 54});
    EXPECT_FLOAT_EQ(rt->feedbackScale, 1);
    EXPECT_EQ(b->GetComponent<Image>()->stateTint, button->normalColor);
    button->interactable = false;
    // Nothing was touched this time; the frame gives the button the chance to show its changed
    // field.
    runtime.StepFrames(1);
    EXPECT_EQ(b->GetComponent<Image>()->stateTint, button->disabledColor);
}

// The three switches that decide about a tap, followed by the clicks expected on the collider and
// on the button.
struct GroupCase {
    const char* what;
    bool buttonInteractable, groupInteractable, groupBlocks;
    int worldClicks;
    int clicks;
};

TEST_F(UiPointerTest, CanvasGroupsDecideWhoGetsTheTap) {
    const GroupCase cases[] = {
        {"plain button", true, true, true, 0, 1},
        {"group does not block raycasts: the tap goes through to the collider", true, true, false, 1, 0},
        {"non-interactable group: blocks but no click", true, false, true, 0, 0},
        {"non-interactable button: blocks but no click", false, true, true, 0, 0},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The collider outlives the cases, so its count has to start from zero in each.
        worldClicks->clicks = 0;
        Object* group = Element(canvasObject, "Group", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 800}, Color::Clear());
        // The group is larger than the button. With its own image out of raycasts, only the button
        // can stop the tap, and the result depends on the switches alone.
        group->GetComponent<Image>()->raycastTarget = false;
        auto* cg = group->AddComponent<CanvasGroup>();
        cg->interactable = c.groupInteractable;
        cg->blocksRaycasts = c.groupBlocks;
        Object* b = Element(group, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}, Color::White());
        auto* button = b->AddComponent<Button>();
        button->interactable = c.buttonInteractable;
        int clicks = 0;
        button->onClick.Connect([&] { ++clicks; }).Release();
        Tap({96, 54});
        EXPECT_EQ(worldClicks->clicks, c.worldClicks);
        EXPECT_EQ(clicks, c.clicks);
        // Blocking raycasts plays no part in this: in the second case the button is interactable
        // and still gets no click, because the tap never reaches it.
        EXPECT_EQ(button->IsInteractable(), c.buttonInteractable && c.groupInteractable);
        // The group goes, and a frame runs, while `clicks` is still alive, since the button's
        // handler holds a reference to it. It also clears the place for the next case's button.
        Destroy(group);
        runtime.StepFrames(1);
    }
}

TEST_F(UiTest, TopmostElementWinsAcrossSiblingsAndCanvases) {
    Object* below = Element(canvasObject, "Below", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}, Color::White());
    // Moved 100 units, or 10 pixels, to the right, it covers pixels 86 to 126 while the other
    // covers 76 to 116. Both lie under x = 96, but only the lower one under x = 80.
    Object* above = Element(canvasObject, "Above", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 400}, Color::White());
    EXPECT_EQ(UiRaycast({96, 54}), above);
    EXPECT_EQ(UiRaycast({80, 54}), below);
    Object* second = scene->CreateRoot("Popup");
    // The sheet lies on another canvas, so the sorting order decides before the order of siblings
    // does.
    second->AddComponent<Canvas>()->sortingOrder = 5;
    Object* popup = Element(second, "Sheet", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300}, Color::White());
    EXPECT_EQ(UiRaycast({96, 54}), popup);
    popup->SetActive(false);
    EXPECT_EQ(UiRaycast({96, 54}), above);
    // Taken out of raycasts, the image is still drawn, but the ray passes on to the element below.
    above->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(UiRaycast({96, 54}), below);
}

TEST_F(UiPointerTest, ToggleFlipsOnClickAndShowsItsGraphic) {
    Object* t = Element(canvasObject, "Toggle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}, Color::White());
    Object* check = Element(t, "Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, Color::FromHex(0x00FF00));
    auto* toggle = t->AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.Connect([&](bool on) { seen.push_back(on); }).Release();
    // A frame lets the toggle bring its graphic in line with its initial off state; the check was
    // created active.
    runtime.StepFrames(1);
    EXPECT_FALSE(check->activeSelf());
    Tap({96, 54});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->activeSelf());
    // The graphic must follow at once, without a frame, while the listener hears nothing: `seen`
    // still holds only the tap's true.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->activeSelf());
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(UiPointerTest, DropdownOpensAListOfEntriesNamedByKey) {
    Object* d = Element(canvasObject, "Language", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {400, 80}, Color::White());
    Object* caption = Element(d, "Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 80}, Color::Clear());
    // Element always adds an Image, and the caption needs only its Label, so the Image is switched
    // off.
    caption->GetComponent<Image>()->SetEnabled(false);
    auto* captionLabel = caption->AddComponent<Label>();
    auto* dropdown = d->AddComponent<Dropdown>();
    // Each option has a key, a shown text and a language. The key names the entry's object in the
    // open list, and the language picks the font of its label.
    dropdown->options = {{"en", "English", "en"}, {"sv", "Svenska", "sv"}, {"th", "ไทย", "th"}};
    dropdown->captionText = captionLabel;
    std::vector<int> changes;
    dropdown->onValueChanged.Connect([&](int v) { changes.push_back(v); }).Release();
    runtime.StepFrames(1);
    EXPECT_EQ(captionLabel->text, "English");

    auto tap = [&](Object* o) { Tap(o); };
    tap(d);
    ASSERT_TRUE(dropdown->IsExpanded());
    Object* list = Object::Find("Dropdown List");
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->FindChild("sv"));
    ASSERT_TRUE(list->FindChild("th"));
    // The entry uses the font of its own language although the current language is not Thai.
    EXPECT_EQ(list->FindChild("th/Label")->GetComponent<Label>()->FontFile(), "fonts/Loma.ttf");
    tap(Object::Find("Dropdown List/th"));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(captionLabel->text, "ไทย");
    EXPECT_EQ(captionLabel->language, "th");
    EXPECT_EQ(changes, std::vector<int>{2});
    // The closed list is still there until a frame has run, so the lookup has to wait for it.
    runtime.StepFrames(1);
    EXPECT_FALSE(Object::Find("Dropdown List")) << "choosing closes the list";

    tap(d);
    runtime.StepFrames(1);
    tap(Object::Find("Canvas/Blocker"));  // beside the list
    runtime.StepFrames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    // Neither call may notify: 2 is already the value, and 9 is brought down to 2, the last index
    // of three options, so it changes nothing either.
    dropdown->SetValue(2);
    dropdown->SetValue(9);  // clamped to the last
    EXPECT_EQ(changes, std::vector<int>{2});
}

}  // namespace

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

TEST_F(UiTest, RenderersInsideACanvasAreDrawnByItInHierarchyOrder) {
    // A cell right of the centre; world renderers inside it are placed by its rectangle.
    Object* cell = Element(canvasObject, "Cell", {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 0}, {300, 300}, Color::FromHex(0x0000FF));
    Object* spark = cell->CreateChild("Spark");
    spark->transform.SetLocalScale({100, 100, 1});  // 1 unit = 100 canvas units = 10 pixels here
    auto* sr = spark->AddComponent<SpriteRenderer>();
    // Ten texture pixels make one unit, and the scale of 100 above turns a unit into 100 canvas
    // units, so the sprite stays smaller than the 30 pixel cell.
    sr->sprite = Sprite::FromTexture(Solid(RED), 10);
    PixelBuffer shot = graphics->Capture();
    EXPECT_TRUE(Near(shot.GetPixel(146, 54), RED)) << "at the cell's pivot " << Str(shot.GetPixel(146, 54));
    EXPECT_TRUE(Near(shot.GetPixel(146, 62), BLUE)) << "the cell around it";
    EXPECT_TRUE(Near(shot.GetPixel(96, 54), BLACK)) << "cameras do not draw it";

    cell->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Color32 got = Pixel(146, 54);
    // Opacity applies to each drawing in turn. The cell leaves blue at 128, then the half-opaque
    // red sprite adds 128 of red and halves the blue to 64; fading the finished group as one
    // picture would have left no blue.
    EXPECT_TRUE(Near(got, {128, 0, 64, 255}, 4)) << "group opacity applies to the cell and the sprite " << Str(got);
    // Removing the group restores full opacity, so the next check is about drawing order alone.
    Destroy(cell->GetComponent<CanvasGroup>());
    runtime.StepFrames(1);

    Element(canvasObject, "Cover", {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 0}, {100, 100}, Color::FromHex(0x00FF00));
    EXPECT_TRUE(Near(Pixel(146, 54), GREEN)) << "a later sibling covers it";
}

// Whether a canvas draws a renderer is remembered between frames, but follows the renderer
// moving under a canvas or out of it and a canvas coming to or going from an ancestor.
TEST_F(UiTest, ARendererIsDrawnByACanvasExactlyWhileOneIsAboveIt) {
    Object* holder = scene->CreateRoot("Holder");
    Object* spark = holder->CreateChild("Spark");
    auto* sr = spark->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::FromTexture(Solid(RED), 10);
    // Asking before anything moves also puts an answer in memory, so the later checks can catch
    // one that is out of date.
    EXPECT_FALSE(Canvas::Draws(*sr));
    spark->SetParent(canvasObject);
    EXPECT_TRUE(Canvas::Draws(*sr)) << "moved under the canvas";
    spark->SetParent(holder);
    EXPECT_FALSE(Canvas::Draws(*sr)) << "moved out again";
    auto* own = holder->AddComponent<Canvas>();
    EXPECT_TRUE(Canvas::Draws(*sr)) << "a canvas added to its parent";
    // The renderer itself does not move here; only the canvas above it goes, once the frame has
    // run.
    Destroy(own);
    runtime.StepFrames(1);
    EXPECT_FALSE(Canvas::Draws(*sr)) << "that canvas gone";
}

TEST_F(UiTest, LocalParticlesFollowTheirElement) {
    Object* cell = Element(canvasObject, "Cell", {0.5f, 0.5f}, {0.5f, 0.5f}, {-500, 0}, {300, 300}, Color::Clear());
    Object* fx = cell->CreateChild("Sparkles");
    fx->transform.SetLocalScale({100, 100, 1});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->simulationSpace = SimulationSpace::Local;
    // No particles come by themselves, and the single one emitted below has no speed, so it can
    // move only with its element. Its size of 1 is 100 canvas units here, or 10 pixels.
    ps->rateOverTime = 0;
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->startSizeMin = ps->startSizeMax = 1;
    ps->startLifetimeMin = ps->startLifetimeMax = 5;
    ps->startColors = {Color::FromHex(0x00FF00)};
    ps->Emit(1);
    EXPECT_TRUE(Near(Pixel(46, 54), GREEN));
    // The element goes from 500 units left of the centre to the centre, from pixel 46 to 96. The
    // particle was emitted before that, so its place must be kept relative to the element.
    cell->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    PixelBuffer shot = graphics->Capture();
    EXPECT_TRUE(Near(shot.GetPixel(96, 54), GREEN)) << "the particle moved with its element";
    EXPECT_TRUE(Near(shot.GetPixel(46, 54), BLACK));
}

}  // namespace

namespace {

TEST_F(UiPointerTest, DropdownListStaysOnTheCanvas) {
    struct Case {
        const char* what;
        float y;  // control centre, canvas units from the bottom
    };
    const Case cases[] = {{"near the top opens below", 1000}, {"near the bottom opens above", 80}, {"middle: shifted to fit", 540}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Anchored to the bottom edge, so y is the height of the control's centre; with a height
        // of 80, y = 1000 covers 960 to 1040.
        Object* d = Element(canvasObject, "Language", {0.5f, 0}, {0.5f, 0.5f}, {0, c.y}, {400, 80}, Color::White());
        auto* dropdown = d->AddComponent<Dropdown>();
        for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) dropdown->options.push_back({key, key, ""});
        // Opened directly, without a tap or a frame, so the list has to be placed by the time Show
        // returns.
        dropdown->Show();
        Rect list = dropdown->listObject()->GetComponent<RectTransform>()->CanvasRect();
        EXPECT_GE(list.y, -0.01f);
        EXPECT_LE(list.y + list.height, 1080.01f);
        Rect control = d->GetComponent<RectTransform>()->CanvasRect();
        // Near an edge the list must touch the control: its top at 960 for y = 1000, its bottom at
        // 120 for y = 80. The middle case has only the canvas bounds to keep, as a shifted list
        // may overlap the control.
        if (c.y > 900) {
            EXPECT_NEAR(list.y + list.height, control.y, 0.01f);
        } else if (c.y < 100) {
            EXPECT_NEAR(list.y, control.y + control.height, 0.01f);
        }
        dropdown->Hide();
        Destroy(d);
        // The frame clears away the old list and control before the next case makes its own under
        // the same names.
        runtime.StepFrames(1);
    }
}

}  // namespace
