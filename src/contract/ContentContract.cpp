/*
 * Checks that content documents agree with one another and with the dialog numbers, days, dishes
 * and reaction IDs fixed here. CheckContentContract first walks the object trees, where the Visit
 * functions record in one Findings what is defined, used, raised and answered, along with its
 * place. The records are compared only after the last document, because a use may be read before
 * the definition it needs. Mismatches visible within a single component are reported during the
 * walk, so they come first in the returned list. An empty list means that no check found anything.
 */
#include "contract/ContentContract.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "core/ReactionId.h"

namespace ng {
namespace {

// The dialog numbers here and in kStoryClosings are positions in the allDialogs list, so
// reordering that list means changing them too.
constexpr int kPhoneDialog = 0;
constexpr int kFirstComplaint = 32;
constexpr int kLastComplaint = 42;
constexpr int kKnifeDialog = 47;
constexpr int kDays = 3;
// Closing dialogs after which a customer leaves without calling the next one, or stays.
constexpr int kStoryClosings[] = {2, 8, 16, 20, 31};

// Where something is written: "templates/Story.json:12".
struct Place {
    std::string path;
    int line = 0;
    std::string Error(const std::string& what) const {
        return path + ":" + std::to_string(line) + ": " + what;
    }
};

// Filled from a template's Customer component. The position in talks is the day, so a day without
// a talk keeps its entry, with a negative number.
struct CustomerTemplate {
    Place at;
    std::vector<std::pair<int, Place>> talks;  // dayTextDialogID by day
    std::size_t orders = 0;                    // dayOrders entries
};

struct Visit {
    // Must equal a key of Findings::customers, which is a file name without folder and extension.
    std::string customer;
    int day = 0;
    Place at;
};

// The dishes the kitchen makes, by the name a recipe gives them, and their item IDs (-1: not an
// item a customer checks by ID, such as the drinks from the freezer).
struct Dish {
    const char* name;
    int id;
};
constexpr Dish kDishes[] = {{"汉堡", 0}, {"热狗面包", 1}, {"热狗", 3}, {"咖啡", 7}, {"饮料", -1}};

// Written during the walk and read afterwards. The have flags tell whether such content was met at
// all, so documents without dialogs or a cookbook are not measured against an empty list.
struct Findings {
    bool haveDialogs = false;
    Place dialogsAt;
    std::vector<int> lineCounts;  // lines of each dialog
    std::vector<std::pair<int, Place>> dialogUses;
    std::vector<std::pair<std::string, Place>> answers;
    // The IDs of answers again, without their places, for lookups.
    std::set<std::string> answered;
    std::set<std::string> raisedByContent;
    std::vector<std::pair<std::string, Place>> chained;   // raised by ForceInvokeReactionWithID, there
    std::vector<std::pair<std::string, Place>> expected;  // and why, in the place
    std::map<std::string, CustomerTemplate> customers;
    std::vector<Visit> visits;
    bool haveShift = false;
    std::vector<std::pair<int, Place>> orderedItems;
    bool haveCookbook = false;
    Place cookbookAt;
    std::set<int> recipes;  // item IDs the cookbook explains
    std::vector<std::string> errors;
};

const std::set<std::string>& RaisedByCode() {
    using namespace ReactionId;
    // Built on the first call and shared from then on. An answer to one of these IDs needs no
    // source in the content; an ID missing here has to be raised by content or have a composed
    // form, or its answers are reported as never running.
    static const std::set<std::string> ids = {
        TurnOffMusic, PhoneCallStart,  PhoneCallReceived, PhoneAnswer,  ServiceBellSound, positiveFeedback,
        Clock,        EndGame,         ClockClicked,      TurnOnLights, EndGameCutscene,  GiftBomb,
        EndCredit,    CoffeeSoundPlay, UiButtonPlay,      UiButtonPress};
    return ids;
}

int IntOf(const ContentValue& v, int fallback = -1) {
    // A string or a fraction yields the fallback; callers treat the default of -1 as no number
    // given.
    return v.isNumber() && v.integral ? int(v.number) : fallback;
}

std::string StemOf(const std::string& path) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, the start of the name. For
    // "templates/Story.json" slash is 10 and dot is 15, which leaves "Story". A dot before slash
    // belongs to a folder and is ignored.
    const std::size_t slash = path.rfind('/') + 1;
    const std::size_t dot = path.rfind('.');
    return path.substr(slash, dot == std::string::npos || dot < slash ? std::string::npos : dot - slash);
}

// Listener entries anywhere below `value`: { "object", "component", "operation", "argument" }.
void VisitListeners(const ContentValue& value, const std::string& path, Findings& f) {
    if (value.isObject()) {
        const ContentValue* operation = value.Find("operation");
        const ContentValue* argument = value.Find("argument");
        // An object lacking either member is not recorded as a listener, but its members are still
        // searched below.
        if (operation && operation->isString() && argument) {
            const Place at{path, argument->line};
            const std::string& op = operation->string;
            if ((op == "StartDialog" || op == "SetDialogID") && IntOf(*argument) >= 0)
                f.dialogUses.push_back({IntOf(*argument), at});
            if (op == "ForceInvokeReactionWithID" && argument->isString()) {
                // Recorded twice for two opposite checks: raisedByContent justifies an answer to
                // this ID, while chained demands one.
                f.raisedByContent.insert(argument->string);
                f.chained.push_back({argument->string, at});
            }
        }
        for (const ContentMember& m : value.members) VisitListeners(m.value, path, f);
    } else if (value.isArray()) {
        for (const ContentValue& item : value.items) VisitListeners(item, path, f);
    }
}

void VisitDialogController(const ContentValue& c, const Place& at, Findings& f) {
    f.haveDialogs = true;
    f.dialogsAt = at;
    const ContentValue* speakers = c.Find("charactersInfo");
    const int speakerCount = speakers && speakers->isArray() ? int(speakers->items.size()) : 0;
    const ContentValue* dialogs = c.Find("allDialogs");
    if (!dialogs || !dialogs->isArray()) return;
    for (std::size_t i = 0; i < dialogs->items.size(); ++i) {
        const ContentValue& dialog = dialogs->items[i];
        const ContentValue* lines = dialog.Find("dialogsChildTexts");
        const int count = lines && lines->isArray() ? int(lines->items.size()) : 0;
        // Pushed even when it is 0, because the position in lineCounts is the dialog's number;
        // skipping one would shift those after it.
        f.lineCounts.push_back(count);
        if (count == 0)
            f.errors.push_back(
                Place{at.path, dialog.line}.Error("dialog " + std::to_string(i) + " has no lines"));
        for (int l = 0; l < count; ++l) {
            const ContentValue* speaker = lines->items[std::size_t(l)].Find("characterID");
            const int id = speaker ? IntOf(*speaker, 0) : 0;
            if (id >= speakerCount)
                f.errors.push_back(Place{at.path, speaker->line}.Error(
                    "dialog " + std::to_string(i) + " line " + std::to_string(l) + " names speaker " +
                    std::to_string(id) + ", but there are " + std::to_string(speakerCount) + " speakers"));
        }
    }
}

void VisitCustomer(const ContentValue& c, const Place& at, Findings& f) {
    // Keyed by file name, since that is how the shift's lists refer to customers.
    CustomerTemplate& customer = f.customers[StemOf(at.path)];
    customer.at = at;
    if (const ContentValue* talks = c.Find("dayTextDialogID"); talks && talks->isArray())
        for (const ContentValue& t : talks->items) {
            // Recorded before the negative test, so that later talks keep their day.
            customer.talks.push_back({IntOf(t), Place{at.path, t.line}});
            if (IntOf(t) < 0) continue;
            // A talk takes two dialogs in a row, itself and its closing. With 15, dialogs 15 and
            // 16 are used, and as 16 is a story closing, an answer to the end of dialog 16 is
            // expected too.
            f.dialogUses.push_back({IntOf(t), Place{at.path, t.line}});
            f.dialogUses.push_back({IntOf(t) + 1, Place{at.path, t.line}});
            for (int closing : kStoryClosings)
                if (IntOf(t) + 1 == closing)
                    f.expected.push_back({ReactionId::DialogDone(closing), Place{at.path, t.line}});
        }
    if (const ContentValue* orders = c.Find("dayOrders"); orders && orders->isArray()) {
        // The position in dayOrders is the day, so the count alone tells which days have an order.
        customer.orders = orders->items.size();
        for (const ContentValue& order : orders->items)
            if (const ContentValue* items = order.Find("orderItems"); items && items->isArray())
                for (const ContentValue& item : items->items)
                    if (const ContentValue* id = item.Find("objectID"))
                        f.orderedItems.push_back({IntOf(*id), Place{at.path, id->line}});
    }
    // These count as used by each Customer whatever its fields say. With the knife dialog at 47, a
    // dialog list has to hold at least 48 entries once a Customer exists.
    for (int i = kFirstComplaint; i <= kLastComplaint; ++i) f.dialogUses.push_back({i, at});
    f.dialogUses.push_back({kKnifeDialog, at});
}

void VisitCustomersController(const ContentValue& c, const Place& at, Findings& f) {
    f.haveShift = true;
    // A shift needs a reaction object answering each of these two IDs; a missing answer is
    // reported at this component.
    f.expected.push_back({ReactionId::Clock, at});
    f.expected.push_back({ReactionId::EndGame, at});
    const ContentValue* days = c.Find("days");
    const std::size_t count = days && days->isArray() ? days->items.size() : 0;
    // More than three days are accepted. With fewer, the days that are there are still read, so
    // their visits get checked as well.
    if (count < std::size_t(kDays))
        f.errors.push_back(at.Error("the shift has " + std::to_string(count) + " days; the game plays " +
                                    std::to_string(kDays)));
    for (std::size_t d = 0; d < count; ++d) {
        const ContentValue* list = days->items[d].Find("customerTemplates");
        if (!list || !list->isArray()) continue;
        for (const ContentValue& name : list->items)
            if (name.isString()) f.visits.push_back({name.string, int(d), Place{at.path, name.line}});
    }
}

void VisitComponent(const std::string& type, const ContentValue& c, const Place& at, Findings& f) {
    if (type == "DialogController") VisitDialogController(c, at, f);
    if (type == "Customer") VisitCustomer(c, at, f);
    if (type == "CustomersController") VisitCustomersController(c, at, f);
    if (type == "Phone") {
        // Added whatever the Phone's own dialogID says; that one is recorded further down as a
        // further use.
        f.dialogUses.push_back({kPhoneDialog, at});
        f.expected.push_back({ReactionId::PhoneCallStart, at});
        f.expected.push_back({ReactionId::DialogDone(kPhoneDialog), at});
    }
    if (type == "ElectricBox") f.expected.push_back({ReactionId::EndGameCutscene, at});
    if (type == "Phone" || type == "StickyNote")
        if (const ContentValue* id = c.Find("dialogID"); id && IntOf(*id) >= 0)
            f.dialogUses.push_back({IntOf(*id), Place{at.path, id->line}});
    // A component of any type counts as a source of the ID in its reactionName; an empty name
    // means none.
    if (const ContentValue* name = c.Find("reactionName"); name && name->isString() && !name->string.empty())
        f.raisedByContent.insert(name->string);
    if (type == "ReactionObject")
        if (const ContentValue* all = c.Find("allReactions"); all && all->isArray())
            for (const ContentValue& entry : all->items)
                if (const ContentValue* id = entry.Find("reactionID"); id && id->isString()) {
                    // The list keeps the place for the error text, and keeps duplicates, so two
                    // answers to the same bad ID are both reported.
                    f.answers.push_back({id->string, Place{at.path, id->line}});
                    f.answered.insert(id->string);
                }
    // Runs for each component type, because a listener entry may sit at any depth under any
    // member.
    VisitListeners(c, at.path, f);
}

// The cookbook page's recipes: the text of the object named "Recipes", one recipe under each
// heading written in colour at the start of a line ("<color=#7A3B12>汉堡</color>").
void VisitRecipes(const ContentValue& text, const std::string& path, Findings& f) {
    // The first group ties a heading to the start of a line, so colour inside a sentence does not
    // count; the second group is the dish name.
    static const std::regex heading("(^|\\n)<color=[^>]*>([^<]+)</color>");
    f.haveCookbook = true;
    f.cookbookAt = Place{path, text.line};
    for (auto it = std::sregex_iterator(text.string.begin(), text.string.end(), heading);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[2];
        const Dish* dish = std::find_if(std::begin(kDishes), std::end(kDishes),
                                        [&](const Dish& d) { return name == d.name; });
        if (dish == std::end(kDishes))
            f.errors.push_back(f.cookbookAt.Error("the cookbook has a recipe for \"" + name +
                                                  "\", which the kitchen does not make"));
        else
            f.recipes.insert(dish->id);
    }
}

void VisitObject(const ContentValue& object, const std::string& path, Findings& f) {
    if (!object.isObject()) return;
    // The cookbook text is recognised by the object's name, not by a component type. The same
    // components then go through VisitComponent like those of other objects.
    if (const ContentValue* name = object.Find("name"); name && name->string == "Recipes")
        if (const ContentValue* components = object.Find("components"); components && components->isArray())
            for (const ContentValue& c : components->items)
                if (const ContentValue* type = c.Find("type"); type && type->string == "Text")
                    if (const ContentValue* text = c.Find("text"); text && text->isString())
                        VisitRecipes(*text, path, f);
    if (const ContentValue* components = object.Find("components"); components && components->isArray())
        for (const ContentValue& c : components->items)
            if (const ContentValue* type = c.Find("type"); type && type->isString())
                VisitComponent(type->string, c, Place{path, type->line}, f);
    if (const ContentValue* children = object.Find("children"); children && children->isArray())
        for (const ContentValue& child : children->items) VisitObject(child, path, f);
}

// An answer to an ID that the code composes: dialog ends and line starts, the lights by day.
bool ComposedIdExists(const std::string& id, const Findings& f, std::string& why) {
    static const std::regex dialogDone("dialog([0-9]+)"), dialogStep("dialog([0-9]+)step([0-9]+)"),
        lights("TurnOnLights([0-9]+)");
    std::smatch m;
    const int dialogs = int(f.lineCounts.size());
    // regex_match has to fit the whole ID, so "dialog3" takes the first pattern and "dialog3step2"
    // the second. The size test below tells them apart, as only the second pattern has a step
    // group.
    if (std::regex_match(id, m, dialogDone) || std::regex_match(id, m, dialogStep)) {
        const int index = std::stoi(m[1]);
        if (index >= dialogs) {
            why = "dialog " + m[1].str() + " does not exist";
            return false;
        }
        // Steps count from 0: in a dialog with two lines step 1 exists and step 2 does not.
        if (m.size() > 2 && m[2].matched && std::stoi(m[2]) >= f.lineCounts[std::size_t(index)]) {
            why = "dialog " + m[1].str() + " has " + std::to_string(f.lineCounts[std::size_t(index)]) +
                  " lines";
            return false;
        }
        return true;
    }
    if (std::regex_match(id, m, lights)) {
        // Days count from 0 as well, so "TurnOnLights2" passes and "TurnOnLights3" does not.
        if (std::stoi(m[1]) < kDays) return true;
        why = "there are days 0 to " + std::to_string(kDays - 1) + " only";
        return false;
    }
    // Reached by an ID that has none of the composed forms. The caller has ruled out the other
    // sources before asking here, which is what makes this message true.
    why = "nothing raises it (a misspelt ID?)";
    return false;
}

}  // namespace

