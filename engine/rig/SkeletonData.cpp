/*
 * Turns rig JSON into a checked SkeletonData and shares the results through a cache keyed by path.
 * Load finds the file, LoadFile reads it, Parse applies the limits and catches errors, and
 * ParseRig does the building. Names are resolved to list indices while parsing, so bones, slots,
 * skins and animations must be read in that order. Any problem in the rig throws out of the
 * helpers and discards the half-built rig, so callers get a complete rig or null. ReleaseUnused
 * later decides which cached rigs may go.
 */
#include "engine/rig/SkeletonData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Resources.h"

namespace engine {

using nlohmann::json;

namespace {

// The cache's own reference to a rig counts as one use, which ReleaseUnused allows for.
struct Cached {
    std::shared_ptr<const SkeletonData> data;
    bool resident = false;  // loaded or held while only resident scenes were loaded
};

// The map is created on first use, so it does not depend on the order in which static objects are
// initialised.
std::unordered_map<std::string, Cached>& Cache() {
    static std::unordered_map<std::string, Cached> cache;
    return cache;
}

// Carries a rig mistake from any depth of the parsing helpers up to Parse, which turns it into
// error text.
struct RigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets functions such as Curve end in a Fail call without a return value.
template <class... A>
[[noreturn]] void Fail(fmt::format_string<A...> f, A&&... args) {
    throw RigError(fmt::format(f, std::forward<A>(args)...));
}

// Null counts as missing and gives the fallback, but a value of another type is an error: "x":
// null is accepted, "x": "1" is not.
float Number(const json& o, const char* key, float fallback, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return fallback;
    if (!it->is_number()) Fail("{}: \"{}\" must be a number", where, key);
    return it->get<float>();
}

// `required` rejects only a missing or null field; an empty string counts as present. Without it,
// missing and empty look the same to the caller.
std::string Text(const json& o, const char* key, const std::string& where, bool required) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) {
        if (required) Fail("{}: \"{}\" is missing", where, key);
        return {};
    }
    if (!it->is_string()) Fail("{}: \"{}\" must be a text", where, key);
    return it->get<std::string>();
}

// A missing section yields a shared empty object, so callers can loop over it without a check. The
// static lifetime keeps the returned reference valid. Unlike in Number and Text, an explicit null
// is an error here.
const json& Object(const json& parent, const char* key, const std::string& where) {
    static const json empty = json::object();
    auto it = parent.find(key);
    if (it == parent.end()) return empty;
    if (!it->is_object()) Fail("{}: \"{}\" must be an object", where, key);
    return *it;
}

RigColor ParseColor(const std::string& hex, const std::string& where) {
    // Length and digits are checked first, so the std::stoi calls below always get two hex digits
    // and cannot throw.
    if ((hex.size() != 6 && hex.size() != 8) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        Fail("{}: colour \"{}\" is not rrggbb or rrggbbaa", where, hex);
    // Each pair of digits maps 0..255 to 0..1: "ff8000" gives 1, about 0.502 and 0, with alpha 1
    // because no fourth pair is given.
    auto part = [&](int i) { return std::stoi(hex.substr(i * 2, 2), nullptr, 16) / 255.0f; };
    return {part(0), part(1), part(2), hex.size() == 8 ? part(3) : 1.0f};
}

// A missing or empty colour gives a default RigColor instead of reaching ParseColor, which would
// reject the empty text.
RigColor ColorField(const json& o, const char* key, const std::string& where) {
    std::string hex = Text(o, key, where, false);
    return hex.empty() ? RigColor{} : ParseColor(hex, where);
}

RigCurve Curve(const json& key, const std::string& where) {
    std::string c = Text(key, "curve", where, false);
    if (c.empty() || c == "linear") return RigCurve::Linear;
    if (c == "stepped") return RigCurve::Stepped;
    Fail("{}: unknown curve \"{}\" (linear or stepped)", where, c);
}

// The list counterpart of Object: a missing timeline reads as one without keys.
const json& KeyList(const json& o, const char* key, const std::string& where) {
    static const json empty = json::array();
    auto it = o.find(key);
    if (it == o.end()) return empty;
    if (!it->is_array()) Fail("{}: \"{}\" must be a list of keys", where, key);
    return *it;
}

// Checks what all key types share, the object form and the time, and leaves the remaining fields
// to `fill`, which also gets the key's position for its error texts.
template <class K, class Fill>
std::vector<K> Keys(const json& list, const std::string& where, Fill fill) {
    std::vector<K> keys;
    // Starts below any allowed time, so a first key at 0 passes. Equal times are accepted: 0, 0.5,
    // 0.5 is valid, while 0.5, 0.2 fails at key 1.
    float previous = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& k = list[i];
        std::string at = fmt::format("{} key {}", where, i);
        if (!k.is_object()) Fail("{}: a key must be an object", at);
        K key;
        key.time = Number(k, "time", 0, at);
        if (key.time < 0) Fail("{}: negative time", at);
        if (key.time < previous) Fail("{}: keys must be in time order", at);
        previous = key.time;
        fill(k, key, at);
        keys.push_back(std::move(key));
    }
    return keys;
}

