#pragma once
// Singleton: one process-wide instance per type, made with the type's parameterless constructor
// on first request and kept until Reset<T> or ResetAll (the registry owns it). Main thread only.
// The game's models and services do not use it: they come from the context's injector.
//
//   Counter& counter = Singleton::Get<Counter>();
//
// The template part only names the type; the map itself lives in Singleton.cpp.

#include <typeindex>
#include <typeinfo>

class Singleton {
public:
    // The instance registered for T; created and registered on first request.
    template <class T> static T& Get();
    // True when an instance of T is registered.
    template <class T> static bool Has() { return Find(typeid(T)) != nullptr; }
    // Forgets and destroys the instance of T, if there is one; references to it become invalid.
    template <class T> static void Reset() { Forget(typeid(T)); }
    // Forgets and destroys every instance, the newest first.
    static void ResetAll();

private:
    using Deleter = void (*)(void*);
    static void* Find(std::type_index type);
    // Registers `instance` for `type` and returns the registered instance.
    static void* Adopt(std::type_index type, void* instance, Deleter deleter);
    static void Forget(std::type_index type);
};

template <class T>
T& Singleton::Get() {
    if (void* existing = Find(typeid(T))) return *static_cast<T*>(existing);
    // Made outside the registry, so a constructor may itself ask for other instances.
    return *static_cast<T*>(Adopt(typeid(T), new T(), [](void* p) { delete static_cast<T*>(p); }));
}
