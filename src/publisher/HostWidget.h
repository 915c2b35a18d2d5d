#pragma once
// The shared design of the publisher's service entries in the menus (privacy policy, more
// games, account cancellation, customer-service e-mail): each time the entry is shown it asks
// the phone's host about itself, naming its scene object and its callback operation; the host
// answers by calling that operation with a value, "-1" meaning "not offered here", which hides
// the entry. A button entry forwards its presses to the host. Without a host no answer comes and
// the entry stays as authored.
#include <string>

#include "engine/core/Component.h"

namespace ng {

class HostWidget : public Component {
  public:
    static constexpr char kNotOffered[] = "-1";

    std::string TestValue = "-1";  // sent with the set-up request
    bool FirstEnable = false;      // the press listener has been added

    void OnActivate() override;

    // Calls the host method `ADName`, with no arguments or with the object name, the callback
    // operation and the value.
    static void ShowAD(const std::string& ADName);
    static void ShowAD(const std::string& ADName, const std::string& objectName, const std::string& Method,
                       const std::string& Value);

  protected:
    struct Protocol {
        const char* setUpRequest;  // host method asked on every showing
        const char* callback;      // this widget's operation the host answers
        const char* pressRequest;  // host method a press sends; null: the entry is not pressable
    };
    explicit HostWidget(Protocol protocol) : protocol_(protocol) {}

    void SendSetUp();
    void SendPress();
    // The host's answer: "-1" hides the entry; anything else goes to Offered.
    void Answer(const std::string& value);
    virtual void Offered(const std::string& value) { (void)value; }

  private:
    Protocol protocol_;
};

}  // namespace ng
