#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

// Readable GoogleTest failure messages for JUCE's text types. GoogleTest finds these by
// argument-dependent lookup, so they live in namespace juce; one definition for the whole binary.
namespace juce
{
    inline void PrintTo (const String& text, std::ostream* stream)
    {
        *stream << '"' << text << '"';
    }

    inline void PrintTo (const StringArray& texts, std::ostream* stream)
    {
        *stream << "{ \"" << texts.joinIntoString ("\", \"") << "\" }";
    }
} // namespace juce
