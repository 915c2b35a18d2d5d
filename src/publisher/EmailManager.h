#pragma once
// The menu's customer-service e-mail label: asks the phone's host for the address's user name
// and shows "客服邮箱：" + name + the domain suffix; hidden when the host answers "-1". Not
// pressable.
#include <string>

#include "engine/core/Ref.h"
#include "publisher/HostWidget.h"

namespace ng {

class Text;

class EmailManager : public HostWidget {
  public:
    static constexpr char kLabelPrefix[] = "客服邮箱：";

    Ref<Text> EmailNum;             // the label showing the address
    std::string emailDomainSuffix;  // appended to the user name the host sends

    EmailManager() : HostWidget({"SetEmail", "setEmail", nullptr}) {}

    void SetEmail(const std::string& EmailManagerName, const std::string& SetMethod,
                  const std::string& testValue) {
        ShowAD("SetEmail", EmailManagerName, SetMethod, testValue);
    }
    void setEmail(const std::string& value) { Answer(value); }

  private:
    void Offered(const std::string& value) override;
};

}  // namespace ng
