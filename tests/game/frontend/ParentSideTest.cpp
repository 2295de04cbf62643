// The parent side driven as a parent would: the parent area and its gated links, the rating
// record, the home banner and the promo button's labels.
#include "HomeFixture.h"

#include <optional>
#include <set>
#include <tuple>

#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/frontend/BannerModel.h"
#include "game/frontend/ParentAreaMediator.h"
#include "game/frontend/ParentAreaView.h"
#include "game/frontend/ParentLinks.h"
#include "game/frontend/QMGate.h"
#include "game/frontend/QMPromoButton.h"
#include "game/frontend/RateUsMediator.h"
#include "game/frontend/RateUsView.h"
#include "game/frontend/SlidingPage.h"
#include "mvc/MediationBinder.h"
#include "game/frontend/ReviewState.h"

namespace {

using State = QuillmossUtils::UIScreenMediator::State;
// A copy taken at program start, before a test can change the version. The fixture's destructor
// puts it back, because the version is shared by the whole process.
const std::string RH_TEST_APP_VERSION = ReviewState::appVersion();

// Opens the parent area on top of the started home scene and collects the links that would be
// opened, so tests can compare OpenedLinks() with what they expect. Recording and the app version
// are process-wide, hence the clean-up in the destructor. Calling SetRecordLinks(true) again in
// the middle of a test starts an empty list.
struct ParentAreaFixture : HomeFixture {
    ParentAreaFixture() { engine::Platform::SetRecordLinks(true); }
    ~ParentAreaFixture() override {
        engine::Platform::SetRecordLinks(false);
        ReviewState::SetAppVersion(RH_TEST_APP_VERSION);
    }
    ParentAreaView& view() { return *Find("ParentAreaScreen")->GetComponent<ParentAreaView>(); }
    ParentAreaMediator& mediator() { return *dynamic_cast<ParentAreaMediator*>(context().GetMediator(view())); }
    QuillmossUtils::QMGateView& areaGate() { return *view().parentGate; }
    // Ends with the area fully slid in; the extra 0.1 s keeps the check clear of the last frame of
    // the slide. The ASSERT leaves just this helper, so a test that calls it runs on after a
    // failure.
    void OpenParentArea() {
        LoadHomeVisited();
        Tap("ParentAreaButton");
        Seconds(ParentAreaView::UI_TRANSITION_DURATION + 0.1);
        ASSERT_EQ(mediator().state(), State::Shown);
    }
    // A point of the button `name` that shows on screen (no page over it), in screen pixels;
    // none when every point of it is covered. The clear input locks are left out of the look.
    std::optional<engine::Vec2> ExposedPoint(const std::string& name) {
        // The state of every lock is noted before it is switched off, so that a lock that was
        // already off is not switched on at the end.
        std::vector<std::pair<engine::Object*, bool>> locks;
        // An active input lock is invisible but would take the ray in place of the button, and the
        // button would look covered. With the locks off, the ray finds what the player sees.
        for (const char* lock : {"ParentAreaInputLock", "TeamPageInputLock", "MoreAppsPageInputLock", "PrivacyPageInputLock"}) {
            engine::Object* o = Find(lock);
            locks.emplace_back(o, o->activeSelf());
            o->SetActive(false);
        }
        engine::Object* button = Find(name);
        auto* rect = button->GetComponent<engine::RectTransform>();
        engine::Vec2 c = rect->ScreenCenter();
        std::optional<engine::Vec2> found;
        // Tries a grid of points 6 pixels apart, up to 300 to either side of the centre and 60
        // above and below it, and stops at the first that fits. Starting from a corner of the grid
        // finds a strip of the button that still sticks out beside a page, even when its centre is
        // covered.
        for (float dy = -60; dy <= 60 && !found; dy += 6)
            for (float dx = -300; dx <= 300 && !found; dx += 6) {
                engine::Vec2 p{c.x + dx, c.y + dy};
                engine::Object* hit = engine::UiRaycast(p);
                // The point must lie within the button's own rectangle, and the ray must end on
                // the button or on something inside it, such as its label.
                if (rect->ContainsScreenPoint(p) && hit && (hit == button || hit->IsChildOf(button))) found = p;
            }
        // The locks have to be back before the caller taps: whether they stop the tap is what the
        // test is about.
        for (auto [lock, active] : locks) lock->SetActive(active);
        return found;
    }
    // Like Tap, but at a given point: Tap always aims at the centre, which a page may cover.
    void TapAt(engine::Vec2 p) {
        input->InjectTouchDown(1, p);
        runtime->StepFrames(1);
        input->InjectTouchUp(1, p);
        runtime->StepFrames(1);
    }
    // Answers the parent area's gate right or wrong, then waits for the check.
    void Answer(bool right) {
        // The gate must be open before its result is turned into a number.
        ASSERT_TRUE(areaGate().IsShown());
        int answer = std::stoi(areaGate().correctResult());
        // The wrong answer is the next digit, wrapped so that it stays on the keypad: 4 gives 5
        // and 9 gives 0.
        Tap("GateDigit" + std::to_string(right ? answer : (answer + 1) % 10));
        Seconds(0.6);
    }
};

TEST_F(ParentAreaFixture, SlidesInIgnoresCloseWhileSlidingAndBackReturnsHome) {
    LoadHomeVisited();
    Tap("ParentAreaButton");
    EXPECT_EQ(mediator().state(), State::Showing);
    // Tap needs two frames, so the area is still sliding here and the close button must leave the
    // state at Showing.
    Tap("ParentAreaCloseButton");
    EXPECT_EQ(mediator().state(), State::Showing);
    Seconds(ParentAreaView::UI_TRANSITION_DURATION);
    EXPECT_EQ(mediator().state(), State::Shown);
    input->InjectBackKey();
    Seconds(ParentAreaView::UI_TRANSITION_DURATION + 0.1);
    EXPECT_EQ(mediator().state(), State::Hidden);
    // The area is hidden before home is ready again, so home gets a further second to reach Shown.
    Seconds(1);
    EXPECT_EQ(home().state(), State::Shown);
}

// While the panel slides in, while a page slides over it and while a page lies on it, the
// panel's buttons that still show do nothing, nor do the page's own while it slides; once the
// page has gone the panel's answer.
TEST_F(ParentAreaFixture, PanelButtonsDoNothingWhileSlidingOrUnderAPage) {
    // The name of the page that counts as shown, or "none". IsShown() turns true as soon as a page
    // starts to slide in and false as soon as it starts to slide out, so the name changes at the
    // start of a slide.
    auto page = [this]() -> std::string {
        for (auto [name, p] : {std::pair{"team", view().teamScreen.Get()}, {"moreApps", view().moreAppsScreen.Get()}, {"privacy", view().privacyScreen.Get()}})
            if (p->IsShown()) return name;
        return "none";
    };
    struct Case { const char* moment; const char* button; };
    // The order matters, since the cases run on one home scene and hand their state on. The two
    // "area sliding in" cases come first and end with the area hidden; the first page case opens
    // it again and the later ones find it open.
    const Case cases[] = {{"area sliding in", "ParentAreaTeamButton"},   {"area sliding in", "ParentAreaLink_Website"},
                          {"page sliding in", "ParentAreaTeamButton"},   {"page sliding in", "ParentAreaLink_Facebook"},
                          {"page sliding in", "PromoButton"},            {"page nearly in", "AppIcon_FireStation"},
                          {"page nearly in", "MoreAppsPageBackButton"},  {"page open", "ParentAreaCloseButton"},
                          {"page sliding out", "ParentAreaPrivacyButton"}, {"page sliding out", "ParentAreaCloseButton"}};
    LoadHomeVisited();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moment) + ": " + c.button);
        const std::string moment = c.moment;
        const bool areaSliding = moment == "area sliding in";
        // Opens the area when the case is about its own slide or when the case before has left it
        // closed. In the first situation the wait is 0.2 s, in the middle of the slide; in the
        // second it is 1 s, well past it.
        if (areaSliding || mediator().state() != State::Shown) {
            ASSERT_EQ(home().state(), State::Shown);
            Tap("ParentAreaButton");
            Seconds(areaSliding ? 0.2 : 1);
            ASSERT_EQ(mediator().state(), areaSliding ? State::Showing : State::Shown);
        }
        if (!areaSliding) {
            Tap("ParentAreaMoreAppsButton");
            // Picks the moment of the page's slide: 0.05 s is just after the start, 0.25 s is
            // close to the end and 0.6 s is after it. "page sliding out" also waits the full 0.6 s
            // here, because the page must be open before its back button can be used.
            Seconds(moment == "page sliding in" ? 0.05 : moment == "page nearly in" ? 0.25 : 0.6);
            ASSERT_EQ(page(), "moreApps");
            if (moment == "page sliding out") {
                Tap("MoreAppsPageBackButton");
                Seconds(0.4);
            }
        }
        const std::string expected = moment == "page sliding in" || moment == "page nearly in" || moment == "page open" ? "moreApps" : "none";
        std::optional<engine::Vec2> at = ExposedPoint(c.button);
        // Without a visible point the tap would hit something else, and the checks below would
        // pass without testing the button.
        ASSERT_TRUE(at.has_value()) << "no point of the button shows";
        TapAt(*at);
        // The three things a button here could have set off: the area's gate, the promo button's
        // separate gate object, or a change of page.
        EXPECT_FALSE(areaGate().IsShown());
        EXPECT_EQ(engine::Object::Find(QuillmossUtils::QMGate::RESOURCE), nullptr);
        EXPECT_EQ(page(), expected);
        // Looks again after a second, so that a reaction that was merely delayed until the end of
        // the slide is caught as well.
        Seconds(1);
        EXPECT_EQ(mediator().state(), State::Shown);
        EXPECT_EQ(page(), expected);
        // Back: the page closes, or (after the area's own slide) the area.
        if (page() != "none" || areaSliding) {
            input->InjectBackKey();
            Seconds(1.5);
        }
        ASSERT_EQ(page(), "none");
        // After an area case the back key has closed the area itself. After a page case the page
        // alone has gone and the area stays open for the next case.
        ASSERT_EQ(mediator().state(), areaSliding ? State::Hidden : State::Shown);
    }
    // Unlocked again: the same buttons answer.
    ASSERT_EQ(mediator().state(), State::Shown);
    // The counterpart to the cases above: taps do work once nothing slides, so the earlier silence
    // came from the locks and not from dead buttons.
    Tap("ParentAreaTeamButton");
    Seconds(0.6);
    EXPECT_EQ(page(), "team");
    input->InjectBackKey();
    Seconds(0.6);
    Tap("ParentAreaLink_Website");
    EXPECT_TRUE(areaGate().IsShown());
    EXPECT_TRUE(engine::Platform::OpenedLinks().empty());
}

