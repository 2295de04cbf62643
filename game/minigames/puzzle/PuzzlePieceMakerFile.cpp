// Saved puzzles: the maker's grid and images in one file. All integers are 32-bit signed
// little-endian; each image is its PNG bytes preceded by their length.
//
//   format number, columns, rows, piece width, piece height,
//   picture, cut picture, background, top, bottom, left and right knob images,
//   mask count M, M masks,
//   for every row from the bottom and every column from the left:
//     piece ID, joint count J, J x (type, width, height, position)
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "game/minigames/puzzle/PuzzlePieceMaker.h"

using PuzzleMaker::EJointPosition;
using PuzzleMaker::EJointType;
using PuzzleMaker::SJointInfo;
using PuzzleMaker::SPieceInfo;

namespace {

using engine::PixelBuffer;

constexpr std::array<uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, IHDR length and type, width and height: enough to know a picture's size.
constexpr size_t PNG_HEADER_BYTES = 24;
// Bytes read at a time, so that a claimed length is only ever backed by data that exists.
constexpr size_t READ_CHUNK = 1 << 20;

// Shifts instead of copying memory, so the low byte comes first on any machine: 258 is written as
// 02 01 00 00. Going through unsigned keeps the bit pattern of negative values.
void PutInt(std::string& out, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// Returns false before appending anything when encoding yields no bytes. The buffer then lacks a
// whole field, so SaveData must throw it away.
bool PutImage(std::string& out, const PuzzlePieceMaker::Image& image) {
    std::vector<uint8_t> png = image->pixels().EncodePng();
    if (png.empty()) return false;
    PutInt(out, static_cast<int32_t>(png.size()));
    out.append(reinterpret_cast<const char*>(png.data()), png.size());
    return true;
}

// PNG stores its numbers high byte first, unlike the rest of the saved puzzle: 00 00 02 80 is 640.
uint32_t BigEndian(const uint8_t* p) { return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]; }

// Reads fields strictly in file order and throws PuzzleFileError at the first one that is short or
// out of range. _offset serves only the error texts; Int and Png advance it themselves and Bytes
// does not, so a new caller of Bytes has to add its own count.
class Reader {
public:
    explicit Reader(std::istream& in) : _in(in) {}

    int32_t Int(const char* what) {
        uint8_t b[4];
        Bytes(b, 4, what);
        // Advanced only after a successful read, which is why the messages for a bad value use
        // _offset - 4 to name where it began.
        _offset += 4;
        return static_cast<int32_t>(uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24));
    }

    // Both bounds are allowed values. Passing the same number twice demands exactly that value, as
    // is done for piece IDs.
    int32_t IntIn(const char* what, int32_t low, int32_t high) {
        int32_t v = Int(what);
        if (v < low || v > high)
            throw PuzzleFileError("Saved puzzle has " + std::string(what) + " " + std::to_string(v) + " at byte " +
                                  std::to_string(_offset - 4) + "; it must be " + std::to_string(low) + " to " + std::to_string(high));
        return v;
    }

