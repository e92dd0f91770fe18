#pragma once

#include "state/BaseController.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Pim {

// The controller registry: one instance of every declared controller class, made and initialised
// once at start-up in the fixed order of declaration. The features above declare their classes
// (the module's boot lists them); a declared class that is not a BaseController is logged with
// "未继承 BaseController: " and its name, and left out.
class Ctrls {
public:
    template <class T>
    static void Declare(const std::string& className);
    // Makes every declared controller, runs OnInit on each in order, then, when asked, starts the
    // controller day monitor.
    static void InitCtrl(bool startMonitor);
    // The controller of class T, or nullptr when none is registered.
    template <class T>
    static T* C();
    // Every registered controller, in registration order.
    static std::vector<BaseController*> All();

private:
    struct Declaration {
        std::type_index type;
        std::string name;
        std::function<std::unique_ptr<BaseController>()> make;
    };
    static void Add(Declaration declaration);
    static BaseController* Find(std::type_index type);
};

template <class T>
void Ctrls::Declare(const std::string& className) {
    if constexpr (std::is_base_of_v<BaseController, T> && std::is_default_constructible_v<T>) {
        Add({typeid(T), className, [] { return std::unique_ptr<BaseController>(new T()); }});
    } else {
        Add({typeid(T), className, nullptr});
    }
}

template <class T>
T* Ctrls::C() {
    return dynamic_cast<T*>(Find(typeid(T)));
}

}  // namespace Pim
