/*
 * Writes the loaded scenes as indented text, one line per object, parents before their children.
 * DumpTree starts each root at depth 1 under its scene's name, and DumpObject recurses from there,
 * appending to one shared string. Inactive objects are listed too, with their state.
 */
#include "engine/core/TreeDump.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

void DumpObject(const Object* o, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += o->Path();
    out += o->activeInHierarchy() ? " active=True" : " active=False";
    out += o->activeSelf() ? " self=True" : " self=False";
    if (o->tag != "Untagged") out += " tag=" + o->tag;
    out += " components=[";
    std::string texts;
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
        const Component* c = o->GetComponentAt(i);
        if (i) out += ", ";
        out += c->TypeName();
        if (!c->enabled()) out += "(disabled)";
        // Texts are gathered during the component loop but printed after the closing bracket, so
        // "a" and "b" end up as text="a | b"; components with empty text add nothing.
        std::string t = c->DebugText();
        if (!t.empty()) texts += (texts.empty() ? "" : " | ") + t;
    }
    out += "]";
    if (!texts.empty()) out += " text=\"" + texts + "\"";
    out += "\n";
    for (size_t i = 0; i < o->ChildCount(); ++i) DumpObject(o->GetChild(i), depth + 1, out);
}

}  // namespace

std::string DumpTree(const SceneManager& scenes) {
    std::string out;
    for (const Scene* s : scenes.LoadedScenes()) {
        out += "scene " + s->name() + "\n";
        for (const Object* r : s->Roots()) DumpObject(r, 1, out);
    }
    return out;
}

}  // namespace engine
