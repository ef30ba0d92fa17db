#pragma once

#include <string>
#include <utility>

#include "engine/content/Class.h"
#include "engine/core/Ref.h"

namespace engine {

/// Shared data that is no part of the scene: a catalogue entry, a material, a sound. One that was loaded lives as
/// long as the engine; one made at run time belongs to its maker. A subclass has a `Describe`, like a component.
class Asset : public Instance {
public:
    /// Where it was loaded from: "Datas/Workers#bloop". Empty if it was made at run time.
    const std::string& Path() const { return path; }
    std::string Whereabouts() const override { return path; }

    /// When its whole file has been read. May throw `ContentError`.
    virtual void OnLoaded() {}

private:
    friend class ContentFile;

    std::string path;
};

}  // namespace engine
