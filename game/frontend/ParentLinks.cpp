/*
 * Reads the parent area's links table from a JSON resource and answers lookups by link name and by
 * app. Load checks each value as it comes in and stores an empty text for what it refuses, so
 * callers treat empty as "hide the button" and need no further checks. Bad entries cost only
 * themselves, with a warning; a file that is missing or not an object leaves both tables empty.
 */
#include "game/frontend/ParentLinks.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"

namespace {

using nlohmann::json;

// Link returns a reference, so its "not found" answer needs a string that lives as long as the
// program.
const std::string EMPTY;
// Only these names are read from the file's links; other names there are ignored.
constexpr const char* LINK_NAMES[] = {ParentLinks::WEBSITE, ParentLinks::TEAM, ParentLinks::FACEBOOK, ParentLinks::TWITTER, ParentLinks::YOUTUBE,
                                      ParentLinks::HELP, ParentLinks::MAKER_STORE_PAGE, ParentLinks::MORE_APPS_SEARCH};

// A store id goes into a link: letters, digits, dots and underscores only.
bool IsStoreId(const std::string& id) {
    // The parameter is unsigned because isalnum is undefined for negative char values. For example
    // "ab.c_1" passes, while "a-b" and an empty id do not.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
}

// The text of `node[key]` when it is text; a warning naming file and entry otherwise.
std::string TextOf(const json& node, const char* key, const std::string& file, const std::string& entry) {
    auto it = node.find(key);
    // An absent or null entry is allowed and gives an empty text silently; only a value of the
    // wrong type is worth a warning.
    if (it == node.end() || it->is_null()) return {};
    if (!it->is_string()) {
        engine::Log::Warning("[ParentLinks::Load] {0}: {1}.{2} is not a text; left out", file, entry, key);
        return {};
    }
    return it->get<std::string>();
}

// `link` when it may be opened; empty (with a warning naming file and entry) otherwise.
std::string Checked(std::string link, const std::string& file, const std::string& entry) {
    if (link.empty() || engine::Platform::IsOpenableLink(link)) return link;
    engine::Log::Warning("[ParentLinks::Load] {0}: {1} = {2} is refused: only https, http, market and mailto links are opened", file, entry, link);
    return {};
}

}  // namespace

ParentLinks::ParentLinks() {
    std::string file = std::string(FILE) + ".json";
    std::optional<std::string> text = engine::Resources::LoadText(FILE);
    if (!text) {
        engine::Log::Error("[ParentLinks::Load] {0} is missing: the parent area shows no links", file);
        return;
    }
    Load(file, *text);
}

void ParentLinks::Load(const std::string& file, std::string_view text) {
    _links.clear();
    _apps.clear();
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("[ParentLinks::Load] {0} is not a JSON object: the parent area shows no links", file);
        return;
    }
    json links = root.value("links", json::object());
    if (!links.is_object()) {
        engine::Log::Warning("[ParentLinks::Load] {0}: links is not an object; no links shown", file);
        links = json::object();
    }
    // Each known name gets an entry even when its text is missing or refused; the value is then
    // empty.
    for (const char* name : LINK_NAMES) _links.emplace_back(name, Checked(TextOf(links, name, file, "links"), file, std::string("links.") + name));

    std::string pattern;
    // Without a pattern for this platform `pattern` stays empty, the placeholder is not found
    // below, and no app gets a store page.
    if (auto pages = root.find("storePages"); pages != root.end() && pages->is_object()) pattern = TextOf(*pages, PLATFORM, file, "storePages");
    std::string thisApp = TextOf(root, "thisApp", file, "root");
    json apps = root.value("apps", json::array());
    if (!apps.is_array()) {
        engine::Log::Warning("[ParentLinks::Load] {0}: apps is not a list; no apps shown", file);
        apps = json::array();
    }
    for (size_t i = 0; i < apps.size(); ++i) {
        const json& entry = apps[i];
        std::string where = "apps[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            engine::Log::Warning("[ParentLinks::Load] {0}: {1} is not an object; left out", file, where);
            continue;
        }
        App app;
        std::string id = TextOf(entry, "id", file, where);
        // An unknown id is reported by an exception; catching it inside the loop lets the
        // remaining apps load.
        try {
            app.id = EnumExtensions::ToEnum<AppId>(id);
        } catch (const std::exception&) {
            engine::Log::Warning("[ParentLinks::Load] {0}: {1}.id = {2} names no app; left out", file, where, id);
            continue;
        }
        // None is no app of its own: StorePage uses it to ask for the maker's page.
        if (app.id == AppId::None) continue;
        app.name = TextOf(entry, "name", file, where);
        app.icon = TextOf(entry, "icon", file, where);
        std::string storeId = TextOf(entry, PLATFORM, file, where);
        // The id replaces the three characters of the placeholder. With the pattern "p/{0}/q" and
        // the id "a.b", `at` is 2, so "p/", "a.b" and the rest from position 5 give "p/a.b/q". The
        // finished link must still pass Checked.
        size_t at = pattern.find("{0}");
        if (!storeId.empty() && !IsStoreId(storeId))
            engine::Log::Warning("[ParentLinks::Load] {0}: {1}.{2} = {3} is not a store id; its store page is hidden", file, where, PLATFORM, storeId);
        else if (!storeId.empty() && at != std::string::npos)
            app.storePage = Checked(pattern.substr(0, at) + storeId + pattern.substr(at + 3), file, where);
        if (id == thisApp) {
            _thisApp = app.id;
            // The package id is kept only together with a usable store page. This has to be read
            // before `app` is moved into the list below.
            _packageId = app.storePage.empty() ? std::string() : storeId;
        }
        _apps.push_back(std::move(app));
    }
}

const std::string& ParentLinks::Link(std::string_view name) const {
    for (const auto& [key, value] : _links)
        if (key == name) return value;
    return EMPTY;
}

std::string ParentLinks::StorePage(AppId appId) const {
    if (appId == AppId::None) return Link(MAKER_STORE_PAGE);
    for (const App& app : _apps)
        if (app.id == appId) return app.storePage;
    // An app that is not in the table gives the same empty answer as one without a store page.
    return {};
}

std::vector<ParentLinks::App> ParentLinks::OtherApps() const {
    std::vector<App> out;
    for (const App& app : _apps)
        if (app.id != _thisApp) out.push_back(app);
    return out;
}
