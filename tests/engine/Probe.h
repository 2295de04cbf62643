/*
 * Tests use this to check callback order as one line of text. Each probe adds an entry of the form
 * "name.callback" to a journal it holds by reference, so several probes can share one and their
 * calls appear in the order they happened. The journal must outlive its probes, since OnDisable
 * and OnDestroy write to it as well.
 */
#pragma once
// A component that records the order of its lifecycle calls into a shared journal.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

struct Journal {
    std::vector<std::string> calls;
    void Add(const std::string& who, const char* what) { calls.push_back(who + "." + what); }
    std::string Joined() const {
        std::string s;
        for (auto& c : calls) s += (s.empty() ? "" : " ") + c;
        return s;
    }
    void Clear() { calls.clear(); }
};

class Probe : public engine::Component {
public:
    explicit Probe(Journal& journal, std::string tagName = {}, bool recordFrames = false)
        : _journal(journal), _name(std::move(tagName)), _frames(recordFrames) {}
    void Awake() override { _journal.Add(Name(), "Awake"); }
    void OnEnable() override { _journal.Add(Name(), "OnEnable"); }
    void Start() override { _journal.Add(Name(), "Start"); }
    // Counted even when frames are not recorded, so a test can check the number of updates while
    // the journal stays short.
    void Update(float) override { if (_frames) _journal.Add(Name(), "Update"); ++updates; }
    void LateUpdate(float) override { if (_frames) _journal.Add(Name(), "LateUpdate"); }
    void FixedUpdate(float) override { if (_frames) _journal.Add(Name(), "FixedUpdate"); ++fixedUpdates; }
    void OnDisable() override { _journal.Add(Name(), "OnDisable"); }
    void OnDestroy() override { _journal.Add(Name(), "OnDestroy"); }
    int updates = 0;
    int fixedUpdates = 0;

private:
    // Looked up at each call, so without a tag a renamed object appears under its new name from
    // then on.
    std::string Name() const { return _name.empty() ? object()->name : _name; }
    Journal& _journal;
    std::string _name;
    bool _frames;
};
