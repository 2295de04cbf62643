#pragma once
// LocalizedContent: marks its object as the variant of some content for one language.

#include <string>

#include "engine/core/Component.h"

class LocalizedContent : public engine::Component {
public:
    // The two-letter code of the language this variant is for.
    std::string language;

    const char* TypeName() const override { return "LocalizedContent"; }
};
