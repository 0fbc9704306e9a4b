#include "ProcessorTestRig.h"

TEST_F (ProcessorTest, PresentsItsIdentity)
{
    auto& created = create();

    EXPECT_EQ (created.getName(), "Rumblix");
    EXPECT_TRUE (created.acceptsMidi());
    EXPECT_FALSE (created.producesMidi());
    EXPECT_FALSE (created.isMidiEffect());
    EXPECT_TRUE (created.hasEditor());
    EXPECT_EQ (created.getBusCount (true), 1);
    EXPECT_EQ (created.getBusCount (false), 1);
    EXPECT_EQ (created.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (created.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (created.getMainBusNumInputChannels(), 2);
    EXPECT_EQ (created.getBypassParameter(), created.parameterManager.getParam ("host_bypass"));
}

TEST_F (ProcessorTest, HasOneBlankProgramThatNothingChanges)
{
    auto& created = create();

    EXPECT_EQ (created.getNumPrograms(), 1);
    created.setCurrentProgram (3);
    created.changeProgramName (0, "Renamed");
    EXPECT_EQ (created.getCurrentProgram(), 0);
    EXPECT_EQ (created.getProgramName (0), " ");
    EXPECT_EQ (created.getProgramName (5), " ");
}

TEST_F (ProcessorTest, ReportsNoTailWhateverTheSettings)
{
    prepared();
    set ("preDelay", 100.0f);
    set ("oversampling", 1.0f);
    run ((int)sampleRate / 4);

    EXPECT_EQ (processor->getTailLengthSeconds(), 0.0);
}

TEST_F (ProcessorTest, AcceptsOnlyMatchingMonoOrStereoMainBuses)
{
    auto& created = create();
    using Set = juce::AudioChannelSet;

    const struct
    {
        Set input, output;
        bool accepted;
    } cases[]{
        {Set::mono(), Set::mono(), true},
        {Set::stereo(), Set::stereo(), true},
        {Set::mono(), Set::stereo(), false},
        {Set::stereo(), Set::mono(), false},
        {Set::disabled(), Set::stereo(), false},
        {Set::disabled(), Set::mono(), false},
        {Set::stereo(), Set::disabled(), false},
        {Set::disabled(), Set::disabled(), false},
        {Set::createLCR(), Set::createLCR(), false},
        {Set::quadraphonic(), Set::quadraphonic(), false},
        {Set::create5point1(), Set::create5point1(), false},
    };

    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (created.checkBusesLayoutSupported (layout), c.accepted) << c.input.getDescription() << " to " << c.output.getDescription();

        layout.inputBuses.add (Set::create7point1());
        EXPECT_EQ (created.isBusesLayoutSupported (layout), c.accepted) << "further buses are not examined";
    }

    EXPECT_FALSE (created.isBusesLayoutSupported ({})) << "no bus at all counts as disabled";
}
