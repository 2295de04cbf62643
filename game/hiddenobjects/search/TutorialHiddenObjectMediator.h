#pragma once
// TutorialHiddenObjectMediator: the search of the first visit. Exactly two items, one in the
// reception and one in the room above; hints come when the child hesitates, and the second find
// pulls the camera back and starts the first alarm.

#include "game/hiddenobjects/search/HiddenObjectMediator.h"

class TutorialHiddenObjectView;

class TutorialHiddenObjectMediator : public HiddenObjectMediator {
public:
    static constexpr const char* INITIAL_ROOM_ID = "reception";
    static constexpr const char* SECOND_ROOM_ID = "op";
    static constexpr float ITEM_ASK_HINT_DURATION = 2.0f;
    static constexpr float ITEM_FIND_HINT_DURATION = 5.0f;

    TutorialHiddenObjectMediator(mvc::Injector& injector, TutorialHiddenObjectView& view);

    virtual TutorialHiddenObjectView& tutorialHiddenObjectView() { return _tutorialView; }
    HiddenObjectView& hiddenObjectView() override;
    HiddenObjectView& view() override;

    void InitializeGame() override;
    void StartSearchForNextItem() override;
    void OnSearchStarted() override;
    void CurrentItemFound() override;
    void OnRemove() override;

    int amountItemsFound() const { return _amountItemsFound; }

private:
    void StartAskHintTimer();
    void SearchNext();
    TutorialHiddenObjectView& _tutorialView;
    int _amountItemsFound = 0;
    // The second search starts without the ask hint timer; it follows when the popup closes.
    bool _skipAskHintTimer = false;
    engine::Connection _onPopupStatusChanged;
};
