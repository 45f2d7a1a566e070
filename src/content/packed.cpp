// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test content (src/content).
//
// The layout: a magic line, then lists of texts, each a 32-bit count followed
// by its texts, each a 32-bit length followed by its bytes; pictures as four
// 32-bit sizes and their pixels. Numbers are little-endian.
#include "content/packed.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace content {

namespace {

    // unpack rejects any bytes that do not begin with exactly this line, its newline included.
    constexpr std::string_view magic = "ZOL package 1\n";

    class Writer {
    public:
        // Writes the low byte first: 0x01020304 becomes the bytes 04 03 02 01, whatever the
        // machine's own byte order.
        void number(std::uint32_t n)
        {
            for (int shift = 0; shift < 32; shift += 8)
                out_ += static_cast<char>((n >> shift) & 0xFF);
        }
        void text(std::string_view text)
        {
            // Lengths and counts are cut to 32 bits, the size Reader reads back.
            number(static_cast<std::uint32_t>(text.size()));
            out_.append(text);
        }
        void texts(const std::vector<std::string>& list)
        {
            number(static_cast<std::uint32_t>(list.size()));
            for (const std::string& item : list)
                text(item);
        }
        void raw(std::string_view bytes) { out_.append(bytes); }
        std::string take() { return std::move(out_); }

    private:
        std::string out_;
    };

    // Walks the bytes front to back from at_; every read goes through take, which throws
    // BrokenPackage instead of running past the end.
    class Reader {
    public:
        explicit Reader(std::span<const unsigned char> bytes)
            : bytes_(bytes)
        {
        }

        std::uint32_t number()
        {
            const auto b = take(4);
            return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8
                | static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        }
        std::string_view text()
        {
            const std::uint32_t size = number();
            const auto b = take(size);
            // The view points into the package bytes, not a copy, which is why Unpacked's keys
            // depend on those bytes living on.
            return { reinterpret_cast<const char*>(b.data()), b.size() };
        }
        std::vector<std::string> texts()
        {
            const std::uint32_t count = number();
            // Each text takes at least its length's four bytes.
            if (count > left() / 4)
                throw BrokenPackage("a list longer than the package");
            std::vector<std::string> list;
            // The reserve comes after the check, so a count of 1000 with 40 bytes left is refused
            // (1000 > 10) before memory is set aside for it.
            list.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i)
                list.emplace_back(text());
            return list;
        }
        std::span<const unsigned char> take(std::size_t size)
        {
            if (size > left())
                throw BrokenPackage("the package ends too early");
            const auto part = bytes_.subspan(at_, size);
            at_ += size;
            return part;
        }
        std::size_t left() const { return bytes_.size() - at_; }

    private:
        std::span<const unsigned char> bytes_;
        std::size_t at_ = 0;
    };

} // namespace

// Writes the fields in the exact order unpack reads them; nothing in the bytes names a field, so
// the two functions must change together.
std::string pack(const Content& c, const tk::PresetKeys& keys)
{
    Writer out;
    out.raw(magic);
    out.texts(c.danni0);
    out.texts(c.danni1);
    out.texts(c.danni3);
    out.number(static_cast<std::uint32_t>(c.otgowor.size()));
    for (const auto& lines : c.otgowor)
        out.texts(lines);
    out.text(c.ukazanie);
    out.texts(c.spis_graf);
    out.number(static_cast<std::uint32_t>(c.graphika.size()));
    for (const tk::PictureRef& picture : c.graphika) {
        // A 0 or 1 flag for every slot keeps empty slots in place, so the picture at index k comes
        // back at index k.
        out.number(picture ? 1 : 0);
        if (!picture)
            continue;
        out.number(static_cast<std::uint32_t>(picture->pixel_width));
        out.number(static_cast<std::uint32_t>(picture->pixel_height));
        out.number(static_cast<std::uint32_t>(picture->width_twips));
        out.number(static_cast<std::uint32_t>(picture->height_twips));
        // pixel_width times pixel_height pixels follow, four bytes each, in the order stored.
        for (const std::uint32_t pixel : picture->pixels)
            out.number(pixel);
    }
    out.text(keys.made_by);
    out.number(static_cast<std::uint32_t>(keys.keys.size()));
    for (const tk::PresetKey& key : keys.keys) {
        out.text(key.text);
        out.text(key.key);
    }
    return out.take();
}

