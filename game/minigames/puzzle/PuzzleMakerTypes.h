#pragma once
// The records of a cut jigsaw: which side of a piece holds a joint, whether it is a knob or a
// hole, and how large its shape is.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EnumTable.h"

namespace PuzzleMaker {

// Male: the knob sticks out of this piece; Female: this piece has the hole.
#define E_JOINT_TYPE_VALUES(X) X(Male, 0) X(Female, 1)
RH_ENUM_DECLARE(EJointType, int32_t, E_JOINT_TYPE_VALUES)

// The side of a piece.
#define E_JOINT_POSITION_VALUES(X) X(Top, 0) X(Left, 1) X(Right, 2) X(Bottom, 3)
RH_ENUM_DECLARE(EJointPosition, int32_t, E_JOINT_POSITION_VALUES)

// One joint of a piece; width and height in pixels of its shape as measured from its mask.
class SJointInfo {
public:
    SJointInfo() = default;
    SJointInfo(EJointType type, EJointPosition position, int width, int height)
        : _type(type), _position(position), _width(width), _height(height) {}

    EJointType JointType() const { return _type; }
    EJointPosition JointPosition() const { return _position; }
    int JointWidth() const { return _width; }
    int JointHeight() const { return _height; }

    // "Type : Male, Position : Left, Width : 30, Height : 30".
    std::string ToString() const;
    bool operator==(const SJointInfo&) const = default;

private:
    EJointType _type = EJointType::Male;
    EJointPosition _position = EJointPosition::Top;
    int _width = 0, _height = 0;
};

// Thrown by the indexer of SPieceInfo for a side without a joint.
class JointNotFoundError : public std::out_of_range {
public:
    JointNotFoundError() : std::out_of_range("Joint with provided JointPosition not found") {}
};

// One piece: its ID (row x columns + column) and at most one joint per side.
class SPieceInfo {
public:
    int ID = 0;

    SPieceInfo() = default;
    explicit SPieceInfo(int id) : ID(id) {}

    int TotalJoints() const { return static_cast<int>(_joints.size()); }
    // Appends the joint; false (and nothing changes) when that side already has one.
    bool AddJoint(const SJointInfo& joint);
    bool HaveJoint(EJointPosition position) const;
    // The joint on that side with found = true, or an all-zero joint with found = false.
    SJointInfo GetJoint(EJointPosition position, bool& found) const;
    // The joint on that side; throws JointNotFoundError when there is none.
    const SJointInfo& operator[](EJointPosition position) const;
    // A copy of the joints in the order they were added.
    std::vector<SJointInfo> GetJoints() const { return _joints; }
    SPieceInfo MakeCopy() const { return *this; }
    // "Piece ID : 4\r\n" followed by each joint's text and "\r\n".
    std::string ToString() const;
    bool operator==(const SPieceInfo&) const = default;

private:
    std::vector<SJointInfo> _joints;
};

}  // namespace PuzzleMaker
