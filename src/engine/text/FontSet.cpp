/*
 * Finds the font files with fontconfig, opens them with FreeType and pairs each face with a
 * HarfBuzz font for shaping. Nothing is loaded until HasFont is first called, so callers go
 * through it before they ask for faces or metrics. The main face is at index 0 and the fallback,
 * if there is one, at 1; FaceFor hands out these indices. UseFont closes everything, which ends
 * the life of the pointers given out before, and the next HasFont opens the set again.
 */
#include "engine/text/FontSet.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb-ot.h>

#include <string>
#include <utility>

#include "engine/Console.h"

namespace eng {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans";
// A Chinese character in its simplified and its traditional form, kana and a Hangul syllable: a
// fallback must have them all, so that one face serves the four languages.
constexpr char32_t kFallbackProbes[] = {U'\u4E2D', U'\u9AD4', U'\u3042', U'\u30AB', U'\uAC00'};

struct FontFile {
    std::filesystem::path path;
    int index = 0;
};

// The string belongs to the pattern, so it is copied into a path before the caller destroys the
// pattern. A pattern without an index leaves 0, the first face in the file.
FontFile FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return {};
    (void)FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

// DejaVu Sans, and the first sans-serif face in fontconfig's order for Chinese that covers the
// probes (none when no installed font does).
std::pair<FontFile, FontFile> FindWithFontconfig() {
    std::pair<FontFile, FontFile> found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFontFamily));
    // Both substitutions have to run before matching: the first applies the configuration's rules,
    // the second fills in what is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* family = nullptr;
        // A match of another family is fontconfig's fallback, not the font asked for.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(family)) == kFontFamily)
            found.first = FileOf(match);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);

    pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    // FcFalse keeps the whole sorted list, including fonts whose characters earlier ones already
    // cover.
    if (FcFontSet* fonts = FcFontSort(config, pattern, FcFalse, nullptr, &result)) {
        for (int i = 0; i < fonts->nfont && found.second.path.empty(); ++i) {
            FcCharSet* charset = nullptr;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch)
                continue;
            bool covers = true;
            for (const char32_t probe : kFallbackProbes)
                covers = covers && FcCharSetHasChar(charset, probe);
            // Read while the font set is alive, as the patterns in it go with FcFontSetDestroy. A
            // found path also ends the loop.
            if (covers) found.second = FileOf(fonts->fonts[i]);
        }
        FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

}  // namespace

FontSet::~FontSet() { Close(); }

FontSet& FontSet::Instance() {
    static FontSet fonts;
    return fonts;
}

void FontSet::UseFont(std::filesystem::path file) {
    FontSet& fonts = Instance();
    // Closing clears `opened_`, so the new file is tried at the next HasFont, even if an earlier
    // font had failed to load.
    fonts.Close();
    fonts.configured_ = std::move(file);
}

void FontSet::Close() {
    // Faces are released before the library, since FT_Done_FreeType also destroys the faces it
    // still has and they could not be released after it.
    for (const Face& face : faces_) {
        hb_font_destroy(face.font);
        FT_Done_Face(face.face);
    }
    faces_.clear();
    // The remembered indices refer to the faces just dropped.
    planeFaces_.clear();
    if (library_) FT_Done_FreeType(library_);
    library_ = nullptr;
    opened_ = false;
    ++generation_;
}

