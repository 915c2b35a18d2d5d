#pragma once
// Process services that are not part of the frame loop. Quitting, scene loading, the target
// frame rate and vertical sync are on Engine.
#include <string>
#include <string_view>

namespace ng {

class Application {
  public:
    // Opens an http:// or https:// address in the system browser. Any other address is refused
    // with an error line. The browser launcher gets the address as its one argument, with no
    // shell in between, so nothing in the address is interpreted. Returns whether it started.
    static bool OpenURL(std::string_view address);

    // The program started by OpenURL ("xdg-open" by default, found on PATH); tests record with it.
    static void SetBrowserLauncher(std::string program);
};

}  // namespace ng
