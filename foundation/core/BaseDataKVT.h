#pragma once

#include <string>
#include <string_view>

#include "engine/content/Asset.h"

namespace engine {
class Sprite;
}

namespace NQExtension {

/// The identity and the display data of a catalogue entry.
class BaseDataKVT : public engine::Asset {
public:
    static void Describe(engine::Fields<BaseDataKVT>& fields);

    bool HasSameID(std::string_view id) const { return ID == id; }
    bool HasSameID(const BaseDataKVT& other) const { return ID == other.ID; }

    std::string ID;
    std::string Name;
    std::string Description;
    int SortPriority = 0;
    engine::Ref<engine::Sprite> Avatar;
};

}  // namespace NQExtension
