// The scene components that show localized texts and language variants.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "game/language/Language.h"
#include "game/language/LocalizedContent.h"
#include "game/language/LocalizedContentContainer.h"
#include "game/language/LocalizedTextHelper.h"
#include "game/language/TextIDHelper.h"
#include "mvc/Context.h"

namespace {

// Puts label and variant components into a bare scene and checks what they show, with a context
// that holds a small English and a small Swedish table. Switch stands in for the game's language
// change: it sets the code and then raises the event itself, because setting the code notifies
// nobody. The order matters, since listeners read the current language when they are called. Both
// text helpers go through the same template, so they have to behave alike.
struct LocalizedDisplayTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.scenes().CreateScene("Texts");
    mvc::Context context;  // the helpers find the language here
    Language& language() { return context.injector().Get<Language>(); }
    LocalizedDisplayTest() {
        // The binding has to exist before the first call of language(), which asks the injector
        // for it.
        context.injector().BindSingleton<Language>();
        language().InjectLanguage("en", {{"hello", "Hello"}});
        language().InjectLanguage("sv", {{"hello", "Hej"}});
    }
    void Switch(const char* code) {
        language().SetCurrent(code);
        language().OnLanguageChanged.Raise();
    }
};

// Works for a component with a public textID that fills a label when it is enabled and when the
// language changes.
template <class Helper>
void ChildLabelFirstAndRefreshWhileEnabled(engine::Scene* scene, LocalizedDisplayTest& t) {
    engine::Object* o = scene->CreateRoot("Text");
    auto* own = o->AddComponent<engine::Label>();
    auto* child = o->CreateChild("Child")->AddComponent<engine::Label>();
    auto* helper = o->AddComponent<Helper>();
    helper->textID = "hello";
    // A component is enabled as soon as it is added, when its id is still empty. Switching it off
    // and on makes it read the id set just above.
    helper->SetEnabled(false);
    helper->SetEnabled(true);
    EXPECT_EQ(child->text, "Hello");
    EXPECT_EQ(own->text, "");
    t.Switch("sv");
    EXPECT_EQ(child->text, "Hej");
    helper->SetEnabled(false);
    t.Switch("en");
    EXPECT_EQ(child->text, "Hej");  // disabled: no refresh
    // Enabling reads the current language, so the helper catches up with the switch to English it
    // missed.
    helper->SetEnabled(true);
    EXPECT_EQ(child->text, "Hello");
    // Without a child label the object's own label is used; an empty id changes nothing.
    engine::Object* single = scene->CreateRoot("Single");
    auto* label = single->AddComponent<engine::Label>();
    label->text = "kept";
    single->AddComponent<Helper>();
    t.Switch("sv");
    EXPECT_EQ(label->text, "kept");
    single->GetComponent<Helper>()->textID = "hello";
    // The language is already sv. Setting the id refreshes nothing; the event raised again here
    // does.
    t.Switch("sv");
    EXPECT_EQ(label->text, "Hej");
}

TEST_F(LocalizedDisplayTest, LocalizedTextHelperFillsTheChildLabelFirst) {
    ChildLabelFirstAndRefreshWhileEnabled<QuillmossUtils::LocalizedTextHelper>(scene, *this);
}

TEST_F(LocalizedDisplayTest, ARunawayTextIsCutForItsLabelWithAWarningNamingTheKey) {
    std::string longText;
    // 100000 characters of two bytes make the 200000 bytes named in the warning. The limit of 2048
    // is even, so the cut falls between two characters, after 1024 of them.
    for (int i = 0; i < 100000; ++i) longText += "\xc3\xa9";  // two bytes a character
    language().InjectLanguage("en", {{"hello", "Hello"}, {"runaway", longText}});
    engine::Object* o = scene->CreateRoot("Text");
    auto* label = o->AddComponent<engine::Label>();
    engine::LogCapture log;
    auto* helper = o->AddComponent<QuillmossUtils::LocalizedTextHelper>();
    helper->textID = "runaway";
    helper->SetEnabled(false);
    helper->SetEnabled(true);
    EXPECT_EQ(label->text.size(), engine::Label::MAX_TEXT_BYTES);
    EXPECT_EQ(label->text, longText.substr(0, engine::Label::MAX_TEXT_BYTES));
    // Exactly one warning: the helper was first enabled with an empty id, and that logs nothing.
    EXPECT_EQ(log.Count("[LocalizedTextHelper] The text of key 'runaway' is 200000 bytes long; the label shows its first 2048"), 1);
}

TEST_F(LocalizedDisplayTest, TextIDHelperBehavesTheSame) { ChildLabelFirstAndRefreshWhileEnabled<TextIDHelper>(scene, *this); }

TEST_F(LocalizedDisplayTest, ContainerShowsTheMatchingVariantOrTheDefault) {
    engine::Object* root = scene->CreateRoot("Sign");
    auto* container = root->AddComponent<LocalizedContentContainer>();
    container->defaultLanguage = "en";
    // German goes in first, so the fr case shows that the default is found by its code and not by
    // its place in the list.
    for (const char* code : {"de", "en"}) {
        auto* variant = root->CreateChild(code)->AddComponent<LocalizedContent>();
        variant->language = code;
        container->content.push_back(variant);
    }
    struct Case { const char* language; const char* shown; };
    for (const Case& c : {Case{"de", "de"}, Case{"fr", "en"}, Case{"en", "en"}}) {
        SCOPED_TRACE(c.language);
        container->SetLanguage(c.language);
        // The active list is replaced by each call and does not grow. The assert also guards the
        // index on the next line.
        ASSERT_EQ(container->activeContent.size(), 1u);
        EXPECT_EQ(container->activeContent[0]->language, c.shown);
        EXPECT_EQ(root->FindChild("de")->activeSelf(), std::string(c.shown) == "de");
        EXPECT_EQ(root->FindChild("en")->activeSelf(), std::string(c.shown) == "en");
    }
}

}  // namespace
