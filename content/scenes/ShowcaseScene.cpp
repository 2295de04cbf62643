/*
 * Registers a demonstration scene that puts the engine's renderers, particles and interface
 * controls side by side on one screen. The builder makes a camera, then fills a world root with
 * sprites, meshes, lines, a trail and particle systems, and a separate canvas root with a
 * greetings panel, a control bar and a half-transparent hint. Positions, sizes and colours are
 * fixed in the code; pictures are loaded by path and particle settings by preset name. Small
 * helpers create an object with its main component and return it, so that callers can chain the
 * few settings that differ.
 */
#include "content/scenes/ShowcaseScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/layout/ParticlePresets.h"
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/core/SceneNames.h"
#include "game/core/showcase/ShowcaseFitWidth.h"
#include "game/core/showcase/ShowcaseOrbit.h"
#include "game/core/showcase/ShowcaseSpin.h"

namespace content {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// The shared palette. Colours used in a single place are written out where they are needed.
constexpr Color OUTLINE = Color::FromHex(0x4A3A33);
constexpr Color CORAL = Color::FromHex(0xF2685B);
constexpr Color MINT = Color::FromHex(0x8FD9C4);
constexpr Color MINT_DARK = Color::FromHex(0x5CC2A6);
constexpr Color SUN = Color::FromHex(0xFFD166);
constexpr Color SKY = Color::FromHex(0x8ED3F5);
constexpr Color CREAM = Color::FromHex(0xFFF8EC);

// The code serves three times: in the row's object name, as the text of its tag and as the
// language of its label.
struct Greeting {
    const char* code;
    const char* text;
};

// Built on the first call and kept for the whole run, so callers may hold the returned reference.
// The texts are UTF-8, so the file has to stay in that encoding.
const std::vector<Greeting>& Greetings() {
    static const std::vector<Greeting> list{
        {"en", "Welcome to the hospital!"},
        {"de", "Willkommen im Krankenhaus!"},
        {"fr", "Bienvenue à l'hôpital !"},
        {"es", "¡Bienvenido al hospital!"},
        {"it", "Benvenuti in ospedale!"},
        {"pt", "Bem-vindo ao hospital!"},
        {"nl", "Welkom in het ziekenhuis!"},
        {"sv", "Välkommen till sjukhuset!"},
        {"tr", "Hastaneye hoş geldiniz!"},
        {"ru", "Добро пожаловать в больницу!"},
        {"zh", "欢迎来到医院！"},
        {"ja", "病院へようこそ！"},
        {"ko", "병원에 오신 것을 환영합니다!"},
        {"th", "ยินดีต้อนรับสู่โรงพยาบาล!"},
    };
    return list;
}

// Lists the same languages in the same order as Greetings(). The order matters because the
// dropdown's starting value is an index into this list.
const std::vector<engine::Dropdown::Option>& LanguageOptions() {
    static const std::vector<engine::Dropdown::Option> list{
        {"en", "English", "en"}, {"de", "Deutsch", "de"},  {"fr", "Français", "fr"},   {"es", "Español", "es"}, {"it", "Italiano", "it"},
        {"pt", "Português", "pt"}, {"nl", "Nederlands", "nl"}, {"sv", "Svenska", "sv"}, {"tr", "Türkçe", "tr"}, {"ru", "Русский", "ru"}, {"zh", "中文", "zh"},
        {"ja", "日本語", "ja"},    {"ko", "한국어", "ko"},     {"th", "ไทย", "th"},
    };
    return list;
}

// Scales x and y alike and leaves z at 1, so the depth of any child is not stretched. The object
// is returned rather than the renderer, so callers can add components or fetch the renderer for
// flipping and fading.
Object* SpriteObject(Object* parent, const char* name, const char* art, Vec3 at, float scale, const char* layer, int order = 0) {
    Object* o = parent->CreateChild(name);
    o->transform.SetLocalPosition(at);
    o->transform.SetLocalScale({scale, scale, 1});
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::FromPath(art);
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return o;
}

// A vertex-coloured rectangle mesh (sky, ground).
Object* ColourBand(Object* parent, const char* name, Vec3 at, Vec2 size, Color top, Color bottom, int order) {
    Object* o = parent->CreateChild(name);
    o->transform.SetLocalPosition(at);
    auto* mr = o->AddComponent<engine::MeshRenderer>();
    mr->mesh = engine::Mesh::Quad(size.x, size.y);
    // Set after the mesh is assigned, since assigning a new quad would replace the colours. The
    // top and bottom colours blend across the height.
    mr->mesh.colors = {bottom, top, bottom, top};  // bottom-left, top-right, bottom-right, top-left
    mr->sortingLayerName = "Background";
    mr->sortingOrder = order;
    return o;
}

// Fills the world from back to front. Layer comes first in the drawing order, then the order
// number, so the bands and the edge line use negative orders to stay behind the sun in the same
// Background layer.
void BuildWorld(Object* root) {
    // Taller than one screen so narrower screens (which see more height) stay covered.
    ColourBand(root, "Sky", {0, 1.2f, 0}, {19.4f, 13.2f}, SKY, Color::FromHex(0xE6F6FF), -10);
    // Centred at -6.2 and 6 high, the ground reaches from -9.2 up to -3.2. The sky goes down to
    // -5.4, so the two overlap and no gap can open between them; the higher order puts the ground
    // on top.
    ColourBand(root, "Ground", {0, -6.2f, 0}, {19.4f, 6.0f}, MINT, MINT_DARK, -5);
    Object* edge = root->CreateChild("GroundEdge");
    auto* edgeLine = edge->AddComponent<engine::LineRenderer>();
    // Drawn at y = -3.2, exactly the ground's top edge, so the two have to move together. The line
    // ends at 9.8 on either side, just beyond the bands' half width of 9.7.
    edgeLine->points = {{-9.8f, -3.2f}, {9.8f, -3.2f}};
    edgeLine->startWidth = edgeLine->endWidth = 0.09f;
    edgeLine->SetColor(OUTLINE);
    edgeLine->sortingLayerName = "Background";
    edgeLine->sortingOrder = -4;

    // The spin goes on the object itself, which has no children, so nothing else turns with it.
    SpriteObject(root, "Sun", "showcase/sun", {-8.3f, 4.2f, 0}, 0.8f, "Background", 1)->AddComponent<ShowcaseSpin>()->degreesPerSecond = 8;
    SpriteObject(root, "Cloud", "showcase/cloud", {-5.4f, 3.2f, 0}, 0.9f, "Far");
    SpriteObject(root, "CloudFlipped", "showcase/cloud", {0.6f, 4.5f, 0}, 0.7f, "Far")->GetComponent<engine::SpriteRenderer>()->flipX = true;
    SpriteObject(root, "Hospital", "showcase/hospital", {-6.0f, -0.95f, 0}, 0.95f, "Default");
    // Nearer in z draws in front inside the same layer and order.
    SpriteObject(root, "Ambulance", "showcase/ambulance", {-2.3f, -2.55f, -1}, 0.8f, "Characters");
    // Shares layer and order with the full-size ambulance and is told apart by depth alone: z = 1
    // is farther from the camera at -10 than z = -1, so this one is drawn behind.
    Object* faded = SpriteObject(root, "AmbulanceFaded", "showcase/ambulance", {1.0f, -2.85f, 1}, 0.45f, "Characters");
    auto* fadedRenderer = faded->GetComponent<engine::SpriteRenderer>();
    fadedRenderer->flipX = true;
    fadedRenderer->SetAlpha(0.45f);
    Object* badge = SpriteObject(root, "HeartBadge", "showcase/heart_badge", {-2.2f, 2.3f, 0}, 0.55f, "Default");
    badge->transform.SetLocalEulerAngles({0, 0, -12});

    // A picture cut into four textured quads, each mapped onto its quarter (mesh UVs).
    Object* puzzle = root->CreateChild("PuzzleMesh");
    puzzle->transform.SetLocalPosition({1.6f, 2.3f, 0});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            Object* piece = puzzle->CreateChild("Piece" + std::to_string(x + y * 2));
            // Centres the two by two grid on the parent: the offsets are -0.625 and 0.625 on each
            // axis. With quads 1.15 wide set 1.25 apart, a gap of 0.1 shows the cuts before the
            // tilt is added.
            piece->transform.SetLocalPosition({(x - 0.5f) * 1.25f, (y - 0.5f) * 1.25f, 0});
            // Pieces on the same diagonal tilt the same way: 0 and 3 by -3 degrees, 1 and 2 by 4.
            piece->transform.SetLocalEulerAngles({0, 0, (x + y) % 2 ? 4.0f : -3.0f});
            auto* mr = piece->AddComponent<engine::MeshRenderer>();
            mr->mesh = engine::Mesh::Quad(1.15f, 1.15f);
            float l = x * 0.5f, b = y * 0.5f;
            // Corners follow the quad's vertex order: bottom-left, top-right, bottom-right,
            // top-left. For x = 1, y = 0 this gives u from 0.5 to 1 and v from 0 to 0.5, the lower
            // right quarter. Another order would twist the picture.
            mr->mesh.uv = {{l, b}, {l + 0.5f, b + 0.5f}, {l + 0.5f, b}, {l, b + 0.5f}};
            mr->sprite = engine::Sprite::FromPath("showcase/picture");
        }

