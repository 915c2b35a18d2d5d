#pragma once
// The menu's button for the privacy policy, offered when the phone's host says so (see HostWidget).
#include <string>

#include "publisher/HostWidget.h"

namespace ng {

class PolicyManager : public HostWidget {
  public:
    PolicyManager() : HostWidget({"SetPolicy", "setPolicy", "Policy"}) {}

    void SetPolicy(const std::string& PolicyManagerName, const std::string& SetMethod,
                   const std::string& testValue) {
        ShowAD("SetPolicy", PolicyManagerName, SetMethod, testValue);
    }
    void setPolicy(const std::string& value) { Answer(value); }
    void Policy() { SendPress(); }
};

}  // namespace ng
