#pragma once
// A label whose text comes from the localization table, looked up by the name of its scene
// object when it is created. Each of its text widgets (plain, screen-space rich, world-space)
// that is present gets the text; a name not in the table leaves the text as authored.
#include "publisher/LocalizedLabel.h"

namespace ng {

class LocalText : public LocalizedLabel {
  public:
    void OnCreate() override;

    void UpdateLocalText() override;
    void UpdateLocalRichTextUI() override;
    void UpdateLocalRichText() override;
};

}  // namespace ng
