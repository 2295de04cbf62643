#pragma once
// DebugView: development controls, shown only in development runs.

#include "mvc/View.h"

class DebugView : public mvc::View {
public:
    // Deletes every entry of the device's preferences (the player state among them).
    void ClearPreferences();
    const char* TypeName() const override { return "DebugView"; }
};
