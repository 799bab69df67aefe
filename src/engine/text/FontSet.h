#pragma once
// The faces text is shaped and drawn with, loaded once with FreeType: DejaVu Sans (the file set
// with UseFont, else the one fontconfig finds) and, for the Chinese, Japanese and Korean glyphs it
// lacks, a fallback that fontconfig finds covering all four. Without DejaVu Sans one warning is
// logged and text draws nothing. Main thread only.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace eng {

class FontSet {
public:
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

    static FontSet& Instance();
    // Loads the main font from `file` from now on (empty: search with fontconfig).
    static void UseFont(std::filesystem::path file);

    // Whether the main font is loaded (looked for at the first use). `user` names the object that
    // asks, for the warning when the font's file cannot be read.
    bool HasFont(std::string_view user = {});
    // Changes whenever the faces do, so that glyphs and layouts made from the old ones are remade.
    [[nodiscard]] uint64_t Generation() const { return generation_; }

    // The face that has a glyph for `codePoint`: the main one (0) unless only a fallback has it;
    // the main one also when no face has it, which then draws its missing-glyph box.
    [[nodiscard]] int FaceFor(char32_t codePoint) const;
    // Null for a face that is not loaded. Both stay owned by the set.
    [[nodiscard]] FT_FaceRec_* FreeTypeFace(int face) const;
    [[nodiscard]] hb_font_t* ShapingFont(int face) const;  // scaled to the face's units per em
    [[nodiscard]] float UnitsPerEm(int face) const;
    // The main face's ascent and descent (positive, below the baseline), in ems.
    [[nodiscard]] float Ascent() const { return ascent_; }
    [[nodiscard]] float Descent() const { return descent_; }

private:
    struct Face {
        FT_FaceRec_* face = nullptr;
        hb_font_t* font = nullptr;
    };

    FontSet() = default;
    void Open(std::string_view user);
    bool Add(const std::filesystem::path& file, int index);
    void Close();

    std::filesystem::path configured_;
    bool opened_ = false;
    uint64_t generation_ = 0;
    FT_LibraryRec_* library_ = nullptr;
    std::vector<Face> faces_;  // the main face first, then the fallback
    // FaceFor's answers for the Basic Multilingual Plane, found at first asking (-1: not yet).
    mutable std::vector<int8_t> planeFaces_;
    float ascent_ = 0.8f, descent_ = 0.2f;
};

}  // namespace eng
