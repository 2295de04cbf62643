#pragma once
// Scene layouts as data: the positions, sizes, pictures and graph of a scene's objects live in
// data/scenes/<scene>.json, read by the scene's builder, which keeps the wiring in code.
//
//   SceneLayout layout = SceneLayout::Load("04_Home");
//   for (LayoutNode plane : layout.Root().List("planes"))
//       float restY = plane.Float("restY", 0);
//
// A bad entry is logged as an error naming the file, the object path and the field,
//   "[SceneLayout] data/scenes/04_Home.json: planes[2].restY: expected a number",
// and the lookup gives its fallback, so the rest of the scene still loads. A missing field gives
// the fallback silently unless a Required lookup asks for it.
//
// Every number read passes the range of its field (RangeOfField, by the field's name): any
// number within LayoutLimits::MAX_MAGNITUDE; a size ("size", "radius", "fontSize", "...Width",
// "...Height", "...Depth", "...Size", "...Radius") from MIN_SIZE to MAX_SIZE; a count ("count",
// "rows", "columns", "...Count") from 0 to MAX_COUNT. A list gives at most MAX_LIST_ENTRIES
// entries. Out of range is a bad entry like any other:
//   "[SceneLayout] data/scenes/05_House.json: closets[0].boxHeight: a size must be from 0.01 to 10000, not 0"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace content {

namespace detail {
struct LayoutDocument;
}

// The bounds every number and list of a layout stays within.
struct LayoutLimits {
    // Largest magnitude of any number (canvas pixels, world units, seconds, speeds).
    static constexpr float MAX_MAGNITUDE = 100000;
    // Smallest and largest size (a width, height, radius, depth or font size).
    static constexpr float MIN_SIZE = 0.01f;
    static constexpr float MAX_SIZE = 10000;
    // Largest count (of particles, tiles, rows, columns).
    static constexpr int MAX_COUNT = 1000;
    // Most entries read from one list (rooms, badges, planes); the rest are reported and skipped.
    static constexpr size_t MAX_LIST_ENTRIES = 512;
};

// What range a layout field's numbers must fall in.
enum class LayoutRange { Any, Size, Count };
// The range of the field named `field`, from its name (see the top of this file).
LayoutRange RangeOfField(std::string_view field);

// One JSON object of a layout, with typed lookups of its fields. Cheap to copy; it keeps its
// layout's data alive. An empty node (missing or bad object) answers every lookup with its fallback.
class LayoutNode {
public:
    // An empty node of no file.
    LayoutNode();

    // Lookups: the field's value; `fallback` when it is absent (silently) or of the wrong kind
    // (logged as an error).
    // True when the object has this field (of any type).
    bool Has(const char* field) const;
    // A number; an integer in the file is taken as it is.
    float Float(const char* field, float fallback) const;
    // A whole number that fits an int.
    int Int(const char* field, int fallback) const;
    // true or false.
    bool Bool(const char* field, bool fallback) const;
    // A text.
    std::string String(const char* field, const std::string& fallback) const;
    // A pair of numbers [x, y].
    engine::Vec2 Vec2(const char* field, engine::Vec2 fallback) const;
    // Three numbers [x, y, z], or two [x, y] with z = 0.
    engine::Vec3 Vec3(const char* field, engine::Vec3 fallback) const;
    // A colour "#rrggbb" (opaque) or "#rrggbbaa".
    engine::Color Color(const char* field, engine::Color fallback) const;
    // An array of texts; bad elements are reported and skipped, a missing field gives none.
    std::vector<std::string> Strings(const char* field) const;
    // An object field; an empty node (with the path it would have) when missing or not an object.
    LayoutNode Child(const char* field) const;
    // An array of objects, paths "field[i]"; bad elements are reported and skipped.
    std::vector<LayoutNode> List(const char* field) const;

    // Required lookups: as above, and an absent field is logged as "missing".
    // Float that must be present.
    float RequiredFloat(const char* field, float fallback) const;
    // String that must be present.
    std::string RequiredString(const char* field, const std::string& fallback) const;
    // Vec2 that must be present.
    engine::Vec2 RequiredVec2(const char* field, engine::Vec2 fallback) const;
    // List that must be present and hold at least one object ("missing", "is empty").
    std::vector<LayoutNode> RequiredList(const char* field) const;

    // The node's place in its file: "" for the root, "planes[2]", "settings.close" and so on.
    const std::string& path() const { return _path; }
    // The file the node comes from, "data/scenes/04_Home.json" (empty for a node of no file).
    const std::string& file() const;
    // True when the node stands for an object of the file (false for an empty node).
    bool IsObject() const { return _value != nullptr; }

private:
    friend class SceneLayout;
    LayoutNode(std::shared_ptr<const detail::LayoutDocument> document, const nlohmann::json* value, std::string path, bool reported);

    // The value of `field`, or null when absent (or when the node is empty).
    const nlohmann::json* Field(const char* field) const;
    // The value of `field` when it is an array; null when absent or (reported as `expected`) not an array.
    const nlohmann::json* ArrayField(const char* field, const char* expected) const;
    // "path.field", or "field" at the root.
    std::string FieldPath(const char* field) const;
    // Logs one bad entry: "[SceneLayout] file: path: message".
    void Report(const std::string& where, const char* message) const;
    // Reports an absent required field, unless the node's own absence was reported already.
    void ReportMissing(const char* field) const;
    // Whether `count` numbers of `field` are all in the field's range; reports the first that is not.
    bool InRange(const char* field, const float* values, size_t count) const;
    // How many of a list's `size` entries are read: at most MAX_LIST_ENTRIES, the cut reported.
    size_t Counted(const char* field, size_t size) const;

    std::shared_ptr<const detail::LayoutDocument> _document;
    const nlohmann::json* _value = nullptr;
    std::string _path;
    // The node is empty because its file or object was bad, and that has been logged once.
    bool _reported = false;
};

// A scene's layout: data/scenes/<sceneName>.json read through the engine's resources.
class SceneLayout {
public:
    // Largest layout file read, in bytes; a larger one is refused with an error.
    static constexpr long long MAX_FILE_BYTES = 4ll << 20;
    // Deepest nesting of arrays and objects accepted in a layout file.
    static constexpr int MAX_DEPTH = 64;

    // Reads data/scenes/<sceneName>.json. A missing, oversized or unparsable file logs one error
    // naming the file and gives an empty layout (every lookup then returns its fallback).
    static SceneLayout Load(const std::string& sceneName);
    // Parses layout text as if read from `file` (a name for the log lines); the same checks as Load.
    static SceneLayout Parse(const std::string& text, const std::string& file);

    // The top-level object of the file (an empty node when the file was bad).
    LayoutNode Root() const { return _root; }
    // "data/scenes/<sceneName>.json".
    const std::string& file() const { return _root.file(); }
    // True when the file was read and parsed.
    bool Loaded() const { return _root.IsObject(); }

private:
    // An empty layout of `file` after logging why: "[SceneLayout] file: fault".
    static SceneLayout Empty(const std::string& file, const std::string& fault);

    LayoutNode _root;
};

}  // namespace content
