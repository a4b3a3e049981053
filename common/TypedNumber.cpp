/*
 * Converts the pupil's typed text and warns only when a non-empty text fails to convert.
 */
#include "TypedNumber.h"

#include "Forms.h"

namespace common {

cl::NumberConversion ConvertTypedNumber(const cl::String& text,
                                        const std::function<void(const cl::String&)>& playVoice) {
    const cl::NumberConversion typed = cl::ConvertNumber(text);
    if (typed.Ok || text.empty()) return typed;
    // The voice is skipped when no player is given.
    if (playVoice) playVoice(OnlyDigitsVoice);
    cl::Application->MessageBox(OnlyDigitsText, OnlyDigitsCaption, cl::MB_OK | cl::MB_ICONINFORMATION);
    return typed;
}

}  // namespace common
