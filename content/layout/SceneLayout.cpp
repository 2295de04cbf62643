/*
 * Reads a scene's layout from JSON and gives builders typed values that fall back to a default
 * when a field is absent or unusable. Load finds the file and checks its size, Parse checks size,
 * nesting and syntax, and a failure in either yields an empty layout instead of an exception.
 * Nodes share ownership of the parsed document and point into its tree, so they stay usable after
 * the SceneLayout is gone. Faults are logged with file and field path, once per path and document.
 */
#include "content/layout/SceneLayout.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Resources.h"

namespace content {

namespace detail {
// The parsed file shared by all nodes read from it.
struct LayoutDocument {
    // The name shown in log messages, such as "data/scenes/Home.json"; Load passes this form and
    // not the path it located.
    std::string file;
    // Nodes keep raw pointers into this tree, so it must not change once the first node has been
    // made.
    nlohmann::json root;
    // The places already reported: a builder that reads one entry for many objects logs it once.
    mutable std::mutex reportedLock;
    // Keyed by path alone: after one message for "panel.size", a different fault at the same path
    // stays silent. Mutable because nodes hold the document as const.
    mutable std::set<std::string> reported;
};
}  // namespace detail

namespace {

// file() returns a reference, so a node without a document needs a string that outlives the call.
const std::string NO_FILE;

// Shifting by 20 divides by 1,048,576, turning bytes into whole MiB.
std::string TooLarge() { return "larger than " + std::to_string(SceneLayout::MAX_FILE_BYTES >> 20) + " MiB, not read"; }

// An empty `where` means the fault concerns the whole file.
void LogBad(const std::string& file, const std::string& where, const std::string& message) {
    if (where.empty())
        engine::Log::Error("[SceneLayout] {0}: {1}", file, message);
    else
        engine::Log::Error("[SceneLayout] {0}: {1}: {2}", file, where, message);
}

// The length test must come first: for a shorter text the unsigned subtraction would wrap and
// substr would throw.
bool EndsWith(std::string_view text, std::string_view end) { return text.size() >= end.size() && text.substr(text.size() - end.size()) == end; }

// A number that stays finite as a float.
bool AsFloat(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    double d = value.get<double>();
    // JSON can hold 1e39, which is finite as a double but beyond a float's range, so the limit is
    // tested before the cast.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// An array of `min` to `max` numbers.
bool AsFloats(const nlohmann::json& value, size_t min, size_t max, float* out) {
    // `out` needs room for `max` floats. Entries past the array's length are not written, so the
    // caller sets them beforehand.
    if (!value.is_array() || value.size() < min || value.size() > max) return false;
    for (size_t i = 0; i < value.size(); ++i)
        if (!AsFloat(value[i], out[i])) return false;
    return true;
}

// Why `v`, a number of the field `field`, is out of its range; empty when it is in range.
std::string OutOfRange(const char* field, float v) {
    // The field's name alone decides the range, so renaming a field in a layout can change which
    // values it accepts.
    const LayoutRange range = RangeOfField(field);
    auto text = [](float f) { return engine::FormatMessage("{0}", {engine::MakeLogArg(f)}); };
    // Written as a negated in-range test so that a NaN, for which every comparison is false, would
    // count as out of range too.
    if (range == LayoutRange::Size && !(v >= LayoutLimits::MIN_SIZE && v <= LayoutLimits::MAX_SIZE))
        return "a size must be from " + text(LayoutLimits::MIN_SIZE) + " to " + text(LayoutLimits::MAX_SIZE) + ", not " + text(v);
    if (range == LayoutRange::Count && !(v >= 0 && v <= LayoutLimits::MAX_COUNT))
        return "a count must be from 0 to " + std::to_string(LayoutLimits::MAX_COUNT) + ", not " + text(v);
    // Sizes and counts that passed their own test must also pass this one.
    if (!(std::fabs(v) <= LayoutLimits::MAX_MAGNITUDE)) return "a number must be from -" + text(LayoutLimits::MAX_MAGNITUDE) + " to " + text(LayoutLimits::MAX_MAGNITUDE) + ", not " + text(v);
    return "";
}

}  // namespace

// Sorts a field into a range by exact name or by ending, with case respected: "iconSize" and
// "endSize" are sizes and "rowCount" is a count, while "resize" and a bare "depth" match nothing
// and get the general limit.
LayoutRange RangeOfField(std::string_view field) {
    if (field == "size" || field == "radius" || field == "width" || field == "height" || field == "fontSize") return LayoutRange::Size;
    for (std::string_view end : {"Size", "Radius", "Width", "Height", "Depth"})
        if (EndsWith(field, end)) return LayoutRange::Size;
    if (field == "count" || field == "rows" || field == "columns" || field == "maxParticles" || field == "amountElements" || EndsWith(field, "Count"))
        return LayoutRange::Count;
    return LayoutRange::Any;
}

// ---------------------------------------------------------------------------------------------
// LayoutNode

LayoutNode::LayoutNode() = default;

// A null `value` stands for an absent object. `reported` says that the cause of the absence is
// already in the log, which keeps ReportMissing quiet for this node.
LayoutNode::LayoutNode(std::shared_ptr<const detail::LayoutDocument> document, const nlohmann::json* value, std::string path, bool reported)
    : _document(std::move(document)), _value(value), _path(std::move(path)), _reported(reported) {}

const std::string& LayoutNode::file() const { return _document ? _document->file : NO_FILE; }

// Returns null both for a node without a value and for an absent field, which is why the getters
// need no separate test for an empty node.
const nlohmann::json* LayoutNode::Field(const char* field) const {
    if (!_value) return nullptr;
    auto it = _value->find(field);
    return it == _value->end() ? nullptr : &*it;
}

// Builds the path used in messages: field "size" of the third entry of "items" becomes
// "items[2].size", and a field of the root is just its name.
std::string LayoutNode::FieldPath(const char* field) const { return _path.empty() ? std::string(field) : _path + "." + field; }

void LayoutNode::Report(const std::string& where, const char* message) const {
    if (_document) {
        // The lock covers only the set of reported places and is released before the message is
        // logged.
        std::lock_guard<std::mutex> hold(_document->reportedLock);
        if (!_document->reported.insert(where).second) return;
    }
    LogBad(file(), where, message);
}

void LayoutNode::ReportMissing(const char* field) const {
    // Below a file that failed to load or a child of the wrong type, each required field would
    // otherwise add its own line for the same cause.
    if (!_reported) Report(FieldPath(field), "missing");
}

// A field holding JSON null counts as present; the typed getters then report it as the wrong type.
bool LayoutNode::Has(const char* field) const { return Field(field) != nullptr; }

// One bad entry rejects the whole field, and the message names that entry, such as "offset[1]" for
// a bad y.
bool LayoutNode::InRange(const char* field, const float* values, size_t count) const {
    for (size_t i = 0; i < count; ++i) {
        if (std::string fault = OutOfRange(field, values[i]); !fault.empty()) {
            Report(FieldPath(field) + "[" + std::to_string(i) + "]", fault.c_str());
            return false;
        }
    }
    return true;
}

// Returns how many entries to read, so an overlong list is cut short with a message and not
// refused.
size_t LayoutNode::Counted(const char* field, size_t size) const {
    if (size <= LayoutLimits::MAX_LIST_ENTRIES) return size;
    Report(FieldPath(field), ("has " + std::to_string(size) + " entries; only the first " + std::to_string(LayoutLimits::MAX_LIST_ENTRIES) + " are read").c_str());
    return LayoutLimits::MAX_LIST_ENTRIES;
}

// An absent field gives the fallback silently, while a wrong type or an out-of-range number is
// logged first. The fallback itself is not range-checked. The other getters follow the same
// pattern.
float LayoutNode::Float(const char* field, float fallback) const {
    const nlohmann::json* v = Field(field);
    if (!v) return fallback;
    float out;
    if (!AsFloat(*v, out)) {
        Report(FieldPath(field), "expected a number");
        return fallback;
    }
    if (std::string fault = OutOfRange(field, out); !fault.empty()) {
        Report(FieldPath(field), fault.c_str());
        return fallback;
    }
    return out;
}

int LayoutNode::Int(const char* field, int fallback) const {
    const nlohmann::json* v = Field(field);
    if (!v) return fallback;
    std::optional<int> n;
    // The parser stores non-negative whole numbers as unsigned, and is_number_integer is true for
    // those as well, so this case is tested first. 3000000000 is refused here instead of wrapping,
    // and 2.0 is refused because it is stored as a floating-point number.
    if (v->is_number_unsigned()) {
        if (v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())) n = static_cast<int>(v->get<uint64_t>());
    } else if (v->is_number_integer()) {
        int64_t i = v->get<int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) n = static_cast<int>(i);
    }
    if (!n) {
        Report(FieldPath(field), "expected a whole number");
        return fallback;
    }
    // The float is used only for the range test; the int is returned unrounded.
    if (std::string fault = OutOfRange(field, static_cast<float>(*n)); !fault.empty()) {
        Report(FieldPath(field), fault.c_str());
        return fallback;
    }
    return *n;
}

