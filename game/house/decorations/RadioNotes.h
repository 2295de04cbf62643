#pragma once
// RadioNotes: a note flies up from the radio each time it is touched.

#include <string>

#include "engine/core/Component.h"

class RadioNotes : public engine::Component {
public:
    std::string notePicture;
    void Play();
    const char* TypeName() const override { return "RadioNotes"; }
};
