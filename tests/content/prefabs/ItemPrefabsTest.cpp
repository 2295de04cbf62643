// The item graphics: a template and a picture for every configured item and for nothing else,
// each picture small, in the SVG the loader draws well, and drawn by the game's loader as one
// object on a transparent ground; the template's sprite is as large as the item's size class.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "../../engine/SourceDir.h"
#include "content/prefabs/ItemPrefabs.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/Art.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/HiddenObjects.h"

namespace fs = std::filesystem;

namespace {

// Reads the list from the source tree through the game's own Item::FromJson. If the file is
// missing or malformed, the parser throws, so the tests can't pass by looping over no items.
std::vector<HiddenObjects::Item> ConfiguredItems() {
    std::ifstream in(SourceDir() + "/data/config/items.json");
    std::vector<HiddenObjects::Item> items;
    for (const auto& entry : nlohmann::json::parse(in)) items.push_back(HiddenObjects::Item::FromJson(entry));
    return items;
}

// Binary mode keeps line ends as they are, so the size checked later is the size on disk. A file
// that can't be opened gives an empty text.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ItemPrefabsTest, EveryConfiguredItemHasATemplateSizedByItsClass) {
    content::RegisterItemPrefabs();
    std::vector<HiddenObjects::Item> items = ConfiguredItems();
    // Update this count together with items.json; it catches entries lost or added by accident.
    ASSERT_EQ(items.size(), 72u);
    for (const HiddenObjects::Item& item : items) {
        SCOPED_TRACE(item.id);
        engine::Prefab prefab = engine::Prefab::Load("Prefabs/Items/" + item.id);
        ASSERT_TRUE(prefab);
        std::unique_ptr<engine::Object> object = prefab.Build();
        engine::Object* sprite = object->FindChild("Sprite");
        ASSERT_NE(sprite, nullptr);
        auto* renderer = sprite->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sprite.path, "items/" + item.id);
        engine::Vec2 size = renderer->WorldSize();
        // Width and height are compared with the same number, so a picture that is not square
        // fails too.
        EXPECT_NEAR(size.x, content::ItemWorldSize(item.size), 1e-4);
        EXPECT_NEAR(size.y, content::ItemWorldSize(item.size), 1e-4);
    }
    // An unknown id must find nothing, otherwise the lookups above would prove little about the
    // items.
    EXPECT_FALSE(engine::Prefab::Exists("Prefabs/Items/not_an_item"));
    // The loop only compares templates with ItemWorldSize itself, so it would still pass if all
    // size classes were equally large. These two lines require the sizes to grow from class to
    // class.
    EXPECT_LT(content::ItemWorldSize(HiddenObjectSizeId::Small), content::ItemWorldSize(HiddenObjectSizeId::Medium));
    EXPECT_LT(content::ItemWorldSize(HiddenObjectSizeId::Medium), content::ItemWorldSize(HiddenObjectSizeId::Large));
}

TEST(ItemPrefabsTest, PicturesAreExactlyTheItemsInLoaderFriendlySvgUnder8KB) {
    // Comparing the two sets at the end works both ways: an item without a picture fails, and so
    // does a stray file that belongs to no item.
    std::set<std::string> expected, found;
    for (const HiddenObjects::Item& item : ConfiguredItems()) expected.insert(item.id + ".svg");
    const fs::path folder = fs::path(SourceDir()) / "data/art/items";
    // The "re" delimiter is needed because the pattern contains )" and a plain raw string would
    // end there. The name must be followed directly by =, so stroke-width or fill-opacity are not
    // taken for colours.
    const std::regex colour(R"re((?:fill|stroke|stop-color)="([^"]*)")re");
    // Matched against the whole value, so "red", "#fff" and upper-case digits such as "#FFAA00"
    // are refused.
    const std::regex allowed(R"(#[0-9a-f]{6}|none)");
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        found.insert(name);
        SCOPED_TRACE(name);
        std::string text = ReadFile(entry.path());
        EXPECT_LT(text.size(), 8192u);
        EXPECT_EQ(text.find("<use"), std::string::npos);
        EXPECT_EQ(text.find("clipPath"), std::string::npos);
        EXPECT_NE(text.find(R"(width="256" height="256")"), std::string::npos);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), colour); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(std::regex_match((*it)[1].str(), allowed)) << (*it)[0].str();
    }
    EXPECT_EQ(found, expected);
}

TEST(ItemPrefabsTest, EachPictureDrawsOneObjectOnATransparentGround) {
    for (const HiddenObjects::Item& item : ConfiguredItems()) {
        SCOPED_TRACE(item.id);
        std::optional<engine::PixelBuffer> picture = engine::PixelBuffer::Load("items/" + item.id, 256);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width(), 256);
        ASSERT_EQ(picture->height(), 256);
        // The bounds start inside out, so the first opaque pixel sets all four. With no opaque
        // pixel, right - left stays at -1 - 256 = -257 and the span check fails.
        int opaque = 0, edge = 0, left = 256, right = -1, bottom = 256, top = -1;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // Soft edges and faint shadows, with alpha 200 or less, count neither towards the
                // object's size nor as touching the border.
                if (picture->GetPixel(x, y).a <= 200) continue;
                ++opaque;
                // The border is two pixels wide on each side: 0 and 1, 254 and 255.
                if (x < 2 || y < 2 || x > 253 || y > 253) ++edge;
                left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
            }
        for (auto [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}}) EXPECT_EQ(picture->GetPixel(x, y).a, 0);
        // The object spans most of its square, is no thin scribble, and is not cut off by the border.
        EXPECT_GE(std::max(right - left, top - bottom), 180);
        // 65536 / 10 is 6553 in whole numbers, so at least 6554 opaque pixels are needed. The span
        // check above accepts a long object on one axis alone, and this one rejects it if it is
        // merely a line.
        EXPECT_GT(opaque, 256 * 256 / 10);
        EXPECT_LT(edge, 60);
    }
}

}  // namespace
