/*
 * Resolves types to instances, making a singleton on its first request and reusing it afterwards.
 * A factory may call back into the injector for its own dependencies, so resolving is recursive
 * and the binding map can change while an instance is being made.
 */
#include "mvc/Injector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace mvc {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Types local to one file read as their own name.
    static constexpr std::string_view ANONYMOUS = "(anonymous namespace)::";
    // The search resumes where the text was cut, so "mvc::(anonymous namespace)::Foo" becomes
    // "mvc::Foo" and repeated occurrences go too.
    for (size_t at = name.find(ANONYMOUS); at != std::string::npos; at = name.find(ANONYMOUS, at)) name.erase(at, ANONYMOUS.size());
    return name;
}

Injector::Injector() = default;

Injector::~Injector() {
    // Bindings share ownership of the made instances, so they are dropped first; otherwise popping
    // the list would not destroy anything.
    _bindings.clear();
    while (!_made.empty()) _made.pop_back();
}

void Injector::Bind(const std::type_info& type, Factory factory, std::shared_ptr<void> instance) {
    Binding& binding = _bindings[std::type_index(type)];
    binding.factory = factory;
    binding.instance = std::move(instance);
    binding.creating = false;
}

void* Injector::Resolve(const std::type_info& type) {
    auto found = _bindings.find(std::type_index(type));
    if (found == _bindings.end()) {
        std::string name = TypeName(type);
        engine::Log::Error("[mvc::Injector::Get] No binding for type {0}", name);
        throw InjectionError("no binding for type " + name);
    }
    if (found->second.instance) return found->second.instance.get();
    if (found->second.creating) {
        std::string name = TypeName(type);
        engine::Log::Error("[mvc::Injector::Get] Type {0} needs itself to be made", name);
        throw InjectionError("circular dependency while making " + name);
    }
    // Marks the type as in progress. If A's constructor asks for B and B's asks for A, the second
    // request for A finds the flag set and throws instead of recursing without end.
    found->second.creating = true;
    std::shared_ptr<void> made;
    try {
        made = found->second.factory(*this);
    } catch (...) {
        // The map may have grown while making; look the binding up again.
        auto again = _bindings.find(std::type_index(type));
        // Cleared on failure so that a later request tries again rather than reporting a circular
        // dependency.
        if (again != _bindings.end()) again->second.creating = false;
        throw;
    }
    auto again = _bindings.find(std::type_index(type));
    if (again != _bindings.end()) {
        again->second.creating = false;
        again->second.instance = made;
    }
    // Added only once construction is finished, so dependencies come first: if A's constructor
    // gets B, the list holds B, A, and the destructor releases A while B still exists.
    _made.push_back(made);
    return made.get();
}

bool Injector::Has(const std::type_info& type) const { return _bindings.count(std::type_index(type)) > 0; }

void Injector::Unbind(const std::type_info& type) { _bindings.erase(std::type_index(type)); }

}  // namespace mvc
