#include "game/minigames/puzzle/JigsawPuzzleCreator.h"

#include <algorithm>
#include <future>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Texture.h"

namespace {

constexpr const char* JOINT_NAMES[4] = {"LeftJoint", "RightJoint", "TopJoint", "BottomJoint"};

// A copy of a piece template: its transform and drawing, and with `physics` its collider and body.
engine::Object* CloneTemplate(const engine::Object& source, const std::string& name, engine::Object* parent, engine::Scene& scene,
                              bool physics) {
    engine::Object* copy = parent ? parent->CreateChild(name) : scene.CreateRoot(name);
    copy->SetActive(false);
    copy->transform.SetLocalPosition(source.transform.localPosition());
    copy->transform.SetLocalEulerAngles(source.transform.localEulerAngles());
    copy->transform.SetLocalScale(source.transform.localScale());
    if (auto* r = source.GetComponent<engine::MeshRenderer>()) {
        auto* m = copy->AddComponent<engine::MeshRenderer>();
        m->mesh = r->mesh;
        m->sprite = r->sprite;
        m->color = r->color;
        m->sortingLayerName = r->sortingLayerName;
        m->sortingOrder = r->sortingOrder;
    }
    if (!physics) return copy;
    if (auto* b = source.GetComponent<engine::Rigidbody2D>()) {
        auto* body = copy->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(b->bodyType());
        body->SetGravityScale(b->gravityScale());
    }
    if (auto* c = source.GetComponent<engine::CapsuleCollider2D>()) {
        auto* collider = copy->AddComponent<engine::CapsuleCollider2D>();
        collider->SetSize(c->size());
        collider->SetDirection(c->direction());
        collider->SetOffset(c->offset());
        collider->SetTrigger(c->isTrigger());
    }
    return copy;
}

}  // namespace

struct JigsawPuzzleCreator::CutJob {
    PuzzlePieceMaker::Image picture;
    std::string pictureArt;
    int pictureWidth = 0;
    std::vector<PuzzlePieceMaker::Image> masks;
    std::vector<std::string> maskArt;
    int columns = 0, rows = 0;
    bool useFile = false;
    std::string file;
    PuzzlePieceMaker::SecondsClock clock;
    // Written by the worker before `done` is set.
    std::shared_ptr<PuzzlePieceMaker> maker;
    std::string failure;
};

float JigsawPuzzleCreator::PieceHeightInWorld() const {
    // A piece shows one cell, so it has the cell's proportions (the picture's only when the grid
    // has as many rows as columns).
    if (!_maker || _maker->PieceWidthWithoutJoint() == 0) return 1.0f;
    return static_cast<float>(_maker->PieceHeightWithoutJoint()) / static_cast<float>(_maker->PieceWidthWithoutJoint());
}

void JigsawPuzzleCreator::OnDestroy() {
    // The pieces, their template and the finished picture are scene roots of their own.
    for (const auto& p : _puzzlePieces)
        if (engine::Object* o = p.Get()) engine::Destroy(o);
    if (engine::Object* o = _puzzlePieceInst.Get(); o && o->parent() != object()) engine::Destroy(o);
    if (engine::Object* o = _actualImage.Get()) engine::Destroy(o);
}

void JigsawPuzzleCreator::RunCut(std::shared_ptr<CutJob> job) {
    try {
        if (job->useFile) {
            job->maker = std::make_shared<PuzzlePieceMaker>(PuzzlePieceMaker::LoadData(job->file));
        } else {
            if (!job->picture && !job->pictureArt.empty())
                if (auto p = engine::PixelBuffer::Load(job->pictureArt, job->pictureWidth)) job->picture = engine::Texture::Create(std::move(*p));
            if (job->masks.empty())
                for (const std::string& art : job->maskArt)
                    if (auto m = engine::PixelBuffer::Load(art, JOINT_MASK_SIDE)) job->masks.push_back(engine::Texture::Create(std::move(*m)));
            job->maker = std::make_shared<PuzzlePieceMaker>(job->picture, job->masks, job->columns, job->rows, job->clock);
        }
    } catch (const std::exception& e) {
        job->failure = e.what();
        job->maker.reset();
    }
}

