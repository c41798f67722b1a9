// canvas.cpp: saving generated images.
#include "tools/artgen/artgen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

/** Writes a canvas as PNG (or BMP for ".bmp" names) at root/rel, creating its folders. */
bool artSaveImage(const std::string& root, const std::string& rel, const ArtCanvas& canvas)
{
    const std::filesystem::path path = std::filesystem::path(root) / rel;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(canvas.rgba.data()), canvas.w, canvas.h, 32, canvas.w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool bmp = rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".bmp") == 0;
    const int rc = bmp ? SDL_SaveBMP(s, path.string().c_str()) : IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
    return rc == 0;
}
