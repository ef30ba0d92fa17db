/*
 * Colours the text with GetColorText, then hands it to the engine log as information.
 */
#include "foundation/core/NQLogger.h"

#include "engine/core/Log.h"
#include "foundation/core/StringExtensionKVT.h"

namespace NQExtension::NQLogger {

void Log(std::string_view text, engine::Color color) {
    engine::Log::Info(StringExtensionKVT::GetColorText(text, color));
}

}  // namespace NQExtension::NQLogger