engine::Routine JigsawPuzzleCreator::CreateJigsawPuzzle() {
    // 1. The maker, cut (or read) on a worker thread.
    auto job = std::make_shared<CutJob>();
    job->picture = PuzzleImage;
    job->pictureArt = PuzzleImageArt;
    job->pictureWidth = PuzzleImageArtWidth;
    job->masks = JointMaskImage;
    job->maskArt = JointMaskArt;
    job->columns = PiecesInRow;
    job->rows = PiecesInCol;
    job->useFile = UseFilePath;
    job->file = PMFilePath;
    job->clock = clock;
    std::future<void> cut = std::async(std::launch::async, RunCut, job);
    // A fixed number of frames, so that a run on fixed frames is the same every time; then the
    // cut is waited for (by then it is done, unless the machine is very slow).
    for (int frame = 0; frame < CUT_FRAMES; ++frame) co_await engine::NextFrame();
    cut.wait();
    if (UseFilePath && !job->maker) {
        RemoveBoard("Please check if you have provided correct file path : " + job->failure);
        co_return;
    }
    _maker = job->maker;
    if (!_maker || !_maker->HasPieces()) {
        RemoveBoard(job->failure.empty() ? "the picture could not be cut" : job->failure);
        co_return;
    }
    co_await engine::EndOfFrame();

    // 2. The piece template, the board and the joint template.
    engine::Object* board = object();
    engine::Object* pieceTemplate = board->FindChild("Piece");
    if (!pieceTemplate || !pieceTemplate->GetComponent<engine::MeshRenderer>()) {
        RemoveBoard("the board has no child \"Piece\" with a mesh to cut the pieces from");
        co_return;
    }
    _puzzlePieceInst = engine::Ref<engine::Object>(pieceTemplate);
    pieceTemplate->GetComponent<engine::MeshRenderer>()->sprite = engine::Sprite::FromTexture(_maker->PuzzleImage());
    engine::Object* parent = board->parent();
    parentCamTransform = engine::Ref<engine::Object>(parent);
    parentCam = engine::Ref<engine::Camera>(parent ? parent->GetComponent<engine::Camera>() : nullptr);
    board->SetParent(nullptr);
    const int columns = _maker->NoOfPiecesInRow(), rows = _maker->NoOfPiecesInCol();
    const float a = PieceHeightInWorld();
    if (auto* r = board->GetComponent<engine::MeshRenderer>()) {
        if (DisplayCompletedImage) {
            r->SetEnabled(true);
            r->sprite = engine::Sprite::FromTexture(_maker->CreatedBackgroundImage());
        }
    }
    board->transform.SetLocalScale({static_cast<float>(columns), a * static_cast<float>(rows), 1});
    board->transform.SetLocalPosition({0, 0, 0});
    board->transform.SetLocalEulerAngles({0, 0, 0});
    _puzzlePieces.assign(static_cast<size_t>(columns * rows), {});
    pieceTemplate->transform.SetLocalScale({1, a, 1});
    engine::Scene& scene = *board->scene();
    // The template leaves the board so that the board's scale does not reach it.
    pieceTemplate->SetParent(nullptr);
    engine::Object* jointTemplate = CloneTemplate(*pieceTemplate, "LeftJoint", nullptr, scene, false);
    co_await engine::EndOfFrame();

    // 3. Four joints under the template, one cell to each side.
    const PuzzlePieceMaker::Image sideImages[4] = {_maker->LeftJointsMaskImage(), _maker->RightJointsMaskImage(), _maker->TopJointsMaskImage(),
                                                   _maker->BotJointsMaskImage()};
    const engine::Vec3 sideOffsets[4] = {{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (int i = 0; i < 4; ++i) {
        engine::Object* joint = CloneTemplate(*jointTemplate, JOINT_NAMES[i], pieceTemplate, scene, false);
        joint->GetComponent<engine::MeshRenderer>()->sprite = engine::Sprite::FromTexture(sideImages[i]);
        joint->transform.SetLocalScale({1, 1, 1});
        joint->transform.SetLocalPosition(sideOffsets[i]);
        joint->SetActive(true);
    }
    engine::Destroy(jointTemplate);

    // 4. One piece per cell.
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int id = x + y * columns;
            engine::Object* piece = CloneTemplate(*pieceTemplate, "Piece" + std::to_string(id), nullptr, scene, true);
            SetPuzzlePieceUV(*piece->GetComponent<engine::MeshRenderer>(), x, y, rows, columns);
            for (int i = 0; i < 4; ++i) {
                engine::Object* joint = CloneTemplate(*pieceTemplate->FindChild(JOINT_NAMES[i]), JOINT_NAMES[i], piece, scene, false);
                joint->SetActive(true);
            }
            piece->SetActive(true);
            const PuzzleMaker::SPieceInfo& info = _maker->CreatedPiecesData()[y][x];
            auto knob = [&info](PuzzleMaker::EJointPosition side) {
                bool found = false;
                PuzzleMaker::SJointInfo j = info.GetJoint(side, found);
                return found && j.JointType() != PuzzleMaker::EJointType::Female;
            };
            struct Side { const char* name; bool show; int cx, cy; } sides[4] = {
                {"LeftJoint", x > 0 && knob(PuzzleMaker::EJointPosition::Left), x - 1, y},
                {"RightJoint", knob(PuzzleMaker::EJointPosition::Right) && x < columns - 1, x + 1, y},
                {"TopJoint", knob(PuzzleMaker::EJointPosition::Top) && y < rows - 1, x, y + 1},
                {"BottomJoint", y > 0 && knob(PuzzleMaker::EJointPosition::Bottom), x, y - 1},
            };
            for (const Side& s : sides) {
                engine::Object* joint = piece->FindChild(s.name);
                if (s.show) {
                    auto* renderer = joint->GetComponent<engine::MeshRenderer>();
                    SetPuzzlePieceUV(*renderer, s.cx, s.cy, rows, columns);
                    CropToKnob(*renderer, *sideImages[&s - sides], s.cx, s.cy, rows, columns);
                }
                joint->SetActive(s.show);
            }
            _puzzlePieces[static_cast<size_t>(id)] = engine::Ref<engine::Object>(piece);
        }
    }
    // The knobs are measured: from here on the board only draws its pictures, so each keeps just
    // the renderer's copy once uploaded (the finished picture too, when it first shows, unless it
    // is the scene's own PuzzleImage, which may be cut again).
    for (const PuzzlePieceMaker::Image& image : {_maker->PuzzleImage(), _maker->LeftJointsMaskImage(), _maker->RightJointsMaskImage(),
                                                 _maker->TopJointsMaskImage(), _maker->BotJointsMaskImage(),
                                                 _maker->CreatedBackgroundImage(), _maker->PuzzleOrigionalImage()})
        if (image && image != PuzzleImage) image->ReleasePixelsOnceUploaded();
    _piecesCreated = true;
    _isFileLoadingComplete = true;
}

