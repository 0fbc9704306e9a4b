#pragma once

#include <string>

/** The plug-in's fixed configuration. */
namespace Config
{
    /** Extension of preset files, with its dot. */
    static const std::string PRESET_EXTENSION = ".olp";
}
