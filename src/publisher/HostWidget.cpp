/*
 * Drives the exchange with the phone's host: activation sends the set-up request, a later call to
 * Answer hides the entry or passes the value to Offered, and presses go out through SendPress.
 */
#include "publisher/HostWidget.h"

#include "engine/app/PhoneHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Button.h"

namespace ng {

void HostWidget::ShowAD(const std::string& ADName) {
    PhoneHost::Request(ADName);
}

void HostWidget::ShowAD(const std::string& ADName, const std::string& objectName, const std::string& Method,
                        const std::string& Value) {
    PhoneHost::Request(ADName, objectName, Method, Value);
}

void HostWidget::OnActivate() {
    SendSetUp();
    Button* button = object().GetComponent<Button>();
    if (!protocol_.pressRequest) {
        if (button) button->interactable = false;
        return;
    }
    // Activation repeats with every showing; without this flag each one would add another listener
    // and a single press would send several requests.
    if (FirstEnable) return;
    FirstEnable = true;
    if (button) button->onClick.Add(this, [this] { SendPress(); });
}

void HostWidget::SendSetUp() {
    ShowAD(protocol_.setUpRequest, object().name(), protocol_.callback, TestValue);
}

void HostWidget::SendPress() {
    ShowAD(protocol_.pressRequest);
}

void HostWidget::Answer(const std::string& value) {
    if (value == kNotOffered) {
        Log::Info("隐藏" + object().name());
        // An inactive object asks nothing more until something activates it again.
        object().SetActive(false);
        return;
    }
    Offered(value);
}

}  // namespace ng