// Builds the rig from the top down, each part looking up names in the parts already stored. Throws
// RigError at the first mistake.
std::shared_ptr<SkeletonData> ParseRig(const json& root, std::string_view source) {
    if (!root.is_object()) Fail("the rig must be a JSON object");
    auto data = std::make_shared<SkeletonData>();
    const json& info = Object(root, "skeleton", "skeleton");
    data->name = Text(info, "name", "skeleton", false);
    if (data->name.empty()) {
        // An unnamed rig takes its file name without folder and last extension:
        // "data/rigs/nurse.json" becomes "nurse".
        std::string s(source);
        size_t slash = s.find_last_of("/\\");
        data->name = s.substr(slash == std::string::npos ? 0 : slash + 1);
        if (size_t dot = data->name.rfind('.'); dot != std::string::npos) data->name.resize(dot);
    }

    auto bones = root.find("bones");
    if (bones == root.end() || !bones->is_array() || bones->empty()) Fail("\"bones\" must be a non-empty list");
    for (size_t i = 0; i < bones->size(); ++i) {
        const json& b = (*bones)[i];
        std::string where = fmt::format("bone {}", i);
        if (!b.is_object()) Fail("{}: must be an object", where);
        BoneData bone;
        bone.name = Text(b, "name", where, true);
        where = fmt::format("bone '{}'", bone.name);
        // FindBone sees only the bones stored so far, which is enough to catch the second use of a
        // name.
        if (data->FindBone(bone.name) >= 0) Fail("{}: the name is used twice", where);
        std::string parent = Text(b, "parent", where, false);
        if (!parent.empty()) {
            // Since only earlier bones can be found, a parent's index is always lower than its
            // child's, and a bone cannot be its own parent. Skeleton::UpdateWorldTransform relies
            // on this to finish in one pass.
            bone.parent = data->FindBone(parent);
            if (bone.parent < 0) Fail("{}: unknown parent '{}' (parents come before their children)", where, parent);
        } else if (i > 0) {
            // Together with the parent check this gives the rig exactly one root, at index 0.
            Fail("{}: only the first bone may have no parent", where);
        }
        bone.x = Number(b, "x", 0, where);
        bone.y = Number(b, "y", 0, where);
        bone.rotation = Number(b, "rotation", 0, where);
        bone.scaleX = Number(b, "scaleX", 1, where);
        bone.scaleY = Number(b, "scaleY", 1, where);
        data->bones.push_back(bone);
    }

    auto slots = root.find("slots");
    if (slots != root.end()) {
        if (!slots->is_array()) Fail("\"slots\" must be a list");
        for (size_t i = 0; i < slots->size(); ++i) {
            const json& s = (*slots)[i];
            std::string where = fmt::format("slot {}", i);
            if (!s.is_object()) Fail("{}: must be an object", where);
            SlotData slot;
            slot.name = Text(s, "name", where, true);
            where = fmt::format("slot '{}'", slot.name);
            if (data->FindSlot(slot.name) >= 0) Fail("{}: the name is used twice", where);
            std::string bone = Text(s, "bone", where, true);
            slot.bone = data->FindBone(bone);
            if (slot.bone < 0) Fail("{}: unknown bone '{}'", where, bone);
            slot.attachment = Text(s, "attachment", where, false);
            slot.color = ColorField(s, "color", where);
            // The position in this list is both the draw order and the index that skins and
            // timelines store, so file order must be kept.
            data->slots.push_back(slot);
        }
    }

    const json& skins = Object(root, "skins", "skins");
    // The JSON library walks an object's keys in sorted order, so skins are stored by name, not in
    // file order. The same holds for animations.
    for (auto it = skins.begin(); it != skins.end(); ++it) {
        std::string skinWhere = fmt::format("skin '{}'", it.key());
        if (!it->is_object()) Fail("{}: must be an object of slots", skinWhere);
        Skin skin(it.key());
        for (auto s = it->begin(); s != it->end(); ++s) {
            int slot = data->FindSlot(s.key());
            if (slot < 0) Fail("{}: unknown slot '{}'", skinWhere, s.key());
            if (!s->is_object()) Fail("{} slot '{}': must be an object of attachments", skinWhere, s.key());
            for (auto a = s->begin(); a != s->end(); ++a) {
                std::string where = fmt::format("{} attachment '{}/{}'", skinWhere, s.key(), a.key());
                if (!a->is_object()) Fail("{}: must be an object", where);
                Attachment att;
                att.name = a.key();
                att.picture = Text(*a, "picture", where, true);
                att.x = Number(*a, "x", 0, where);
                att.y = Number(*a, "y", 0, where);
                att.rotation = Number(*a, "rotation", 0, where);
                att.scaleX = Number(*a, "scaleX", 1, where);
                att.scaleY = Number(*a, "scaleY", 1, where);
                att.width = Number(*a, "width", 0, where);
                att.height = Number(*a, "height", 0, where);
                // Both sizes fall back to 0 above, so this check also rejects an attachment that
                // leaves one out.
                if (att.width <= 0 || att.height <= 0) Fail("{}: \"width\" and \"height\" must be positive", where);
                att.color = ColorField(*a, "color", where);
                skin.SetAttachment(slot, att);
            }
        }
        // The default skin goes to the front whatever its sort position, because defaultSkin looks
        // only at the first entry.
        if (skin.name == "default") data->skins.insert(data->skins.begin(), std::move(skin));
        else data->skins.push_back(std::move(skin));
    }

    const json& animations = Object(root, "animations", "animations");
    for (auto it = animations.begin(); it != animations.end(); ++it) {
        std::string where = fmt::format("animation '{}'", it.key());
        if (!it->is_object()) Fail("{}: must be an object", where);
        Animation anim;
        anim.name = it.key();
        const json& boneTimelines = Object(*it, "bones", where);
        for (auto b = boneTimelines.begin(); b != boneTimelines.end(); ++b) {
            std::string bw = fmt::format("{} bone '{}'", where, b.key());
            BoneTimeline tl;
            tl.bone = data->FindBone(b.key());
            if (tl.bone < 0) Fail("{}: unknown bone", bw);
            if (!b->is_object()) Fail("{}: must be an object", bw);
            // Unknown names are refused, so a misspelling such as "rotation" for "rotate" gives an
            // error instead of an animation that silently lacks the movement.
            for (auto p = b->begin(); p != b->end(); ++p)
                if (p.key() != "rotate" && p.key() != "translate" && p.key() != "scale") Fail("{}: unknown timeline \"{}\"", bw, p.key());
            tl.rotate = Keys<FloatKey>(KeyList(*b, "rotate", bw), bw + " rotate", [](const json& k, FloatKey& key, const std::string& at) {
                key.value = Number(k, "value", 0, at);
                key.curve = Curve(k, at);
            });
            // Makes a key reader whose missing axes take the value that changes nothing. A key
            // with only "x": 2 reads as (2, 0) under translate and (2, 1) under scale.
            auto vec = [](float fallback) {
                return [fallback](const json& k, Vec2Key& key, const std::string& at) {
                    key.value = {Number(k, "x", fallback, at), Number(k, "y", fallback, at)};
                    key.curve = Curve(k, at);
                };
            };
            tl.translate = Keys<Vec2Key>(KeyList(*b, "translate", bw), bw + " translate", vec(0));
            tl.scale = Keys<Vec2Key>(KeyList(*b, "scale", bw), bw + " scale", vec(1));
            anim.bones.push_back(std::move(tl));
        }
        const json& slotTimelines = Object(*it, "slots", where);
        for (auto s = slotTimelines.begin(); s != slotTimelines.end(); ++s) {
            std::string sw = fmt::format("{} slot '{}'", where, s.key());
            SlotTimeline tl;
            tl.slot = data->FindSlot(s.key());
            if (tl.slot < 0) Fail("{}: unknown slot", sw);
            if (!s->is_object()) Fail("{}: must be an object", sw);
            for (auto p = s->begin(); p != s->end(); ++p)
                if (p.key() != "attachment" && p.key() != "color") Fail("{}: unknown timeline \"{}\"", sw, p.key());
            tl.attachment = Keys<AttachmentKey>(KeyList(*s, "attachment", sw), sw + " attachment", [](const json& k, AttachmentKey& key, const std::string& at) {
                // A null or missing name is stored as empty text, which Skeleton::SetAttachment
                // takes as showing nothing.
                key.name = Text(k, "name", at, false);
            });
            tl.color = Keys<ColorKey>(KeyList(*s, "color", sw), sw + " color", [](const json& k, ColorKey& key, const std::string& at) {
                // A colour key must state its colour, whereas a slot or attachment may leave it
                // out.
                key.color = ParseColor(Text(k, "color", at, true), at);
                key.curve = Curve(k, at);
            });
            anim.slots.push_back(std::move(tl));
        }
        // The last key time can be taken only after all timelines are stored. A stated duration
        // overrides it and may be shorter or longer.
        const float last = anim.LastKeyTime();
        anim.duration = Number(*it, "duration", last, where);
        if (anim.duration < 0) Fail("{}: negative duration", where);
        data->animations.push_back(std::move(anim));
    }
    return data;
}

}  // namespace