void JigsawPuzzleCreator::CropToKnob(engine::MeshRenderer& joint, const engine::Texture& side, int x, int y, int rows, int columns) {
    // The knob is a small part of the neighbour's cell; the quad shrinks to the box of its
    // pixels, so the same pixels are drawn without blending a cell of transparent ones.
    const engine::PixelBuffer& pixels = side.pixels();
    const int cw = pixels.width() / columns, ch = pixels.height() / rows;
    const int x0 = x * cw, y0 = y * ch;
    int minX = cw, maxX = -1, minY = ch, maxY = -1;
    for (int j = 0; j < ch; ++j) {
        const engine::Color32* row = pixels.pixels().data() + static_cast<size_t>(y0 + j) * pixels.width() + x0;
        for (int i = 0; i < cw; ++i)
            if (row[i].a) minX = std::min(minX, i), maxX = std::max(maxX, i), minY = std::min(minY, j), maxY = std::max(maxY, j);
    }
    if (maxX < 0) return;
    // A pixel more on each side, as the cell of the texture coordinates may lie a fraction of a
    // pixel off the cell of whole pixels.
    minX = std::max(0, minX - 1), minY = std::max(0, minY - 1), maxX = std::min(cw - 1, maxX + 1), maxY = std::min(ch - 1, maxY + 1);
    // The box in shares of the cell.
    const float l = static_cast<float>(minX) / cw, r = static_cast<float>(maxX + 1) / cw;
    const float b = static_cast<float>(minY) / ch, t = static_cast<float>(maxY + 1) / ch;
    const std::vector<engine::Vec2> cell = joint.mesh.uv;  // bottom-left, top-right, bottom-right, top-left
    const float u0 = cell[0].x, u1 = cell[1].x, v0 = cell[0].y, v1 = cell[1].y;
    auto u = [&](float f) { return u0 + (u1 - u0) * f; };
    auto v = [&](float f) { return v0 + (v1 - v0) * f; };
    joint.mesh.vertices = {{l - 0.5f, b - 0.5f}, {r - 0.5f, t - 0.5f}, {r - 0.5f, b - 0.5f}, {l - 0.5f, t - 0.5f}};
    joint.mesh.uv = {{u(l), v(b)}, {u(r), v(t)}, {u(r), v(b)}, {u(l), v(t)}};
}

