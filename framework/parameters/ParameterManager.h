#pragma once

#include "RealtimeListenerList.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orlune
{

//==============================================================================
/**
    The one owner of every plug-in parameter.

    The processor fills one ParamData record per parameter, hands each to addParam() in declaration
    order and then calls createState() once. From then on:
    - every change of a parameter, on any thread, reaches the listeners registered for its id at
      once, on the thread that made it (parameterChanged);
    - a change made off the audio thread waits in the FIFO `deferredChanges` and is applied by the
      next update(); a change made on the audio thread is applied at once;
    - update(), run by the processor at the start of every audio block, calls the value callback
      (ParamData::onValueChanged) of every parameter that changed since the last call, once, with
      its current value, in order of first arrival. The first update() calls every callback once,
      in declaration order.

    "The audio thread" is the thread that last ran update(). Threads are told apart by a number
    that the manager gives each thread once and never again, not by std::thread::id, which the
    system hands on to a new thread when the old one has ended. Before the first update() no
    thread is the audio thread, so every change is deferred.

    update() allocates nothing and takes no lock that another thread may hold: the FIFOs are
    preallocated, ids travel as reference-counted juce::Strings that all point at the keys of
    `params` (which live as long as the manager), and `pendingCallbacks` has room for every id.
    A change that cannot be queued because a FIFO is full is not lost: the manager flags a
    resync, and the next update() applies every parameter again and runs, once, the value
    callback of every parameter whose value differs from the one its callback last received.

    Every operation that takes an id throws std::out_of_range for an id that was never added,
    before it changes anything.
*/
class ParameterManager : public juce::AudioProcessorValueTreeState::Listener,
                         public juce::AsyncUpdater,
                         public juce::ValueTree::Listener
{
public:
    //==============================================================================
    /** The kind of a parameter; it chooses the JUCE parameter class made for a host parameter. */
    enum class ParamType : int
    {
        Bool = 0,   ///< juce::AudioParameterBool
        Int = 1,    ///< juce::AudioParameterInt
        Float = 2,  ///< juce::AudioProcessorValueTreeState::Parameter
        Choice = 3  ///< juce::AudioParameterChoice
    };

    //==============================================================================
    /** The fields of a parameter record. ParamData adds the behaviour of its default text
        functions; use ParamData, never this base on its own.
    */
    struct ParamDataFields
    {
        ParamType type = ParamType::Float;
        juce::String name;
        juce::String id;
        juce::String label;                  ///< unit text, read by the default stringFromValue only
        juce::StringArray choices;           ///< names of a Choice parameter's choices, index 0 first
        juce::NormalisableRange<float> range; ///< 0 to 1, interval 0, skew 1
        float defaultValue = 0.0f;
        bool isPresetParam = true;   ///< false: a preset load keeps the value the parameter had
        bool isHostParam = true;     ///< false: hidden; the manager keeps the value itself
        std::function<juce::String (float, int)> stringFromValue;
        std::function<float (const juce::String&)> valueFromString;
        std::function<juce::String (bool, int)> stringFromBool;
        std::function<bool (const juce::String&)> boolFromString;
        std::function<juce::String (int, int)> stringFromInt;
        std::function<int (const juce::String&)> intFromString;
        bool isMeta = false;
        bool isAutomatable = true;
        int versionHint = 1;
        juce::AudioProcessorParameter::Category category = juce::AudioProcessorParameter::genericParameter;
        std::function<void (float)> onValueChanged; ///< called on the audio thread, inside update()
        float lastValue = 0.0f; ///< value last applied on the audio thread while no preset loaded
    };

    /** Description of one parameter: a plain value type.

        A default-constructed record is a Float parameter from 0 to 1, default 0, seen by the
        host, carried by presets, with the six default text functions:
        1. stringFromValue: the value with one decimal, then `label` ("12.3dB");
        2. valueFromString: the leading number of the text (0 when there is none; "nan" gives 0,
           an infinity or an overflow gives the largest float of its sign);
        3. stringFromBool: "On" or "Off";
        4. boolFromString: true for "On" or "Y", ignoring case;
        5. stringFromInt: the choice at that index, its number at or beyond the number of
           choices, the empty text below 0;
        6. intFromString: the index of the choice equal to the text ignoring case, otherwise its
           leading integer (clamped to the int range, never overflowing).

        The defaults 1, 5 and 6 read the `label` and `choices` of the record in which they were
        created, also when they are called through a copy: a change of that record's label shows
        in every copy's text, a change of a copy's label does not. They never refer to a record
        that has died or moved: when that record is destroyed (a temporary, an element of a
        growing vector) it leaves its last label and choices with its text functions, by value,
        and they go on using those. So a copy is always safe to call, whatever happened to the
        record it came from.

        Copies (construction or assignment) take every field, the function members as they are.
        A move relocates the record itself: text functions created in the moved-from record now
        read the record it moved into (a record returned from a helper, or an element of a vector
        that grows, keeps formatting with its own, current label).
    */
    struct ParamData : public ParamDataFields
    {
        ParamData();
        ParamData (const ParamData& other);
        ParamData (ParamData&& other) noexcept;
        ParamData& operator= (const ParamData& other);
        ParamData& operator= (ParamData&& other) noexcept;
        ~ParamData();

        /** The logarithmic range from `start` to `end` (0 < start < end): equal normalised steps
            are equal frequency ratios; for (20, 320) the normalised 0.5 is 80 Hz. The two further
            arguments exist for callers written against the older interface and are not read.
        */
        static juce::NormalisableRange<float> generateFrequencyRange (float start, float end,
                                                                      float unusedA = 0.0f,
                                                                      float unusedB = 0.0f);

        /** The shared origin of a record's default text functions (an implementation detail). */
        struct TextOrigin;

    private:
        std::shared_ptr<TextOrigin> origin;
    };

    //==============================================================================
    /** A first-in, first-out queue of parameter ids between threads: a juce::AbstractFifo over a
        preallocated array of juce::String slots. With N slots at most N - 1 ids wait.

        Safe for one producer and one consumer at a time; neither side allocates (a slot keeps its
        reference-counted string until a later push overwrites it).
    */
    class UpdateFifo
    {
    public:
        explicit UpdateFifo (int capacity);

        /** Copies up to `count` ids into free slots; ids that find no free slot are dropped.
            Returns how many were queued.
        */
        int addToFIFO (const juce::String* ids, int count);

        /** Moves the `count` oldest ids into `dest` (at most as many as wait); an empty FIFO
            leaves `dest` unchanged. Returns how many were read.
        */
        int readFromFIFO (juce::String* dest, int count);

        int getNumReady() const noexcept { return fifo.getNumReady(); }
        int getFreeSpace() const noexcept { return fifo.getFreeSpace(); }
        int getCapacity() const noexcept { return fifo.getTotalSize(); }

    private:
        juce::AbstractFifo fifo;
        std::vector<juce::String> slots;

        JUCE_DECLARE_NON_COPYABLE (UpdateFifo)
    };

    //==============================================================================
    /** Per-parameter change interface. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** Called on the thread that made the change, with the raw value (in the parameter's own
            units). On the audio thread the call takes no lock; elsewhere the manager holds the
            lock of this id's listener list.
        */
        virtual void parameterChanged (const juce::String& id, float value) = 0;
    };

    /** One parameter's listener list: lock-free for the audio thread, locked for the others. */
    using LockedListeners = RealtimeListenerList<Listener>;

    //==============================================================================
    ParameterManager();
    ~ParameterManager() override;

    //==============================================================================
    /** Registers one record (message or constructing thread, before createState). A host record
        becomes a JUCE parameter of its kind in `layout`; a hidden record gets a `hiddenValues`
        entry. Either way the record is stored under its id (a repeated id keeps the first
        registration), gets a listener list, and its id is queued so that the first update()
        runs its value callback.
    */
    void addParam (ParamData data);

    /** Builds the parameter tree on `processor` with the state tree's root type `stateType`,
        registers the manager as listener of every parameter and of the state tree, and appends
        one "hidden_param" child per hidden parameter. Call once, after the last addParam.
    */
    void createState (juce::AudioProcessor& processor, const juce::String& stateType);

    //==============================================================================
    /** Receives every change of a parameter's raw value (any thread): tells the id's listeners,
        then applies the change (on the audio thread) or defers it to the next update().
    */
    void parameterChanged (const juce::String& id, float value) override;

    /** Audio thread: applies deferred changes and runs the value callback of every parameter that
        changed since the last call. Allocates nothing and takes no lock.
    */
    void update();

    /** Nothing posts this update: deferred changes reach the audio thread through update(). */
    void handleAsyncUpdate() override {}

    //==============================================================================
    /** The raw value (any thread, lock-free): the parameter tree's value of a host parameter
        (0 before createState), the stored value of a hidden one.
    */
    float getValue (juce::String id) const;

    /** The value mapped to 0..1 through the parameter's range (any thread, lock-free). */
    float getNormalizedValue (juce::String id) const;

    /** Sets the raw value. Host parameter: snapped into its range, set, and with `notifyHost`
        reported to the host and to the parameter tree's listeners (the manager among them).
        Hidden parameter: stored, then parameterChanged, always. A value that is not finite (NaN,
        an infinity) is ignored. Runs the whole notification chain on the calling thread.
    */
    void setValue (const juce::String& id, float value, bool notifyHost);

    /** Sets the value from 0..1 (clamped); otherwise as setValue. Non-finite values are ignored. */
    void setNormValue (const juce::String& id, float normalisedValue, bool notifyHost);

    /** The JUCE parameter of a host parameter; null for a hidden one (or before createState). */
    juce::RangedAudioParameter* getParam (const juce::String& id) const;

    /** Start and end of a host gesture on a host parameter; nothing for a hidden one. */
    void beginChangeGesture (const juce::String& id) const;
    void endChangeGesture (const juce::String& id) const;

    /** The value last applied on the audio thread while no preset loaded (any thread). */
    float getLastValue (const juce::String& id) const;

    //==============================================================================
    /** Holds the state lock for its lifetime: the one lock that keeps the state tree
        (apvts->state) whole for every thread that is not the audio thread.

        Hold one, briefly, around every change of the state tree made outside the manager's own
        state operations (the preset store's current preset, the editor's "scale_fac_id", any
        other property or child), and around every read of it, on the message thread too: a
        host may replace the whole tree from its own thread at any moment.

            const ParameterManager::ScopedStateChange change (parameterManager);
            parameterManager.apvts->state.setProperty ("scale_fac_id", scale, nullptr);

        copyState, replaceState and loadPresetState hold it themselves. It is recursive, so
        listeners called inside such a section may take it again on the same thread. Never take it
        on the audio thread, and never inside a state-tree listener that the parameter tree's own
        timer can call (its flushes write "PARAM" values under the parameter tree's lock, which is
        always taken after this one).
    */
    class ScopedStateChange final
    {
    public:
        explicit ScopedStateChange (const ParameterManager& manager)
            : lock (*manager.stateLock)
        {
        }

    private:
        const juce::CriticalSection::ScopedLockType lock;

        JUCE_DECLARE_NON_COPYABLE (ScopedStateChange)
    };

    /** The state lock itself, for work that runs later on another thread and must hold it even
        when this manager has gone by then (see GuardedAsyncCaller).
    */
    std::shared_ptr<juce::CriticalSection> shareStateLock() const noexcept { return stateLock; }

    /** Any thread but the audio thread. A copy of the state as the host and preset files keep
        it: the parameters' present values (also those that no message loop has copied into the
        tree yet) and one "hidden_param" child per hidden parameter with its present value. Made
        under the state lock, so it never sees a change half done; it never waits for the
        message thread.
    */
    juce::ValueTree copyState();

    /** Any thread but the audio thread. A host restore: the tree replaces the state, under the
        state lock, and every parameter that it names takes its value from it (the others keep
        theirs). A tree of another root type takes the state
        type first, so presets and host blocks written afterwards stay loadable. An invalid tree
        is ignored. Never waits for the message thread.

        A parameter's value that is no finite number (NaN, an infinity, a text that is not one
        number as a whole: see StateValueReader) counts as absent: the parameter keeps the value
        it had, which the new state holds in its place (a child that names no parameter is left
        out). The caller's tree is not changed for that. A finite value beyond a parameter's
        range is clamped into it.
    */
    void replaceState (const juce::ValueTree& tree);

    /** The root type of the state tree, as given to createState. */
    const juce::Identifier& getStateType() const noexcept { return stateType; }

    /** State-tree listener: after the state tree was replaced (host restore or preset load),
        sets every hidden parameter named by a "hidden_param" child of the new state. A child
        whose "param_name" names no parameter is skipped. So is the value of a child whose
        "param_val" is missing or no finite number (see StateValueReader): the parameter keeps
        its value, which the child then holds.
    */
    void valueTreeRedirected (juce::ValueTree& tree) override;

    /** Loads a preset: `data` holds `size` bytes of a state tree in JUCE's binary stream format.
        A block that does not read as one complete, well-formed tree (empty, truncated, garbage)
        is refused: the state stays as it was. Otherwise as the overload below.
    */
    void loadPresetState (const void* data, int size);

    /** Loads a preset tree: it replaces the state, under the state lock, so preset parameters
        take its values, while every parameter whose record is not a preset parameter keeps the
        value it held when the load started. Those values are written into `preset` before it
        replaces the state, so neither an audio block nor a listener ever sees the preset's
        values of them. An invalid tree is refused. Runs on the loading thread (message thread
        or the constructing thread).

        As in replaceState, a parameter's value that is no finite number counts as absent (the
        parameter keeps the value it had, also a preset parameter), and a finite value beyond a
        parameter's range is clamped into it.
    */
    void loadPresetState (juce::ValueTree preset);

    //==============================================================================
    /** Name of the component property in which a bound control stores its parameter id. */
    static const juce::String COMPONENT_PARAM_ID;

    /** Types and property names of the state tree's hidden-parameter children. */
    static const juce::Identifier hiddenParamType, hiddenParamNameId, hiddenParamValueId;

    //==============================================================================
    // Public because the processor, the attachments and the controls read them directly. The
    // maps' structure is fixed after createState and may be read from any thread; only the
    // values inside them change.

    std::atomic<bool> loadingState { false };
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    std::unique_ptr<juce::AudioProcessorValueTreeState> apvts;
    juce::StringArray pendingCallbacks;      ///< audio thread only
    UpdateFifo deferredChanges { 2048 };     ///< many producers (serialised), audio thread reads
    UpdateFifo changedIds { 2048 };          ///< audio thread (and addParam) writes and reads
    std::map<juce::String, ParamData> params;
    std::map<juce::String, LockedListeners> listeners;
    std::atomic<std::uint64_t> audioThread{ 0 }; ///< thread number of the last update(); 0: none yet
    std::map<juce::String, std::atomic<float>> hiddenValues;

private:
    //==============================================================================
    using ParamMap = std::map<juce::String, ParamData>;

    bool isAudioThread() const noexcept;
    ParamMap::iterator findRecord (const juce::String& id);
    ParamMap::const_iterator findRecord (const juce::String& id) const;
    float currentValue (const ParamMap::value_type& entry) const;
    void applyOnAudioThread (ParamMap::value_type& entry, float value);
    void pushDeferred (const juce::String& key);
    void replaceStateWith (const juce::ValueTree& tree);
    void keepNonPresetValuesIn (juce::ValueTree& preset) const;
    juce::ValueTree withUnreadableValuesKept (const juce::ValueTree& tree) const;
    void writeHiddenValuesInto (juce::ValueTree& state) const;
    void resync (bool recordLastValues);

    std::vector<ParamMap::value_type*> declarationOrder; ///< records in the order of addParam
    std::mutex deferredPushLock;                          ///< taken by producers only, never by update()
    std::atomic<bool> resyncDeferred { false };           ///< deferredChanges dropped an id
    std::atomic<bool> resyncCallbacks { false };          ///< changedIds dropped an id
    std::map<juce::String, float> callbackValues;         ///< audio thread: value each callback last got (NaN: none)
    juce::Identifier stateType;                           ///< root type of the state tree
    std::shared_ptr<juce::CriticalSection> stateLock      ///< see ScopedStateChange; never taken by update()
        = std::make_shared<juce::CriticalSection>();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterManager)
};

} // namespace orlune