// Converts the failures caught below into a null result plus text in `error`, which may itself be
// null. `source` also supplies the rig's name when the text has none.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view source, std::string* error) {
    try {
        // Size and depth are checked before parsing, so an oversized or deeply nested text is
        // refused before a document tree is built for it.
        CheckJsonLimits(text, {MAX_FILE_BYTES, MAX_DEPTH});
        json root = json::parse(text);
        return ParseRig(root, source);
    } catch (const JsonLimitError& e) {
        if (error) *error = e.what();
    } catch (const json::parse_error& e) {
        // parse_error derives from json::exception, so its handler must come before the general
        // one for the byte position to be reported.
        if (error) *error = fmt::format("not valid JSON (byte {})", e.byte);
    } catch (const json::exception& e) {
        if (error) *error = e.what();
    } catch (const RigError& e) {
        if (error) *error = e.what();
    }
    return nullptr;
}

// Read and parse failures meet in `problem`, so both are logged once with the path, even when the
// caller passes no `error`.
std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& filePath, std::string* error) {
    FileText file = ReadFile(filePath, MAX_FILE_BYTES);
    std::string problem;
    std::shared_ptr<const SkeletonData> data;
    if (file.status != ReadStatus::Ok) problem = "the file cannot be read: " + file.problem;
    else data = Parse(file.text, filePath, &problem);
    if (!data) {
        Log::Error("[SkeletonData] Cannot load rig '{0}': {1}", filePath, problem);
        if (error) *error = problem;
    }
    return data;
}

