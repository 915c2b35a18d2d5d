#pragma once
// On a screen: asks the host for the screen's adverts each time the screen is shown. `isOpen`
// holds back the first request after it is set (for the game-interface request, the first
// indexMax + 1 showings).
#include "engine/core/Component.h"

namespace ng {

class JumpSceneOpenAD : public Component {
  public:
    bool isOpen = false;
    bool scene = false;
    bool paus = false;
    bool homePage = false;
    bool gameUI = false;
    bool playerDeath = false;
    bool set = false;
    bool quit = false;
    bool chapter = false;
    bool win = false;
    bool lose = false;
    bool difficultySelect = false;
    int index = 0;
    int indexMax = 0;

    void OnActivate() override;

    // For scene data; the requests go out on activation.
    void OpenPlayScene() {}
    void PlayerDeath() {}
    void OpenPaus() {}
    void HomePage() {}
    void OpenGameUI() {}
    void OpenSet() {}
    void OpenQuit() {}
    void OpenChapter() {}
    void OpenWin() {}
    void OpenLose() {}
    void OpenDifficultySelect() {}
};

}  // namespace ng
