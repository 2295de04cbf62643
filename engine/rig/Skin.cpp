/*
 * Keeps attachments in a two-level ordered map, slot first and name second, and merges skins by
 * passing one skin's entries through SetAttachment.
 */
#include "engine/rig/Skin.h"

namespace engine {

void Skin::SetAttachment(int slot, const Attachment& attachment) {
    auto& named = _attachments[slot];
    auto it = named.find(attachment.name);
    if (it != named.end()) it->second = attachment;
    else named.emplace(attachment.name, attachment);
}

const Attachment* Skin::GetAttachment(int slot, std::string_view attachmentName) const {
    auto s = _attachments.find(slot);
    if (s == _attachments.end()) return nullptr;
    // The map's transparent comparator lets the string_view be compared directly, without building
    // a temporary string.
    auto a = s->second.find(attachmentName);
    return a == s->second.end() ? nullptr : &a->second;
}

void Skin::AddSkin(const Skin& other) {
    for (auto& [slot, named] : other._attachments)
        for (auto& [attachmentName, attachment] : named) SetAttachment(slot, attachment);
}

size_t Skin::Count() const {
    size_t n = 0;
    for (auto& [slot, named] : _attachments) n += named.size();
    return n;
}

}  // namespace engine
