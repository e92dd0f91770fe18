#pragma once

#include "engine/core/Services.h"

#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>

namespace Pim {

// Creates the one instance of a singleton through its non-public parameterless constructor.
// A singleton class declares that constructor and befriends this class; a class without one,
// or with a public one, does not compile.
class SingletonCreator {
public:
    template <class T>
    static T* CreateSingleton() {
        static_assert(
            !std::is_default_constructible_v<T>,
            "Non-Public Constructor() not found! in the singleton type (its constructor is public)");
        static_assert(
            requires { new T(); },
            "Non-Public Constructor() not found! in the singleton type (befriend Pim::SingletonCreator)");
        return new T();
    }
};

// A process-wide service created on first use under a lock. Dispose forgets the instance, so the
// next access creates a new one; the engine's reset point disposes it too.
template <class T>
class Singleton {
public:
    static T& Instance() {
        std::lock_guard lock(mLock);
        if (!instance) {
            instance.reset(SingletonCreator::CreateSingleton<T>());
            engine::Services::Register(typeid(T).name(), [] { Forget(); });
        }
        return *instance;
    }
    static bool Exists() { return instance != nullptr; }

    virtual void Dispose() { Forget(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static void Forget() {
        std::unique_ptr<T> doomed;
        {
            std::lock_guard lock(mLock);
            doomed = std::move(instance);
        }
    }

    static inline std::unique_ptr<T> instance;
    static inline std::mutex mLock;
};

// The same lazily created instance for a type that is not itself a singleton class.
template <class T>
class StaticSingleton {
public:
    static T& Instance() {
        std::lock_guard lock(mLock);
        if (!instance) instance.reset(SingletonCreator::CreateSingleton<T>());
        return *instance;
    }
    static void Dispose() {
        std::unique_ptr<T> doomed;
        std::lock_guard lock(mLock);
        doomed = std::move(instance);
    }

private:
    static inline std::unique_ptr<T> instance;
    static inline std::mutex mLock;
};

}  // namespace Pim
