#pragma once
// A label whose text comes from the localization table, looked up by the name of its scene
// object when it is created. Each of its text widgets (plain, screen-space rich, world-space)
// that is present gets the text; a name not in the table leaves the text as authored.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ng {

class Text;
class WorldText;

class LocalText : public Component {
  public:
    Ref<Text> localText;
    Ref<Text> localRichTextUI;
    Ref<WorldText> localRichText;
    std::string textName;
    bool isChinesization = true;
    bool isTextScal = false;  // authored, not read

    void OnCreate() override;

    void UpdataLocalText();
    void UpdatalocalRichTextUI();
    void UpdatalocalRichText();
    void UpdataUILabel() {}
    void TextScal() {}
};

}  // namespace ng
