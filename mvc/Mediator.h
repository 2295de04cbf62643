#pragma once
// Mediator: the go-between of one view and the rest of the game. The context makes it when its
// view registers, passing the injector and the view to its constructor, then calls OnRegister();
// OnRemove() runs when the view is destroyed (or the context goes away first), and the mediator
// is discarded. A mediator keeps the connections of its view subscriptions and dispatcher
// listeners as members, so exactly those go with it.
//
//   class HouseMediator : public mvc::Mediator {
//   public:
//       HouseMediator(mvc::Injector& injector, HouseView& view);
//       void OnRegister() override;   // _onAlert = dispatcher.AddListener(EventId::ALERT_START_ALERT, ...);
//   private:
//       engine::Connection _onAlert;
//   };

namespace mvc {

class Mediator {
public:
    Mediator() = default;
    virtual ~Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    // Runs once, right after the mediator was made: add listeners and view subscriptions here.
    virtual void OnRegister() {}
    // Runs once, when the view goes away, before the mediator (and its connections) is discarded.
    virtual void OnRemove() {}
};

}  // namespace mvc