Unpacked unpack(std::span<const unsigned char> bytes)
{
    Reader in(bytes);
    // take throws when fewer bytes than the magic line remain, so the comparison never reads
    // beyond the input.
    const auto head = in.take(magic.size());
    if (std::memcmp(head.data(), magic.data(), magic.size()) != 0)
        throw BrokenPackage("not a package of this version");
    Unpacked result;
    Content& c = result.content;
    c.danni0 = in.texts();
    c.danni1 = in.texts();
    c.danni3 = in.texts();
    // Each list needs at least its four-byte count, which bounds how many lists the remaining
    // bytes can hold before any are read.
    const std::uint32_t lists = in.number();
    if (lists > in.left() / 4)
        throw BrokenPackage("more explanation lists than the package holds");
    for (std::uint32_t k = 0; k < lists; ++k)
        c.otgowor.push_back(in.texts());
    c.ukazanie = std::string(in.text());
    c.spis_graf = in.texts();
    const std::uint32_t pictures = in.number();
    if (pictures > in.left() / 4)
        throw BrokenPackage("more pictures than the package holds");
    // Slots whose flag reads 0 stay null from this resize.
    c.graphika.resize(pictures);
    for (tk::PictureRef& slot : c.graphika) {
        if (in.number() == 0)
            continue;
        auto picture = std::make_shared<tk::Picture>();
        picture->pixel_width = static_cast<int>(in.number());
        picture->pixel_height = static_cast<int>(in.number());
        picture->width_twips = static_cast<int>(in.number());
        picture->height_twips = static_cast<int>(in.number());
        // The product is taken in 64 bits: 65536 by 65536 is 2^32, which would wrap to 0 in 32
        // bits and slip past the size check.
        const std::uint64_t count
            = static_cast<std::uint64_t>(static_cast<std::uint32_t>(picture->pixel_width))
            * static_cast<std::uint32_t>(picture->pixel_height);
        // Checking count against left()/4 keeps count*4 from overflowing in the take below and
        // refuses the resize before it allocates.
        if (count > in.left() / 4)
            throw BrokenPackage("a picture larger than the package");
        picture->pixels.resize(static_cast<std::size_t>(count));
        const auto pixels = in.take(picture->pixels.size() * 4);
        // On a little-endian machine the stored bytes already form each uint32_t, so one copy
        // replaces the loop.
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(picture->pixels.data(), pixels.data(), pixels.size());
        } else {
            for (std::size_t i = 0; i < picture->pixels.size(); ++i)
                picture->pixels[i] = static_cast<std::uint32_t>(pixels[4 * i])
                    | static_cast<std::uint32_t>(pixels[4 * i + 1]) << 8
                    | static_cast<std::uint32_t>(pixels[4 * i + 2]) << 16
                    | static_cast<std::uint32_t>(pixels[4 * i + 3]) << 24;
        }
        slot = std::move(picture);
    }
    result.made_by = in.text();
    const std::uint32_t keys = in.number();
    // Divided by 8 because each key is two texts, each at least a four-byte length.
    if (keys > in.left() / 8)
        throw BrokenPackage("more sort keys than the package holds");
    result.keys.reserve(keys);
    for (std::uint32_t i = 0; i < keys; ++i) {
        // The text comes before its key in the bytes, as pack writes them; both stay views into
        // the input.
        const std::string_view text = in.text();
        result.keys.push_back({ text, in.text() });
    }
    // A package must end exactly where its last key does; trailing bytes are refused, not ignored.
    if (in.left() != 0)
        throw BrokenPackage("bytes after the end of the package");
    return result;
}

} // namespace content
