#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/content/Codec.h"
#include "engine/content/FieldList.h"

namespace engine {

template <class T>
const ClassInfo& ClassOf();

/// The list that a class fills in its `Describe`. Loading, cloning and checking all work from it.
///
///     void Door::Describe(Fields<Door>& fields) {
///         fields.Include<Fixture>().Require<BoxCollider>();
///         fields.Add("hinge", &Door::hinge).Add("seconds", &Door::seconds).Method("Open", &Door::Open);
///     }
///
/// A class that adds nothing to its base needs no `Describe` of its own.
template <class T>
class Fields {
public:
    explicit Fields(FieldList& list) : list(list) {}

    /// "engine/content/Codec.h" lists the types a field can have.
    template <class Value, class Holder>
    Fields& Add(std::string_view name, Value Holder::* member) {
        list.AddField(std::unique_ptr<FieldList::Field>(new Member<Value>(name, member)));
        return *this;
    }

    /// Takes over all that a base class describes.
    template <class Base>
    Fields& Include() {
        list.AddBase(FieldsOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
        return *this;
    }

    /// An object that lacks a `Companion` gets one along with this component.
    template <class Companion>
    Fields& Require() {
        list.AddCompanion(&ClassOf<Companion>);
        return *this;
    }

    /// Lets content call the method, from a `ContentEvent` or an animation clip.
    template <class Holder>
    Fields& Method(std::string_view name, void (Holder::*method)()) {
        list.AddMethod(name, [method](void* self, const Json&) { (static_cast<T*>(self)->*method)(); });
        return *this;
    }

    template <class Holder, class Argument>
    Fields& Method(std::string_view name, void (Holder::*method)(Argument)) {
        using Plain = std::remove_cvref_t<Argument>;
        using Value = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
        list.AddMethod(name, [method](void* self, const Json& argument) {
            (static_cast<T*>(self)->*method)(Decode<Value>(argument));
        });
        return *this;
    }

private:
    template <class Value>
    struct Member final : FieldList::Field {
        Member(std::string_view name, Value T::* member) : Field(name), member(member) {}

        Value& Of(void* self) const { return static_cast<T*>(self)->*member; }
        void Read(void* self, const Json& json, Reader& reader) const override {
            Codec<Value>::Read(json, Of(self), reader);
        }
        void Clone(void* original, void* self) const override { Codec<Value>::Clone(Of(original), Of(self)); }
        Json Write(void* self) const override { return Codec<Value>::Write(Of(self)); }

        Value T::* member;
    };

    FieldList& list;
};

namespace detail {

/// `describe` is the class's own, or that of the nearest base that has one.
template <class T, class Describer>
void FillFields(FieldList& list, void (*describe)(Fields<Describer>&)) {
    Fields<T> fields(list);
    if constexpr (std::is_same_v<T, Describer>) {
        describe(fields);
    } else {
        fields.template Include<Describer>();
    }
}

}  // namespace detail

template <class T>
const FieldList& FieldsOf() {
    static const FieldList list = [] {
        FieldList filled;
        if constexpr (Described<T>) detail::FillFields<T>(filled, &T::Describe);
        return filled;
    }();
    return list;
}

}  // namespace engine
