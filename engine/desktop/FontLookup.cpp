/*
 * Asks fontconfig for the face that best fits a pattern, and checks whether a face can show a
 * given text. Both work on fontconfig patterns, owned here by a smart pointer that frees them on
 * every return path.
 */
#include "engine/desktop/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace engine {

namespace {
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Reads the pattern from the font file itself; null when the file cannot be read as a font.
Pattern facePattern(const FontFace& face) {
    int count = 0;
    auto path = face.file.string();
    FcPattern* found =
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), face.index, nullptr, &count);
    return Pattern(found);
}
} // namespace

std::optional<FontFace> findFont(std::string_view pattern) {
    if (!FcInit())
        return std::nullopt;
    std::string text(pattern);
    Pattern query(FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())));
    if (!query)
        return std::nullopt;
    // Fontconfig expects both substitutions before a match: the configured rules first, then
    // defaults for what is still unset.
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, query.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    FontFace face;
    // The string belongs to the match, so it is copied out before that is destroyed.
    face.file = reinterpret_cast<const char*>(file);
    // A pattern without an index leaves the face at 0.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    return face;
}

bool fontCovers(const FontFace& face, std::string_view utf8) {
    Pattern pattern = facePattern(face);
    FcCharSet* charset = nullptr;
    if (!pattern || FcPatternGetCharSet(pattern.get(), FC_CHARSET, 0, &charset) != FcResultMatch)
        return false;
    auto* p = reinterpret_cast<const FcChar8*>(utf8.data());
    int left = static_cast<int>(utf8.size());
    while (left > 0) {
        FcChar32 ch = 0;
        int used = FcUtf8ToUcs4(p, &ch, left);
        // Malformed or cut-off UTF-8 counts as not covered. A kana such as あ uses three bytes;
        // empty text is covered by any readable face.
        if (used <= 0 || !FcCharSetHasChar(charset, ch))
            return false;
        p += used;
        left -= used;
    }
    return true;
}

} // namespace engine
