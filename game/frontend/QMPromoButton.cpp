/*
 * Shows a more-apps label in the device's language and opens a store link on a press, by default
 * behind a gate created for that press. Awake fills the shared text table, lists its languages and
 * picks a locale, which sets the label at once and keeps the headline for the next gate. A press
 * resolves the link and hands it to the gate as its shopURL; the gate's close signal then comes
 * back here and is passed on through OnClose.
 */
#include "game/frontend/QMPromoButton.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioService.h"
#include "game/frontend/ParentLinks.h"
#include "game/frontend/QMGate.h"
#include "game/language/LanguageHelper.h"
#include "mvc/Context.h"

namespace QuillmossUtils {

QMPromoButton::LanguageKeys QMPromoButton::languageKeys;

void QMPromoButton::FillLanguageKeys() {
    struct Row { const char* language; const char* moreApps; const char* headline; };
    static const Row ROWS[] = {
        {"en", "More Apps", "Answer to continue"},
        {"de", "Weitere Apps", "Antworten, um fortzufahren"},
        {"es", "Más apps", "Responde para continuar"},
        {"fr", "Plus d\u2019applications", "Répondez pour continuer"},
        {"it", "Più App", "Rispondi per continuare "},
        {"nl", "Meer apps", "Beantwoorden om door te gaan"},
        {"pt", "Mais Apps", "Responda para continuar"},
        {"tr", "Daha fazla uygulama", "Devam etmek için cevapla"},
        {"zh", "更多 App", "回答以继续"},
        {"ru", "Еще приложения", "Ответь, чтобы продолжить"},
        {"ja", "他のアプリを見る", "答えて次に進む"},
        {"ko", "더많은앱", "계속하려면 질문에 답하세요"},
        {"sv", "Mer Apps", "Svara för att fortsätta"},
        {"zh-Hans", "更多 App", "回答以继续"},
        {"zh-Hanst", "更多 App", "回答以繼續"},
        {"th", "แอปเพิ่มเติม", "ตอบเพื่อดำเนินการต่อ"},
    };
    languageKeys.clear();
    // Each row becomes an inner map under its language code: the "de" row makes
    // languageKeys["de"]["ui.moreapps"] read "Weitere Apps".
    for (const Row& row : ROWS) languageKeys[row.language] = {{MORE_APPS_KEY, row.moreApps}, {HEADLINE_KEY, row.headline}};
}

void QMPromoButton::Awake() {
    FillLanguageKeys();
    supportedLanguages.clear();
    for (const auto& [language, keys] : languageKeys) supportedLanguages.push_back(language);
    SetLocale(LanguageHelper::Get2LetterISOCodeFromSystemLanguage());
}

void QMPromoButton::SetLocale(const std::string& code) {
    // The code must match a key exactly; "pl" has no row, so it shows the English texts.
    locale = languageKeys.count(code) ? code : "en";
    const auto& keys = languageKeys[locale];
    auto text = [&keys](const char* key) {
        auto it = keys.find(key);
        return it == keys.end() ? std::string() : it->second;
    };
    if (engine::Label* label = moreApps.Get()) label->text = text(MORE_APPS_KEY);
    gateHeadline = text(HEADLINE_KEY);
}

std::string QMPromoButton::StoreLink() const {
    // A link set on the button wins; the links table is looked up only when it is empty.
    if (!storeURL.empty()) return storeURL;
    const ParentLinks* links = mvc::FindInContext<ParentLinks>();
    return links ? links->Link(ParentLinks::MORE_APPS_SEARCH) : std::string();
}

void QMPromoButton::OpenStore() {
    // While its gate exists, a further press does nothing, not even the click sound, so this
    // button never stacks two gates.
    if (gate) return;
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::UIButtonClickedStandard);
    engine::Log::Info("open store");
    std::string link = StoreLink();
    // Without the gate the link opens at once and OnClose is not raised, since here only a gate's
    // closing leads to it.
    if (!forceShowingGate) {
        engine::Platform::OpenURL(link);
        return;
    }
    engine::Prefab prefab = engine::Prefab::Load(QMGate::RESOURCE);
    // A root of its own, drawn in front of every other canvas.
    engine::Object* gateObject = engine::Instantiate(prefab, nullptr);
    QMGate* created = gateObject ? gateObject->GetComponent<QMGate>() : nullptr;
    if (!created) {
        engine::Log::Error("[QMPromoButton::OpenStore] The resource {0} holds no gate; nothing opened", QMGate::RESOURCE);
        return;
    }
    if (engine::Label* headline = created->headline.Get()) headline->text = gateHeadline;
    created->shopURL = link;
    gate = created;
    _onGateClosed = created->OnCloseGate.Connect([this] { OnGateClosed(); });
}

void QMPromoButton::OnGateClosed() {
    _onGateClosed.Disconnect();
    // Cleared before OnClose is raised, so a listener that calls OpenStore again gets past the
    // check at its top.
    gate = {};
    OnClose.Raise();
}

}  // namespace QuillmossUtils