    // A PNG of at most maxSide x maxSide pixels (its size read from its header before anything
    // of that size is allocated); exactly `width` x `height` when those are given.
    PixelBuffer Png(const std::string& what, int maxSide, int width = 0, int height = 0) {
        int32_t length = Int((what + " length").c_str());
        // The signed comparison comes first and turns away negative lengths, which would become
        // huge once cast to size_t. A length under 24 is refused because the header read below
        // would run into the next field.
        if (length < static_cast<int32_t>(PNG_HEADER_BYTES) || static_cast<size_t>(length) > PuzzlePieceMaker::MAX_FILE_BYTES)
            throw PuzzleFileError("Saved puzzle has a " + what + " of " + std::to_string(length) + " bytes at byte " + std::to_string(_offset - 4));
        std::vector<uint8_t> bytes(PNG_HEADER_BYTES);
        Bytes(bytes.data(), PNG_HEADER_BYTES, what.c_str());
        if (!std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes.begin()) || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
            throw PuzzleFileError("Saved puzzle's " + what + " at byte " + std::to_string(_offset) + " is no PNG picture");
        // The 8 signature bytes are followed by a 4-byte chunk length and the 4 letters of IHDR,
        // which puts the width at byte 16 and the height at byte 20.
        uint32_t w = BigEndian(bytes.data() + 16), h = BigEndian(bytes.data() + 20);
        // Compared as unsigned, so a value with the top bit set counts as too large and does not
        // turn negative. After this test the casts to int below keep the value.
        if (w == 0 || h == 0 || w > static_cast<uint32_t>(maxSide) || h > static_cast<uint32_t>(maxSide))
            throw PuzzleFileError("Saved puzzle's " + what + " is " + std::to_string(w) + "x" + std::to_string(h) + " pixels; at most " +
                                  std::to_string(maxSide) + " a side are allowed");
        // Zero means that any size within the limit will do, as for the main picture and the
        // masks. The cut, background and knob images must match the picture, since they share its
        // pixel coordinates.
        if ((width && static_cast<int>(w) != width) || (height && static_cast<int>(h) != height))
            throw PuzzleFileError("Saved puzzle's " + what + " is " + std::to_string(w) + "x" + std::to_string(h) + " pixels, not " +
                                  std::to_string(width) + "x" + std::to_string(height) + " like its picture");
        // The buffer grows with the data: a picture of 2500000 bytes is read as 24, then 1048576
        // twice, then 402824. A false length on a short file fails after at most one extra chunk
        // is allocated.
        for (size_t have = PNG_HEADER_BYTES; have < static_cast<size_t>(length);) {
            size_t n = std::min(READ_CHUNK, static_cast<size_t>(length) - have);
            bytes.resize(have + n);
            Bytes(bytes.data() + have, n, what.c_str());
            have += n;
        }
        // Moved on only once the whole picture is in, so the message about a missing PNG header
        // names the first byte of the picture.
        _offset += static_cast<size_t>(length);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes SDL_image close the stream whether or not decoding succeeds. The stream
        // reads straight from `bytes`, which must stay alive and unchanged until the load is done.
        SDL_Surface* surface = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
        auto picture = PixelBuffer::FromSurface(surface);
        if (surface) SDL_FreeSurface(surface);
        // The limits were checked against the header alone, so the decoded picture has to have the
        // same size before it is accepted.
        if (!picture || picture->width() != static_cast<int>(w) || picture->height() != static_cast<int>(h))
            throw PuzzleFileError("Saved puzzle's " + what + " cannot be decoded: " + std::string(SDL_GetError()));
        return std::move(*picture);
    }

private:
    // A read that gets fewer than n bytes sets the stream's fail state, so a partly filled buffer
    // ends in the exception and is never used.
    void Bytes(uint8_t* to, size_t n, const char* what) {
        if (!_in.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(n)))
            throw PuzzleFileError("Saved puzzle is truncated in its " + std::string(what));
    }

    std::istream& _in;
    size_t _offset = 0;
};

}  // namespace

