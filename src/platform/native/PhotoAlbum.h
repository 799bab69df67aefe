#pragma once
// The device's photo album, here a folder of PNG files: a picture is copied in under its title,
// never over another picture (a taken title gets the next free " (n)" name), and written
// atomically, so a failed copy leaves no half file.
#include <filesystem>
#include <string>

namespace native {

class PhotoAlbum {
public:
    // Where the pictures go: eng::App::PhotoAlbumPath().
    static std::filesystem::path Folder();

    // False, with `error` set, for a missing or non-PNG picture, a title that is empty or names a
    // folder, or a failed write; the picture itself is never changed.
    [[nodiscard]] static bool Save(const std::filesystem::path& picture, const std::string& title,
                                   std::string* error);

    // The album file the title would get now.
    [[nodiscard]] static std::filesystem::path FreeName(const std::string& title);
};

}  // namespace native
