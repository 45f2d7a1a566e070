// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the program's start (src/app).

#include "app/carried_package.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace app {

namespace {

    // The magic word, kept inverted so that the runner's own bytes never
    // hold it where a trailer is looked for.
    const std::string magic = [] {
        std::string word = "\xA5\xB0\xB3\xAB\xBA\xAC\xAB\xFE";
        // Inverting each byte again at static initialisation yields the 8-byte magic. with_test
        // writes it at both ends of the trailer, and read_test looks for it there.
        for (char& ch : word)
            ch = static_cast<char>(~ch);
        return word;
    }();
    // The trailer holds two magic words, the payload length and the checksum, each 8 bytes, so 4 ×
    // 8 = 32.
    constexpr std::size_t trailer_size = 32;
    // A trailer cut short leaves its magic a little before the end: looked
    // for this far back, the test is damaged rather than absent.
    constexpr std::size_t magic_search = 64 * 1024;

    // Writes n as 8 bytes, least significant first, so 0x0102 becomes 02 01 00 00 00 00 00 00.
    void put64(std::string& out, std::uint64_t n)
    {
        for (int shift = 0; shift < 64; shift += 8)
            out += static_cast<char>((n >> shift) & 0xFF);
    }

    // Writes n as 4 bytes in the same little-endian order, for the name and version lengths.
    void put32(std::string& out, std::uint32_t n)
    {
        for (int shift = 0; shift < 32; shift += 8)
            out += static_cast<char>((n >> shift) & 0xFF);
    }

    // Reads size bytes as a little-endian number, the inverse of put32 and put64. It starts from
    // the last, most significant byte and shifts each earlier byte in below it, so 02 01 with size
    // 2 gives 0x0102.
    std::uint64_t get(const unsigned char* bytes, int size)
    {
        std::uint64_t n = 0;
        for (int i = size - 1; i >= 0; --i)
            n = n << 8 | bytes[i];
        return n;
    }

    // Deleter that lets read_test close its file on every return path.
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    // The short name, the version and the package, from a payload whose checksum held.
    OwnTest parsed(std::vector<unsigned char>&& payload)
    {
        // Starts as damaged, so each early return reports a payload whose checksum held but whose
        // fields do not fit.
        OwnTest test;
        test.state = OwnTest::State::damaged;
        std::size_t at = 0;
        std::string* fields[] = { &test.name, &test.version };
        // Each field is a 4-byte length and then its bytes: the name first, then the version, in
        // the order with_test writes them.
        for (std::string* field : fields) {
            // Subtracting from the size cannot underflow, because at never passes payload.size().
            if (payload.size() - at < 4)
                return test;
            const std::uint64_t size = get(payload.data() + at, 4);
            at += 4;
            // A length past the end marks the payload damaged, for example 100 with only 10 bytes
            // left.
            if (size > payload.size() - at)
                return test;
            field->assign(reinterpret_cast<const char*>(payload.data() + at), size);
            at += size;
        }
        // An empty name is damaged even when the framing is sound.
        if (test.name.empty())
            return test;
        // Whatever follows the version is the package, and it may be empty.
        test.package.assign(reinterpret_cast<const char*>(payload.data() + at), payload.size() - at);
        test.state = OwnTest::State::carried;
        return test;
    }

} // namespace

// Only the app id has its hyphens replaced. Name my-test gives program zol-my-test and app id
// bg.zol.zol_my_test.
Identity identity_of(std::string_view name, std::string_view version)
{
    Identity identity { "zol-" + std::string(name), std::string(version), "bg.zol.zol_" + std::string(name) };
    std::replace(identity.app_id.begin(), identity.app_id.end(), '-', '_');
    return identity;
}

// For each byte, XOR it in and then multiply, wrapping modulo 2^64. An empty span returns the
// starting value.
std::uint64_t checksum(std::span<const unsigned char> bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string with_test(
    std::string_view runner, std::string_view name, std::string_view version, std::string_view package)
{
    std::string payload;
    // The 8 counts the two 4-byte length fields.
    payload.reserve(8 + name.size() + version.size() + package.size());
    put32(payload, static_cast<std::uint32_t>(name.size()));
    payload += name;
    put32(payload, static_cast<std::uint32_t>(version.size()));
    payload += version;
    payload += package;
    std::string image;
    image.reserve(runner.size() + payload.size() + trailer_size);
    image += runner;
    image += payload;
    image += magic;
    put64(image, payload.size());
    // The checksum covers the payload alone, so read_test can verify it without reading the
    // runner's bytes.
    put64(image, checksum({ reinterpret_cast<const unsigned char*>(payload.data()), payload.size() }));
    image += magic;
    return image;
}

bool carries_test(std::string_view image)
{
    // Checks only the size and the closing magic. read_test checks the opening magic, the length
    // and the checksum.
    return image.size() >= trailer_size && image.ends_with(magic);
}

OwnTest read_test(const char* path)
{
    OwnTest none;
    OwnTest damaged;
    damaged.state = OwnTest::State::damaged;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    // A file that cannot be opened or sought is damaged rather than treated as having no test.
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        return damaged;
    const long end = std::ftell(file.get());
    if (end < 0)
        return damaged;
    const auto size = static_cast<std::uint64_t>(end);
    // The image's last bytes: the trailer, or the place a cut trailer left its magic.
    const std::uint64_t tail_size = std::min<std::uint64_t>(size, magic_search);
    std::vector<unsigned char> tail(tail_size);
    if (std::fseek(file.get(), static_cast<long>(size - tail_size), SEEK_SET) != 0
        || std::fread(tail.data(), 1, tail.size(), file.get()) != tail.size())
        return damaged;
    const std::string_view tail_text(reinterpret_cast<const char*>(tail.data()), tail.size());
    if (!carries_test(tail_text))
        return tail_text.find(magic) == std::string_view::npos ? none : damaged;
    // carries_test ensured at least 32 bytes, so the trailer is the tail's last 32, with the
    // length at offset 8 and the checksum at 16.
    const unsigned char* trailer = tail.data() + tail.size() - trailer_size;
    const std::uint64_t length = get(trailer + 8, 8);
    const std::uint64_t sum = get(trailer + 16, 8);
    // The payload must fit before the trailer. In a 1000-byte file the length may be at most 968.
    if (std::string_view(reinterpret_cast<const char*>(trailer), magic.size()) != magic
        || length > size - trailer_size)
        return damaged;
    std::vector<unsigned char> payload(length);
    if (std::fseek(file.get(), static_cast<long>(size - trailer_size - length), SEEK_SET) != 0
        || std::fread(payload.data(), 1, payload.size(), file.get()) != payload.size()
        || checksum(payload) != sum)
        return damaged;
    return parsed(std::move(payload));
}

OwnTest own_test()
{
    return read_test("/proc/self/exe");
}

std::string refusal_message(OwnTest::State state)
{
    // Only none gets the missing-test text. Every other state gets the damaged-test text.
    if (state == OwnTest::State::none)
        return "Тази програма не съдържа тест. Учителят прави програмата на всеки тест с "
               "„zol-pack deb“ или с „Пакет“ в редактора на тестове; инсталирайте пакета на теста.";
    return "Тестът в тази програма е повреден и не може да се покаже. Помолете учителя да направи "
           "пакета на теста отново и го инсталирайте отново.";
}

} // namespace app