bool PuzzlePieceMaker::SaveData(const std::string& FilePath) const {
    if (!HasPieces() || !_original || !_cut || !_background || !_left || !_right || !_top || !_bottom || _masks.empty()) {
        engine::Log::Error("[PuzzlePieceMaker::SaveData] Nothing to save to {0}: the puzzle has no pieces", FilePath);
        return false;
    }
    // Encoding needs the pixels in memory, so a puzzle has to be saved before its pictures release
    // them.
    for (const Image* image : {&_original, &_cut, &_background, &_top, &_bottom, &_left, &_right})
        if ((*image)->pixelsReleased()) {
            engine::Log::Error("[PuzzlePieceMaker::SaveData] Cannot save {0}: the puzzle's pictures were handed to the renderer", FilePath);
            return false;
        }
    std::string out;
    // No field carries a tag, so the order of writes must match the reads in LoadStreamData
    // exactly. A change of layout needs a new FILE_FORMAT_NUMBER, or older files would be misread.
    for (int32_t v : {FILE_FORMAT_NUMBER, _columns, _rows, _pieceWidth, _pieceHeight}) PutInt(out, v);
    bool ok = true;
    // The && stops further encoding after the first failure. The remaining numbers are still
    // appended, but the buffer is dropped at the test of ok below.
    for (const Image* image : {&_original, &_cut, &_background, &_top, &_bottom, &_left, &_right}) ok = ok && PutImage(out, *image);
    PutInt(out, static_cast<int32_t>(_masks.size()));
    for (const Image& mask : _masks) ok = ok && PutImage(out, mask);
    for (const auto& row : _pieces)
        for (const SPieceInfo& piece : row) {
            PutInt(out, piece.ID);
            PutInt(out, piece.TotalJoints());
            // The position goes last, after width and height, which differs from the argument
            // order of SJointInfo's constructor.
            for (const SJointInfo& j : piece.GetJoints())
                for (int32_t v : {static_cast<int32_t>(j.JointType()), j.JointWidth(), j.JointHeight(), static_cast<int32_t>(j.JointPosition())})
                    PutInt(out, v);
        }
    if (!ok) {
        engine::Log::Error("[PuzzlePieceMaker::SaveData] Cannot encode the pictures for {0}: {1}", FilePath, SDL_GetError());
        return false;
    }
    // Written beside the old file and moved over it, so a failed write keeps the old puzzle.
    std::string temporary = FilePath + ".tmp", problem;
    std::error_code error;
    if (!engine::WriteFile(temporary, out, &problem)) {
        // Clears away a partly written temporary. The error_code overload does not throw, and its
        // result is ignored because the write problem is what gets logged.
        std::filesystem::remove(temporary, error);
        engine::Log::Error("[PuzzlePieceMaker::SaveData] Cannot write {0}: {1}", FilePath, problem);
        return false;
    }
    // The temporary sits in the target's own folder, so the rename stays on one file system and
    // replaces the old puzzle without copying.
    std::filesystem::rename(temporary, FilePath, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        engine::Log::Error("[PuzzlePieceMaker::SaveData] Cannot write {0}: {1}", FilePath, error.message());
        return false;
    }
    return true;
}

namespace {
// One setting for the whole process, created on first use so that it exists whenever it is asked
// for. Empty means no override.
std::string& FolderOverride() {
    static std::string folder;
    return folder;
}
}  // namespace

void PuzzlePieceMaker::SetPuzzleFolder(std::string folder) { FolderOverride() = std::move(folder); }

std::string PuzzlePieceMaker::PuzzleFolder() {
    return FolderOverride().empty() ? engine::Resources::DataRoot() + "/" + PUZZLE_FOLDER : FolderOverride();
}

PuzzlePieceMaker PuzzlePieceMaker::LoadData(const std::string& FilePath) {
    // Folders in the argument are dropped: "old/set/cat.bin" looks for cat.bin in the puzzle
    // folder. A path ending in a slash leaves an empty name, which is refused below along with the
    // two names that stand for folders.
    std::string name = std::filesystem::path(FilePath).filename().string();
    if (name.empty() || name == "." || name == "..") throw PuzzleFileError("'" + FilePath + "' names no file");
    std::string path = PuzzleFolder() + "/" + name;
    engine::Log::Info("[PuzzlePieceMaker::LoadData] Loading file from {0}", path);
    engine::FileText file = engine::ReadFile(path, MAX_FILE_BYTES);
    if (file.status != engine::ReadStatus::Ok) throw PuzzleFileError(path + ": " + (file.problem.empty() ? "cannot be read" : file.problem));
    // The file is already whole in memory, and wrapping it in a stream lets both loaders share one
    // parser.
    std::istringstream stream(std::move(file.text));
    return LoadStreamData(stream);
}

