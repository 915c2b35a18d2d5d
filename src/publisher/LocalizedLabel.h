#pragma once
// What the two localized label components share: their authored fields, finding their text
// widgets and putting the table's text for a key into one of them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

class Text;
class WorldText;

class LocalizedLabel : public Component {
  public:
    Ref<Text> localText;
    Ref<Text> localRichTextUI;
    Ref<WorldText> localRichText;
    std::string textName;
    bool isChinesization = true;
    bool isTextScal = false;  // authored, not read

    virtual void UpdateLocalText() = 0;
    virtual void UpdateLocalRichTextUI() = 0;
    virtual void UpdateLocalRichText() = 0;
    void UpdateUILabel() {}
    void TextScal() {}

  protected:
    // Copies the language setting, finds the text widgets on this object (each possibly absent)
    // and runs the three updates in order. A screen text widget that reads colour markup counts
    // as the rich one, one that does not as the plain one.
    void FindWidgetsAndUpdate();

    // Sets `text` to the entry of `textName` in block 0 of the localization table, in Chinese or
    // the other language; leaves it when the key is not there. An entry without the language is
    // logged.
    void ApplyTranslation(std::string& text) const;
};

}  // namespace ng
