#pragma once
// Sound through OpenAL Soft.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace ng {

struct OpenALOpening {
    std::unique_ptr<AudioBackend> backend;  // null when no device or context could be had
    std::string deviceName;                 // the device opened
    std::string error;                      // why there is none
};

// Opens the named output device (empty: the system's default). Logs nothing, so it can run on
// another thread.
OpenALOpening OpenOpenALBackend(const std::string& deviceName);

}  // namespace ng
