#pragma once
// ParentLinks: every link the parent side opens, and the table of the maker's apps, read once
// from data/config/parent_links.json. Shipped values use the reserved ".example" domain; a
// publisher replaces them. A link that is empty, missing or not an https, http, market or mailto
// link reads as empty, and the button that would open it is not shown.

#include <string>
#include <string_view>
#include <vector>

#include "game/frontend/AppId.h"

class ParentLinks {
public:
    // The file, as a resource path.
    static constexpr const char* FILE = "config/parent_links";
    // The link names of the file's "links" object.
    static constexpr const char* WEBSITE = "website";
    static constexpr const char* TEAM = "team";
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* TWITTER = "twitter";
    static constexpr const char* YOUTUBE = "youtube";
    static constexpr const char* HELP = "help";
    static constexpr const char* MAKER_STORE_PAGE = "makerStorePage";
    static constexpr const char* MORE_APPS_SEARCH = "moreAppsSearch";
    // The platform whose store pages the desktop opens (its market links become web pages).
    static constexpr const char* PLATFORM = "android";

    struct App {
        AppId id = AppId::None;
        // The text id of its name and the picture of its icon.
        std::string name;
        std::string icon;
        // Its store page, empty when it has none.
        std::string storePage;
    };

    // Reads the file; a missing or broken file leaves every link empty (logged).
    ParentLinks();
    // Reads `text` as the file's content (`file` names it in log lines).
    void Load(const std::string& file, std::string_view text);

    // The link of that name, or empty.
    const std::string& Link(std::string_view name) const;
    // The store page of an app; for `None` the maker's page in the store.
    std::string StorePage(AppId appId) const;
    // The maker's other apps, in the file's order (this app left out).
    std::vector<App> OtherApps() const;
    // This app's entry and its package identifier.
    AppId thisApp() const { return _thisApp; }
    const std::string& packageId() const { return _packageId; }
    // Every app of the table, in the file's order.
    const std::vector<App>& apps() const { return _apps; }

private:
    std::vector<std::pair<std::string, std::string>> _links;
    std::vector<App> _apps;
    AppId _thisApp = AppId::None;
    std::string _packageId;
};
