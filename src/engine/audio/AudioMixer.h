#pragma once
// The mixer: a tree of named groups, each with a level in decibels. Groups exposed under a
// parameter name ("master", "sound", "uiSounds") are set and read by that name. A source routed
// to a group is heard at the product of the linear gains of the group and all its parents;
// -80 dB or less is silence.
//
// Authored in content (audio/*.json, referred to by the file's path), parents before children:
//     { "groups": [ { "name": "Master", "exposedAs": "master" },
//                   { "name": "Sound", "parent": "Master", "exposedAs": "sound" } ] }
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentRead.h"

namespace ng {

class AudioMixer {
  public:
    static constexpr float kSilenceDb = -80.0f;
    static float DecibelsToGain(float db);

    struct Group {
        std::string name;
        std::string parent;     // empty for a root
        std::string exposedAs;  // empty when code cannot reach its level
        float volume = 0.0f;    // dB
        int line = 0;           // authored line, for error messages
        static void Describe(RecordFields<Group>& f);
    };

    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    // False with the reason for a duplicate name or parameter, or a parent not yet added.
    bool AddGroup(Group group, std::string& error);

    static std::shared_ptr<AudioMixer> FromContent(const std::string& path, std::string& error);

    const std::string& name() const { return name_; }

    // The level of an exposed parameter; reads back exactly what was set. An unknown name
    // changes nothing: SetFloat logs it, and both answer false.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;

    int FindGroup(std::string_view name) const;  // -1 when absent
    // Linear gain of the group through all its parents; 1 for no group (-1).
    float GroupGain(int group) const;

  private:
    int FindParameter(std::string_view parameter) const;

    std::string name_;
    std::vector<Group> groups_;
    std::vector<int> parents_;
};

// Mixers are shared assets whose levels everyone routed through them hears, so fields hold
// them writable; they load through the resource cache like any asset.
void ReadValue(const ContentValue& v, std::shared_ptr<AudioMixer>& out, LoadContext& ctx);

// Where a source's sound goes: a group of a mixer. No mixer means straight to the output.
//     "output": { "mixer": "audio/GameMixer.json", "group": "Sound" }
struct AudioMixerGroup {
    std::shared_ptr<AudioMixer> mixer;
    std::string group;

    float Gain() const { return mixer ? mixer->GroupGain(mixer->FindGroup(group)) : 1.0f; }
    static void Describe(RecordFields<AudioMixerGroup>& f);
};

}  // namespace ng
