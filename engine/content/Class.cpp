/*
 * Keeps the table through which content finds classes by name. `Register` objects fill it before
 * main begins, and lookups read it afterwards.
 */
#include "engine/content/Class.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

/// Filled before main begins, so it is made on first use.
std::map<std::string_view, const ClassInfo*>& ClassesByName() {
    static std::map<std::string_view, const ClassInfo*> classes;
    return classes;
}

}  // namespace

void RegisterClass(const ClassInfo& type) {
    // `emplace` leaves an existing entry alone and returns it, so registering the same `ClassInfo`
    // again passes, and only a different one of that name throws.
    if (ClassesByName().emplace(type.name, &type).first->second != &type) {
        throw std::logic_error("two classes are called " + std::string(type.name));
    }
}

const ClassInfo* FindClass(std::string_view name) {
    const auto found = ClassesByName().find(name);
    return found == ClassesByName().end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> RegisteredClasses() {
    std::vector<const ClassInfo*> classes;
    for (const auto& [name, type] : ClassesByName()) classes.push_back(type);
    return classes;
}

}  // namespace engine
