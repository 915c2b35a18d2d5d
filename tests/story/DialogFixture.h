#pragma once
// The kiosk test rig with the dialog box: a dialog controller typing into a text widget, the
// letter tick as a one-shot template of the audio controller, and a record of every report.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/content/Template.h"
#include "engine/ui/widgets/Text.h"
#include "player/KioskFixture.h"
#include "story/DialogController.h"

namespace ng::test {

using Report = std::tuple<int, int, bool>;

class DialogFixture : public KioskFixture {
  protected:
    DialogController* dialog = nullptr;
    Text* line = nullptr;
    std::shared_ptr<AudioClip> tickClip = Clip("tick");
    std::vector<Report> reports;

    DialogFixture() {
        SceneObject* box = Object("DialogBox", {0, 0, 0}, &ui->transform());
        line = box->AddComponent<Text>();
        box->SetActive(false);
        dialog = Object("Dialog", {0, 0, 0})->AddComponent<DialogController>();
        dialog->dialogTextNormal = line;
        dialog->charactersInfo = {{"worker", {1, 1, 1, 1}}, {"caller", {1, 0, 0, 1}}};
        dialog->dialogDoneEvent.Add([this](int index, int child, bool last) {
            reports.push_back({index, child, last});
        });
        auto clip = tickClip;
        audio->dialogLetterTick = std::make_shared<Template>("Tick", [clip](SceneObject& root) {
            root.AddComponent<AudioSource>()->clip = clip;
            root.AddComponent<AudioObject>();
        });
        DialogController::blockSkipDialog = false;
        Step();
    }
    ~DialogFixture() override { DialogController::blockSkipDialog = false; }

    // Adds a dialog of lines (mainText, text, speaker) and returns its index.
    int AddDialog(std::vector<DialogController::DialogTextObject> lines, bool playOnRandom = false) {
        DialogController::DialogObject d;
        d.playOnRandom = playOnRandom;
        d.dialogsChildTexts = std::move(lines);
        dialog->allDialogs.push_back(std::move(d));
        return int(dialog->allDialogs.size()) - 1;
    }
    void Tap() {
        sim.input().Click();
        Step();
    }
    std::size_t Ticks() { return OneShots(scene, tickClip).size(); }
};

}  // namespace ng::test