    // A drawn stroke getting thinner and changing colour along the way.
    Object* stroke = root->CreateChild("Stroke");
    auto* line = stroke->AddComponent<engine::LineRenderer>();
    // The loop includes 40, giving 41 points so that t reaches exactly 1. The curve makes one and
    // a half waves from x = -0.6 to 2.6; halfway, at i = 20, the point is (1.0, 0.1), the bottom
    // of a trough.
    for (int i = 0; i <= 40; ++i) {
        float t = i / 40.0f;
        line->points.push_back({-0.6f + t * 3.2f, 0.45f + 0.35f * std::sin(t * 3 * engine::PI), 0});
    }
    line->startWidth = 0.28f;
    line->endWidth = 0.1f;
    line->startColor = CORAL;
    line->endColor = Color::FromHex(0x4FA9E0);
    line->sortingOrder = 2;

    Object* comet = root->CreateChild("Comet");
    // The orbit and the trail share this parent object, so the trail follows the path. The star
    // hangs below it as a child and spins alone, which keeps its rotation away from the trail.
    auto* orbit = comet->AddComponent<ShowcaseOrbit>();
    orbit->centre = {1.2f, -1.2f};
    auto* trail = comet->AddComponent<engine::TrailRenderer>();
    trail->time = 0.8f;
    trail->startWidth = 0.22f;
    trail->endWidth = 0.02f;
    trail->SetColor(SUN);
    trail->sortingLayerName = "Effects";
    Object* head = SpriteObject(comet, "CometStar", "showcase/star", {0, 0, 0}, 0.8f, "Effects", 1);
    head->AddComponent<ShowcaseSpin>()->degreesPerSecond = 180;

