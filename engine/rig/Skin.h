#pragma once
// Skin: a named set of attachments keyed by (slot, attachment name). Skins are laid over each
// other: adding skin B to skin A lets B's attachments replace A's with the same slot and name.

#include <map>
#include <string>
#include <string_view>

#include "engine/rig/RigTypes.h"

namespace engine {

class Skin {
public:
    Skin() = default;
    explicit Skin(std::string skinName) : name(std::move(skinName)) {}

    std::string name;

    // Sets the attachment for (slot, name), replacing what was there.
    void SetAttachment(int slot, const Attachment& attachment);
    // The attachment for (slot, name), or null.
    const Attachment* GetAttachment(int slot, std::string_view attachmentName) const;
    // Lays `other` over this skin: its attachments replace the ones with the same slot and name.
    void AddSkin(const Skin& other);
    // Number of attachments.
    size_t Count() const;

private:
    std::map<int, std::map<std::string, Attachment, std::less<>>> _attachments;
};

}  // namespace engine
