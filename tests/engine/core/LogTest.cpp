/*
 * Runs a table of texts through the console formatter twice, once with terminal colours and once
 * without, and compares the exact bytes.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using namespace engine;

TEST(ConsoleLog, ColourMarkupBecomesTerminalColourOrGoes) {
    struct Case {
        const char* text;
        const char* terminal;
        const char* plain;
    };
    // Closing an inner colour has to restore the outer one, so green's end emits red again rather
    // than a reset. Short #F00 doubles each digit, unclosed colours are reset at the end, an
    // unknown colour stays as text and a stray closing tag is dropped.
    const Case cases[] = {
        {"<color=#FF00FF>[Ad Manager] InitAds</color>", "\x1b[38;2;255;0;255m[Ad Manager] InitAds\x1b[0m",
         "[Ad Manager] InitAds"},
        {"a <color=#F00>red <color=#00FF00>green</color> red</color> b",
         "a \x1b[38;2;255;0;0mred \x1b[38;2;0;255;0mgreen\x1b[38;2;255;0;0m red\x1b[0m b", "a red green red b"},
        {"<color=#FFEB04>unclosed", "\x1b[38;2;255;235;4munclosed\x1b[0m", "unclosed"},
        {"1 < 2 and <color=nothing> stay, </color> goes", "1 < 2 and <color=nothing> stay,  goes",
         "1 < 2 and <color=nothing> stay,  goes"},
        {"no markup", "no markup", "no markup"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Log::ForConsole(test.text, true), test.terminal) << test.text;
        EXPECT_EQ(Log::ForConsole(test.text, false), test.plain) << test.text;
    }
}

}  // namespace
