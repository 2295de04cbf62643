/*
 * Asks one randomly chosen sum and opens a link when the tapped digit matches. Awake picks the
 * question, OnNumberClick stores the tap and starts the delayed check, and both the check and the
 * close button end in Close, which destroys the object.
 */
#include "game/frontend/QMGate.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioService.h"
#include "mvc/Context.h"

namespace QuillmossUtils {

namespace {
void PlayClick() {
    if (AudioService* audio = mvc::FindInContext<AudioService>()) audio->PlayEffect(AudioId::UIButtonClickedStandard);
}
}  // namespace

// Answers are compared as text with the tapped digit, so each must be a single digit written just
// as the button passes it.
std::vector<Sum> QMGate::BuildTasks() { return {{"1 + 2 =", "3"}, {"2 + 2 =", "4"}, {"3 + 4 =", "7"}, {"4 + 5 =", "9"}}; }

void QMGate::Awake() {
    checkingResult = false;
    tasks = BuildTasks();
    taskIndex = engine::Random::Shared().Range(0, static_cast<int>(tasks.size()));
    correctResult = tasks[static_cast<size_t>(taskIndex)].result;
    input.clear();
    if (engine::Label* r = result.Get()) r->SetText("");
    if (engine::Label* t = task.Get()) t->SetText(tasks[static_cast<size_t>(taskIndex)].task);
}

void QMGate::OnNumberClick(const std::string& number) {
    if (checkingResult) return;
    PlayClick();
    // Stays set until Close, so the first tap is the one that counts.
    checkingResult = true;
    input = number;
    if (engine::Label* r = result.Get()) r->SetText(number);
    StartRoutine(CheckResult());
}

void QMGate::OnCloseClick() {
    PlayClick();
    Close();
}

void QMGate::Close() {
    // Raised before the object is destroyed, while the gate is still there for its listeners.
    OnCloseGate.Raise();
    checkingResult = false;
    engine::Destroy(object());
}

engine::Routine QMGate::CheckResult() {
    co_await engine::WaitSeconds(CHECK_DELAY);
    if (input == correctResult) engine::Platform::OpenURL(shopURL);
    Close();
}

}  // namespace QuillmossUtils
