#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace orlune
{

/**
    Reads a parameter's value as a state tree holds it (the "value" of a "PARAM" child, the
    "param_val" of a "hidden_param" child), from a host block or a preset file.

    A value is read only when it is a number that a parameter can take: a finite float. juce::var
    would make 0 of any text or array and NaN of "nan", and a parameter must never take either,
    so everything else reads as no value at all and the caller treats it as absent.

    Any thread; allocates nothing.
*/
struct StateValueReader
{
    /** The value as a float when it is a finite number: an int, int64, bool or double, or a
        text that is one number as a whole (spaces around it allowed; "0.5", "-2e1"). Nothing for
        NaN, an infinity, a number beyond the float range, other texts ("abc", "", "nan",
        "1e999", "5 dB") and every other kind of var (void, array, object, binary data).
    */
    static std::optional<float> read (const juce::var& value);
};

} // namespace orlune