std::vector<std::string> CheckContentContract(const std::vector<ContentDocument>& documents) {
    Findings f;
    for (const ContentDocument& document : documents) {
        // A document is either a list under "objects" or a single object at its root.
        if (const ContentValue* objects = document.root.Find("objects"); objects && objects->isArray())
            for (const ContentValue& object : objects->items) VisitObject(object, document.path, f);
        else
            VisitObject(document.root, document.path, f);
    }

    // Without a DialogController in the documents there are no line counts to compare with, so
    // neither dialog uses nor answers are checked.
    if (f.haveDialogs) {
        for (const auto& [index, at] : f.dialogUses)
            if (index >= int(f.lineCounts.size()))
                f.errors.push_back(at.Error("dialog " + std::to_string(index) +
                                            " is used here, but the dialog list (" + f.dialogsAt.path + ":" +
                                            std::to_string(f.dialogsAt.line) + ") holds " +
                                            std::to_string(f.lineCounts.size()) + " dialogs"));
        for (const auto& [id, at] : f.answers) {
            std::string why;
            // The order matters: why is filled only by ComposedIdExists when it fails, so it has
            // to be the last test for the message to have its reason.
            if (!RaisedByCode().contains(id) && !f.raisedByContent.contains(id) &&
                !ComposedIdExists(id, f, why))
                f.errors.push_back(at.Error("the answer to \"" + id + "\" never runs: " + why));
        }
    }
    // A chain that ends in nothing: the story stops where it meant to go on.
    for (const auto& [id, at] : f.chained)
        if (!f.answered.contains(id))
            f.errors.push_back(at.Error("\"" + id + "\" is raised here, and no reaction object answers it"));
    // Goes by place, not by ID: when two customers expect the same answer and it is missing, both
    // are named.
    for (const auto& [id, at] : f.expected)
        if (!f.answered.contains(id))
            f.errors.push_back(at.Error("the story waits for an answer to \"" + id +
                                        "\", and no reaction object gives one"));
    for (const Visit& v : f.visits) {
        const auto customer = f.customers.find(v.customer);
        if (customer == f.customers.end()) {
            f.errors.push_back(v.at.Error("the customer " + v.customer + " has no template with a Customer"));
            // With no template there are no talks or orders to compare the day with.
            continue;
        }
        const CustomerTemplate& c = customer->second;
        const std::string day = std::to_string(v.day);
        // The size test has to come first, as it guards the index. With talks of 4 and -1, day 0
        // passes, while day 1 is reported for its negative number and day 2 for having no entry.
        if (std::size_t(v.day) >= c.talks.size() || c.talks[std::size_t(v.day)].first < 0)
            f.errors.push_back(v.at.Error(v.customer + " comes on day " + day + ", but " + c.at.path +
                                          " gives no talk dialog for that day (dayTextDialogID)"));
        // Checked apart from the talk, so one visit can give two errors.
        if (std::size_t(v.day) >= c.orders)
            f.errors.push_back(v.at.Error(v.customer + " comes on day " + day + ", but " + c.at.path +
                                          " gives no order for that day (dayOrders)"));
    }
    // Reported once, at the customer whose file name sorts first in the map, not once for each
    // customer.
    if (!f.haveShift && !f.customers.empty())
        f.errors.push_back(f.customers.begin()->second.at.Error(
            "customers are written, but no CustomersController brings them on any night"));
    if (f.haveCookbook)
        for (const auto& [id, at] : f.orderedItems) {
            // The init capture gives the lambda an ordinary reference, since C++17 does not let a
            // lambda capture a structured binding directly.
            const Dish* dish = std::find_if(std::begin(kDishes), std::end(kDishes),
                                            [&id = id](const Dish& d) { return d.id == id; });
            // An item ID that belongs to no dish, such as 5, is left alone; only what the kitchen
            // makes needs a recipe. An ordered 3 with no recipe for it is reported at each order
            // that contains it.
            if (dish != std::end(kDishes) && !f.recipes.contains(id))
                f.errors.push_back(at.Error(std::string("customers order ") + dish->name + " (item " +
                                            std::to_string(id) + "), and the cookbook (" + f.cookbookAt.path +
                                            ":" + std::to_string(f.cookbookAt.line) +
                                            ") has no recipe for it"));
        }
    return f.errors;
}

}  // namespace ng
