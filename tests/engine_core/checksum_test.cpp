// checksum_test.cpp: the CRC-32 against its published check value and a bitwise
// reference, over every length and split, and its fast way against its tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/checksum.h"

namespace {

/** The CRC-32 one bit at a time, straight from the polynomial. */
uint32_t crcBitwise(const std::vector<uint8_t>& bytes)
{
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        // The byte goes into the low eight bits because this form of the CRC shifts right, taking
        // the lowest bit first.
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    }
    // With no bytes the register is still all ones, so the complement gives 0, the value expected
    // for empty input.
    return ~c;
}

TEST(ChecksumTest, PublishedCheckValues)
{
    EXPECT_EQ(crc32Update(0, "123456789", 9), 0xCBF43926u);
    EXPECT_EQ(crc32Update(0, "", 0), 0u);
    EXPECT_EQ(crc32Update(0, "The quick brown fox jumps over the lazy dog", 43), 0x414FA339u);
}

TEST(ChecksumTest, EveryLengthAndSplitMatchesTheBitwiseReference)
{
    std::vector<uint8_t> bytes(77);
    uint32_t x = 12345;
    // The assignment inside the cast advances x for each byte. Unsigned arithmetic wraps, so the
    // bytes are the same on every run.
    for (uint8_t& b : bytes) b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
    for (size_t n = 0; n <= bytes.size(); ++n) {
        const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(n));
        const uint32_t want = crcBitwise(part);
        EXPECT_EQ(crc32Update(0, part.data(), n), want) << n;
        // The finished CRC of the first part is the start value for the rest. For n = 12 the
        // splits are 0, 5 and 10; split 0 makes the first call empty.
        for (size_t split = 0; split <= n; split += 5)
            EXPECT_EQ(crc32Update(crc32Update(0, part.data(), split), part.data() + split, n - split), want) << n;
    }
}

TEST(ChecksumTest, LongInputsOfEveryAlignmentAgreeWithTheTables)
{
    // The furthest read ends at 15 + 4983 = 4998, inside the buffer.
    std::vector<uint8_t> bytes(5000);
    uint32_t x = 99;
    for (uint8_t& b : bytes) b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
    // Sixteen consecutive offsets meet every address modulo 16, wherever the vector's storage
    // begins.
    for (size_t offset = 0; offset < 16; ++offset)
        for (size_t n : {size_t(63), size_t(64), size_t(65), size_t(79), size_t(80), size_t(127), size_t(128),
                         size_t(129), size_t(1000), size_t(4096), size_t(4983)}) {
            const uint8_t* p = bytes.data() + offset;
            EXPECT_EQ(crc32Update(0, p, n), crc32UpdateByTables(0, p, n)) << offset << " " << n;
            // A nonzero start checks that both ways carry in an earlier result alike.
            EXPECT_EQ(crc32Update(0x12345678u, p, n), crc32UpdateByTables(0x12345678u, p, n)) << offset << " " << n;
        }
    const std::vector<uint8_t> zeros(1 << 16, 0), ones(1 << 16, 0xff);
    EXPECT_EQ(crc32Update(0, zeros.data(), zeros.size()), crc32UpdateByTables(0, zeros.data(), zeros.size()));
    EXPECT_EQ(crc32Update(0, ones.data(), ones.size()), crc32UpdateByTables(0, ones.data(), ones.size()));
}

}  // namespace
