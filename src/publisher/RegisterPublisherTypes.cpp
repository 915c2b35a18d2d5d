#include "publisher/RegisterPublisherTypes.h"

#include "engine/content/Registry.h"
#include "publisher/ChineseEnumTool.h"
#include "publisher/LocalText.h"
#include "publisher/LocalText2.h"
#include "publisher/ReturnHome.h"
#include "publisher/ScreenshotScript.h"

namespace ng {

namespace {

template <class Label>
void RegisterLabel(TypeRegistry& registry, const char* name) {
    registry.Add<Label>(name)
        .Field("isTextScal", &Label::isTextScal)
        .Operation("UpdateLocalText", &Label::UpdateLocalText)
        .Operation("UpdateLocalRichTextUI", &Label::UpdateLocalRichTextUI)
        .Operation("UpdateLocalRichText", &Label::UpdateLocalRichText)
        .Operation("UpdateUILabel", &Label::UpdateUILabel)
        .Operation("TextScal", &Label::TextScal);
}

}  // namespace

void RegisterPublisherTypes(TypeRegistry& registry) {
    RegisterLabel<LocalText>(registry, "LocalText");
    RegisterLabel<LocalText2>(registry, "LocalText2");
    registry.Add<ReturnHome>("ReturnHome").Operation("LoadScene", &ReturnHome::LoadScene);
    registry.Add<ScreenshotScript>("ScreenshotScript");
    registry.Add<ChineseEnumTool>("ChineseEnumTool");
}

}  // namespace ng
