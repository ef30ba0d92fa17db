#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace SimpleCharacter {

class SimpleCharacterControllerKVT;

namespace AbilityGroupNameKVT {
inline constexpr std::string_view None;
inline constexpr std::string_view Gravity = "Gravity";
inline constexpr std::string_view Movement = "Movement";
}  // namespace AbilityGroupNameKVT

/// How tools tell the groups apart.
namespace AbilityGroupColor {
inline constexpr std::string_view Gravity = "Orange";
inline constexpr std::string_view Movement = "Green";
}  // namespace AbilityGroupColor

/// One thing that a character can do. Its place among the components of the character is its priority.
class CharacterAbilityKVT : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterAbilityKVT>& fields);

    virtual std::string_view GroupID() const { return AbilityGroupNameKVT::None; }
    /// Asked after `Process`: true holds back the later abilities of its group for this frame.
    virtual bool IsLock() const = 0;
    /// Each frame, after gravity and before the move.
    virtual void Process() = 0;
    bool UseGroup() const { return !GroupID().empty(); }

    void OnCreate() final;

protected:
    virtual void Init() {}

    engine::Ref<SimpleCharacterControllerKVT> controller;
};

/// Runs the abilities that a character had when it was created.
class CharacterAbilityProcessorKVT {
public:
    CharacterAbilityProcessorKVT() = default;
    explicit CharacterAbilityProcessorKVT(SimpleCharacterControllerKVT& owner);

    /// Stops as soon as the controller is not activated.
    void Process();

private:
    std::vector<engine::Ref<CharacterAbilityKVT>> abilities;
    engine::Ref<SimpleCharacterControllerKVT> controller;
    std::vector<std::string_view> lockGroupIDs;
};

}  // namespace SimpleCharacter
