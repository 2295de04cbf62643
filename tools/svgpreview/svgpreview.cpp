// svgpreview: rasterizes an SVG with SDL2_image (the loader the game uses) into a PNG, so art
// can be checked exactly as the game will draw it.
//   svgpreview in.svg out.png [width height] [--raw]   (--raw: keep transparency)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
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
