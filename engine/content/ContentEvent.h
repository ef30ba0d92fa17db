#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Calls the method on each component of the object that describes it. False if none does.
bool CallMethod(const SceneObject& object, std::string_view method, const Json& argument = {});
bool HasMethod(const SceneObject& object, std::string_view method);

/// A call that content asks for: `{"target": "@Door", "method": "Open"}`, optionally with an "argument".
struct ContentCall {
    static void Describe(Fields<ContentCall>& fields);

    /// Passes `argument`, or the event's value if content gave none.
    void Run(const Json& eventValue) const;

    Ref<SceneObject> target;
    std::string method;
    Json argument;
};

/// An event with at most one value to which content can bind a list of calls. They run before the listeners.
template <class... Value>
class ContentEvent : public Event<Value...> {
public:
    void Raise(const Value&... value) const {
        for (const ContentCall& call : calls) call.Run(Json(value...));
        Event<Value...>::Raise(value...);
    }

private:
    friend struct Codec<ContentEvent>;

    std::vector<ContentCall> calls;
};

/// Throws `ContentError` for a call whose target lacks the method.
void ReadCalls(const Json& json, std::vector<ContentCall>& calls, Reader& reader);

template <class... Value>
struct Codec<ContentEvent<Value...>> {
    static void Read(const Json& json, ContentEvent<Value...>& event, Reader& reader) {
        ReadCalls(json, event.calls, reader);
    }
    static void Clone(ContentEvent<Value...>& original, ContentEvent<Value...>& event) {
        Codec<std::vector<ContentCall>>::Clone(original.calls, event.calls);
    }
    static Json Write(ContentEvent<Value...>&) { return {}; }
};

}  // namespace engine