// Fills a local maker and returns it only at the end, so an exception at any field discards the
// partial puzzle and the caller never sees it.
PuzzlePieceMaker PuzzlePieceMaker::LoadStreamData(std::istream& stream) {
    Reader in(stream);
    // Tested before any size is read, so a file of another kind is refused without its bytes being
    // taken for dimensions.
    if (in.Int("format number") != FILE_FORMAT_NUMBER)
        throw PuzzleFileError("Error reading file. Make sure this file is created with puzzle maker`s current version");
    PuzzlePieceMaker maker;
    maker._columns = in.IntIn("columns", 2, MAX_GRID_SIDE);
    maker._rows = in.IntIn("rows", 2, MAX_GRID_SIDE);
    maker._pieceWidth = in.IntIn("piece width", 1, MAX_PICTURE_SIDE);
    maker._pieceHeight = in.IntIn("piece height", 1, MAX_PICTURE_SIDE);
    PixelBuffer picture = in.Png("picture", MAX_PICTURE_SIDE);
    const int w = picture.width(), h = picture.height();
    // Repeats the integer division of the cut: a picture 1000 wide in 3 columns must state pieces
    // of 333. This also keeps every cell inside the picture.
    if (w / maker._columns != maker._pieceWidth || h / maker._rows != maker._pieceHeight)
        throw PuzzleFileError("Saved puzzle's pieces of " + std::to_string(maker._pieceWidth) + "x" + std::to_string(maker._pieceHeight) +
                              " pixels do not divide its picture of " + std::to_string(w) + "x" + std::to_string(h));
    maker._original = engine::Texture::Create(std::move(picture));
    maker._cut = engine::Texture::Create(in.Png("cut picture", MAX_PICTURE_SIDE, w, h));
    maker._background = engine::Texture::Create(in.Png("background", MAX_PICTURE_SIDE, w, h));
    maker._top = engine::Texture::Create(in.Png("top knobs", MAX_PICTURE_SIDE, w, h));
    maker._bottom = engine::Texture::Create(in.Png("bottom knobs", MAX_PICTURE_SIDE, w, h));
    maker._left = engine::Texture::Create(in.Png("left knobs", MAX_PICTURE_SIDE, w, h));
    maker._right = engine::Texture::Create(in.Png("right knobs", MAX_PICTURE_SIDE, w, h));
    int masks = in.IntIn("mask count", 1, MAX_MASKS);
    for (int i = 0; i < masks; ++i) maker._masks.push_back(engine::Texture::Create(in.Png("mask " + std::to_string(i), MAX_MASK_SIDE)));
    std::vector<std::vector<SPieceInfo>> pieces(static_cast<size_t>(maker._rows), std::vector<SPieceInfo>(static_cast<size_t>(maker._columns)));
    for (int row = 0; row < maker._rows; ++row)
        for (int col = 0; col < maker._columns; ++col) {
            SPieceInfo& piece = pieces[row][col];
            // The ID is fully determined by the position, so it acts as a check that the reader is
            // still in step: row 1, column 2 of a 3-column grid must read 5.
            piece.ID = in.IntIn("piece ID", row * maker._columns + col, row * maker._columns + col);
            int joints = in.IntIn("joint count", 0, MAX_JOINTS_PER_PIECE);
            for (int j = 0; j < joints; ++j) {
                // Each value is read into its own variable because C++ does not fix the order in
                // which arguments are evaluated; reads placed inside the constructor call could
                // take the fields in the wrong order. The range check before each cast admits only
                // declared enum values.
                auto type = static_cast<EJointType>(in.IntIn("joint type", 0, 1));
                int width = in.IntIn("joint width", 0, MAX_PICTURE_SIDE);
                int height = in.IntIn("joint height", 0, MAX_PICTURE_SIDE);
                auto position = static_cast<EJointPosition>(in.IntIn("joint position", 0, 3));
                if (!piece.AddJoint(SJointInfo(type, position, width, height)))
                    throw PuzzleFileError("Saved puzzle's piece " + std::to_string(piece.ID) + " has two joints on its " + EnumName(position) + " side");
            }
        }
    // The grid is handed over last, once every joint has been read, and from then on HasPieces is
    // true.
    maker._pieces = std::move(pieces);
    return maker;
}
