/*
 * Turns the running game's models into one JSON object for scripts and adds commands that push the
 * game into a chosen state. The small builders at the top each read one part of the game and
 * mostly return null when that part is absent; ModelsJson gathers them, and "dump-models" writes
 * the result to a file. Nothing is cached between dumps, so every builder looks up its scenes,
 * objects and models again. The other commands change bindings or models through the current
 * mvc::Context and refuse to run without one. Each handler returns an empty string on success and
 * otherwise the message to report.
 */
#include "app/ModelCommands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/Script.h"
#include "app/HouseCommands.h"
#include "app/MiniGameModels.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/EventId.h"
#include "game/core/SceneNames.h"
#include "game/core/HiddenObjects.h"
#include "engine/core/Object.h"
#include "game/core/UserState.h"
#include "game/hiddenobjects/items/HiddenObjectLocation.h"
#include "game/hiddenobjects/items/HiddenObjectLocationContainer.h"
#include "game/hiddenobjects/askers/ItemAskerController.h"
#include "game/house/visit/House.h"
#include "game/core/Mission.h"
#include "game/minigames/whackamole/WhackAMole.h"
#include "game/missions/ForcedMission.h"
#include "engine/audio/AudioClip.h"
#include "game/minigames/puzzle/AudioManager.h"
#include "game/minigames/puzzle/Puzzle.h"
#include "game/minigames/drawing/Drawing.h"
#include "engine/platform/Platform.h"
#include "game/frontend/BannerModel.h"
#include "game/frontend/ParentAreaMediator.h"
#include "game/frontend/ParentAreaView.h"
#include "game/frontend/RateUsMediator.h"
#include "game/frontend/RateUsView.h"
#include "game/frontend/ReviewState.h"
#include "game/frontend/SlidingPage.h"
#include "game/frontend/promo/ContentView.h"
#include "game/frontend/promo/CrossPromotionPopup.h"
#include "game/frontend/promo/PageView.h"
#include "engine/platform/Preferences.h"
#include "game/ui/FadeableCanvasGroup.h"
#include "mvc/Context.h"

