/*
 * Logs each call before deciding its outcome, then fails it or posts the scripted answer to the
 * host.
 */
#include "engine/app/ScriptedPhoneHost.h"

#include <algorithm>

namespace ng {

bool ScriptedPhoneHost::Call(const std::string& method, const std::vector<std::string>& arguments) {
    calls.push_back({method, arguments});
    if (std::find(missingMethods.begin(), missingMethods.end(), method) != missingMethods.end()) return false;
    const auto answer = answers.find(method);
    // The answer goes back under the call's own first two arguments; other argument counts succeed
    // without one.
    if (answer != answers.end() && arguments.size() == 3)
        host_.Post(arguments[0], arguments[1], answer->second);
    return true;
}

std::vector<std::string> ScriptedPhoneHost::methods() const {
    std::vector<std::string> names;
    for (const HostCall& call : calls) names.push_back(call.method);
    return names;
}

}  // namespace ng
