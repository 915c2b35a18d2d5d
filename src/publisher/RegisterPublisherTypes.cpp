/*
 * Enters the publisher's components in the type registry, each under a string name with the fields
 * and operations that can be reached by name. The strings are separate from the C++ identifiers,
 * so renaming a member in code leaves its registered name as it was, and data or callers using
 * that name depend on it staying the same. The service entries at the end share one registered
 * base, HostWidget.
 */
#include "publisher/RegisterPublisherTypes.h"

#include "engine/content/Registry.h"
#include "engine/ui/widgets/Text.h"
#include "publisher/Add30AD.h"
#include "publisher/AddADManager.h"
#include "publisher/ButtonOpenAD.h"
#include "publisher/ChineseEnumTool.h"
#include "publisher/EmailManager.h"
#include "publisher/JumpSceneOpenAD.h"
#include "publisher/LocalText.h"
#include "publisher/LocalText2.h"
#include "publisher/MoreGameManager.h"
#include "publisher/PolicyManager.h"
#include "publisher/ReturnHome.h"
#include "publisher/ScreenshotScript.h"
#include "publisher/TouchControlsPanel.h"
#include "publisher/ZhuxiaoManager.h"

namespace ng {

namespace {

// Registers the same members for both label classes. textName, isChinesization and the widget
// references are left out: the labels set them themselves when created, so authored values would
// be overwritten. UpdateUILabel, TextScal and isTextScal are inherited, which makes their pointers
// LocalizedLabel member pointers, so Field and Operation have to accept those of a base class.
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

    // Three pairs of show and hide operations, registered next to the three fields.
    registry.Add<TouchControlsPanel>("TouchControlsPanel")
        .Field("used", &TouchControlsPanel::used)
        .Field("fx", &TouchControlsPanel::fx)
        .Field("jh", &TouchControlsPanel::jh)
        .Operation("ShowConsole", &TouchControlsPanel::ShowConsole)
        .Operation("HideConsole", &TouchControlsPanel::HideConsole)
        .Operation("ShowFX", &TouchControlsPanel::ShowFX)
        .Operation("HideFX", &TouchControlsPanel::HideFX)
        .Operation("ShowUsed", &TouchControlsPanel::ShowUsed)
        .Operation("HideUsed", &TouchControlsPanel::HideUsed);

    registry.Add<Add30AD>("Add30AD").Field("addAD", &Add30AD::addAD).Operation("Show30s", &Add30AD::Show30s);
    registry.Add<AddADManager>("AddADManager");
    registry.Add<ButtonOpenAD>("ButtonOpenAD").Field("buttons", &ButtonOpenAD::buttons);
    // Every flag OnActivate reads is a field here, so a new row in its request table needs a new
    // field too. The operations have empty bodies and serve only to keep their names callable.
    // Since index is a field as well, an authored start shortens the hold: index 1 with indexMax 2
    // holds back two showings instead of three.
    registry.Add<JumpSceneOpenAD>("JumpSceneOpenAD")
        .Field("isOpen", &JumpSceneOpenAD::isOpen)
        .Field("scene", &JumpSceneOpenAD::scene)
        .Field("paus", &JumpSceneOpenAD::paus)
        .Field("homePage", &JumpSceneOpenAD::homePage)
        .Field("gameUI", &JumpSceneOpenAD::gameUI)
        .Field("playerDeath", &JumpSceneOpenAD::playerDeath)
        .Field("set", &JumpSceneOpenAD::set)
        .Field("quit", &JumpSceneOpenAD::quit)
        .Field("chapter", &JumpSceneOpenAD::chapter)
        .Field("win", &JumpSceneOpenAD::win)
        .Field("lose", &JumpSceneOpenAD::lose)
        .Field("difficultySelect", &JumpSceneOpenAD::difficultySelect)
        .Field("index", &JumpSceneOpenAD::index)
        .Field("indexMax", &JumpSceneOpenAD::indexMax)
        .Operation("OpenPlayScene", &JumpSceneOpenAD::OpenPlayScene)
        .Operation("PlayerDeath", &JumpSceneOpenAD::PlayerDeath)
        .Operation("OpenPaus", &JumpSceneOpenAD::OpenPaus)
        .Operation("HomePage", &JumpSceneOpenAD::HomePage)
        .Operation("OpenGameUI", &JumpSceneOpenAD::OpenGameUI)
        .Operation("OpenSet", &JumpSceneOpenAD::OpenSet)
        .Operation("OpenQuit", &JumpSceneOpenAD::OpenQuit)
        .Operation("OpenChapter", &JumpSceneOpenAD::OpenChapter)
        .Operation("OpenWin", &JumpSceneOpenAD::OpenWin)
        .Operation("OpenLose", &JumpSceneOpenAD::OpenLose)
        .Operation("OpenDifficultySelect", &JumpSceneOpenAD::OpenDifficultySelect);

    // TestValue is registered once here, on the base that the four entries below name as their
    // second template argument.
    registry.Add<HostWidget>("HostWidget").Field("TestValue", &HostWidget::TestValue);
    // The name "setPolicy" must equal the callback string in PolicyManager's constructor, because
    // that is the operation the host is told to answer. SetPolicy, the differently capitalised
    // method that sends the request, is not registered. The next two entries follow the same
    // pattern.
    registry.Add<PolicyManager, HostWidget>("PolicyManager")
        .Operation("setPolicy", &PolicyManager::setPolicy)
        .Operation("Policy", &PolicyManager::Policy);
    registry.Add<MoreGameManager, HostWidget>("MoreGameManager")
        .Operation("setMoreGame", &MoreGameManager::setMoreGame)
        .Operation("MoreGame", &MoreGameManager::MoreGame);
    registry.Add<ZhuxiaoManager, HostWidget>("ZhuxiaoManager")
        .Operation("setZhuxiao", &ZhuxiaoManager::setZhuxiao)
        .Operation("Zhuxiao", &ZhuxiaoManager::Zhuxiao);
    // Has no press operation, as its protocol's press request is null. Both fields go into the
    // label text, with the suffix added after the host's user name.
    registry.Add<EmailManager, HostWidget>("EmailManager")
        .Field("EmailNum", &EmailManager::EmailNum)
        .Field("emailDomainSuffix", &EmailManager::emailDomainSuffix)
        .Operation("setEmail", &EmailManager::setEmail);
}

}  // namespace ng
