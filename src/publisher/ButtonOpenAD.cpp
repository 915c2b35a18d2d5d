/*
 * Subscribes a click handler to each button that resolves; the handler holds its own copy of the
 * request name.
 */
#include "publisher/ButtonOpenAD.h"

#include "publisher/OpenAD.h"

namespace ng {

void ButtonOpenAD::OnCreate() {
    for (const Buttons& entry : buttons)
        for (const Ref<Button>& button : entry.button)
            if (Button* target = button.get())
                target->onClick.Add(this, [name = entry.ysNames] { OpenAD::Instance().YSAD(name, false); });
}

}  // namespace ng
