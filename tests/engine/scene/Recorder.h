/*
 * Records engine callbacks as "label.Callback" entries in one journal shared by all recorders, so
 * a test can compare the call order across objects as a single string. Callbacks go through Note,
 * and JournalText reads and empties the journal.
 */
#pragma once
// A component that writes its callbacks into a shared journal, for tests of the call order.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine::testing_support {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public ComponentOf<Recorder> {
public:
    // On an active object Awake runs inside AddComponent, before a caller can change this.
    std::string label = "r";
    std::string throwIn;  // the callback that throws

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Writes the entry before throwing, so a failing callback still shows in the journal. Names
    // are the short ones passed here, such as "Pause" or "Blur".
    void Note(const std::string& what) {
        Journal().push_back(label + "." + what);
        if (what == throwIn) {
            throw std::runtime_error(label + " failed in " + what);
        }
    }
};

// Draining means the next call returns only what happened since this one.
inline std::string JournalText() {
    std::string out;
    for (const std::string& entry : Journal()) {
        out += (out.empty() ? "" : " ") + entry;
    }
    Journal().clear();
    return out;
}

}  // namespace engine::testing_support
