// checksum.cpp: the CRC-32 (see checksum.h), slicing by eight bytes.
#include "engine/core/checksum.h"

#include <cstring>

namespace {

/** Eight tables of 256 entries: table k advances a byte k further positions. */
struct CCrcTables {
    uint32_t t[8][256];
    CCrcTables()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            t[0][i] = c;
        }
        for (uint32_t i = 0; i < 256; ++i)
            for (int k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xffu];
    }
};

const CCrcTables& crcTables()
{
    static const CCrcTables tables;
    return tables;
}

}  // namespace

/** Continues a CRC-32 over more bytes. */
uint32_t crc32Update(uint32_t crc, const void* data, size_t size)
{
    const CCrcTables& T = crcTables();
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint32_t c = ~crc;
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the eight-byte steps read little-endian words");
    while (size >= 8) {
        uint32_t lo, hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + 4, 4);
        lo ^= c;
        c = T.t[7][lo & 0xffu] ^ T.t[6][(lo >> 8) & 0xffu] ^ T.t[5][(lo >> 16) & 0xffu] ^ T.t[4][lo >> 24] ^
            T.t[3][hi & 0xffu] ^ T.t[2][(hi >> 8) & 0xffu] ^ T.t[1][(hi >> 16) & 0xffu] ^ T.t[0][hi >> 24];
        p += 8;
        size -= 8;
    }
    while (size-- > 0) c = T.t[0][(c ^ *p++) & 0xffu] ^ (c >> 8);
    return ~c;
}