    Object* confetti = root->CreateChild("Confetti");
    // Placed high above the scene, over the hospital and the ambulance, and drawn in the Effects
    // layer.
    confetti->transform.SetLocalPosition({-3.5f, 5.8f, 0});
    auto* ps = confetti->AddComponent<engine::ParticleSystem>();
    ApplyParticlePreset(*ps, "showcaseConfetti");
    ps->sortingLayerName = "Effects";

    Object* sparkles = root->CreateChild("Sparkles");
    // The same spot as the heart badge, so the sparkles surround it. Moving one means moving the
    // other.
    sparkles->transform.SetLocalPosition({-2.2f, 2.3f, 0});
    auto* sp = sparkles->AddComponent<engine::ParticleSystem>();
    ApplyParticlePreset(*sp, "showcaseSparkles");
    sp->sortingLayerName = "Effects";

    Object* spray = root->CreateChild("WaterSpray");
    // Sits 0.1 above the ground's edge line at -3.2, so the spray starts at ground level.
    spray->transform.SetLocalPosition({2.6f, -3.1f, 0});
    auto* wp = spray->AddComponent<engine::ParticleSystem>();
    ApplyParticlePreset(*wp, "showcaseWaterSpray");
    wp->sortingLayerName = "Effects";
}

// An interface element with its rectangle.
Object* Ui(Object* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
    // Callers here pass the same value as anchor and pivot, so the offset runs between matching
    // points of parent and element. The greetings panel, for example, uses (1, 1) for both with
    // (-24, -24): its top right corner lies 24 units in from the canvas's top right corner.
    Object* o = parent->CreateChild(name);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchor(anchor);
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(at);
    return o;
}

// The label gets its own child stretched over the parent, so the parent's rectangle decides the
// text area and can carry an image of its own. The language stays empty unless the caller names
// one.
engine::Label* Text(Object* parent, const std::string& name, const std::string& text, float size, Color colour, const std::string& language = {}) {
    Object* o = parent->CreateChild(name);
    o->AddComponent<engine::RectTransform>()->Stretch();
    auto* label = o->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = size;
    label->color = colour;
    label->language = language;
    return label;
}

