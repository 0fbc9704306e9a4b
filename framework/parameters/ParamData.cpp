#include "ParameterManager.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace orlune
{

//==============================================================================
/*  The default text functions 1, 5 and 6 share this object with the record that created them.
    While that record lives they read its current `label` and `choices`; its destructor leaves the
    last label and choices here, by value, and detaches. A text function therefore never touches a
    record that has died or moved, whatever copies of it outlive the record.
*/
struct ParameterManager::ParamData::TextOrigin
{
    explicit TextOrigin (const ParamDataFields* ownerIn) : owner (ownerIn) {}

    juce::String getLabel() const
    {
        const juce::SpinLock::ScopedLockType sl (lock);
        return owner != nullptr ? owner->label : label;
    }

    /** The choice at `index`, or the index as a number at or beyond the choices (index >= 0). */
    juce::String getChoiceText (int index) const
    {
        const juce::SpinLock::ScopedLockType sl (lock);
        const auto& list = getChoices();
        return index < list.size() ? list[index] : juce::String (index);
    }

    /** The index of the first choice equal to `text` ignoring case, or -1. */
    int indexOfChoice (const juce::String& text) const
    {
        const juce::SpinLock::ScopedLockType sl (lock);
        return getChoices().indexOf (text, true);
    }

    void rebind (const ParamDataFields* newOwner)
    {
        const juce::SpinLock::ScopedLockType sl (lock);
        owner = newOwner;
    }

    void detach (const ParamDataFields& dying)
    {
        const juce::SpinLock::ScopedLockType sl (lock);
        label = dying.label;
        choices = dying.choices;
        owner = nullptr;
    }

    /** Call with the lock held. */
    const juce::StringArray& getChoices() const noexcept { return owner != nullptr ? owner->choices : choices; }

    mutable juce::SpinLock lock;
    const ParamDataFields* owner;
    juce::String label;
    juce::StringArray choices;
};

namespace
{
    /** The C library's reading of a leading decimal integer (white space, sign, digits), clamped
        to the int range instead of overflowing.
    */
    int leadingInt (const juce::String& text)
    {
        const auto utf8 = text.toRawUTF8();
        const auto parsed = std::strtoll (utf8, nullptr, 10);
        return (int) juce::jlimit ((long long) INT_MIN, (long long) INT_MAX, parsed);
    }

    float finiteOrLimit (double value)
    {
        if (std::isnan (value))
            return 0.0f;

        constexpr auto maxFloat = (double) std::numeric_limits<float>::max();
        return (float) juce::jlimit (-maxFloat, maxFloat, value);
    }
} // namespace

//==============================================================================
ParameterManager::ParamData::ParamData()
    : origin (std::make_shared<TextOrigin> (this))
{
    auto o = origin;

    stringFromValue = [o] (float value, int) { return juce::String (value, 1) + o->getLabel(); };

    valueFromString = [] (const juce::String& text) { return finiteOrLimit (text.getDoubleValue()); };

    stringFromBool = [] (bool value, int) { return juce::String (value ? "On" : "Off"); };

    boolFromString = [] (const juce::String& text)
    {
        return text.equalsIgnoreCase ("On") || text.equalsIgnoreCase ("Y");
    };

    stringFromInt = [o] (int value, int) { return value < 0 ? juce::String() : o->getChoiceText (value); };

    intFromString = [o] (const juce::String& text)
    {
        const auto index = o->indexOfChoice (text);
        return index >= 0 ? index : leadingInt (text);
    };
}

ParameterManager::ParamData::ParamData (const ParamData& other)
    : ParamDataFields (other),
      origin (std::make_shared<TextOrigin> (this))
{
}

ParameterManager::ParamData::ParamData (ParamData&& other) noexcept
    : ParamDataFields (std::move (other)),
      origin (std::move (other.origin))
{
    if (origin != nullptr)
        origin->rebind (this);
}

ParameterManager::ParamData& ParameterManager::ParamData::operator= (const ParamData& other)
{
    // The record keeps its own origin: text functions created in it stay bound to it.
    ParamDataFields::operator= (other);
    return *this;
}

ParameterManager::ParamData& ParameterManager::ParamData::operator= (ParamData&& other) noexcept
{
    if (this != &other)
    {
        // Functions created in this record keep its label and choices as they are now.
        if (origin != nullptr)
            origin->detach (*this);

        ParamDataFields::operator= (std::move (other));
        origin = std::move (other.origin);

        if (origin != nullptr)
            origin->rebind (this);
    }

    return *this;
}

ParameterManager::ParamData::~ParamData()
{
    if (origin != nullptr)
        origin->detach (*this);
}

//==============================================================================
juce::NormalisableRange<float> ParameterManager::ParamData::generateFrequencyRange (float start, float end, float, float)
{
    jassert (0.0f < start && start < end);

    auto toPlain = [] (float s, float e, float normalised)
    {
        return s * std::exp2 (normalised * std::log2 (e / s));
    };

    auto toNormalised = [] (float s, float e, float plain)
    {
        auto limited = plain < s ? s : plain;
        limited = limited > e ? e : limited;
        return std::log2 (limited / s) / std::log2 (e / s);
    };

    auto snap = [toPlain, toNormalised] (float s, float e, float plain)
    {
        return toPlain (s, e, juce::jlimit (0.0f, 1.0f, toNormalised (s, e, plain)));
    };

    return { start, end, toPlain, toNormalised, snap };
}

} // namespace orlune
