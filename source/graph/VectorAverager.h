#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

/** An exponential average of a vector that is updated at a fixed rate.

    Every process() call moves the average toward the new values so that the weight of any one
    input has fallen to e^logTarget (about 1.1 %) once the averaging time has passed. The
    coefficient follows every change of the rate or the time; a time or rate of 0 leaves it as
    it was.

    One thread owns an averager; process() never allocates.
*/
template <typename T>
class VectorAverager final
{
public:
    /** Starts from an average of zeros. */
    VectorAverager (int numValuesToAverage, double rateHz, float averagingTimeMs)
        : numValues (numValuesToAverage)
        , updateRateHz (rateHz)
        , timeMs (averagingTimeMs)
    {
        jassert (numValues > 0);
        previous.insertMultiple (0, T{}, numValues);
        updateCoefficient();
    }

    void setUpdateRate (double rateHz)
    {
        updateRateHz = rateHz;
        updateCoefficient();
    }

    void setAveragingTime (float averagingTimeMs)
    {
        timeMs = averagingTimeMs;
        updateCoefficient();
    }

    /** Replaces the numValues entries of values with the new average, which the next call
        starts from.
    */
    void process (T* values) noexcept
    {
        auto* average = previous.getRawDataPointer();
        juce::FloatVectorOperations::multiply (average, (T) coefficient, numValues);
        juce::FloatVectorOperations::addWithMultiply (average, values, (T) (1.0 - coefficient), numValues);
        juce::FloatVectorOperations::copy (values, average, numValues);
    }

    /** Forgets the history: the next average starts from zeros. */
    void reset() noexcept { juce::FloatVectorOperations::clear (previous.getRawDataPointer(), numValues); }

    /** The weight of the previous average in the next one. */
    double getCoefficient() const noexcept { return coefficient; }

    int getNumValues() const noexcept { return numValues; }

    /** ln of an input's remaining weight after the averaging time. */
    static constexpr float logTarget = -4.470036f;

private:
    void updateCoefficient()
    {
        if (timeMs > 0.0f && updateRateHz > 0.0)
            coefficient = std::exp ((double) logTarget / ((double) timeMs / 1000.0 * updateRateHz));
    }

    int numValues;
    double updateRateHz;
    double coefficient = 0.0;
    float timeMs;
    juce::Array<T> previous;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VectorAverager)
};
