#pragma once
// A label that translates the text its widgets already hold: each update looks the widget's
// current text up in the localization table. The keys looked up for plain text widgets are
// collected, one a line, in `xx`, shared by all of them.
#include <string>

#include "publisher/LocalizedLabel.h"

namespace ng {

class LocalText2 : public LocalizedLabel {
  public:
    static inline std::string xx;

    void OnCreate() override;

    void UpdateLocalText() override;
    void UpdateLocalRichTextUI() override;
    void UpdateLocalRichText() override;
};

}  // namespace ng
