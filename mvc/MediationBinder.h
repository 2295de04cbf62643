#pragma once
// MediationBinder: binds a view type to the mediator type made for each registered view of
// exactly that type. A view whose type has no binding gets no mediator.
//
//   mediators.Bind<HouseView, HouseMediator>();

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "mvc/Injector.h"
#include "mvc/Mediator.h"

namespace mvc {

class View;

class MediationBinder {
public:
    MediationBinder();
    ~MediationBinder();
    MediationBinder(const MediationBinder&) = delete;
    MediationBinder& operator=(const MediationBinder&) = delete;

    // Binds views of type V to mediators of type M (made as M(Injector&, V&)). A second binding
    // of V replaces the first.
    template <class V, class M> void Bind() {
        static_assert(std::is_base_of_v<View, V>, "views derive from mvc::View");
        static_assert(std::is_base_of_v<Mediator, M>, "mediators derive from mvc::Mediator");
        Bind(typeid(V), &MakeMediator<V, M>, typeid(M));
    }
    // True when views of exactly this type have a binding.
    bool HasBinding(const std::type_info& viewType) const;
    // Makes the mediator bound to the view's type, or null when there is none.
    std::unique_ptr<Mediator> MakeFor(View& view, Injector& injector) const;

private:
    using Factory = std::unique_ptr<Mediator> (*)(Injector&, View&);
    template <class V, class M> static std::unique_ptr<Mediator> MakeMediator(Injector& injector, View& view) {
        return std::make_unique<M>(injector, static_cast<V&>(view));
    }
    struct Binding { Factory make; const std::type_info* mediatorType; };
    void Bind(const std::type_info& viewType, Factory make, const std::type_info& mediatorType);

    std::unordered_map<std::type_index, Binding> _bindings;
};

}  // namespace mvc
