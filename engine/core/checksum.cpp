// checksum.cpp: the CRC-32 (see checksum.h): by carry-less multiplication where the
// processor has it (x86-64 with PCLMULQDQ: 64 bytes folded per step, then reduced), else
// by tables, eight bytes at a time. Both give the same value for any input.
#include "engine/core/checksum.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

/** The CRC register (not inverted) advanced over bytes by the tables. */
uint32_t crcTableUpdate(uint32_t c, const uint8_t* p, size_t size)
{
    const CCrcTables& T = crcTables();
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
    return c;
}

#if defined(__x86_64__)

/** Folding and reduction constants of the reflected polynomial 0xEDB88320: x^(4*128+32)
 *  and x^(4*128-32) mod P (four blocks), x^(128+32) and x^(128-32) mod P (one block),
 *  x^64 mod P, then P and the Barrett constant floor(x^64 / P). */
constexpr uint64_t CRC_FOLD4[2] = {0x154442bd4ull, 0x1c6e41596ull};
constexpr uint64_t CRC_FOLD1[2] = {0x1751997d0ull, 0x0ccaa009eull};
constexpr uint64_t CRC_FOLD64 = 0x163cd6124ull;
constexpr uint64_t CRC_BARRETT[2] = {0x1db710641ull, 0x1f7011641ull};

/** One block of 128 bits folded 128 bits (or 512 bits with CRC_FOLD4) further on. */
__attribute__((target("pclmul,sse4.1"))) inline __m128i crcFold(__m128i x, __m128i k)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

/** The CRC register advanced over size bytes (at least 64, a multiple of 16). */
__attribute__((target("pclmul,sse4.1"))) uint32_t crcClmulUpdate(uint32_t c, const uint8_t* p, size_t size)
{
    const auto load = [](const uint8_t* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); };
    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(c)));
    __m128i x2 = load(p + 16), x3 = load(p + 32), x4 = load(p + 48);
    p += 64;
    size -= 64;
    __m128i k = _mm_set_epi64x(static_cast<long long>(CRC_FOLD4[1]), static_cast<long long>(CRC_FOLD4[0]));
    while (size >= 64) {
        x1 = _mm_xor_si128(crcFold(x1, k), load(p));
        x2 = _mm_xor_si128(crcFold(x2, k), load(p + 16));
        x3 = _mm_xor_si128(crcFold(x3, k), load(p + 32));
        x4 = _mm_xor_si128(crcFold(x4, k), load(p + 48));
        p += 64;
        size -= 64;
    }
    k = _mm_set_epi64x(static_cast<long long>(CRC_FOLD1[1]), static_cast<long long>(CRC_FOLD1[0]));
    x1 = _mm_xor_si128(crcFold(x1, k), x2);
    x1 = _mm_xor_si128(crcFold(x1, k), x3);
    x1 = _mm_xor_si128(crcFold(x1, k), x4);
    while (size >= 16) {
        x1 = _mm_xor_si128(crcFold(x1, k), load(p));
        p += 16;
        size -= 16;
    }
    // 128 bits to 64, then Barrett's reduction to 32.
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(x1, k, 0x10), _mm_srli_si128(x1, 8));
    const __m128i k64 = _mm_set_epi64x(0, static_cast<long long>(CRC_FOLD64));
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k64, 0x00), _mm_srli_si128(x1, 4));
    const __m128i b = _mm_set_epi64x(static_cast<long long>(CRC_BARRETT[1]), static_cast<long long>(CRC_BARRETT[0]));
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), b, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), b, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}

/** Whether the processor multiplies without carries (checked once). */
bool crcHasClmul()
{
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return has;
}

#endif

}  // namespace

/** Continues a CRC-32 over more bytes. */
uint32_t crc32Update(uint32_t crc, const void* data, size_t size)
{
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint32_t c = ~crc;
#if defined(__x86_64__)
    if (size >= 64 && crcHasClmul()) {
        const size_t blocks = size & ~static_cast<size_t>(15);
        c = crcClmulUpdate(c, p, blocks);
        p += blocks;
        size -= blocks;
    }
#endif
    return ~crcTableUpdate(c, p, size);
}

/** The CRC-32 by the tables alone (tests compare the two ways). */
uint32_t crc32UpdateByTables(uint32_t crc, const void* data, size_t size)
{
    return ~crcTableUpdate(~crc, static_cast<const uint8_t*>(data), size);
}
