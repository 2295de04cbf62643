/*
 * Lets a test run the engine on changed scene data without touching the shipped files. The
 * constructor builds a folder of links, writes the edited layout into it and makes it the data
 * root; the destructor puts the former root back. Scenes must therefore be loaded while the object
 * is alive.
 */
#pragma once
// The shipped data folder but for one scene layout, edited in a test: the other folders and
// layouts are links to the shipped ones.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "../../engine/SourceDir.h"
#include "../../game/core/TempFolder.h"
#include "engine/platform/Resources.h"

inline std::string ShippedData() { return SourceDir() + "/data"; }

struct EditedLayout {
    TempFolder root;
    std::string previous = engine::Resources::DataRoot();
    EditedLayout(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(ShippedData()))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), root.path / entry.path().filename());
        // A real folder, not a link: written through a link, the edited layout would land in the
        // shipped data.
        fs::create_directory(root.path / "scenes");
        for (const auto& entry : fs::directory_iterator(ShippedData() + "/scenes"))
            if (entry.path().filename() != file) fs::create_symlink(entry.path(), root.path / "scenes" / entry.path().filename());
        std::ifstream in(ShippedData() + "/scenes/" + file);
        nlohmann::json layout = nlohmann::json::parse(in);
        edit(layout);
        root.Write("scenes/" + file, layout.dump(2));
        engine::Resources::SetDataRoot(root.path.string());
    }
    ~EditedLayout() { engine::Resources::SetDataRoot(previous); }
};
