#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace engine {

struct ClassInfo;

/// Resolves the references of the file being read. This base reads plain records: it knows no references, and
/// lets members that the record lacks pass.
class Reader {
public:
    struct Wanted {
        std::string_view typeName;
        bool (*matches)(Instance&);
    };

    virtual ~Reader() = default;
    virtual bool RefusesUnknownFields() const { return false; }
    /// What a reference stands for: nothing for null, one instance, or any number for a wildcard.
    virtual std::vector<Instance*> Resolve(const Json& reference, const Wanted& wanted);
};

/// While a tree is cloned, knows the clone of each of its objects and components.
class CloneMap {
public:
    static void Set(const Instance& original, Instance* clone) { detail::instanceSlots[original.slot].clone = clone; }
    static Instance* CloneOf(const Instance& original) { return detail::instanceSlots[original.slot].clone; }
    /// Points the reference at the clone of its target, if that has one.
    static void Repoint(RefBase& reference);
};

/// What `Describe` said of a class, with the types erased. `self` is always the address of an object of that class.
class FieldList {
public:
    struct Field {
        explicit Field(std::string_view name) : name(name) {}
        virtual ~Field() = default;
        virtual void Read(void* self, const Json& value, Reader& reader) const = 0;
        virtual void Clone(void* original, void* self) const = 0;
        virtual Json Write(void* self) const = 0;

        std::string_view name;
    };

    using Method = std::function<void(void* self, const Json& argument)>;
    using Companion = const ClassInfo& (*)();

    void AddField(std::unique_ptr<Field> field);
    void AddMethod(std::string_view name, Method method);
    void AddCompanion(Companion companion);
    void AddBase(const FieldList& fields, void* (*toBase)(void*));

    /// Reads every member of an object except the one called `skipped`.
    void Read(void* self, const Json& members, Reader& reader, std::string_view skipped = {}) const;
    void Clone(void* original, void* self) const;
    void Write(void* self, Json& members) const;

    bool HasMethod(std::string_view name) const;
    /// False if there is no such method.
    bool Call(void* self, std::string_view name, const Json& argument) const;
    /// Those of the bases too.
    const std::vector<Companion>& Companions() const { return companions; }

private:
    struct Base {
        const FieldList* fields;
        void* (*toBase)(void*);
    };

    bool ReadField(void* self, const Json::Member& member, Reader& reader) const;

    std::vector<Base> bases;
    std::vector<std::unique_ptr<Field>> fields;
    std::vector<std::pair<std::string_view, Method>> methods;
    std::vector<Companion> companions;
};

template <class T>
const FieldList& FieldsOf();

}  // namespace engine
