#pragma once
// The menu's button for account cancellation, offered when the phone's host says so (see HostWidget).
#include <string>

#include "publisher/HostWidget.h"

namespace ng {

class ZhuxiaoManager : public HostWidget {
  public:
    ZhuxiaoManager() : HostWidget({"SetZhuxiao", "setZhuxiao", "Zhuxiao"}) {}

    void SetZhuxiao(const std::string& ZhuxiaoManagerName, const std::string& SetMethod,
                    const std::string& testValue) {
        ShowAD("SetZhuxiao", ZhuxiaoManagerName, SetMethod, testValue);
    }
    void setZhuxiao(const std::string& value) { Answer(value); }
    void Zhuxiao() { SendPress(); }
};

}  // namespace ng
