/*
 * Copies a PNG into the album folder under a free name. Save checks the title, reads the whole
 * picture into memory, checks its signature and only then makes the folder, asks FreeName for a
 * target and writes the bytes. Each failed step returns early through Fail, so a picture that
 * fails the checks leaves the album untouched.
 */
#include "platform/native/PhotoAlbum.h"

#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "engine/App.h"
#include "engine/WriteFile.h"

namespace native {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// A bound on the " (n)" search: a full album fails instead of looping.
constexpr int kMaxCopies = 10000;

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

bool PlainTitle(const std::string& title) {
    // The title becomes a file name under Folder(), and a slash or backslash in it could point to
    // another folder.
    return !title.empty() && title != "." && title != ".." &&
           title.find_first_of("/\\") == std::string::npos && title.find('\0') == std::string::npos;
}

}  // namespace

std::filesystem::path PhotoAlbum::Folder() { return eng::App::PhotoAlbumPath(); }

std::filesystem::path PhotoAlbum::FreeName(const std::string& title) {
    std::error_code ec;
    std::filesystem::path candidate = Folder() / (title + ".png");
    // With cat.png and cat (1).png taken, the pass with n = 2 yields cat (2).png, which is free
    // and ends the loop.
    for (int n = 1; std::filesystem::exists(candidate, ec) && n <= kMaxCopies; ++n) {
        candidate = Folder() / (title + " (" + std::to_string(n) + ").png");
    }
    // The loop also ends when n passes kMaxCopies, so this second look tells a free name from a
    // full album, which gets the empty path.
    if (std::filesystem::exists(candidate, ec)) return {};
    return candidate;
}

bool PhotoAlbum::Save(const std::filesystem::path& picture, const std::string& title,
                      std::string* error) {
    if (!PlainTitle(title)) return Fail(error, "the title [" + title + "] is not a plain name");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(picture, ec)) {
        return Fail(error, "no picture at [" + picture.string() + "]");
    }
    std::ifstream in(picture, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return Fail(error, "the picture could not be read");
    // substr clips to the length of the data, so a file shorter than eight bytes compares unequal.
    if (std::string_view(bytes).substr(0, kPngSignature.size()) != kPngSignature) {
        return Fail(error, "[" + picture.string() + "] is not a PNG picture");
    }
    std::filesystem::create_directories(Folder(), ec);
    if (ec) return Fail(error, "the album folder could not be made: " + ec.message());
    const std::filesystem::path target = FreeName(title);
    if (target.empty()) return Fail(error, "the album has no free name for [" + title + "]");
    if (!eng::WriteFileAtomically(target, bytes)) {
        return Fail(error, "the picture could not be written to the album");
    }
    return true;
}

}  // namespace native
