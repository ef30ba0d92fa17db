/*
 * Plays a conversation line by line. `StartConversation` stores the lines and calls `NextSpeech`,
 * which types one; a click or, once the line has stood long enough, `OnUpdate` calls it again,
 * until the lines run out and it ends the conversation.
 */
#include "foundation/gui/Speech.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/core/StringExtensionKVT.h"

namespace NQExtension::inline UI {

using namespace engine;

const Register<Speech> classes;

void Speech::Describe(Fields<Speech>& fields) {
    fields.Add("mainButton", &Speech::mainButton)
        .Add("speechText", &Speech::speechText)
        .Add("timeDoText", &Speech::timeDoText)
        .Add("maxTimeWait", &Speech::maxTimeWait);
}

void Speech::OnStart() { mainButton->OnClick.Add(this, &Speech::OnClick); }

void Speech::OnUpdate() {
    if (!conversationContents.empty() && !isTexting && Time::Now() > timeFinish + maxTimeWait) NextSpeech();
}

void Speech::StartConversation(std::vector<std::string> contents, Callback<> finish) {
    conversationContents = std::move(contents);
    conversationIndex = -1;
    onFinishConversation = std::move(finish);
    Object().SetActive(true);
    NextSpeech();
}

void Speech::NextSpeech() {
    if (++conversationIndex >= std::ssize(conversationContents)) return FinishConversation();

    const std::string line = StringExtensionKVT::BreakLines(conversationContents[conversationIndex]);
    const auto show = [this](std::string_view typed) { speechText->SetText(typed); };
    show("");
    // A line still being typed would go on writing to the same label.
    textingTween.Kill();
    isTexting = true;
    // The time grows with the line: at 0.05 a character, 20 characters take one second.
    textingTween = tween::Type(this, line, timeDoText * static_cast<float>(line.size()), show)
                       .SetEase(Ease::Linear)
                       .OnComplete([this] {
                           isTexting = false;
                           timeFinish = Time::Now();
                       });
}

void Speech::FinishConversation() {
    textingTween.Kill();
    // Typing cut short has not reached its completion step, which otherwise clears this.
    isTexting = false;
    conversationContents.clear();
    Object().SetActive(false);
    onFinishConversation.RunOnce();  // Last, since it may start the next conversation.
}

void Speech::OnClick() { isTexting ? textingTween.Complete() : NextSpeech(); }

}  // namespace NQExtension::inline UI