namespace app {

namespace {

using nlohmann::json;

json ItemJson(const HiddenObjects::Item& item) { return {{"id", item.id}, {"roomId", item.roomId}, {"size", EnumName(item.size)}}; }

json ItemsJson(const std::vector<HiddenObjects::Item>& items) {
    json out = json::array();
    for (const auto& item : items) out.push_back(ItemJson(item));
    return out;
}

// Where the current item lies in the house: its place (with the path of the place's tap area),
// the closet around it, and the asker of its room; null outside the house.
json CurrentPlaceJson(const HiddenObjects& objects) {
    const HiddenObjectLocation* place = CurrentItemPlace(objects);
    if (!place) return nullptr;
    const engine::Object* parent = place->object()->parent();
    // Just the direct parent is looked at: a place nested one level deeper inside a closet is
    // reported with "closet" and "closetState" null.
    const auto* closet = parent ? parent->GetComponent<HiddenObjectLocationContainer>() : nullptr;
    const engine::Object* touch = place->touchTrigger.Get();
    // "touch" is an empty string, not null, when the place has no tap area object.
    return {{"name", place->object()->name}, {"id", place->id}, {"roomId", place->roomId},
            {"touch", touch ? touch->Path() : std::string()}, {"armed", place->touchIsActive()},
            {"closet", closet ? json(closet->object()->name) : json(nullptr)},
            {"closetState", closet ? json(EnumName(closet->state())) : json(nullptr)}};
}

// The name of the asker of the current item's room; null outside the house.
json CurrentAskerJson(const HiddenObjects& objects) {
    const ItemAskerController* asker = CurrentItemAsker(objects);
    if (!asker) return nullptr;
    return {{"name", asker->object()->name}, {"state", EnumName(asker->state())}};
}

// The jigsaw on the table: its grid as the maker cut it and where play stands; null outside it.
json PuzzleJson() {
    engine::Object* root = engine::Object::Find("Puzzle");
    Puzzle* puzzle = root ? root->GetComponent<Puzzle>() : nullptr;
    if (!puzzle) return nullptr;
    // Until the puzzle has a controller the result holds "picture" and nothing else, so a reader
    // must not count on the other keys whenever "Puzzle" is present.
    json out = {{"picture", puzzle->currentPicture()}};
    PPPuzzleController* c = puzzle->controller();
    if (!c) return out;
    out["displayMode"] = EnumName(c->PiecesDisplayMode);
    out["started"] = c->started();
    if (const PuzzlePieceMaker* maker = c->maker()) {
        json grid = json::array();
        // The maker's nested rows are flattened into one list, row after row. The "id" and the
        // order are what is left to tell where a piece belongs, so the loops must keep this order.
        for (const auto& row : maker->CreatedPiecesData())
            for (const PuzzleMaker::SPieceInfo& piece : row) {
                json joints = json::array();
                for (const PuzzleMaker::SJointInfo& j : piece.GetJoints())
                    joints.push_back({{"side", EnumName(j.JointPosition())}, {"type", EnumName(j.JointType())},
                                      {"width", j.JointWidth()}, {"height", j.JointHeight()}});
                grid.push_back({{"id", piece.ID}, {"joints", std::move(joints)}});
            }
        // The number of pieces in a row is the number of columns, and the number in a column is
        // the number of rows. With NoOfPiecesInRow() 4 and NoOfPiecesInCol() 3 the dump says
        // columns 4, rows 3. The piece sizes leave out the joints, whose own width and height
        // stand with each joint above.
        out["maker"] = {{"columns", maker->NoOfPiecesInRow()}, {"rows", maker->NoOfPiecesInCol()},
                        {"pieceWidth", maker->PieceWidthWithoutJoint()}, {"pieceHeight", maker->PieceHeightWithoutJoint()},
                        {"picture", {maker->PuzzleImageWidth(), maker->PuzzleImageHeight()}}, {"masks", maker->JointMasks().size()},
                        {"pieces", std::move(grid)}};
    }
    json placed = json::array(), hidden = json::array(), loose = json::array();
    for (int i = 0; i < c->pieceCount(); ++i) {
        const engine::Object* piece = c->pieces()[static_cast<size_t>(i)].Get();
        // A slot whose object is gone goes into none of the three lists, so their lengths together
        // can be less than pieceCount().
        if (!piece) continue;
        // The order of the tests decides the list: a placed piece counts as placed even when its
        // object is inactive, and "hidden" means inactive and not yet placed. Each piece lands in
        // one list at most.
        if (c->IsPlaced(i)) placed.push_back(piece->name);
        else if (!piece->activeSelf()) hidden.push_back(piece->name);
        else loose.push_back(piece->name);
    }
    out["piecesPlaced"] = std::move(placed);
    out["piecesHidden"] = std::move(hidden);
    out["piecesLoose"] = std::move(loose);
    // The key is written in either case; null means that no piece is held.
    out["holding"] = c->holdingPiece() ? json(c->holdingPiece()->name) : json(nullptr);
    out["complete"] = c->complete();
    const engine::Object* image = c->actualImage();
    out["finishedPictureShown"] = image && image->activeSelf();
    if (const AudioManager* audio = c->audioManager())
        out["audio"] = {{"effectsPlayed", audio->effectsPlayed()}, {"music", audio->musicClip() ? json(audio->musicClip()->name()) : json(nullptr)},
                        {"musicMuted", audio->musicMuted()}};
    return out;
}

// Writes a colour as # and eight hexadecimal digits, with alpha last: opaque red (255, 0, 0, 255)
// becomes "#FF0000FF". That is nine characters and the terminator, which fit in the buffer of 16.
std::string HtmlColor(engine::Color c) {
    engine::Color32 v = c.ToColor32();
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", v.r, v.g, v.b, v.a);
    return buf;
}

// The drawing board while its scene is loaded: the colour and width of new strokes, the depth of
// new points, the fingers drawing (finger and stroke) and every stroke with its points, colour
// and width; null elsewhere.
json DrawingJson() {
    // The search starts from the drawing scene and not from all loaded objects, so an object
    // called "Drawing" in another scene is not mistaken for the board.
    engine::Scene* scene = engine::Runtime::Current().scenes().GetScene(SceneNames::GAME_DRAWING);
    engine::Object* root = scene ? scene->Find("Drawing") : nullptr;
    const Drawing* drawing = root ? root->GetComponent<Drawing>() : nullptr;
    if (!drawing) return nullptr;
    json links = json::array();
    // A link can outlast its line; the finger is then still listed, with a null stroke.
    for (const Drawing::Link& link : drawing->links())
        links.push_back({{"finger", link.finger.index}, {"stroke", link.line ? json(link.line->object()->name) : json(nullptr)}});
    json strokes = json::array();
    if (const engine::Object* container = drawing->container.Get())
        for (const engine::Object* stroke : container->Children()) {
            const auto* line = stroke->GetComponent<engine::LineRenderer>();
            // Children without a line are not strokes. A line being destroyed can still hang under
            // the container in this frame, and leaving it out keeps an erased stroke from showing
            // up in the dump.
            if (!line || line->IsDestroying()) continue;
            strokes.push_back({{"name", stroke->name}, {"points", line->positionCount()}, {"color", HtmlColor(line->GetColor())},
                               {"width", line->startWidth}});
        }
    return {{"currentColor", HtmlColor(drawing->currentColor())}, {"currentSize", drawing->currentSize()}, {"distance", drawing->distance},
            {"links", links}, {"strokes", strokes}};
}

// The promotion popup: its stored record, the shared download service, and while the home scene
// is loaded the popup (starts, language) and its page view (state, page, scroll).
void AddPromotion(json& out, engine::Scene* home) {
    namespace promo = Quillmoss::CrossPromotionPopup;
    using Popup = promo::CrossPromotionPopup;
    engine::Preferences& prefs = engine::Preferences::Shared();
    json record = json::object();
    // A key that was never stored is given as null, which keeps it apart from a key stored with an
    // empty text.
    for (const char* key : {Popup::DATA_KEY_LAST_ETAG_SHOWN, Popup::DATA_KEY_LAST_DATE_DATA_REFRESHED, Popup::DATA_KEY_AMOUNT_SESSIONS})
        record[key] = prefs.HasKey(key) ? json(prefs.GetString(key)) : json(nullptr);
    json section = {{"preferences", record}};
    // The "service" section is left out altogether when there is no shared service, whereas the
    // stored preferences above are reported in any case.
    if (auto service = Popup::SharedDataService())
        section["service"] = {{"busy", service->isBusy()}, {"currentETag", service->currentETag}, {"retries", service->currentRetryCount()},
                              {"dataAvailable", service->GetDataAvailable()}};
    // `home` may be null. The popup and its view are then skipped, but the section with the stored
    // record is still added at the end.
    engine::Object* root = home ? home->Find("CrossPromotionPopup") : nullptr;
    if (const Popup* popup = root ? root->GetComponent<Popup>() : nullptr) {
        section["popup"] = {{"amountSessions", popup->amountSessions()}, {"lastEtagShown", popup->lastEtagShown()}, {"language", popup->languageCode()}};
        if (const promo::ContentView* view = popup->view) {
            const promo::PageView* page = view->page.Get();
            // The page is cut down to its file name, so the dump does not depend on the folder it
            // was loaded from: "a/b/page.html" is given as "page.html". It is null while the view
            // is not open. Without a page object the height and the scroll values fall back to 0.
            section["view"] = {{"state", promo::ContentView::StateName(view->state())},
                               {"page", view->isOpen() ? json(std::filesystem::path(view->pagePath()).filename().string()) : json(nullptr)},
                               {"pageHeight", page ? page->pageHeight() : 0}, {"scroll", page ? page->scroll() : 0.0f},
                               {"maxScroll", page ? page->maxScroll() : 0.0f}};
        }
    }
    out["CrossPromotionPopup"] = std::move(section);
}

// The parent side: the rating record, the banner record, the parent area while the home scene is
// loaded (its screen state, the open page, the gate) and the links opened so far.
void AddParentSide(json& out) {
    out["ReviewState"] = {{"sessions", ReviewState::sessions()}, {"appVersionReviewed", ReviewState::appVersionReviewed()},
                          {"appVersion", ReviewState::appVersion()}, {"shouldReview", ReviewState::ShouldReview()}};
    // A separate BannerModel is filled by Load() just for this dump, so the section shows what
    // Load() reads and not the fields of a model that some other part of the game holds.
    BannerModel banner;
    banner.Load();
    out["BannerModel"] = json::parse(banner.ToJson());
    engine::Scene* home = engine::Runtime::Current().scenes().GetScene(SceneNames::Home);
    engine::Object* screen = home ? home->Find("ParentAreaScreen") : nullptr;
    ParentAreaView* view = screen ? screen->GetComponent<ParentAreaView>() : nullptr;
    mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>();
    // The view knows which pages and gate are shown, but the screen state lives in its mediator.
    // Without a view, a context or a mediator of this type the pointer is null, and the
    // "ParentArea" key is left out.
    auto* mediator = view && context ? dynamic_cast<ParentAreaMediator*>(context->GetMediator(*view)) : nullptr;
    if (mediator) {
        json page = nullptr;
        // The loop does not stop at the first hit, so if more than one page is shown the later one
        // in this list wins: with "team" and "privacy" both shown, `page` is "privacy". It stays
        // null when none is shown.
        for (auto [name, p] : {std::pair{"team", view->teamScreen.Get()}, {"moreApps", view->moreAppsScreen.Get()}, {"privacy", view->privacyScreen.Get()}})
            if (p && p->IsShown()) page = name;
        out["ParentArea"] = {{"state", EnumName(mediator->state())}, {"page", page}, {"gateShown", view->GateShown()},
                             {"panelAcceptsInput", view->PanelAcceptsInput()}};
    }
    engine::Object* dialogObject = home ? home->Find("RateUsScreen") : nullptr;
    RateUsView* dialog = dialogObject ? dialogObject->GetComponent<RateUsView>() : nullptr;
    auto* rate = dialog && context ? dynamic_cast<RateUsMediator*>(context->GetMediator(*dialog)) : nullptr;
    // Unlike "ParentArea", this section needs just the view. With no mediator "bound" is false and
    // "state" is null, which lets a script check whether "bind-rate-us" took effect for this
    // dialog.
    if (dialog) {
        const FadeableCanvasGroup* popup = dialog->currentActive.Get();
        out["RateUs"] = {{"bound", rate != nullptr}, {"state", rate ? json(EnumName(rate->state())) : json(nullptr)},
                         {"popup", popup ? json(popup->object()->name) : json(nullptr)}};
    }
    out["OpenedLinks"] = engine::Platform::OpenedLinks();
    AddPromotion(out, home);
}

// Builds the full dump. The parent side is always added, while a model section appears only if the
// injector has that model, because Get() is called only after Has(). A script can thus tell "not
// bound" (no key) from "bound but empty".
json ModelsJson(mvc::Injector& injector) {
    json out = json::object();
    AddParentSide(out);
    // The builder's null is turned into a missing key here, so outside the jigsaw "Puzzle" is
    // absent and not null. "Drawing" follows the same rule.
    if (json puzzle = PuzzleJson(); !puzzle.is_null()) out["Puzzle"] = std::move(puzzle);
    if (json drawing = DrawingJson(); !drawing.is_null()) out["Drawing"] = std::move(drawing);
    if (injector.Has<House>()) {
        const House& house = injector.Get<House>();
        out["House"] = {{"state", EnumName(house.state)},
                        {"currentBackgroundMusic", EnumName(house.currentBackgroundMusic)},
                        {"currentSkyBackground", EnumName(house.currentSkyBackground)}};
    }
    // The last argument turns parse exceptions off: text that is not valid JSON gives a discarded
    // value and the rest of the dump goes on.
    if (injector.Has<UserState>()) out["UserState"] = json::parse(injector.Get<UserState>().ToJson(), nullptr, false);
    if (injector.Has<HiddenObjects>()) {
        const HiddenObjects& objects = injector.Get<HiddenObjects>();
        out["HiddenObjects"] = {{"availableItems", ItemsJson(objects.availableItems)},
                                {"currentItems", ItemsJson(objects.currentItems)},
                                {"currentItem", objects.currentItem ? ItemJson(*objects.currentItem) : json(nullptr)},
                                {"itemHistory", objects.itemHistory},
                                {"currentPlace", CurrentPlaceJson(objects)},
                                {"currentAsker", CurrentAskerJson(objects)}};
        // The collections come from UserState but are written only together with HiddenObjects, so
        // both models must be bound for the key to appear.
        if (injector.Has<UserState>()) {
            json collections = json::array();
            for (const UserState::Collection& c : injector.Get<UserState>().collections)
                collections.push_back({{"id", c.id}, {"upgradeLevel", c.upgradeLevel}, {"collectedItems", c.collectedItems}});
            out["Collections"] = std::move(collections);
        }
    }
    if (injector.Has<Mission>()) {
        const Mission& mission = injector.Get<Mission>();
        out["Mission"] = {{"selectedVehicle", EnumName(mission.selectedVehicle)},
                          {"selectedScene", {{"id", mission.selectedScene.id}, {"name", mission.selectedScene.name},
                                             {"vehicle", EnumName(mission.selectedScene.vehicle)}}},
                          {"recentSceneIds", mission.recentSceneIds},
                          {"suggestedSceneIds", mission.suggestedSceneIds},
                          {"recentLocationIds", mission.recentLocationIds()},
                          {"lastMissionType", EnumName(mission.lastMissionType)}};
    }
    // The game is found through an object that bears the scene's own name, and the key is left out
    // unless that object carries the WhackAMole component.
    if (const engine::Object* root = engine::Object::Find(SceneNames::GAME_WHACK_A_MOLE))
        if (const WhackAMole* game = root->GetComponent<WhackAMole>())
            out["WhackAMole"] = {{"timeElapsed", game->timeElapsed}, {"score", game->score},
                                 {"difficulty", game->GetDifficulty()}, {"wave", game->wave()},
                                 {"figuresPerWave", game->GetMoleCount()}, {"molesUp", game->molesUp},
                                 {"finished", game->finished()}};
    AddMiniGameModels(out);
    return out;
}

}  // namespace

void RegisterModelCommands() {
    Script::RegisterCommand("dump-models", 1, 1, [](Driver&, const ScriptLine& l) -> std::string {
        mvc::Injector* injector = mvc::CurrentInjector();
        // The jigsaw is read from its scene object and needs no injector, so it is fetched before
        // the check. A puzzle running without the game's context can still be dumped, with
        // "Puzzle" as the only key. With a context this copy goes unused, because ModelsJson
        // builds its own.
        json puzzle = PuzzleJson();
        if (!injector && puzzle.is_null()) return "dump-models needs the game's context (start from 01_Init)";
        json models = injector ? ModelsJson(*injector) : json{{"Puzzle", std::move(puzzle)}};
        // An existing file is emptied first, so a dump replaces the one before it. Binary mode
        // keeps the line ends the same on every platform.
        std::ofstream file(l.args[0], std::ios::binary | std::ios::trunc);
        file << models.dump(2) << "\n";
        if (!file) return "cannot write '" + l.args[0] + "'";
        return {};
    });
    // Development: the publisher's one binding that turns the rating prompt on (the game leaves
    // the dialog unbound). Home screens loaded from now on ask while ShouldReview() holds.
    Script::RegisterCommand("bind-rate-us", 0, 0, [](Driver&, const ScriptLine&) -> std::string {
        mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>();
        if (!context) return "bind-rate-us needs the game's context (start from 01_Init, wait a frame or two)";
        context->mediationBinder().Bind<RateUsView, RateUsMediator>();
        engine::Log::Info("[Driver::BindRateUs] RateUsView is bound to RateUsMediator");
        return {};
    });
    // Development: an accepted alarm for VEHICLE, as the touched alarm point sets it.
    Script::RegisterCommand("launch-vehicle", 1, 1, [](Driver&, const ScriptLine& l) -> std::string {
        MissionVehicleId vehicle;
        try {
            // ToEnum throws on a name it does not know; catching it here turns a typing error in
            // the script into a message that names the bad word.
            vehicle = EnumExtensions::ToEnum<MissionVehicleId>(l.args[0]);
        } catch (const std::exception&) {
            return "unknown vehicle '" + l.args[0] + "'";
        }
        mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>();
        if (!context || !context->injector().Has<House>()) return "launch-vehicle needs the game's context (start from 01_Init)";
        // The vehicle and the state are both set before the event goes out, so a listener that
        // reads the models in answer to HOUSE_STATE_UPDATED finds the new values. Dispatching
        // earlier would show it the old ones.
        context->injector().Get<Mission>().selectedVehicle = vehicle;
        context->injector().Get<House>().state = House::State::ReadyForMissionLaunch;
        context->dispatcher().Dispatch(EventId::HOUSE_STATE_UPDATED);
        return {};
    });
    // Development: from now on the mission choice takes this scene and destination.
    Script::RegisterCommand("force-mission", 1, 1, [](Driver&, const ScriptLine& l) -> std::string {
        mvc::Context* context = engine::Runtime::CurrentService<mvc::Context>();
        if (!context || !context->injector().Has<ForcedMission>()) return "force-mission needs the game's context (start from 01_Init)";
        ForcedMission& forced = context->injector().Get<ForcedMission>();
        // "off" is taken before the argument is split, so it can never name a scene on its own.
        if (l.args[0] == "off") {
            forced.Clear();
            engine::Log::Info("[Driver::ForceMission] Back to the normal mission choice");
            return {};
        }
        const std::string& arg = l.args[0];
        // The first colon divides the argument: "12:7" gives scene "12" and location "7", and
        // "a:b:c" gives location "b:c". Without a colon, find() returns npos, substr() takes the
        // whole text as the scene and the location stays empty.
        size_t colon = arg.find(':');
        std::string sceneId = arg.substr(0, colon);
        std::string locationId = colon == std::string::npos ? std::string() : arg.substr(colon + 1);
        // An empty location is allowed only when no colon was written. "12" passes, while "12:"
        // and ":7" are refused before `forced` is touched, so a bad argument leaves the earlier
        // choice in force.
        if (sceneId.empty() || (colon != std::string::npos && locationId.empty()))
            return "force-mission needs SCENE_ID, SCENE_ID:LOCATION_ID or off, got '" + arg + "'";
        forced.sceneId = sceneId;
        // This is written even when empty, so that a location from an earlier "force-mission" does
        // not linger beside the new scene.
        forced.locationId = locationId;
        engine::Log::Info("[Driver::ForceMission] Forcing mission scene={0} location={1}", sceneId, locationId.empty() ? "(normal choice)" : locationId);
        return {};
    });
}

}  // namespace app
