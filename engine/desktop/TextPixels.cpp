#include "engine/desktop/TextPixels.h"

#include <algorithm>

namespace engine {

namespace {

// Row y of the coverage, or null outside it.
const std::uint32_t* rowOf(const Coverage& c, int y) {
    if (!c.pixels || y < 0 || y >= c.height)
        return nullptr;
    return c.pixels + static_cast<std::ptrdiff_t>(y) * c.pitch;
}

std::uint32_t alphaAt(const std::uint32_t* row, int width, int x) {
    return row && x >= 0 && x < width ? row[x] >> 24 : 0;
}

std::uint32_t pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// One colour at that alpha.
std::uint32_t solid(std::uint32_t a, Rgba8 c, Alpha alpha) {
    if (alpha == Alpha::Straight || a == 255)
        return pack(a, c.r, c.g, c.b);
    auto times = [a](std::uint32_t v) { return (v * a + 127) / 255; };
    return pack(a, times(c.r), times(c.g), times(c.b));
}

// Porter and Duff's "over", channels 0 to 255, rounded.
std::uint32_t over(std::uint32_t ta, Rgba8 top, std::uint32_t ba, Rgba8 bottom, Alpha alpha) {
    if (ba == 0 || ta == 255)
        return ta ? solid(ta, top, alpha) : 0;
    if (ta == 0)
        return solid(ba, bottom, alpha);
    // Both alphas times 255: the top's own and what of the bottom shows beneath it.
    std::uint32_t t = ta * 255, b = ba * (255 - ta), sum = t + b;
    if (sum == 0)
        return 0;
    std::uint32_t a = (sum + 127) / 255;
    // Premultiplied, a channel is the sum of both weighted; straight, that over the alpha.
    std::uint32_t divisor = alpha == Alpha::Premultiplied ? 255 * 255 : sum;
    // No premultiplied channel may pass its alpha, which rounding alone could do.
    std::uint32_t most = alpha == Alpha::Premultiplied ? a : 255;
    auto mix = [&](std::uint32_t tc, std::uint32_t bc) {
        return std::min(most, (tc * t + bc * b + divisor / 2) / divisor);
    };
    return pack(a, mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b));
}

struct Box {
    int x0, y0, x1, y1; // x1, y1 one past
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void add(const Box& o) {
        if (o.empty())
            return;
        if (empty()) {
            *this = o;
            return;
        }
        x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
    }
};

// Where the coverage is not clear, moved by (dx, dy).
Box coveredBox(const Coverage& c, int dx, int dy) {
    Box box{0, 0, 0, 0};
    for (int y = 0; y < c.height; ++y) {
        const std::uint32_t* row = rowOf(c, y);
        int first = 0, last = c.width - 1;
        while (first <= last && !(row[first] >> 24))
            ++first;
        while (last > first && !(row[last] >> 24))
            --last;
        if (first <= last)
            box.add({first + dx, y + dy, last + 1 + dx, y + 1 + dy});
    }
    return box;
}

} // namespace

TextPicture composeText(Alpha alpha, const Coverage& glyphs, Rgba8 colour, const Coverage* rim,
                        Rgba8 rimColour, int inset) {
    if (!rim || rimColour.a == 0)
        rim = nullptr, inset = 0;
    // Only the pixels that show: the rim's and the glyphs'.
    Box box = coveredBox(glyphs, inset, inset);
    if (rim)
        box.add(coveredBox(*rim, 0, 0));
    TextPicture out;
    if (box.empty())
        return out;
    out.left = box.x0 - inset;
    out.top = box.y0 - inset;
    out.width = box.x1 - box.x0;
    out.height = box.y1 - box.y0;
    out.argb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    auto it = out.argb.begin();
    for (int y = box.y0; y < box.y1; ++y) {
        const std::uint32_t* rimRow = rim ? rowOf(*rim, y) : nullptr;
        const std::uint32_t* glyphRow = rowOf(glyphs, y - inset);
        for (int x = box.x0; x < box.x1; ++x) {
            std::uint32_t ba = rim ? (alphaAt(rimRow, rim->width, x) * rimColour.a + 127) / 255 : 0;
            *it++ = over(alphaAt(glyphRow, glyphs.width, x - inset), colour, ba, rimColour, alpha);
        }
    }
    return out;
}

} // namespace engine
