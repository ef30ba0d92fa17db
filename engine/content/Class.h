#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Names.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

/// What the engine knows of a class of components or assets.
struct ClassInfo {
    std::string_view name;  ///< Without namespaces, as content writes it.
    std::unique_ptr<Instance> (*create)();
    bool (*isClassOf)(const Instance&);  ///< Also true for subclasses.
    const FieldList& (*fields)();        ///< They address the whole object.
    bool isComponent = false;
    int updateOrder = 0;
    bool updates = false;
    bool lateUpdates = false;
    bool watchesPose = false;
};

template <class T>
const ClassInfo& ClassOf() {
    static constexpr ClassInfo info = [] {
        ClassInfo made{TypeName<T>(), []() -> std::unique_ptr<Instance> { return std::unique_ptr<Instance>(new T); },
                       [](const Instance& instance) { return dynamic_cast<const T*>(&instance) != nullptr; },
                       &FieldsOf<T>};
        if constexpr (std::is_base_of_v<Component, T>) {
            // A hook that is not overridden is still a member of Component; a private override fails the test too.
            using Inherited = void (Component::*)();
            made.isComponent = true;
            made.updateOrder = T::UpdateOrder;
            made.updates = !requires { requires std::is_same_v<decltype(&T::OnUpdate), Inherited>; };
            made.lateUpdates = !requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>; };
            made.watchesPose = !requires { requires std::is_same_v<decltype(&T::OnPoseChanged), Inherited>; };
        }
        return made;
    }();
    return info;
}

void RegisterClass(const ClassInfo& type);
/// Null if no registered class has that name.
const ClassInfo* FindClass(std::string_view name);
/// Sorted by name.
std::vector<const ClassInfo*> RegisteredClasses();

/// Makes classes known to content by their names. In their source file: `const Register<Door, Gate> classes;`
template <class... Classes>
struct Register {
    Register() { (RegisterClass(ClassOf<Classes>()), ...); }
};

/// The names of the registered classes that are a `Base`, sorted.
template <class Base>
std::vector<std::string> ClassNamesOf() {
    std::vector<std::string> names;
    for (const ClassInfo* type : RegisteredClasses()) {
        if (dynamic_cast<Base*>(type->create().get())) names.emplace_back(type->name);
    }
    return names;
}

}  // namespace engine
