#pragma once
// ReviewState: the small rating record, kept as texts in the device preferences under
// "Rating_sessions" (app starts, decimal) and "Rating_appVersionReviewed" (the version for
// which the parent went to the store to rate). A stored value that is not what it should be
// reads as its default, with one warning; the other preferences are untouched.

#include <string>

class ReviewState {
public:
    static constexpr const char* KEY_FORMAT_STRING = "Rating_{0}";
    static constexpr const char* SESSIONS = "sessions";
    static constexpr const char* APP_VERSION_REVIEWED = "appVersionReviewed";
    static constexpr const char* NOT_REVIEWED = "-1";

    static int sessions();
    static void SetSessions(int value);
    static std::string appVersionReviewed();
    static void SetAppVersionReviewed(const std::string& value);
    // Adds one app start to `sessions` (the start-up does it once per run).
    static void CountSession();
    // Two or more app starts and no rating for the running version.
    static bool ShouldReview();
    // Rate this app: opens `storePage`, then records the running version as reviewed. A page
    // that cannot be opened records nothing: false.
    static bool RateThisApp(const std::string& storePage);

    // The running app's version text (the build's version; an update changes it).
    static const std::string& appVersion();
    // Stands in for an update: the running version text from now on.
    static void SetAppVersion(const std::string& version);

private:
    static std::string Key(const char* name);
};

// The rating prompt's record of this run: the bound dialog asks at most once per app start.
class RatingPrompt {
public:
    bool askedThisRun = false;
};
