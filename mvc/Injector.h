#pragma once
// Injector: models and services by type. A type is bound either as a single instance made on
// first request (with a constructor taking the Injector& when there is one, else the default
// constructor) or to an instance given at binding time. Asking for an unbound type throws
// InjectionError naming the type, after logging it.
//
//   injector.BindSingleton<StorageService>();
//   injector.BindInstance(std::make_shared<UIState>());
//   UserState& user = injector.Get<UserState>();

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace mvc {

// Thrown when a type is asked for that has no binding (or whose construction needs itself).
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A readable name of a C++ type ("StorageService", "mvc::Dispatcher").
std::string TypeName(const std::type_info& type);

class Injector {
public:
    Injector();
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // Binds T as one instance of the injector, made when it is first asked for.
    template <class T> void BindSingleton() { Bind(typeid(T), &Make<T>, nullptr); }
    // Binds T to an existing instance shared with the caller.
    template <class T> void BindInstance(std::shared_ptr<T> instance) {
        Bind(typeid(T), nullptr, std::static_pointer_cast<void>(std::move(instance)));
    }
    // Binds T to an instance the caller keeps alive for as long as the binding is used.
    template <class T> void BindReference(T& instance) {
        Bind(typeid(T), nullptr, std::shared_ptr<void>(static_cast<void*>(&instance), [](void*) {}));
    }
    // The instance bound to T (made now when it is a single instance not yet asked for).
    template <class T> T& Get() { return *static_cast<T*>(Resolve(typeid(T))); }
    // True when T has a binding.
    template <class T> bool Has() const { return Has(typeid(T)); }
    // Removes the binding of T; an instance made by the injector is released.
    template <class T> void Unbind() { Unbind(typeid(T)); }

private:
    using Factory = std::shared_ptr<void> (*)(Injector&);
    template <class T> static std::shared_ptr<void> Make(Injector& injector) {
        if constexpr (std::is_constructible_v<T, Injector&>) return std::make_shared<T>(injector);
        else return std::make_shared<T>();
    }
    struct Binding {
        Factory factory = nullptr;
        std::shared_ptr<void> instance;
        bool creating = false;
    };

    void Bind(const std::type_info& type, Factory factory, std::shared_ptr<void> instance);
    void* Resolve(const std::type_info& type);
    bool Has(const std::type_info& type) const;
    void Unbind(const std::type_info& type);

    std::unordered_map<std::type_index, Binding> _bindings;
    // Instances the injector made, in the order made; released in reverse order.
    std::vector<std::shared_ptr<void>> _made;
};

}  // namespace mvc
