#pragma once
// What the game's code expects of the authored story, checked over the scene and template
// documents before anything runs. The components fix dialog indices, raise reaction IDs and read
// each customer's lines and order by day; content that misses one of these loads without a
// complaint and then stalls the night where it is needed. Each finding is one error line with
// the file and line of the use:
//
//   - a dialog index used (the phone's 0, the complaints 32 to 42, the knife's 47, a customer's
//     talk T and closing T + 1, a note's or the phone's `dialogID`, a listener's StartDialog or
//     SetDialogID) that the dialog list does not hold, a dialog without lines, a speaker outside
//     the list of speakers;
//   - a customer that comes on a day for which its template has no talk dialog or no order;
//     fewer than three days;
//   - a reaction the story waits for with no reaction object answering it: the phone's start and
//     its dialog's end, "Clock", "EndGame", "EndGameCutscene", and the end of every closing
//     dialog by which a story customer leaves the usual flow (2, 8, 16, 20, 31);
//   - an answer to a reaction nothing raises (a misspelt ID, a line index past its dialog's end),
//     and a reaction a listener raises (ForceInvokeReactionWithID) that nothing answers;
//   - a cookbook recipe for a dish the kitchen does not make, a dish ordered with no recipe.
#include <string>
#include <vector>

#include "engine/content/ContentValue.h"

namespace ng {

struct ContentDocument {
    std::string path;  // "templates/Story.json"; a template's name is its file's stem
    ContentValue root;
};

std::vector<std::string> CheckContentContract(const std::vector<ContentDocument>& documents);

}  // namespace ng
