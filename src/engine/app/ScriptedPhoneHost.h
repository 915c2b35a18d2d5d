#pragma once
// The tests' phone host: records every call in order and answers the three-string calls (object
// name, operation, value) of methods that were given an answer, through the host's queue, as a
// real host would, so the answer arrives at the next frame.
#include <map>
#include <string>
#include <vector>

#include "engine/app/PhoneHost.h"

namespace ng {

class ScriptedPhoneHost : public PhoneHostBackend {
  public:
    struct HostCall {
        std::string method;
        std::vector<std::string> arguments;
        friend bool operator==(const HostCall&, const HostCall&) = default;
    };

    explicit ScriptedPhoneHost(PhoneHost& host) : host_(host) {}

    std::vector<HostCall> calls;
    // Answers by method name; methods not listed here are called without an answer.
    std::map<std::string, std::string> answers;
    // Methods the host lacks: their calls fail (and are still recorded).
    std::vector<std::string> missingMethods;

    bool Call(const std::string& method, const std::vector<std::string>& arguments) override;
    std::vector<std::string> methods() const;

  private:
    PhoneHost& host_;
};

}  // namespace ng
