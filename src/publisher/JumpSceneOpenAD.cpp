/*
 * Walks a table of the screen's flags on each activation and sends one request through OpenAD for
 * each flag that is set, unless isOpen holds it back.
 */
#include "publisher/JumpSceneOpenAD.h"

#include "publisher/OpenAD.h"

namespace ng {

void JumpSceneOpenAD::OnActivate() {
    struct Request {
        bool wanted;
        const char* name;
        bool countsShowings;  // held back for indexMax + 1 showings instead of one
    };
    const Request requests[] = {
        {scene, "OpenPlayScene", false},
        {paus, "OpenPaus", false},
        {homePage, "HomePage", false},
        {gameUI, "OpenGameUI", true},
        {playerDeath, "PlayerDeath", false},
        {set, "OpenSet", false},
        {quit, "OpenQuit", false},
        {chapter, "OpenChapter", false},
        {win, "OpenWin", false},
        {lose, "OpenLose", false},
        {difficultySelect, "OpenDifficultySelect", false},
    };
    // All rows share isOpen, so a row that clears it lets the wanted rows after it send in the
    // same activation.
    for (const Request& request : requests) {
        if (!request.wanted) continue;
        if (!isOpen) {
            OpenAD::Instance().YSAD(request.name, false);
        } else if (request.countsShowings) {
            // With index 0 and indexMax 2, showings one to three are held back; the third makes
            // index 3, clears isOpen, and the fourth sends.
            ++index;
            if (index > indexMax) isOpen = false;
        } else {
            isOpen = false;
        }
    }
}

}  // namespace ng
