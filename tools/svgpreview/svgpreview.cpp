// svgpreview: rasterizes an SVG with SDL2_image (the loader the game uses) into a PNG, so art
// can be checked exactly as the game will draw it.
//   svgpreview in.svg out.png [width height] [--raw]   (--raw: keep transparency)
//   svgpreview --sheet out.png COLUMNS CELL a.svg b.svg ...   (a contact sheet, row by row)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Draws every picture at CELL x CELL pixels into a grid of COLUMNS, over a pale cream ground
// with a white card per cell, so each picture shows as it would on a light background.
static int Sheet(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: svgpreview --sheet out.png COLUMNS CELL a.svg ...\n");
        return 2;
    }
    const char* out = argv[2];
    int columns = std::atoi(argv[3]);
    int cell = std::atoi(argv[4]);
    int count = argc - 5;
    int rows = (count + columns - 1) / columns;
    int gap = cell / 8;
    int w = columns * (cell + gap) + gap, h = rows * (cell + gap) + gap;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0xf3, 0xe9, 0xd8, 255));
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        SDL_Rect card{gap + (i % columns) * (cell + gap), gap + (i / columns) * (cell + gap), cell, cell};
        SDL_FillRect(sheet, &card, SDL_MapRGBA(sheet->format, 0xff, 0xfd, 0xf8, 255));
        SDL_RWops* rw = SDL_RWFromFile(argv[5 + i], "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, cell, cell) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!s) {
            std::fprintf(stderr, "cannot load %s: %s\n", argv[5 + i], IMG_GetError());
            ++failed;
            continue;
        }
        SDL_Rect at{card.x + (cell - s->w) / 2, card.y + (cell - s->h) / 2, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s, nullptr, sheet, &at);
        SDL_FreeSurface(s);
    }
    int rc = IMG_SavePNG(sheet, out) == 0 && failed == 0 ? 0 : 1;
    SDL_FreeSurface(sheet);
    return rc;
}

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--sheet") return Sheet(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: svgpreview in.svg out.png [width height]\n");
        return 2;
    }
    bool raw = std::string(argv[argc - 1]) == "--raw";
    if (raw) --argc;
    int w = argc > 4 ? std::atoi(argv[3]) : 0;
    int h = argc > 4 ? std::atoi(argv[4]) : 0;
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    if (!rw) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    SDL_Surface* s = w > 0 ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!s) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    if (raw) {
        int rc = IMG_SavePNG(s, argv[2]) == 0 ? 0 : 1;
        SDL_FreeSurface(s);
        return rc;
    }
    // Composite over a checkerboard so transparency shows.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; y += 16)
        for (int x = 0; x < s->w; x += 16) {
            SDL_Rect r{x, y, 16, 16};
            bool dark = ((x / 16) + (y / 16)) % 2;
            SDL_FillRect(out, &r, SDL_MapRGBA(out->format, dark ? 200 : 235, dark ? 200 : 235, dark ? 200 : 235, 255));
        }
    SDL_BlitSurface(s, nullptr, out, nullptr);
    int rc = IMG_SavePNG(out, argv[2]) == 0 ? 0 : 1;
    SDL_FreeSurface(out);
    SDL_FreeSurface(s);
    return rc;
}