bool LayoutNode::Bool(const char* field, bool fallback) const {
    const nlohmann::json* v = Field(field);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    Report(FieldPath(field), "expected true or false");
    return fallback;
}

std::string LayoutNode::String(const char* field, const std::string& fallback) const {
    const nlohmann::json* v = Field(field);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    Report(FieldPath(field), "expected a text");
    return fallback;
}

engine::Vec2 LayoutNode::Vec2(const char* field, engine::Vec2 fallback) const {
    const nlohmann::json* v = Field(field);
    if (!v) return fallback;
    float xy[2];
    if (!AsFloats(*v, 2, 2, xy)) {
        Report(FieldPath(field), "expected [x, y]");
        return fallback;
    }
    if (!InRange(field, xy, 2)) return fallback;
    return {xy[0], xy[1]};
}

engine::Vec3 LayoutNode::Vec3(const char* field, engine::Vec3 fallback) const {
    const nlohmann::json* v = Field(field);
    if (!v) return fallback;
    // The zeros matter for [x, y], where AsFloats leaves z untouched.
    float xyz[3] = {0, 0, 0};
    if (!AsFloats(*v, 2, 3, xyz)) {
        Report(FieldPath(field), "expected [x, y, z] or [x, y]");
        return fallback;
    }
    // Checks just the entries given, so the filled-in z of a two-number array is not tested.
    if (!InRange(field, xyz, v->size())) return fallback;
    return {xyz[0], xyz[1], xyz[2]};
}

