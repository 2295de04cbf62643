#pragma once
// CountSessionCommand (INIT_LANGUAGES, the last start-up step): counts this app start into ReviewState's sessions, so that
// ShouldReview() can tell a returning player from a first start.

#include "mvc/Command.h"

class CountSessionCommand : public mvc::Command {
public:
    void Execute() override;
};
