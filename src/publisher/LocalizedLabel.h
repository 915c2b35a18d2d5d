#pragma once
// What the two localized label components share: finding their text widgets and putting the
// table's text for a key into one of them.
#include <string>

#include "platform/Ref.h"

namespace ng {

class SceneObject;
class Text;
class WorldText;

// The text widgets on a label's object, each possibly absent. A screen text widget that reads
// colour markup counts as the rich one, one that does not as the plain one.
struct LabelWidgets {
    Ref<Text> plain;
    Ref<Text> richUI;
    Ref<WorldText> world;
    static LabelWidgets FindOn(const SceneObject& object);
};

// Sets `text` to the entry of `key` in block 0 of the localization table, in Chinese or the
// other language; leaves it when the key is not there. An entry without the language is logged.
void ApplyLocalizedText(const std::string& key, bool chinese, std::string& text, const SceneObject& label);

}  // namespace ng
