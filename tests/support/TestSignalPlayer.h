#pragma once

#include "PluginProcessor.h"

namespace orlune::test
{
/** Plays a bass test signal (a 55 Hz tone with its octave over a
    hiss that falls off above 2 kHz) through a prepared
    processor in real time, in host blocks on a thread of its own that acts as the audio
    thread, while the calling thread (the message thread) pumps its loop. The spectrum views
    thus see the engine's FIFOs fill as they would in a host.
*/
void playTestSignalInRealTime (OrluneAudioProcessor& processor, double seconds, double sampleRate = 48000.0, int blockSize = 512);
} // namespace orlune::test
