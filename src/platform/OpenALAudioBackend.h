#pragma once
// Sound through OpenAL Soft.
#include <memory>
#include <string>

#include "platform/AudioBackend.h"

namespace ng {

// Opens the named output device (null: the system's default); null with the reason when no
// device or context can be had.
std::unique_ptr<AudioBackend> OpenOpenALBackend(const char* deviceName, std::string& error);

}  // namespace ng
