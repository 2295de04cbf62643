#pragma once
// Command: a short-lived object made for one dispatch of the event it is bound to. It takes
// what it needs from the injector in its constructor (a constructor taking mvc::Injector&, or
// none), does its work in Execute() and is then discarded.
//
//   class SaveUserStateCommand : public mvc::Command {
//   public:
//       explicit SaveUserStateCommand(mvc::Injector& injector);
//       void Execute() override;
//   };

#include "mvc/Dispatcher.h"
#include "mvc/Event.h"

namespace mvc {

class Command {
public:
    Command() = default;
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // Does the command's work; runs once, inside the dispatch.
    virtual void Execute() = 0;

protected:
    // The event being dispatched (key and payload); valid during Execute().
    const Event& event() const { return *_event; }
    // The context's dispatcher, for the events this command sends on.
    Dispatcher& dispatcher() const { return *_dispatcher; }

private:
    friend class CommandBinder;
    const Event* _event = nullptr;
    Dispatcher* _dispatcher = nullptr;
};

}  // namespace mvc
