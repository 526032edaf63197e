#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yorozu::test {

// One record of an enhanced metafile: its type and its bytes (type and size
// included).
struct EmfRecord {
    std::uint32_t type = 0;
    size_t offset = 0;
    std::vector<std::uint8_t> bytes;

    std::uint32_t u32(size_t at) const
    {
        return at + 4 <= bytes.size() ? static_cast<std::uint32_t>(bytes[at]) | (bytes[at + 1] << 8) |
                                            (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24)
                                      : 0;
    }
    std::int32_t i32(size_t at) const { return static_cast<std::int32_t>(u32(at)); }
};

// The file read as a strict reader would: the errors found (empty when the
// structure holds) and the records up to the first error.
struct EmfStructure {
    std::vector<std::string> errors;
    std::vector<EmfRecord> records;
};

inline std::uint32_t readU32(const std::vector<std::uint8_t>& b, size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Header: the first record, with the " EMF" signature, Bytes equal to the
// file's size and Records equal to the count; every record at least 8
// bytes, a multiple of 4 and inside the file; object handles below the
// declared number; the last record EOF.
inline EmfStructure readEmfStructure(const std::vector<std::uint8_t>& file)
{
    EmfStructure s;
    auto fail = [&](std::string why) {
        s.errors.push_back(std::move(why));
        return s;
    };
    if (file.size() < 108)
        return fail("shorter than a header");
    if (readU32(file, 0) != 1)
        return fail("the first record is not the header");
    if (readU32(file, 40) != 0x464D4520)
        return fail("no signature");
    const std::uint32_t bytes = readU32(file, 48), count = readU32(file, 52);
    const std::uint32_t handles = readU32(file, 56) & 0xFFFF;
    if (bytes != file.size())
        s.errors.push_back("Bytes " + std::to_string(bytes) + " but the file has " + std::to_string(file.size()));
    size_t at = 0;
    while (at < file.size()) {
        if (at + 8 > file.size())
            return fail("a record head beyond the end at " + std::to_string(at));
        const std::uint32_t type = readU32(file, at), size = readU32(file, at + 4);
        if (size < 8 || size % 4 != 0 || at + size > file.size())
            return fail("record " + std::to_string(type) + " at " + std::to_string(at) + " has size " +
                        std::to_string(size));
        EmfRecord r;
        r.type = type;
        r.offset = at;
        r.bytes.assign(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + size));
        // Records that name an object handle (select and delete name stock
        // objects with the high bit; creation always names one of ours).
        for (std::uint32_t t : {37u, 40u, 39u, 82u, 95u})
            if (type == t && size >= 12) {
                const std::uint32_t h = r.u32(8);
                if (!(h & 0x80000000u) && (h == 0 || h >= handles))
                    s.errors.push_back("handle " + std::to_string(h) + " of record " + std::to_string(type) +
                                       " not below " + std::to_string(handles));
            }
        s.records.push_back(std::move(r));
        at += size;
    }
    if (s.records.size() != count)
        s.errors.push_back("Records " + std::to_string(count) + " but " + std::to_string(s.records.size()) +
                           " found");
    if (s.records.empty() || s.records.back().type != 14)
        s.errors.push_back("the last record is not EOF");
    return s;
}

} // namespace yorozu::test
