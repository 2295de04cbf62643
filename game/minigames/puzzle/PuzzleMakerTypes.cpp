/*
 * Looks joints up by side in a piece's short list and renders joints and pieces as text. AddJoint
 * refuses a side that is already taken, so every search from the front has at most one match and
 * the order of joints does not affect lookups.
 */
#include "game/minigames/puzzle/PuzzleMakerTypes.h"

#include <algorithm>

namespace PuzzleMaker {

RH_ENUM_DEFINE_NAMED(EJointType, "EJointType", E_JOINT_TYPE_VALUES)
RH_ENUM_DEFINE_NAMED(EJointPosition, "EJointPosition", E_JOINT_POSITION_VALUES)

std::string SJointInfo::ToString() const {
    return "Type : " + EnumName(_type) + ", Position : " + EnumName(_position) + ", Width : " + std::to_string(_width) +
           ", Height : " + std::to_string(_height);
}

bool SPieceInfo::AddJoint(const SJointInfo& joint) {
    if (HaveJoint(joint.JointPosition())) return false;
    _joints.push_back(joint);
    return true;
}

bool SPieceInfo::HaveJoint(EJointPosition position) const {
    return std::any_of(_joints.begin(), _joints.end(), [position](const SJointInfo& j) { return j.JointPosition() == position; });
}

SJointInfo SPieceInfo::GetJoint(EJointPosition position, bool& found) const {
    for (const SJointInfo& j : _joints)
        if (j.JointPosition() == position) {
            found = true;
            return j;
        }
    found = false;
    // This filler reads as a Male joint on Top with no size, so callers must test found and not
    // the returned joint, whose type and side look like real ones.
    return SJointInfo(EJointType::Male, EJointPosition::Top, 0, 0);
}

const SJointInfo& SPieceInfo::operator[](EJointPosition position) const {
    for (const SJointInfo& j : _joints)
        if (j.JointPosition() == position) return j;
    throw JointNotFoundError();
}

std::string SPieceInfo::ToString() const {
    std::string text = "Piece ID : " + std::to_string(ID) + "\r\n";
    for (const SJointInfo& j : _joints) text += j.ToString() + "\r\n";
    return text;
}

}  // namespace PuzzleMaker
