/*
 * Builds a tree of mixer groups from content and turns decibel levels into linear gain.
 * FromContent reads the record and passes its groups in order to AddGroup, which refuses one that
 * would break the tree. Groups live in two parallel vectors, groups_ and parents_, matched by
 * index, with -1 for no parent. SetFloat just stores a level; GroupGain walks up the parents on
 * each call, so a change counts from the next query.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace ng {
namespace {

struct MixerDocument {
    std::vector<AudioMixer::Group> groups;
    static void Describe(RecordFields<MixerDocument>& f) {
        f("groups", &MixerDocument::groups, bounds::kMixerGroups);
    }
};

}  // namespace

float AudioMixer::DecibelsToGain(float db) {
    return db <= kSilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}

void AudioMixer::Group::Describe(RecordFields<Group>& f) {
    f("name", &Group::name)("parent", &Group::parent)("exposedAs", &Group::exposedAs)(
        "volume", &Group::volume, bounds::kMixerVolume);
    f.Line(&Group::line);
}

bool AudioMixer::AddGroup(Group group, std::string& error) {
    if (group.name.empty()) {
        error = "a mixer group needs a name";
        return false;
    }
    if (FindGroup(group.name) >= 0) {
        error = "mixer group \"" + group.name + "\" appears twice";
        return false;
    }
    if (!group.exposedAs.empty() && FindParameter(group.exposedAs) >= 0) {
        error = "mixer parameter \"" + group.exposedAs + "\" is exposed twice";
        return false;
    }
    // The parent is looked up before this group is stored, so a group cannot name itself and a
    // parent's index is always lower than its child's.
    const int parent = group.parent.empty() ? -1 : FindGroup(group.parent);
    if (!group.parent.empty() && parent < 0) {
        error = "mixer group \"" + group.name + "\": parent \"" + group.parent + "\" is not listed before it";
        return false;
    }
    // Both vectors grow together, after every check has passed; a refused group leaves the mixer
    // unchanged.
    groups_.push_back(std::move(group));
    parents_.push_back(parent);
    return true;
}

std::shared_ptr<AudioMixer> AudioMixer::FromContent(const std::string& path, std::string& error) {
    MixerDocument document;
    std::vector<std::string> errors;
    if (!Resources::ReadRecord(path, document, errors)) {
        error.clear();
        for (const std::string& line : errors) error += (error.empty() ? "" : "\n") + line;
        return nullptr;
    }
    auto mixer = std::make_shared<AudioMixer>(path);
    for (std::size_t i = 0; i < document.groups.size(); ++i) {
        std::string problem;
        // The line is copied first because the group is moved into AddGroup and must not be read
        // afterwards.
        const int line = document.groups[i].line;
        if (!mixer->AddGroup(std::move(document.groups[i]), problem)) {
            error = FormatContentError(path, line, {}, "groups" + ItemName(i), problem);
            return nullptr;
        }
    }
    return mixer;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    const int group = FindParameter(parameter);
    if (group < 0) {
        Log::Error("mixer " + name_ + " has no parameter \"" + std::string(parameter) + "\"");
        return false;
    }
    groups_[group].volume = db;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    const int group = FindParameter(parameter);
    if (group < 0) return false;
    db = groups_[group].volume;
    return true;
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return int(i);
    return -1;
}

int AudioMixer::FindParameter(std::string_view parameter) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (!groups_[i].exposedAs.empty() && groups_[i].exposedAs == parameter) return int(i);
    return -1;
}

float AudioMixer::GroupGain(int group) const {
    float gain = 1.0f;
    // The walk ends because each parent has a lower index than its child. A group at -20 dB under
    // a parent at -20 dB gives 0.1 × 0.1 = 0.01.
    for (int g = group; g >= 0; g = parents_[g]) gain *= DecibelsToGain(groups_[g].volume);
    return gain;
}

void ReadValue(const ContentValue& v, std::shared_ptr<AudioMixer>& out, LoadContext& ctx) {
    // The pointer to const selects the other ReadValue overload; passing out itself would call
    // this function again without end.
    std::shared_ptr<const AudioMixer> loaded;
    ReadValue(v, loaded, ctx);
    // Only FromContent makes mixers, and it makes them writable.
    out = std::const_pointer_cast<AudioMixer>(loaded);
}

void AudioMixerGroup::Describe(RecordFields<AudioMixerGroup>& f) {
    f("mixer", &AudioMixerGroup::mixer)("group", &AudioMixerGroup::group);
}

}  // namespace ng
