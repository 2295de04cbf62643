#pragma once
// ChangeLanguage (CHANGE_LANGUAGE, payload: the language code): stores the language, settles the
// uniform on the first choice ever, saves, makes the language current, sets the region and
// loads its texts.

#include "mvc/Command.h"
#include "mvc/Injector.h"

class Language;
class Localization;
class UserState;

class ChangeLanguage : public mvc::Command {
public:
    explicit ChangeLanguage(mvc::Injector& injector);
    void Execute() override;

    UserState& userState;
    Localization& localization;
    Language& language;
};
