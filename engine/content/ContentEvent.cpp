/*
 * Lets content call component methods by name: ReadCalls checks while reading that each target has
 * its method, and Run later passes the argument through CallMethod to the target's components.
 */
#include "engine/content/ContentEvent.h"

#include <algorithm>

namespace engine {

bool CallMethod(const SceneObject& object, std::string_view method, const Json& argument) {
    bool called = false;
    // Counting by index and asking for the size each time keeps the loop valid if a called method
    // attaches a component.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        const FieldList& fields = component.Class().fields();
        if (!fields.HasMethod(method)) continue;
        called = true;
        Guarded(&component, [&] { fields.Call(dynamic_cast<void*>(&component), method, argument); });
    }
    return called;
}

bool HasMethod(const SceneObject& object, std::string_view method) {
    return std::ranges::any_of(object.Components(),
                               [&](const auto& component) { return component->Class().fields().HasMethod(method); });
}

void ContentCall::Describe(Fields<ContentCall>& fields) {
    fields.Add("target", &ContentCall::target)
        .Add("method", &ContentCall::method)
        .Add("argument", &ContentCall::argument);
}

void ContentCall::Run(const Json& eventValue) const {
    // An explicit null argument counts as none, so the event's value is passed instead. Without a
    // target nothing happens.
    if (target) CallMethod(*target, method, argument.IsNull() ? eventValue : argument);
}

void ReadCalls(const Json& json, std::vector<ContentCall>& calls, Reader& reader) {
    Codec<std::vector<ContentCall>>::Read(json, calls, reader);
    for (const ContentCall& call : calls) {
        if (!call.target || !HasMethod(*call.target, call.method)) {
            throw ContentError(fmt::format("the target has no method \"{}\"", call.method));
        }
    }
}

}  // namespace engine
