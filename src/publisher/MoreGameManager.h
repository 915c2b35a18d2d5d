#pragma once
// The menu's button for the publisher's other games, offered when the phone's host says so (see HostWidget).
#include <string>

#include "publisher/HostWidget.h"

namespace ng {

class MoreGameManager : public HostWidget {
  public:
    MoreGameManager() : HostWidget({"SetMoreGame", "setMoreGame", "MoreGame"}) {}

    void SetMoreGame(const std::string& MoreGameManagerName, const std::string& SetMethod,
                     const std::string& testValue) {
        ShowAD("SetMoreGame", MoreGameManagerName, SetMethod, testValue);
    }
    void setMoreGame(const std::string& value) { Answer(value); }
    void MoreGame() { SendPress(); }
};

}  // namespace ng