void BuildInterface(Object* canvasObject) {
    // Greetings in every language, top right.
    Object* panel = Ui(canvasObject, "GreetingsPanel", {1, 1}, {1, 1}, {-24, -24}, {640, 880});
    panel->AddComponent<engine::Image>()->sprite = engine::Sprite::FromPath("showcase/panel");
    Object* title = Ui(panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -22}, {600, 70});
    auto* titleLabel = Text(title, "Label", "Rescue Hospital", 50, CORAL);
    titleLabel->bold = true;
    titleLabel->outlineWidth = 3;
    titleLabel->outlineColor = Color::White();
    const auto& greetings = Greetings();
    for (size_t i = 0; i < greetings.size(); ++i) {
        // Rows hang from the panel's top, 51 units apart and 50 high. The fourteenth (i = 13)
        // starts at -98 - 663 = -761 and ends at -811, inside the panel's 880. One more row would
        // still fit, but a sixteenth would run over the bottom.
        Object* row = Ui(panel, std::string("Greeting_") + greetings[i].code, {0, 1}, {0, 1}, {28, -98 - 51.0f * i}, {590, 50});
        Object* tag = Ui(row, "Code", {0, 0.5f}, {0, 0.5f}, {0, 0}, {58, 42});
        // Even rows get coral tags and odd rows dark mint, so neighbouring rows are easy to tell
        // apart.
        tag->AddComponent<engine::Image>()->color = i % 2 ? MINT_DARK : CORAL;
        Text(tag, "Label", greetings[i].code, 26, Color::White())->bold = true;
        // Starts at 74, leaving 16 units after the 58 wide tag, and its width of 516 ends exactly
        // at the row's 590.
        Object* line = Ui(row, "Text", {0, 0.5f}, {0, 0.5f}, {74, 0}, {516, 54});
        // Passes the greeting's code as the label's language, since one panel mixes many scripts
        // and no single language would suit all the rows.
        auto* label = Text(line, "Label", greetings[i].text, 33, OUTLINE, greetings[i].code);
        label->alignment = engine::HorizontalAlign::Left;
        // Keeps each greeting on one line; a second line would not fit the row's height at this
        // font size.
        label->wrap = false;
    }

    // Controls along the bottom.
    Object* bar = Ui(canvasObject, "Controls", {0, 0}, {0, 0}, {24, 20}, {1240, 150});
    bar->AddComponent<engine::Image>()->color = CREAM.WithAlpha(0.85f);

    // The bar's elements are placed by hand from its left edge, centred in height: 20, 320, 412,
    // 530, 856 and 990. Widening one means shifting those to its right; the last ends at 1216 of
    // the bar's 1240.
    Object* play = Ui(bar, "PlayButton", {0, 0.5f}, {0, 0.5f}, {20, 0}, {280, 96});
    play->AddComponent<engine::Image>()->sprite = engine::Sprite::FromPath("showcase/button");
    play->AddComponent<engine::Button>();
    auto* playLabel = Text(play, "Label", "Play!", 46, Color::White());
    playLabel->bold = true;
    playLabel->outlineWidth = 3;
    playLabel->outlineColor = OUTLINE;
    // Sparkles inside the interface: a renderer below a canvas, in canvas units (scale 100).
    Object* glitter = Ui(play, "Sparkles", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    glitter->transform.SetLocalScale({100, 100, 1});
    auto* gp = glitter->AddComponent<engine::ParticleSystem>();
    ApplyParticlePreset(*gp, "showcaseButtonSparkles");

    Object* toggle = Ui(bar, "SoundToggle", {0, 0.5f}, {0, 0.5f}, {320, 0}, {86, 86});
    toggle->AddComponent<engine::Image>()->sprite = engine::Sprite::FromPath("showcase/panel");
    Object* check = Ui(toggle, "Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {70, 70});
    check->AddComponent<engine::Image>()->sprite = engine::Sprite::FromPath("showcase/check");
    auto* t = toggle->AddComponent<engine::Toggle>();
    // The tick is a separate child given to the toggle as its graphic, so the toggle can show its
    // state while the panel behind stays visible.
    t->graphic = check;
    // Sets the starting state without reporting it as a change by the player.
    t->SetIsOnWithoutNotify(true);
    Object* soundText = Ui(bar, "SoundLabel", {0, 0.5f}, {0, 0.5f}, {412, 0}, {120, 60});
    Text(soundText, "Label", "Sound", 32, OUTLINE)->alignment = engine::HorizontalAlign::Left;

    Object* dropdown = Ui(bar, "LanguageDropdown", {0, 0.5f}, {0, 0.5f}, {530, 0}, {300, 86});
    dropdown->AddComponent<engine::Image>()->sprite = engine::Sprite::FromPath("showcase/panel");
    auto* dd = dropdown->AddComponent<engine::Dropdown>();
    dd->options = LanguageOptions();
    Object* caption = Ui(dropdown, "Caption", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    // Replaces the zero rectangle given to Ui(), so the caption follows the dropdown's size with a
    // margin of 14. The component can be fetched here because Ui() has already added it.
    caption->GetComponent<engine::RectTransform>()->Stretch(14);
    auto* captionLabel = caption->AddComponent<engine::Label>();
    captionLabel->fontSize = 36;
    captionLabel->color = OUTLINE;
    dd->captionText = captionLabel;
    // Counting from zero, entry 12 is Korean, so the caption starts in a non-Latin script. Options
    // and caption label are set first because the value refers to both. Adding or reordering
    // languages changes what this index selects.
    dd->SetValueWithoutNotify(12);

    // Filled images: a radial timer and a progress bar.
    Object* timer = Ui(bar, "RadialTimer", {0, 0.5f}, {0, 0.5f}, {856, 0}, {110, 110});
    // The timer is the same picture twice: a faint one at 30% opacity shows the full shape, and
    // the filled child above it covers 0.7 of the circle, or 252 degrees. Both are 110 units
    // square so that they line up.
    auto* back = timer->AddComponent<engine::Image>();
    back->sprite = engine::Sprite::FromPath("showcase/heart_badge");
    back->color = Color::White().WithAlpha(0.3f);
    Object* fill = Ui(timer, "Fill", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
    auto* radial = fill->AddComponent<engine::Image>();
    radial->sprite = engine::Sprite::FromPath("showcase/heart_badge");
    radial->type = engine::ImageType::Filled;
    radial->fillMethod = engine::FillMethod::Radial360;
    radial->fillAmount = 0.7f;

    Object* progress = Ui(bar, "Progress", {0, 0.5f}, {0, 0.5f}, {990, 0}, {226, 40});
    progress->AddComponent<engine::Image>()->color = OUTLINE;
    Object* progressFill = Ui(progress, "Fill", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    // The margin of 6 leaves the dark parent visible as a border, and the fill takes up 214 by 28
    // of the 226 by 40 bar.
    progressFill->GetComponent<engine::RectTransform>()->Stretch(6);
    auto* bar1 = progressFill->AddComponent<engine::Image>();
    bar1->color = SUN;
    bar1->type = engine::ImageType::Filled;
    // Shows the bar 65% full. The fill method is not set here, so it stays at the image's default,
    // unlike the radial timer.
    bar1->fillAmount = 0.65f;

    // A group at half opacity that lets pointers through.
    Object* group = Ui(canvasObject, "HintGroup", {0, 1}, {0, 1}, {300, -24}, {420, 90});
    auto* cg = group->AddComponent<engine::CanvasGroup>();
    // The group's opacity applies to its image, star and text together, so none of them sets its
    // own. The hint's text states 55%, so the two have to change together.
    cg->alpha = 0.55f;
    cg->blocksRaycasts = false;
    group->AddComponent<engine::Image>()->color = Color::White();
    Object* star = Ui(group, "Star", {0, 0.5f}, {0, 0.5f}, {14, 0}, {64, 64});
    star->AddComponent<engine::Image>()->sprite = engine::Sprite::FromPath("showcase/star");
    Object* hint = Ui(group, "Hint", {0, 0.5f}, {0, 0.5f}, {90, 0}, {320, 80});
    Text(hint, "Label", "Group opacity 55%", 32, OUTLINE)->alignment = engine::HorizontalAlign::Left;
}

}  // namespace

void RegisterShowcaseScene() {
    // Only the builder is stored here; the objects are made when the scene is built. World and
    // canvas are separate roots, so moving or scaling the world leaves the interface alone.
    engine::SceneRegistry::Register(SceneNames::SHOWCASE, [](engine::Scene& scene) {
        Object* root = scene.CreateRoot("Showcase");
        Object* camera = root->CreateChild("Main Camera");
        camera->tag = "MainCamera";
        // Ten units back along z, so that the world's objects, which lie between -1 and 1 in
        // depth, are in front of the camera.
        camera->transform.SetLocalPosition({0, 0, -10});
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->backgroundColor = 0xBFE6FA;
        camera->AddComponent<ShowcaseFitWidth>();
        BuildWorld(root->CreateChild("World"));
        Object* canvas = scene.CreateRoot("Canvas");
        canvas->AddComponent<engine::Canvas>();
        BuildInterface(canvas);
    });
}

}  // namespace content
