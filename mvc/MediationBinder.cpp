/*
 * Stores one mediator factory per view type and calls it for a matching view.
 */
#include "mvc/MediationBinder.h"

#include "mvc/View.h"

namespace mvc {

MediationBinder::MediationBinder() = default;
MediationBinder::~MediationBinder() = default;

void MediationBinder::Bind(const std::type_info& viewType, Factory make, const std::type_info& mediatorType) {
    _bindings[std::type_index(viewType)] = Binding{make, &mediatorType};
}

bool MediationBinder::HasBinding(const std::type_info& viewType) const { return _bindings.count(std::type_index(viewType)) > 0; }

std::unique_ptr<Mediator> MediationBinder::MakeFor(View& view, Injector& injector) const {
    // typeid of the reference gives the view's runtime type, so a class derived from a bound view
    // type does not match that binding.
    auto found = _bindings.find(std::type_index(typeid(view)));
    if (found == _bindings.end()) return nullptr;
    return found->second.make(injector, view);
}

}  // namespace mvc