// On a 16:9 screen, a 4:3 tablet and a 19.5:9 phone the panel, each page and each rating popup
// lie whole on the screen, the close and back buttons included, and the banner stays clear of
// the corner buttons.
TEST_F(ParentAreaFixture, PanelsPagesAndPopupsLieWholeOnEveryScreen) {
    // Bound before the home scene is loaded, so that the rating view has its mediator when the
    // scene comes up; the second half of the test needs the dialog.
    context().mediationBinder().Bind<RateUsView, RateUsMediator>();
    OpenParentArea();
    // Works in canvas units and not in pixels: the canvas size is read at each call, as it can
    // change with the screen's shape. Touching the edge counts as inside.
    auto inside = [this](const char* name) {
        engine::Object* o = Find(name);
        auto* rt = o->GetComponent<engine::RectTransform>();
        const engine::Vec2 canvas = rt->canvas()->size();
        const engine::Rect r = rt->CanvasRect();
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= canvas.x && r.y + r.height <= canvas.y;
    };
    struct Screen { int width, height; };
    for (const Screen s : {Screen{1280, 720}, Screen{1024, 768}, Screen{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        runtime->SetScreenSize(s.width, s.height);
        // The layout follows the new screen size during the next frames, so the rectangles must
        // not be read before.
        runtime->StepFrames(2);
        for (const char* name : {"ParentAreaContent", "ParentAreaCloseButton", "PromoButton", "ParentAreaLink_Youtube"}) EXPECT_TRUE(inside(name)) << name;
        // Each page is closed by its own back button before the next is opened, as the panel's
        // buttons do nothing under a page. Tapping that button also shows that it can be reached
        // on this screen.
        for (const auto& [button, page, back] : {std::tuple{"ParentAreaTeamButton", "TeamPage", "TeamPageBackButton"},
                                                 std::tuple{"ParentAreaMoreAppsButton", "MoreAppsPage", "MoreAppsPageBackButton"},
                                                 std::tuple{"ParentAreaPrivacyButton", "PrivacyPage", "PrivacyPageBackButton"}}) {
            Tap(button);
            Seconds(0.6);
            EXPECT_TRUE(inside(page)) << page;
            EXPECT_TRUE(inside(back)) << back;
            Tap(back);
            Seconds(0.6);
        }
    }
    // The area has to be gone and home back before the rating dialog is shown over it.
    Tap("ParentAreaCloseButton");
    Seconds(1.6);
    for (const Screen s : {Screen{1280, 720}, Screen{1024, 768}, Screen{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        runtime->SetScreenSize(s.width, s.height);
        // Shows the dialog by event. Answering No leads to the support popup and a second No
        // closes the dialog, so the next screen size starts from home again.
        context().dispatcher().Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::RateUs});
        Seconds(1.2);
        EXPECT_TRUE(inside("LikeUsPopup"));
        Tap("RateLikeNo");
        Seconds(1.2);
        EXPECT_TRUE(inside("SupportPopup"));
        Tap("SupportNo");
        Seconds(1.5);
        // The banner's place ends left of the parent-area button.
        const engine::Rect place = Find("BannerPlace")->GetComponent<engine::RectTransform>()->CanvasRect();
        const engine::Rect corner = Find("ParentAreaButton")->GetComponent<engine::RectTransform>()->CanvasRect();
        // Strictly less: the banner's place may not even touch the button's left edge.
        EXPECT_LT(place.x + place.width, corner.x);
    }
}

// Every link out and every app icon: cancel and a wrong answer open nothing, the right one
// opens exactly the configured link.
TEST_F(ParentAreaFixture, EveryLinkOutAsksTheGateFirst) {
    OpenParentArea();
    const ParentLinks& links = context().injector().Get<ParentLinks>();
    struct Case { const char* page; const char* button; std::string link; };
    // A null page means that the button is on the panel itself; otherwise the first name is the
    // button that opens its page. The plain links are compared with the loaded configuration, the
    // store pages with the full address written out.
    const Case cases[] = {
        {nullptr, "ParentAreaLink_Website", links.Link("website")},
        {nullptr, "ParentAreaLink_Facebook", links.Link("facebook")},
        {nullptr, "ParentAreaLink_Twitter", links.Link("twitter")},
        {nullptr, "ParentAreaLink_Youtube", links.Link("youtube")},
        {nullptr, "ParentAreaRateButton", "https://play.google.com/store/apps/details?id=example.quillmoss.rescuehospital"},
        {"ParentAreaTeamButton", "ParentAreaLink_TeamSite", links.Link("team")},
        {"ParentAreaMoreAppsButton", "AppIcon_FireStation", "https://play.google.com/store/apps/details?id=example.quillmoss.firestation"},
        {"ParentAreaMoreAppsButton", "AppIcon_BuildersYard", "https://play.google.com/store/apps/details?id=example.quillmoss.buildersyard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // An empty entry would hide its button, so the case fails here with a clear cause and not
        // at a later tap.
        ASSERT_FALSE(c.link.empty());
        if (c.page) {
            Tap(c.page);
            Seconds(0.6);
        }
        Tap(c.button);
        ASSERT_TRUE(areaGate().IsShown());
        Tap("GateCloseButton");
        EXPECT_FALSE(areaGate().IsShown());
        Tap(c.button);
        Answer(false);
        // Checked after both the cancelled gate and the wrong answer, so it covers the two at
        // once.
        EXPECT_TRUE(engine::Platform::OpenedLinks().empty());
        Tap(c.button);
        Answer(true);
        ASSERT_EQ(engine::Platform::OpenedLinks().size(), 1u);
        EXPECT_EQ(engine::Platform::OpenedLinks()[0], c.link);
        // Empties the list of recorded links, so that the next case again expects exactly one.
        engine::Platform::SetRecordLinks(true);
        if (c.page) {
            // The back key closes the page on top and not the area, so the next case starts from
            // the panel.
            input->InjectBackKey();
            Seconds(1);
        }
    }
    EXPECT_EQ(mediator().state(), State::Shown);
}

TEST_F(ParentAreaFixture, RatingStopsThePromptUntilTheVersionChanges) {
    // The start-up run by the fixture has already counted one session, so the tests set the number
    // they need by hand.
    EXPECT_EQ(ReviewState::sessions(), 1);  // this start
    ReviewState::SetSessions(0);
    // "-1" stands for no version booked yet. It differs from the running version, so at this point
    // the number of sessions alone decides: 0 is too few and 2 is enough.
    EXPECT_EQ(ReviewState::appVersionReviewed(), "-1");
    EXPECT_FALSE(ReviewState::ShouldReview());
    ReviewState::SetSessions(2);
    EXPECT_TRUE(ReviewState::ShouldReview());
    OpenParentArea();
    Tap("ParentAreaRateButton");
    Answer(true);
    // Read from the preferences by key, to show that the booking is stored and not just held in
    // memory.
    EXPECT_EQ(engine::Preferences::Shared().GetString("Rating_appVersionReviewed"), ReviewState::appVersion());
    EXPECT_FALSE(ReviewState::ShouldReview());
    // A rating is booked for one version. Any other text, here the same version with ".1" added,
    // no longer equals the booked one, and the prompt is due again.
    ReviewState::SetAppVersion(ReviewState::appVersion() + ".1");
    EXPECT_TRUE(ReviewState::ShouldReview());
}

TEST_F(ParentAreaFixture, DamagedRatingAndBannerValuesReadAsDefaultsWithOneWarning) {
    struct Case { const char* key; const char* value; };
    // Wrong in different ways: no number, a negative count, broken JSON, a text for a number and a
    // number for a flag. In BANNER one bad field discards the whole record: the good
    // homeScreenVisits values 3 and 2 in these cases are lost too, since the model must equal a
    // new one.
    const Case cases[] = {{"Rating_sessions", "many"}, {"Rating_sessions", "-4"}, {"BANNER", "{not json"},
                          {"BANNER", R"({"bannerAt":"5","homeScreenVisits":3,"showBanner":false,"bannerIndex":0})"},
                          {"BANNER", R"({"bannerAt":0,"homeScreenVisits":-2,"showBanner":false,"bannerIndex":0})"},
                          {"BANNER", R"({"bannerAt":0,"homeScreenVisits":2,"showBanner":1,"bannerIndex":0})"}};
    engine::Preferences& prefs = engine::Preferences::Shared();
    // A neighbouring key, to prove that a damaged value does not cost the rest of the preferences.
    prefs.SetString("other", "kept");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        prefs.SetString(c.key, c.value);
        // Created after the value is set and anew for each case, so it counts the warnings of this
        // one reading.
        engine::LogCapture warnings;
        if (std::string(c.key) == "BANNER") {
            BannerModel model;
            model.Load();
            EXPECT_EQ(model.ToJson(), BannerModel().ToJson());
        } else {
            EXPECT_EQ(ReviewState::sessions(), 0);
        }
        int warned = 0;
        // Adds 1 for a line that is a warning and also names the key; warnings about something
        // else do not count.
        for (const auto& line : warnings.Lines()) warned += line.level == engine::LogLevel::Warning && line.text.find(c.key) != std::string::npos;
        EXPECT_EQ(warned, 1);
        EXPECT_EQ(prefs.GetString("other"), "kept");
    }
}

TEST_F(ParentAreaFixture, BannerShowsOnTheFifthVisitStaysUntilClosedAndCyclesDesigns) {
    // One more visit: home is unloaded and loaded again, and each load counts. The frames stepped
    // are what an asynchronous load needs to finish.
    auto visit = [this] {
        UnloadHome();
        runtime->scenes().LoadSceneAsync(SceneNames::Home);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
    };
    // Without this marker the home screen would still be in its first-visit state.
    userState().AddProgressMarker("prhmvst");
    LoadHome();  // visit 1
    for (int v = 2; v <= 4; ++v) {
        visit();
        EXPECT_FALSE(Active("Banner_1")) << v;
        EXPECT_FALSE(Active("Banner_2")) << v;
    }
    visit();  // 5
    ASSERT_TRUE(Active("Banner_1"));
    // It waits 300 units above its place, then slides down.
    float place = Find("Banner_1")->transform.localPosition().y - 300;
    // After 0.7 s the banner has not moved at all, and after 1.5 s it has arrived; the slide lies
    // in between.
    Seconds(0.7);
    EXPECT_FLOAT_EQ(Find("Banner_1")->transform.localPosition().y, place + 300);
    Seconds(0.8);
    EXPECT_NEAR(Find("Banner_1")->transform.localPosition().y, place, 0.01);
    // Its question: the back key closes it, the game goes on.
    Tap("BannerMoreAppsButton");
    ASSERT_TRUE(gate().IsShown());
    input->InjectBackKey();
    runtime->StepFrames(2);
    EXPECT_FALSE(gate().IsShown());
    // The back key was used up by the gate. Had it gone on to the home screen, it could have asked
    // the game to quit.
    EXPECT_FALSE(engine::Platform::QuitRequested());
    visit();  // 6: not closed, so shown again at once
    ASSERT_TRUE(Active("Banner_1"));
    // A banner that was left open is in its place on the first frame of the next visit, without
    // the wait and the slide.
    EXPECT_NEAR(Find("Banner_1")->transform.localPosition().y, place, 0.01);
    Tap("BannerCloseButton");
    Seconds(1);
    EXPECT_FALSE(Active("Banner_1"));
    // The next banner is counted from the visit on which the last one appeared, not from its
    // closing: it came on visit 5 and was closed on visit 6, yet the following one is due on visit
    // 10.
    for (int v = 7; v <= 10; ++v) visit();
    ASSERT_TRUE(Active("Banner_2"));
    // The banner must have finished its slide before its button can be tapped at its final place.
    Seconds(1.6);
    // Its rate button: the gate, this app's store page, the version booked, the banner closed.
    Tap("BannerRateButton");
    Tap("GateDigit" + gate().correctResult());
    Seconds(1.5);
    EXPECT_EQ(engine::Platform::OpenedLinks(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=example.quillmoss.rescuehospital"});
    EXPECT_EQ(ReviewState::appVersionReviewed(), ReviewState::appVersion());
    EXPECT_FALSE(Active("Banner_2"));
    BannerModel stored;
    stored.Load();
    // bannerIndex holds the design to show next: 0 after the second banner, and 1 after the first
    // design has come round again at the end of this test.
    EXPECT_EQ(stored.bannerIndex, 0);  // after the last design, the first
    EXPECT_EQ(stored.homeScreenVisits, 10);
    // bannerAt is the visit on which the banner last appeared. With 10 stored here, the next one
    // comes on visit 15.
    EXPECT_EQ(stored.bannerAt, 10);
    EXPECT_FALSE(stored.showBanner);
    // Five visits on, the first design again; its more-apps button opens the maker's store page.
    for (int v = 11; v <= 15; ++v) visit();
    ASSERT_TRUE(Active("Banner_1"));
    Seconds(1.6);
    // Clears the store page recorded above, so the list can be compared as a whole again.
    engine::Platform::SetRecordLinks(true);
    Tap("BannerMoreAppsButton");
    Tap("GateDigit" + gate().correctResult());
    Seconds(1.5);
    EXPECT_EQ(engine::Platform::OpenedLinks(), std::vector<std::string>{"market://search?q=pub:Quillmoss.example"});
    stored.Load();
    EXPECT_EQ(stored.bannerIndex, 1);
}

// A links file with refused, empty or broken entries: those buttons are hidden, the rest work,
// and a file that is not JSON at all leaves the parent area opening without any link.
TEST_F(ParentAreaFixture, BadLinksAreHiddenAndTheParentAreaStillOpens) {
    struct Case { const char* text; std::vector<std::string> shown; std::vector<std::string> hidden; };
    // In the first file the schemes file and ftp are refused, facebook is empty and team is
    // missing, so those buttons go, while the https link stays. The rate button depends on the
    // store id of thisApp, which is good, and "../x" is not a store id. In the second file nothing
    // can be read, but the team and privacy buttons remain because they open pages inside the
    // game.
    const Case cases[] = {
        {R"J({"links": {"website": "file:///etc/passwd", "facebook": "", "twitter": "https://t.example/q", "youtube": "ftp://v.example/"},
              "storePages": {"android": "market://details?id={0}"}, "thisApp": "RescueHospital",
              "apps": [{"id": "RescueHospital", "android": "a.b"}, {"id": "FireStation", "android": "../x"}, {"id": "FarmFriends", "android": "c.d"}]})J",
         {"ParentAreaLink_Twitter", "ParentAreaRateButton", "AppIcon_FarmFriends"},
         {"ParentAreaLink_Website", "ParentAreaLink_Facebook", "ParentAreaLink_Youtube", "ParentAreaLink_TeamSite", "AppIcon_FireStation"}},
        {"{broken", {"ParentAreaTeamButton", "ParentAreaPrivacyButton"},
         {"ParentAreaLink_Website", "ParentAreaLink_Twitter", "ParentAreaRateButton", "ParentAreaLink_TeamSite"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto links = std::make_shared<ParentLinks>();
        links->Load("config/parent_links.json", c.text);
        // Replaces the bound links before OpenParentArea loads the home scene, so that the buttons
        // are set up from this file.
        context().injector().BindInstance(links);
        OpenParentArea();
        // The pages hold some of them: look on the panel and on each page.
        std::set<std::string> seen;
        // Collects names over several looks, because a button on a page is active in the hierarchy
        // just while that page is open. A shown button has to turn up at least once, and a hidden
        // one in none of the looks.
        auto look = [&] {
            for (const auto* names : {&c.shown, &c.hidden})
                for (const std::string& name : *names)
                    if (Active(name)) seen.insert(name);
        };
        look();
        for (const char* button : {"ParentAreaTeamButton", "ParentAreaMoreAppsButton"}) {
            Tap(button);
            Seconds(0.6);
            look();
            input->InjectBackKey();
            Seconds(0.6);
        }
        for (const std::string& name : c.shown) EXPECT_TRUE(seen.count(name)) << name;
        for (const std::string& name : c.hidden) EXPECT_FALSE(seen.count(name)) << name;
        // Forces the next case to load the scene anew; otherwise its buttons would still be those
        // of the previous links.
        UnloadHome();
    }
}

// The game leaves the rating dialog unbound; bound here, it runs its three popups.
TEST_F(ParentAreaFixture, RatingDialogWhenBound) {
    // Must come before the home scene is loaded, or the dialog's view would have no mediator to
    // fetch below.
    context().mediationBinder().Bind<RateUsView, RateUsMediator>();
    LoadHomeVisited();
    auto& dialog = *Find("RateUsScreen")->GetComponent<RateUsView>();
    auto& rate = *dynamic_cast<RateUsMediator*>(context().GetMediator(dialog));
    // The dialog has a gate of its own. This name hides the fixture's gate(), which belongs to the
    // home screen.
    auto& gate = *dialog.parentGate;
    context().dispatcher().Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::RateUs});
    // Short of the end of the fade on purpose: the popup is visible but must not yet take a tap.
    Seconds(0.6);
    ASSERT_TRUE(Active("LikeUsPopup"));
    Tap("RateLikeYes");  // still fading in: nothing
    EXPECT_FALSE(Active("RateUsPopup"));
    Seconds(0.6);
    ASSERT_EQ(rate.state(), State::Shown);
    Tap("RateLikeYes");
    // The first popup has to go and the second to come before the buttons of the second can be
    // used.
    Seconds(1.1);
    ASSERT_TRUE(Active("RateUsPopup"));
    EXPECT_FALSE(Active("LikeUsPopup"));
    Tap("RateYes");
    ASSERT_TRUE(gate.IsShown());
    Tap("GateCloseButton");
    EXPECT_TRUE(Active("RateUsPopup"));  // a cancelled gate leaves the popup
    Tap("RateYes");
    Tap("GateDigit" + gate.correctResult());
    Seconds(0.6);
    ASSERT_EQ(engine::Platform::OpenedLinks().size(), 1u);
    EXPECT_EQ(engine::Platform::OpenedLinks()[0], "https://play.google.com/store/apps/details?id=example.quillmoss.rescuehospital");
    EXPECT_EQ(ReviewState::appVersionReviewed(), "-1");  // the dialog does not book a rating
    // Once the link is open the dialog closes by itself, without a further tap.
    Seconds(1.2);
    EXPECT_EQ(rate.state(), State::Hidden);
    EXPECT_FALSE(Active("RateUsContent"));

    // Disliked: the support popup and the help page.
    engine::Platform::SetRecordLinks(true);
    // Shown by event a second time in the same run: the limit of once per app start holds for the
    // automatic prompt, not for this way in.
    context().dispatcher().Dispatch(UIEventId::UI_SCREENS_SHOW, UIScreenIdList{UIScreenId::RateUs});
    Seconds(1.2);
    Tap("RateLikeNo");
    Seconds(1.1);
    ASSERT_TRUE(Active("SupportPopup"));
    Tap("SupportYes");
    Tap("GateDigit" + gate.correctResult());
    Seconds(0.6);
    ASSERT_EQ(engine::Platform::OpenedLinks().size(), 1u);
    EXPECT_EQ(engine::Platform::OpenedLinks()[0], context().injector().Get<ParentLinks>().Link("help"));
}

// The one binding turns the prompt on: a bound dialog asks by itself on the home screen while
// ShouldReview() holds, once per app start; unbound, or before a second start, it never does.
TEST_F(ParentAreaFixture, TheBindingAloneTurnsTheRatingPromptOn) {
    auto visit = [this] {
        UnloadHome();
        runtime->scenes().LoadSceneAsync(SceneNames::Home);
        runtime->StepFrames(engine::SceneManager::LOAD_FRAMES + 1);
        Seconds(1.2);
    };
    // Searches the whole log since it was last cleared. Nothing clears it between the cases, so
    // the case that expects the prompt has to be the last one.
    auto asked = [this] { return log.Contains("Showing screen with id=RateUs"); };
    LoadHomeVisited();
    struct Case { bool bound; int sessions; const char* reviewed; bool asks; };
    // Each of the first three cases lacks one condition: the binding, despite 5 sessions; a second
    // session; a version not yet rated. The last has all of them, with 2 sessions as the smallest
    // number that is enough.
    const Case cases[] = {{false, 5, "-1", false},
                          {true, 1, "-1", false},
                          {true, 3, ReviewState::appVersion().c_str(), false},
                          {true, 2, "-1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bound) + " " + std::to_string(c.sessions) + " " + c.reviewed);
        // A binding stays for the rest of the test, so the unbound case must come first.
        if (c.bound) context().mediationBinder().Bind<RateUsView, RateUsMediator>();
        // Session count and booked version are set before the visit, because the home screen
        // decides about the prompt as it comes up.
        ReviewState::SetSessions(c.sessions);
        ReviewState::SetAppVersionReviewed(c.reviewed);
        visit();
        EXPECT_EQ(asked(), c.asks);
        EXPECT_EQ(Active("LikeUsPopup"), c.asks);
    }
    // Declined: the dialog goes, the home screen is there, and this run does not ask again.
    Tap("RateLikeNo");
    Seconds(1.2);
    Tap("SupportNo");
    Seconds(1.5);
    EXPECT_FALSE(Active("RateUsContent"));
    EXPECT_EQ(home().state(), State::Shown);
    // Removes the line of the prompt just declined, which asked() would otherwise still find.
    log.Clear();
    // ShouldReview() would still hold here, with 2 sessions and no version booked, so what keeps
    // the dialog away is the rule of one prompt per app start.
    visit();
    EXPECT_FALSE(asked());
    EXPECT_EQ(ReviewState::appVersionReviewed(), "-1");
}

// The promo button's own gate: the store search opens only on the right answer.
TEST_F(ParentAreaFixture, PromoButtonOpensTheStoreBehindItsOwnGate) {
    OpenParentArea();
    const std::string search = context().injector().Get<ParentLinks>().Link("moreAppsSearch");
    // The back key closes its question and leaves the parent area open.
    Tap("PromoButton");
    // This gate is an object of its own that exists while the question is open, so the tests look
    // for it by name and expect null after it has closed.
    ASSERT_NE(engine::Object::Find(QuillmossUtils::QMGate::RESOURCE), nullptr);
    input->InjectBackKey();
    Seconds(0.6);
    EXPECT_EQ(engine::Object::Find(QuillmossUtils::QMGate::RESOURCE), nullptr);
    EXPECT_EQ(mediator().state(), State::Shown);
    // The wrong answer comes first: the list of opened links must still be empty after it, and the
    // right answer then has to add exactly one link, without a reset in between.
    for (bool right : {false, true}) {
        Tap("PromoButton");
        engine::Object* gateObject = engine::Object::Find(QuillmossUtils::QMGate::RESOURCE);
        ASSERT_NE(gateObject, nullptr);
        auto* gate = gateObject->GetComponent<QuillmossUtils::QMGate>();
        EXPECT_EQ(gate->headline->text, "Answer to continue");
        int answer = std::stoi(gate->correctResult);
        Tap("GateDigit" + std::to_string(right ? answer : (answer + 1) % 10));
        Seconds(0.6);
        EXPECT_EQ(engine::Object::Find(QuillmossUtils::QMGate::RESOURCE), nullptr);
        EXPECT_EQ(engine::Platform::OpenedLinks(), right ? std::vector<std::string>{search} : std::vector<std::string>{});
    }
}

TEST(QMPromoButtonTest, LocaleRuleAndTheItalianHeadline) {
    // No start-up has run in this plain test, so the table of texts must be filled by hand before
    // a locale is set.
    QuillmossUtils::QMPromoButton::FillLanguageKeys();
    QuillmossUtils::QMPromoButton button;
    struct Case { const char* locale; const char* label; const char* headline; };
    // The unknown locale xx falls back to the English texts. The space at the end of the Italian
    // headline is part of the text and is compared too.
    const Case cases[] = {{"xx", "More Apps", "Answer to continue"},
                          {"it", "Più App", "Rispondi per continuare "},
                          {"zh-Hanst", "更多 App", "回答以繼續"},
                          {"fr", "Plus d\u2019applications", "Répondez pour continuer"}};
    for (const Case& c : cases) {
        button.SetLocale(c.locale);
        EXPECT_EQ(button.gateHeadline, c.headline) << c.locale;
        EXPECT_EQ(QuillmossUtils::QMPromoButton::languageKeys[button.locale]["ui.moreapps"], c.label) << c.locale;
    }
    EXPECT_EQ(QuillmossUtils::QMPromoButton::languageKeys.size(), 16u);
}

// A links file that is broken or names other schemes: those links are hidden, with a line
// naming the file and the entry.
TEST(ParentLinksTest, BadEntriesAreRefusedWithFileAndEntry) {
    engine::LogCapture log;
    ParentLinks links;
    // The raw string needs its own delimiter J: the text contains a closing bracket followed by a
    // quote, which would end a plain raw string at the website entry.
    links.Load("config/parent_links.json", R"J({"links": {"website": "javascript:alert(1)", "team": "", "help": "https://help.example/", "facebook": 4},
        "storePages": {"android": "market://details?id={0}"}, "thisApp": "RescueHospital",
        "apps": [{"id": "RescueHospital", "android": "a.b"}, {"id": "FireStation", "android": "x; rm -rf /"}, {"id": "Nope"}]})J");
    // A refused link reads as an empty text, which is also what a missing one gives, so callers
    // have one value to test for.
    EXPECT_EQ(links.Link("website"), "");
    EXPECT_TRUE(log.Contains("[ParentLinks::Load] config/parent_links.json: links.website = javascript:alert(1) is refused"));
    EXPECT_TRUE(log.Contains("config/parent_links.json: links.facebook is not a text"));
    EXPECT_EQ(links.Link("help"), "https://help.example/");
    // The store page is the android pattern with {0} replaced by the app's id, here a.b.
    EXPECT_EQ(links.StorePage(AppId::RescueHospital), "market://details?id=a.b");
    EXPECT_EQ(links.StorePage(AppId::FireStation), "");
    // Entries are named by their position counted from 0, so apps[1] is the second app. One bad
    // entry does not stop the others: the first app's page still works and the third gets a line
    // of its own.
    EXPECT_TRUE(log.Contains("apps[1].android = x; rm -rf / is not a store id"));
    EXPECT_TRUE(log.Contains("apps[2].id = Nope names no app"));
    // Loads into the same object again. A file that cannot be read must also clear what was there:
    // help had a link a moment ago and is empty now.
    links.Load("config/parent_links.json", "{broken");
    EXPECT_EQ(links.Link("help"), "");
    EXPECT_TRUE(log.Contains("[ParentLinks::Load] config/parent_links.json is not a JSON object"));
}

}  // namespace
