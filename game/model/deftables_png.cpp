// deftables_png.cpp: a small PNG reader for the first pixel row (see deftables_png.h).
//
// Only what a colour table needs: the chunks, zlib inflate (stored, fixed and dynamic
// Huffman blocks) up to the bytes of the first row, and the row filters with an empty
// row above. Every read is checked against the end of its buffer.
#include "game/model/deftables_png.h"

#include <cstring>

namespace {

// [SECTION] Inflate

/** Bit reader over the deflate stream. */
struct CInflateState {
    const uint8_t* in = nullptr;
    size_t inSize = 0;
    size_t inPos = 0;
    uint32_t bitBuf = 0;
    int32_t bitCount = 0;
    bool error = false;
    std::vector<uint8_t> out;
    size_t outLimit = 0;
};

/** Next n bits (n <= 16), least significant first; sets error at the end of input. */
int32_t inflateBits(CInflateState& s, int32_t n)
{
    uint32_t value = s.bitBuf;
    while (s.bitCount < n) {
        if (s.inPos >= s.inSize) {
            s.error = true;
            return 0;
        }
        value |= static_cast<uint32_t>(s.in[s.inPos++]) << s.bitCount;
        s.bitCount += 8;
    }
    s.bitBuf = value >> n;
    s.bitCount -= n;
    return static_cast<int32_t>(value & ((1u << n) - 1u));
}

/** A canonical Huffman code: counts per length and symbols in code order. */
struct CHuffman {
    int16_t count[16] = {};
    int16_t symbol[320] = {};
};

/** Builds a code from code lengths; false when the lengths over-subscribe the code. */
bool huffmanBuild(CHuffman& h, const int16_t* lengths, int32_t n)
{
    std::memset(h.count, 0, sizeof(h.count));
    for (int32_t i = 0; i < n; i++) h.count[lengths[i]]++;
    if (h.count[0] == n) return true;  // no codes: only an error if used
    int32_t left = 1;
    for (int32_t len = 1; len < 16; len++) {
        left <<= 1;
        left -= h.count[len];
        if (left < 0) return false;
    }
    int16_t offs[16];
    offs[1] = 0;
    for (int32_t len = 1; len < 15; len++) offs[len + 1] = static_cast<int16_t>(offs[len] + h.count[len]);
    for (int32_t i = 0; i < n; i++)
        if (lengths[i] != 0) h.symbol[offs[lengths[i]]++] = static_cast<int16_t>(i);
    return true;
}

/** Decodes one symbol; -1 on error. */
int32_t huffmanDecode(CInflateState& s, const CHuffman& h)
{
    int32_t code = 0, first = 0, index = 0;
    for (int32_t len = 1; len < 16; len++) {
        code |= inflateBits(s, 1);
        if (s.error) return -1;
        const int32_t count = h.count[len];
        if (code - count < first) return h.symbol[index + (code - first)];
        index += count;
        first += count;
        first <<= 1;
        code <<= 1;
    }
    return -1;
}

const int16_t LENGTH_BASE[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const int16_t LENGTH_EXTRA[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const int16_t DIST_BASE[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                               193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const int16_t DIST_EXTRA[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

/** Decodes one Huffman block; false on error. Stops early once the limit is reached. */
bool inflateCodes(CInflateState& s, const CHuffman& lit, const CHuffman& dist)
{
    for (;;) {
        if (s.out.size() >= s.outLimit) return true;
        int32_t sym = huffmanDecode(s, lit);
        if (sym < 0) return false;
        if (sym < 256) {
            s.out.push_back(static_cast<uint8_t>(sym));
            continue;
        }
        if (sym == 256) return true;
        sym -= 257;
        if (sym >= 29) return false;
        const int32_t length = LENGTH_BASE[sym] + inflateBits(s, LENGTH_EXTRA[sym]);
        const int32_t dsym = huffmanDecode(s, dist);
        if (dsym < 0 || dsym >= 30) return false;
        const size_t distance = static_cast<size_t>(DIST_BASE[dsym] + inflateBits(s, DIST_EXTRA[dsym]));
        if (s.error || distance > s.out.size()) return false;
        for (int32_t i = 0; i < length; i++) {
            const uint8_t byte = s.out[s.out.size() - distance];
            s.out.push_back(byte);
        }
    }
}

/** Copies one stored (uncompressed) block; false on error. */
bool inflateStored(CInflateState& s)
{
    s.bitBuf = 0;
    s.bitCount = 0;
    if (s.inPos + 4 > s.inSize) return false;
    const uint32_t len = s.in[s.inPos] | (s.in[s.inPos + 1] << 8);
    const uint32_t nlen = s.in[s.inPos + 2] | (s.in[s.inPos + 3] << 8);
    s.inPos += 4;
    if (len != (~nlen & 0xFFFFu) || s.inPos + len > s.inSize) return false;
    s.out.insert(s.out.end(), s.in + s.inPos, s.in + s.inPos + len);
    s.inPos += len;
    return true;
}

/** Decodes one block with the fixed Huffman codes; false on error. */
bool inflateFixed(CInflateState& s)
{
    CHuffman lit, dist;
    int16_t lengths[288];
    int32_t i = 0;
    for (; i < 144; i++) lengths[i] = 8;
    for (; i < 256; i++) lengths[i] = 9;
    for (; i < 280; i++) lengths[i] = 7;
    for (; i < 288; i++) lengths[i] = 8;
    huffmanBuild(lit, lengths, 288);
    for (i = 0; i < 30; i++) lengths[i] = 5;
    huffmanBuild(dist, lengths, 30);
    return inflateCodes(s, lit, dist);
}

/** Decodes one block with codes given in the stream; false on error. */
bool inflateDynamic(CInflateState& s)
{
    static const int8_t ORDER[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    const int32_t nlen = inflateBits(s, 5) + 257;
    const int32_t ndist = inflateBits(s, 5) + 1;
    const int32_t ncode = inflateBits(s, 4) + 4;
    if (s.error || nlen > 286 || ndist > 30) return false;
    int16_t lengths[320] = {};
    for (int32_t i = 0; i < ncode; i++) lengths[ORDER[i]] = static_cast<int16_t>(inflateBits(s, 3));
    if (s.error) return false;
    CHuffman lencode;
    if (!huffmanBuild(lencode, lengths, 19)) return false;
    int32_t index = 0;
    while (index < nlen + ndist) {
        int32_t sym = huffmanDecode(s, lencode);
        if (sym < 0) return false;
        if (sym < 16) {
            lengths[index++] = static_cast<int16_t>(sym);
            continue;
        }
        int16_t len = 0;
        int32_t repeat;
        if (sym == 16) {
            if (index == 0) return false;
            len = lengths[index - 1];
            repeat = 3 + inflateBits(s, 2);
        } else if (sym == 17) {
            repeat = 3 + inflateBits(s, 3);
        } else {
            repeat = 11 + inflateBits(s, 7);
        }
        if (s.error || index + repeat > nlen + ndist) return false;
        while (repeat--) lengths[index++] = len;
    }
    if (lengths[256] == 0) return false;
    CHuffman lit, dist;
    if (!huffmanBuild(lit, lengths, nlen)) return false;
    if (!huffmanBuild(dist, lengths + nlen, ndist)) return false;
    return inflateCodes(s, lit, dist);
}

/** Inflates a zlib stream until limit bytes are out or the stream ends. */
bool zlibInflate(const uint8_t* in, size_t size, size_t limit, std::vector<uint8_t>& out)
{
    if (size < 2) return false;
    const uint8_t cmf = in[0], flg = in[1];
    if ((cmf & 0x0F) != 8 || ((cmf << 8) | flg) % 31 != 0 || (flg & 0x20)) return false;
    CInflateState s;
    s.in = in + 2;
    s.inSize = size - 2;
    s.outLimit = limit;
    int32_t last = 0;
    do {
        last = inflateBits(s, 1);
        const int32_t type = inflateBits(s, 2);
        if (s.error) return false;
        bool ok = false;
        if (type == 0) ok = inflateStored(s);
        else if (type == 1) ok = inflateFixed(s);
        else if (type == 2) ok = inflateDynamic(s);
        if (!ok) return false;
    } while (!last && s.out.size() < limit);
    out.swap(s.out);
    if (out.size() > limit) out.resize(limit);
    return true;
}

/** Reads a big-endian uint32. */
uint32_t readBE32(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

}  // namespace

// [SECTION] PNG

/** Reads the width and the first row's colours of a PNG held in memory. */
bool pngReadFirstRow(const uint8_t* data, size_t size, int32_t maxPixels, int32_t& width, std::vector<uint8_t>& rgb)
{
    static const uint8_t SIGNATURE[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    width = 0;
    rgb.clear();
    if (data == nullptr || size < 8 || std::memcmp(data, SIGNATURE, 8) != 0) return false;
    uint32_t w = 0, h = 0;
    int32_t depth = 0, colourType = -1, interlace = 0;
    bool haveHeader = false;
    std::vector<uint8_t> palette;
    std::vector<uint8_t> idat;
    size_t pos = 8;
    while (pos + 12 <= size) {
        const uint32_t length = readBE32(data + pos);
        const uint8_t* type = data + pos + 4;
        if (length > size - pos - 12) return false;
        const uint8_t* body = data + pos + 8;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length < 13) return false;
            w = readBE32(body);
            h = readBE32(body + 4);
            depth = body[8];
            colourType = body[9];
            interlace = body[12];
            haveHeader = true;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            palette.assign(body, body + length);
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            idat.insert(idat.end(), body, body + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        pos += 12 + length;
    }
    if (!haveHeader || w == 0 || h == 0 || w > 0x7FFFFFFFu || depth != 8 || interlace != 0) return false;
    int32_t bpp;
    switch (colourType) {
    case 0: bpp = 1; break;
    case 2: bpp = 3; break;
    case 3: bpp = 1; break;
    case 4: bpp = 2; break;
    case 6: bpp = 4; break;
    default: return false;
    }
    const int32_t pixels =
        maxPixels < 0 ? 0 : (static_cast<uint32_t>(maxPixels) < w ? maxPixels : static_cast<int32_t>(w));
    const size_t rowBytes = static_cast<size_t>(pixels) * bpp;
    std::vector<uint8_t> raw;
    if (!zlibInflate(idat.data(), idat.size(), 1 + rowBytes, raw) || raw.size() < 1 + rowBytes) return false;
    // Undo the row filter; the row above the first one is all zero.
    const int32_t filter = raw[0];
    std::vector<uint8_t> row(raw.begin() + 1, raw.begin() + 1 + static_cast<std::ptrdiff_t>(rowBytes));
    for (size_t i = 0; i < rowBytes; i++) {
        const uint8_t left = i >= static_cast<size_t>(bpp) ? row[i - bpp] : 0;
        switch (filter) {
        case 0:
        case 2: break;
        case 1:
        case 4: row[i] = static_cast<uint8_t>(row[i] + left); break;  // Paeth picks left here
        case 3: row[i] = static_cast<uint8_t>(row[i] + left / 2); break;
        default: return false;
        }
    }
    rgb.resize(static_cast<size_t>(pixels) * 3);
    for (int32_t x = 0; x < pixels; x++) {
        const uint8_t* p = &row[static_cast<size_t>(x) * bpp];
        uint8_t r, g, b;
        if (colourType == 2 || colourType == 6) {
            r = p[0];
            g = p[1];
            b = p[2];
        } else if (colourType == 3) {
            const size_t at = static_cast<size_t>(p[0]) * 3;
            if (at + 3 > palette.size()) return rgb.clear(), false;
            r = palette[at];
            g = palette[at + 1];
            b = palette[at + 2];
        } else {
            r = g = b = p[0];
        }
        rgb[static_cast<size_t>(x) * 3] = r;
        rgb[static_cast<size_t>(x) * 3 + 1] = g;
        rgb[static_cast<size_t>(x) * 3 + 2] = b;
    }
    width = static_cast<int32_t>(w);
    return true;
}
