/*
 * Checks the value conversion helpers against hand-worked numbers: decibels to gain with a silent
 * floor, note index to equal-tempered frequency, mix to boost, mix to harmonic amount, and the
 * skew that puts a chosen value at a range's centre.
 */
#include <gtest/gtest.h>

#include "parameters/ValueMappings.h"

TEST (ValueMappings, GainIsSilentAtTheBottomOfItsRange)
{
    // At the floor the gain is exactly 0, yet 0.1 dB above it the plain conversion 10^(-47.9/20) ≈
    // 0.00403 applies. Anything below the floor, such as -120, is 0 as well.
    EXPECT_EQ (ValueMappings::gainFromDecibels (-48.0f, -48.0f), 0.0);
    EXPECT_NEAR (ValueMappings::gainFromDecibels (-47.9f, -48.0f), 0.0040271696, 1.0e-9);
    EXPECT_DOUBLE_EQ (ValueMappings::gainFromDecibels (0.0f, -48.0f), 1.0);
    EXPECT_NEAR (ValueMappings::gainFromDecibels (12.0f, -48.0f), 3.9810717, 1.0e-6);
    EXPECT_EQ (ValueMappings::gainFromDecibels (-120.0f, -48.0f), 0.0);
}

TEST (ValueMappings, RootNotesAreEqualTempered)
{
    // Index 0 is 27.5 Hz and each step is one semitone: 27.5 × 2^(15/12) ≈ 65.406.
    EXPECT_FLOAT_EQ (ValueMappings::rootNoteFrequency (0.0f), 27.5f);
    EXPECT_NEAR (ValueMappings::rootNoteFrequency (15.0f), 65.406387f, 1.0e-4f);
    EXPECT_NEAR (ValueMappings::rootNoteFrequency (42.0f), 311.12698f, 1.0e-3f);
}

TEST (ValueMappings, BoostCurveRisesTo36Decibels)
{
    EXPECT_EQ (ValueMappings::boostFromMix (0.0f), 0.0);
    // Mix 1 already gives a small non-zero boost; only 0 is exactly 0.
    EXPECT_NEAR (ValueMappings::boostFromMix (1.0f), 0.016925, 1.0e-5);
    EXPECT_NEAR (ValueMappings::boostFromMix (50.0f), 4.9393, 1.0e-4);
    EXPECT_NEAR (ValueMappings::boostFromMix (75.0f), 18.922, 1.0e-3);
    // 63.0957 is 10^(36/20), a 36 dB amplitude ratio at full mix.
    EXPECT_NEAR (ValueMappings::boostFromMix (100.0f), 63.0957, 1.0e-4);
}

TEST (ValueMappings, HarmonicsAmountIsHalfTheSquaredFraction)
{
    EXPECT_EQ (ValueMappings::harmonicsAmount (0.0f), 0.0);
    // 50 of 100 is 0.5, and half of 0.5² is 0.125.
    EXPECT_DOUBLE_EQ (ValueMappings::harmonicsAmount (50.0f), 0.125);
    EXPECT_DOUBLE_EQ (ValueMappings::harmonicsAmount (100.0f), 0.5);
}

TEST (ValueMappings, GainSkewCentresZeroDecibels)
{
    // 0 dB lies 48/60 = 0.8 of the way along -48..12, and log(0.5)/log(0.8) ≈ 3.1063 matches the
    // expected skew.
    EXPECT_NEAR (ValueMappings::skewForCentre (-48.0f, 12.0f, 0.0f), 3.1062839f, 1.0e-5f);
}
