/*
 * Applies the description of a class to an object known just by its address: filling its fields
 * from JSON, cloning it, writing it out and calling its methods by name. Each of these works on
 * the class's own entries and passes on to the lists of its bases, with the address first
 * converted to that of the base part. Reading and calling try the class itself first and stop at
 * the first match, whereas cloning and writing do the bases first.
 */
#include "engine/content/FieldList.h"

#include <algorithm>

namespace engine {

std::vector<Instance*> Reader::Resolve(const Json& reference, const Wanted&) {
    if (!reference.IsNull()) throw ContentError("a plain record cannot hold a reference");
    return {};
}

void CloneMap::Repoint(RefBase& reference) {
    const Instance* original = reference.GetInstance();
    Instance* clone = original ? CloneOf(*original) : nullptr;
    // An empty reference, or one whose target has no clone, stays as it is.
    if (!clone) return;
    // Both are of one class, so the part referred to lies equally far into each.
    const auto offset = static_cast<const char*>(reference.address) - reinterpret_cast<const char*>(original);
    // A reference to a part 16 bytes into the original now leads 16 bytes into the clone.
    reference.Point(reinterpret_cast<const char*>(clone) + offset, clone);
}

void FieldList::AddField(std::unique_ptr<Field> field) { fields.push_back(std::move(field)); }
void FieldList::AddMethod(std::string_view name, Method method) { methods.emplace_back(name, std::move(method)); }
void FieldList::AddCompanion(Companion companion) { companions.push_back(companion); }

// Just the address of the base's list is kept, so that list must outlive this one. Its companions
// are copied now, so it must be filled before it is included.
void FieldList::AddBase(const FieldList& baseFields, void* (*toBase)(void*)) {
    bases.push_back({&baseFields, toBase});
    companions.insert(companions.end(), baseFields.companions.begin(), baseFields.companions.end());
}

void FieldList::Read(void* self, const Json& members, Reader& reader, std::string_view skipped) const {
    for (const Json::Member& member : members.AsObject()) {
        if (member.key == skipped) continue;
        Within(member.key, [&] {
            if (!ReadField(self, member, reader) && reader.RefusesUnknownFields()) throw ContentError("unknown field");
        });
    }
}

bool FieldList::ReadField(void* self, const Json::Member& member, Reader& reader) const {
    for (const auto& field : fields) {
        if (field->name != member.key) continue;
        field->Read(self, member.value, reader);
        return true;
    }
    // A name found in two bases reaches the one included first.
    return std::ranges::any_of(bases,
                               [&](Base base) { return base.fields->ReadField(base.toBase(self), member, reader); });
}

void FieldList::Clone(void* original, void* self) const {
    for (const Base& base : bases) base.fields->Clone(base.toBase(original), base.toBase(self));
    for (const auto& field : fields) field->Clone(original, self);
}

void FieldList::Write(void* self, Json& members) const {
    for (const Base& base : bases) base.fields->Write(base.toBase(self), members);
    for (const auto& field : fields) members.Set(field->name, field->Write(self));
}

bool FieldList::HasMethod(std::string_view name) const {
    return std::ranges::any_of(methods, [&](const auto& method) { return method.first == name; }) ||
           std::ranges::any_of(bases, [&](Base base) { return base.fields->HasMethod(name); });
}

bool FieldList::Call(void* self, std::string_view name, const Json& argument) const {
    for (const auto& [methodName, method] : methods) {
        if (methodName != name) continue;
        method(self, argument);
        return true;
    }
    return std::ranges::any_of(bases, [&](Base base) { return base.fields->Call(base.toBase(self), name, argument); });
}

}  // namespace engine
