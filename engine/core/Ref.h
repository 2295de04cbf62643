#pragma once
// Ref<T>: a weak handle to an object or component that reads as null once its target is
// destroyed. Cross-references between scene objects are Refs; raw pointers live for one call.

#include <memory>

namespace engine {

// Shared liveness flag of one object or component; cleared when it is destroyed.
struct Liveness {
    bool alive = true;
};

// Base of everything a Ref can point at.
class Trackable {
public:
    Trackable() : _life(std::make_shared<Liveness>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { _life->alive = false; }
    const std::shared_ptr<Liveness>& Life() const { return _life; }

private:
    std::shared_ptr<Liveness> _life;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _ptr(target) {
        if (target) _life = static_cast<const Trackable*>(target)->Life();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The target, or null when it was never set or has been destroyed.
    T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { _life.reset(); _ptr = nullptr; }

private:
    std::shared_ptr<Liveness> _life;
    T* _ptr = nullptr;
};

}  // namespace engine
