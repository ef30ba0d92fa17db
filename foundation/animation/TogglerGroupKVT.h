#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace NQExtension {

/// Gives something two looks, open and closed. Togglers.h has the kinds.
class BaseTogglerKVT : public engine::Component {
public:
    static void Describe(engine::Fields<BaseTogglerKVT>& fields);

    /// At once.
    virtual void SetState(bool isOpen) = 0;
    /// With whatever animation and effects the kind has; then `finish` runs once.
    virtual void Open(engine::Callback<> finish) = 0;
    virtual void Close(engine::Callback<> finish) = 0;

    std::string id;
};

/// Drives several togglers together.
class TogglerGroupKVT : public engine::Component {
public:
    static void Describe(engine::Fields<TogglerGroupKVT>& fields);

    /// At once, and in silence.
    void SetState(bool isOpen);
    /// `finish` runs when every toggler has finished; with no togglers, never.
    void Open(engine::Callback<> finish);
    void Close(engine::Callback<> finish);
    void Open() { Open({}); }
    void Close() { Close({}); }

    std::string id;

private:
    std::vector<engine::Ref<BaseTogglerKVT>> toggles;
    engine::Ref<engine::AudioClip> openSound;
    engine::Ref<engine::AudioClip> closeSound;
};

}  // namespace NQExtension