// The cache key is the path as given, before the folder and extension are added, so callers share
// a rig by using the same spelling.
std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
    std::string key(path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second.data;
    // The releaser is registered once, at the first request not answered by the cache. It looks up
    // the current runtime each time it runs and does nothing without one.
    static bool releaserAdded = false;
    if (!releaserAdded) {
        releaserAdded = true;
        SceneManager::AddResourceReleaser([] {
            if (Runtime::HasCurrent()) ReleaseUnused(Runtime::Current().scenes());
        });
    }
    // Completes short paths: "nurse" and "rigs/nurse" both lead to "rigs/nurse.json", and a path
    // that already has both parts is left alone.
    std::string rel = key.rfind("rigs/", 0) == 0 ? key : "rigs/" + key;
    if (rel.size() < 5 || rel.compare(rel.size() - 5, 5, ".json") != 0) rel += ".json";
    auto file = Resources::Locate(rel);
    if (!file) {
        Log::Error("[SkeletonData] Cannot load rig '{0}': no file {1}/{2}", key, Resources::DataRoot(), rel);
        return nullptr;
    }
    auto data = LoadFile(*file);
    // Only successes are stored, so a failed path is tried again on the next call. The rig starts
    // out resident if no transient scene is loaded at this moment.
    if (data) cache[key] = {data, Runtime::HasCurrent() && Runtime::Current().scenes().TransientScenes().empty()};
    return data;
}

// Drops only the cache's references. Skeletons still holding a rig keep it alive, and a later Load
// of that path reads the file into a separate object.
void SkeletonData::ClearCache() { Cache().clear(); }

// Keeps a rig that is in use or marked resident, and erases the rest. The mark is never taken back
// here, so a rig once held while no transient scene was loaded stays cached until ClearCache.
void SkeletonData::ReleaseUnused(const SceneManager& scenes) {
    const bool onlyResident = scenes.TransientScenes().empty();
    // The loop header has no increment because erase already returns the next entry.
    for (auto it = Cache().begin(); it != Cache().end();) {
        Cached& c = it->second;
        // A count of 1 is the cache's own reference; 2 or more means something else still uses the
        // rig.
        const bool held = c.data.use_count() > 1;
        if (held && onlyResident) c.resident = true;
        if (!held && !c.resident) it = Cache().erase(it);
        else ++it;
    }
}

size_t SkeletonData::CacheCount() { return Cache().size(); }

// A linear search returning the first match. ParseRig also calls it on the half-filled list, so it
// must work from `bones` alone.
int SkeletonData::FindBone(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into `skins`, so it is valid only while this SkeletonData lives and that list
// is unchanged.
const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (auto& s : skins)
        if (s.name == skinName) return &s;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

// Checking the first entry is enough because ParseRig puts the default skin there.
const Skin* SkeletonData::defaultSkin() const { return !skins.empty() && skins[0].name == "default" ? &skins[0] : nullptr; }

}  // namespace engine
