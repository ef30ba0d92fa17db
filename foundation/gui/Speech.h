#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace NQExtension::inline UI {

/// A speech bubble that types its lines one after another, on game time. It is active only during a conversation.
class Speech : public engine::Component {
public:
    static void Describe(engine::Fields<Speech>& fields);

    /// An underscore breaks a line.
    void StartConversation(std::vector<std::string> contents, engine::Callback<> finish = {});
    void NextSpeech();
    void FinishConversation();
    /// Shows the whole of a line that is being typed, or else goes on to the next.
    void OnClick();

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Label> speechText;
    float timeDoText = 0;   ///< Seconds a character.
    float maxTimeWait = 1;  ///< Seconds that a finished line stays.
    std::vector<std::string> conversationContents;
    int conversationIndex = 0;
    engine::Callback<> onFinishConversation;
    engine::Tween textingTween;
    bool isTexting = false;
    double timeFinish = 0;
};

}  // namespace NQExtension::inline UI
