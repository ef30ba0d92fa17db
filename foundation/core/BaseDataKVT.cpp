/*
 * Binds five content keys to the members of a catalogue entry, each key spelled exactly as its
 * member, and registers the type with the engine.
 */
#include "foundation/core/BaseDataKVT.h"

#include "engine/render/Sprite.h"

namespace NQExtension {

using namespace engine;

const Register<BaseDataKVT> classes;

void BaseDataKVT::Describe(Fields<BaseDataKVT>& fields) {
    fields.Add("ID", &BaseDataKVT::ID)
        .Add("Name", &BaseDataKVT::Name)
        .Add("Description", &BaseDataKVT::Description)
        .Add("SortPriority", &BaseDataKVT::SortPriority)
        .Add("Avatar", &BaseDataKVT::Avatar);
}

}  // namespace NQExtension
