#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a handle may point at: scene objects and components. Each object carries
// a life token; a Ref watches it, so a handle to an object that is gone tests as gone.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Watched by Ref; expires when the object is freed.
    std::weak_ptr<const void> LifeToken() const { return life; }
    // Whether the object was destroyed and only waits for the end of the frame to be freed.
    virtual bool IsEnding() const { return false; }

private:
    std::shared_ptr<const void> life = std::make_shared<char>(0);
};

// A checked handle: Get() gives the object while it lives and nullptr once it is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* object)          // NOLINT(google-explicit-constructor)
        : ptr(object) {
        if (object) life = object->LifeToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life.expired() ? nullptr : ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether this handle was ever given an object (gone or not).
    bool WasSet() const { return ptr != nullptr; }
    // Whether the handle was given an object that is gone or ending; an unset handle never ends.
    bool Ended() const {
        const T* object = Get();
        return ptr != nullptr && (object == nullptr || object->IsEnding());
    }
    // Identity of the object the handle was given, valid even after it is gone.
    const void* Identity() const { return ptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.ptr == b.ptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.ptr == b; }

private:
    T* ptr = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace engine