bool FontSet::Add(const std::filesystem::path& file, int index) {
    FT_Face face = nullptr;
    // Relies on Open having set up the library. An empty path, as when fontconfig found nothing,
    // counts as a failure.
    if (file.empty() || FT_New_Face(library_, file.c_str(), index, &face) != 0) return false;
    // A face of bitmaps alone has no outline units to shape in.
    if (face->units_per_EM == 0) {
        FT_Done_Face(face);
        return false;
    }
    // The HarfBuzz face takes its own reference to the FreeType face, and the font in turn keeps
    // the HarfBuzz face alive. The local handle can therefore be destroyed at once, and Close
    // releases just the font and the FreeType face.
    hb_face_t* shapingFace = hb_ft_face_create_referenced(face);
    hb_font_t* font = hb_font_create(shapingFace);
    hb_face_destroy(shapingFace);
    hb_ot_font_set_funcs(font);
    // With the scale at units per em, shaping gives positions in font units, which ShapeLine
    // divides by UnitsPerEm to get ems.
    hb_font_set_scale(font, face->units_per_EM, face->units_per_EM);
    faces_.push_back({face, font});
    return true;
}

void FontSet::Open(std::string_view user) {
    // Set before anything can fail, so a missing font is searched for and warned about once, not
    // at each call of HasFont.
    opened_ = true;
    ++generation_;
    const auto [main, fallback] = FindWithFontconfig();
    // A configured file replaces only the main face; the fallback still comes from fontconfig.
    const FontFile file = configured_.empty() ? main : FontFile{configured_, 0};
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    // Without the main face the fallback is not added either, so `faces_` stays empty and HasFont
    // is false. A fallback that fails to load is passed over without a warning.
    if (library_ && Add(file.path, file.index)) {
        const FT_Face face = faces_.front().face;
        const float units = static_cast<float>(face->units_per_EM);
        ascent_ = static_cast<float>(face->ascender) / units;
        // FreeType gives the descender as negative below the baseline: -512 of 2048 units becomes
        // a descent of 0.25.
        descent_ = -static_cast<float>(face->descender) / units;
        (void)Add(fallback.path, fallback.index);
        return;
    }
    std::error_code error;
    // The error code keeps a failing file check from throwing; such a path gets the second
    // warning.
    if (!file.path.empty() && std::filesystem::exists(file.path, error)) {
        Console::LogWarning("Text '" + std::string(user) + "': the font file '" +
                            file.path.string() + "' cannot be read; text draws nothing");
    } else {
        Console::LogWarning(std::string("Text: no font (") + kFontFamily + ") at '" +
                            file.path.string() + "'; text draws nothing");
    }
}

bool FontSet::HasFont(std::string_view user) {
    if (!opened_) Open(user);
    return !faces_.empty();
}

// Answers below U+10000 are kept in a table of one byte each, made at first need; higher code
// points are looked up each time. U+4E2D, if the main face lacks it and the fallback has it, is
// stored as 1. A code that no face has is stored as 0, so it is not searched for again.
int FontSet::FaceFor(char32_t codePoint) const {
    if (faces_.size() < 2) return 0;
    const bool known = codePoint < 0x10000;
    if (known && planeFaces_.empty()) planeFaces_.assign(0x10000, -1);
    if (known && planeFaces_[codePoint] >= 0) return planeFaces_[codePoint];
    int face = 0;
    // FreeType's glyph index 0 means that the face has no glyph for the character.
    if (FT_Get_Char_Index(faces_.front().face, codePoint) == 0) {
        for (size_t i = 1; i < faces_.size() && face == 0; ++i)
            if (FT_Get_Char_Index(faces_[i].face, codePoint) != 0) face = static_cast<int>(i);
    }
    if (known) planeFaces_[codePoint] = static_cast<int8_t>(face);
    return face;
}

FT_FaceRec_* FontSet::FreeTypeFace(int face) const {
    return face >= 0 && static_cast<size_t>(face) < faces_.size() ? faces_[face].face : nullptr;
}

hb_font_t* FontSet::ShapingFont(int face) const {
    return face >= 0 && static_cast<size_t>(face) < faces_.size() ? faces_[face].font : nullptr;
}

float FontSet::UnitsPerEm(int face) const {
    const FT_FaceRec_* ft = FreeTypeFace(face);
    // A face that is not loaded gives 1, so that callers can divide by the result.
    return ft ? static_cast<float>(ft->units_per_EM) : 1;
}

}  // namespace eng
