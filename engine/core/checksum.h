// checksum.h: the CRC-32 of files the game writes (the integrity trailer of saved games).
//
// The standard CRC-32 (the one of zip and PNG: reflected polynomial 0xEDB88320, initial
// value and final XOR 0xFFFFFFFF), by carry-less multiplication where the processor has
// it, else by tables eight bytes at a time. The CRC of "123456789" is 0xCBF43926.
#pragma once
#include <cstddef>
#include <cstdint>

/** Continues a CRC-32 over more bytes: crc32Update(crc32Update(0, a), b) is the CRC of
 *  a followed by b. Start with 0. */
uint32_t crc32Update(uint32_t crc, const void* data, size_t size);
/** The same CRC by the tables alone, whatever the processor (for tests). */
uint32_t crc32UpdateByTables(uint32_t crc, const void* data, size_t size);
