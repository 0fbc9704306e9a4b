#pragma once

/** How parameter values turn into the engine's quantities. Any thread; every function is pure,
    allocation-free and safe on the audio thread.
*/
namespace ValueMappings
{
/** MIDI notes of the first ("A0") and last ("D#4/Eb4") root-note index. */
constexpr int lowestRootNote = 21;
constexpr int highestRootNote = 63;

/** Linear gain of a gain parameter in dB. The bottom of the range (shown "-Inf") and anything
    at or below -100 dB are silence.
*/
double gainFromDecibels (float decibels, float rangeStart);

/** Equal-tempered frequency of root-note index i (MIDI note 21 + i), A4 = 440 Hz. */
float rootNoteFrequency (float index);

/** Level of the generated harmonics for the 0 to 100 % "mix" ("Boost") value: 0 at 0 %,
    +36 dB at 100 %.
*/
double boostFromMix (float percent);

/** Harmonic amount for the 0 to 100 % "harmonics" value; it also sets the follower times in ms
    (attack = amount, release = 5 x amount).
*/
double harmonicsAmount (float percent);

/** The skew that puts `centre` at the middle of the normalised range from start to end. */
float skewForCentre (float start, float end, float centre);
} // namespace ValueMappings