void JigsawPuzzleCreator::RemoveBoard(const std::string& reason) {
    engine::Log::Error("[JigsawPuzzleCreator::CreateJigsawPuzzle] {0}", reason);
    _isFileLoadingComplete = true;
    engine::Destroy(object());
}

void JigsawPuzzleCreator::SetPuzzlePieceUV(engine::MeshRenderer& piece, int x, int y, int rows, int columns) {
    // The quad shows exactly its cell. An inset of 0.0012 of the picture per piece of the row
    // (to keep the neighbour's pixels off the edge) would shrink every cell by up to 2 % and
    // shift its outer pixels by several, so that lines no longer meet across the cuts; what
    // a filtered edge takes from the neighbouring cell is the picture's own continuation.
    const float cellU = 1.0f / static_cast<float>(columns), cellV = 1.0f / static_cast<float>(rows);
    const float left = static_cast<float>(x) * cellU + UV_INSET * cellU;
    const float bottom = static_cast<float>(y) * cellV + UV_INSET * cellV;
    const float right = left + cellU - 2 * UV_INSET * cellU;
    const float top = bottom + cellV - 2 * UV_INSET * cellV;
    // Vertices: bottom-left, top-right, bottom-right, top-left.
    piece.mesh.uv = {{left, bottom}, {right, top}, {right, bottom}, {left, top}};
}

bool JigsawPuzzleCreator::ArrayPosToRC(int position, int rows, int columns, int& row, int& column) {
    if (position < 0 || rows <= 0 || columns <= 0 || position > rows * columns - 1) {
        row = column = -1;
        return false;
    }
    row = position / columns;
    column = position % columns;
    return true;
}

engine::Object* JigsawPuzzleCreator::PieceAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_puzzlePieces.size())) return nullptr;
    return _puzzlePieces[static_cast<size_t>(index)].Get();
}

void JigsawPuzzleCreator::HideAllPieces() {
    for (const auto& p : _puzzlePieces)
        if (engine::Object* o = p.Get()) o->SetActive(false);
}

void JigsawPuzzleCreator::ShowAllPieces() {
    for (const auto& p : _puzzlePieces)
        if (engine::Object* o = p.Get()) o->SetActive(true);
}