engine::Color LayoutNode::Color(const char* field, engine::Color fallback) const {
    const nlohmann::json* v = Field(field);
    if (!v) return fallback;
    engine::Color out;
    if (v->is_string()) {
        const std::string& text = v->get_ref<const std::string&>();
        // Seven or nine characters are "#" plus six or eight digits; a short form such as "#fff"
        // is reported without reaching the colour parser.
        if ((text.size() == 7 || text.size() == 9) && engine::Color::TryParseHtml(text, out)) return out;
    }
    Report(FieldPath(field), "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return fallback;
}

// Null means absent or not an array, and only the second is logged, with `expected` as the
// message.
const nlohmann::json* LayoutNode::ArrayField(const char* field, const char* expected) const {
    const nlohmann::json* v = Field(field);
    if (v && !v->is_array()) {
        Report(FieldPath(field), expected);
        return nullptr;
    }
    return v;
}

std::vector<std::string> LayoutNode::Strings(const char* field) const {
    std::vector<std::string> out;
    const nlohmann::json* v = ArrayField(field, "expected a list of texts");
    if (!v) return out;
    // Counted runs once, before the loop. Entries that are not texts are logged and skipped, so
    // the result can be shorter than the list in the file.
    for (size_t i = 0, n = Counted(field, v->size()); i < n; ++i) {
        if ((*v)[i].is_string())
            out.push_back((*v)[i].get<std::string>());
        else
            Report(FieldPath(field) + "[" + std::to_string(i) + "]", "expected a text");
    }
    return out;
}

// Always returns a node, so lookups can be chained through absent objects and end in the caller's
// fallback.
LayoutNode LayoutNode::Child(const char* field) const {
    const nlohmann::json* v = Field(field);
    if (v && v->is_object()) return LayoutNode(_document, v, FieldPath(field), false);
    bool bad = v != nullptr;
    if (bad) Report(FieldPath(field), "expected an object");
    // An absent child passes on its parent's quiet state, while one of the wrong type is quiet
    // because it was reported just above. Required fields of a child that is simply absent are
    // therefore still reported under a path like "panel.width".
    return LayoutNode(_document, nullptr, FieldPath(field), bad || _reported);
}

std::vector<LayoutNode> LayoutNode::List(const char* field) const {
    std::vector<LayoutNode> out;
    const nlohmann::json* v = ArrayField(field, "expected a list of objects");
    if (!v) return out;
    for (size_t i = 0, n = Counted(field, v->size()); i < n; ++i) {
        std::string where = FieldPath(field) + "[" + std::to_string(i) + "]";
        if ((*v)[i].is_object())
            out.push_back(LayoutNode(_document, &(*v)[i], std::move(where), false));
        else
            Report(where, "expected an object");
    }
    return out;
}

// The Required getters differ from the plain ones only in logging an absent field; they still
// return the fallback, so a builder carries on. A wrong type is left to the plain getter to
// report.
float LayoutNode::RequiredFloat(const char* field, float fallback) const {
    if (!Has(field)) ReportMissing(field);
    return Float(field, fallback);
}

std::string LayoutNode::RequiredString(const char* field, const std::string& fallback) const {
    if (!Has(field)) ReportMissing(field);
    return String(field, fallback);
}

engine::Vec2 LayoutNode::RequiredVec2(const char* field, engine::Vec2 fallback) const {
    if (!Has(field)) ReportMissing(field);
    return Vec2(field, fallback);
}

std::vector<LayoutNode> LayoutNode::RequiredList(const char* field) const {
    if (!Has(field)) ReportMissing(field);
    std::vector<LayoutNode> out = List(field);
    // An empty list is reported as well, though a plain List accepts it. A value that is no array
    // has already been logged by List.
    if (const nlohmann::json* v = Field(field); v && v->is_array() && v->empty()) Report(FieldPath(field), "is empty");
    return out;
}

// ---------------------------------------------------------------------------------------------
// SceneLayout

SceneLayout SceneLayout::Empty(const std::string& file, const std::string& fault) {
    // The empty `where` makes this a message about the whole file.
    LogBad(file, "", fault);
    auto document = std::make_shared<detail::LayoutDocument>();
    document->file = file;
    SceneLayout layout;
    // The failure is logged once here; lookups in the empty layout stay quiet.
    layout._root = LayoutNode(std::move(document), nullptr, "", true);
    return layout;
}

SceneLayout SceneLayout::Parse(const std::string& text, const std::string& file) {
    // Load tests the size on disk, but text can also reach Parse directly, or after the size on
    // disk could not be read.
    if (static_cast<long long>(text.size()) > MAX_FILE_BYTES) return Empty(file, TooLarge());
    // Checked on the raw text, before any tree is built from it.
    if (engine::JsonDepthExceededAt(text, MAX_DEPTH) != std::string_view::npos) return Empty(file, "nested deeper than " + std::to_string(MAX_DEPTH) + " levels, not read");
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 9: ..." without its tag.
        std::string what = e.what();
        size_t cut = what.find("] ");
        // rfind from position 0 is a starts-with test, so only a message with the library's tag is
        // shortened.
        if (what.rfind("[json.exception", 0) == 0 && cut != std::string::npos) what.erase(0, cut + 2);
        return Empty(file, "not valid JSON: " + what);
    }
    if (!root.is_object()) return Empty(file, "expected an object at the top level");
    auto document = std::make_shared<detail::LayoutDocument>();
    document->file = file;
    document->root = std::move(root);
    SceneLayout layout;
    // The pointer is taken after the tree has moved into the shared document, whose address stays
    // the same when the layout is returned or copied.
    layout._root = LayoutNode(document, &document->root, "", false);
    return layout;
}

SceneLayout SceneLayout::Load(const std::string& sceneName) {
    std::string relative = "scenes/" + sceneName + ".json";
    std::string file = "data/" + relative;
    std::optional<std::string> located = engine::Resources::Locate(relative);
    if (!located) return Empty(file, "not found");
    std::error_code ec;
    auto size = std::filesystem::file_size(*located, ec);
    // Refuses a large file before it is read into memory. If the size can't be determined, reading
    // goes on and Parse applies the same limit to the text.
    if (!ec && size > static_cast<uintmax_t>(MAX_FILE_BYTES)) return Empty(file, TooLarge());
    std::ifstream in(*located, std::ios::binary);
    if (!in.is_open()) return Empty(file, "could not be read");
    std::stringstream text;
    text << in.rdbuf();
    // An empty file reaches Parse as empty text and is reported there as invalid JSON.
    return Parse(text.str(), file);
}

}  // namespace content
