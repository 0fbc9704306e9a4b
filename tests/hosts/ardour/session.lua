-- Run by ardour-host-test.sh through ardour7-lua, in one of two steps:
--   create SESSION_DIR LV2_URI: a session with the plug-in's VST3 and LV2 builds on two stereo
--     tracks, one parameter changed, audio run through both, saved;
--   reload SESSION_DIR LV2_URI: the saved session loaded again, both plug-ins back and sounding,
--     the changed parameter still changed.
-- Any mismatch raises an error, which ends ardour7-lua with a non-zero status.

local step, sessionDir, lv2Uri = arg[1], arg[2], arg[3]
local sessionName = "rumblix"

-- The host parameters that Ardour lists for the VST3, in order.
local expectedParameters = {
    "Bypass", "Host Bypass", "Input Gain", "Output Gain", "Root - Frequency", "Root - Note",
    "Harmonics", "Boost", "Root Mode", "Oversampling", "Solo", "Pre-Delay", "Mono", "Slope", "Range"
}

-- The parameter the test changes ("Boost", from 50 % to 80 %), by its index in that list, with
-- normalised values.
local changed = { index = 7, default = 0.5, value = 0.8 }

local function check (condition, message)
    if not condition then
        error (step .. ": " .. message, 2)
    end
end

local function findOnlyPlugin (trackName)
    local route = Session:route_by_name (trackName)
    check (not route:isnil(), "no track " .. trackName)
    local proc = route:nth_plugin (0)
    check (not proc:isnil(), "no plug-in on track " .. trackName)
    check (route:nth_plugin (1):isnil(), "more than one plug-in on track " .. trackName)
    return route, proc
end

local function checkPlugin (trackName, pluginType)
    local route, proc = findOnlyPlugin (trackName)
    local insert = proc:to_insert()
    check (insert:type() == pluginType, trackName .. ": plug-in of type " .. tostring (insert:type()))
    check (proc:name() == "Rumblix", trackName .. ": plug-in named " .. proc:name())
    check (proc:active(), trackName .. ": the plug-in is not active")
    check (route:n_inputs():n_audio() == 2 and route:n_outputs():n_audio() == 2, trackName .. ": not a stereo track")
    check (proc:signal_latency() == 0, trackName .. ": latency at the defaults is not 0")
    return proc
end

local function inputParameterNames (proc)
    local plugin = proc:to_insert():plugin (0)
    local names = {}

    for i = 0, plugin:parameter_count() - 1 do
        if plugin:parameter_is_input (i) and plugin:parameter_is_control (i) then
            names[#names + 1] = plugin:parameter_label (i)
        end
    end

    return names
end

local function checkParameterList (proc)
    local names = inputParameterNames (proc)
    local listed = table.concat (names, ", ")
    check (#names == #expectedParameters, "VST3 lists " .. #names .. " parameters: " .. listed)

    for i, name in ipairs (expectedParameters) do
        check (names[i] == name, "VST3 parameter " .. i .. " is '" .. tostring (names[i]) .. "', expected '" .. name .. "': " .. listed)
    end
end

local function checkParameterValue (proc, expected)
    local value = ARDOUR.LuaAPI.get_processor_param (proc, changed.index, true)
    check (math.abs (value - expected) < 1e-4,
           "VST3 parameter '" .. expectedParameters[changed.index + 1] .. "' reads " .. value .. ", expected " .. expected)
end

-- The dummy back end feeds every track a sine at -18 dBFS; after half a second of it each track's
-- output must carry a sane level, which a silent, failed or exploding plug-in does not give.
local function checkSound (trackNames)
    for _, name in ipairs (trackNames) do
        Session:route_by_name (name):to_track():monitoring_control():set_value (ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)
    end

    ARDOUR.LuaAPI.usleep (500000)

    for _, name in ipairs (trackNames) do
        local meter = Session:route_by_name (name):peak_meter()

        for channel = 0, 1 do
            local peak = meter:meter_level (channel, ARDOUR.MeterType.MeterPeak)
            check (peak > -40 and peak < 6, name .. ": output peak " .. peak .. " dBFS on channel " .. channel)
        end
    end
end

local function addTrackWithPlugin (trackName, pluginId, pluginType)
    local track = Session:new_audio_track (2, 2, nil, 1, trackName, ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true):front()
    check (track ~= nil, "cannot add the track " .. trackName)
    local proc = ARDOUR.LuaAPI.new_plugin (Session, pluginId, pluginType, "")
    check (not proc:isnil(), trackName .. ": Ardour cannot instantiate " .. pluginId)
    check (track:add_processor_by_index (proc, 0, nil, true) == 0, trackName .. ": the plug-in does not fit the track")
end

local backend = AudioEngine:set_backend ("None (Dummy)", "", "")
check (backend ~= nil, "no dummy audio back end")
backend:set_device_name ("Sine Wave")

if step == "create" then
    check (create_session (sessionDir, sessionName, 48000), "cannot create a session in " .. sessionDir)
    addTrackWithPlugin ("VST3", "Rumblix", ARDOUR.PluginType.VST3)
    addTrackWithPlugin ("LV2", lv2Uri, ARDOUR.PluginType.LV2)

    local vst3 = checkPlugin ("VST3", ARDOUR.PluginType.VST3)
    checkPlugin ("LV2", ARDOUR.PluginType.LV2)
    checkParameterList (vst3)
    checkParameterValue (vst3, changed.default)
    check (ARDOUR.LuaAPI.set_processor_param (vst3, changed.index, changed.value), "cannot set a VST3 parameter")
    checkSound ({ "VST3", "LV2" })
    checkParameterValue (vst3, changed.value)
    check (Session:save_state ("", false, false, false, false, false) == 0, "cannot save the session")
elseif step == "reload" then
    check (load_session (sessionDir, sessionName), "cannot load the session in " .. sessionDir)
    local vst3 = checkPlugin ("VST3", ARDOUR.PluginType.VST3)
    checkPlugin ("LV2", ARDOUR.PluginType.LV2)
    checkParameterList (vst3)
    checkParameterValue (vst3, changed.value)
    checkSound ({ "VST3", "LV2" })
else
    error ("unknown step '" .. tostring (step) .. "'")
end

close_session()
print ("ardour " .. step .. ": passed")
