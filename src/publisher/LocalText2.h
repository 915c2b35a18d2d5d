#pragma once
// A label that translates the text its widgets already hold: each update looks the widget's
// current text up in the localization table. The keys looked up for plain text widgets are
// collected, one a line, in `xx`, shared by all of them.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ng {

class Text;
class WorldText;

class LocalText2 : public Component {
  public:
    Ref<Text> localText;
    Ref<Text> localRichTextUI;
    Ref<WorldText> localRichText;
    std::string textName;
    bool isChinesization = true;
    bool isTextScal = false;  // authored, not read
    static inline std::string xx;

    void OnCreate() override;

    void UpdataLocalText();
    void UpdatalocalRichTextUI();
    void UpdatalocalRichText();
    void UpdataUILabel() {}
    void TextScal() {}
};

}  // namespace ng
