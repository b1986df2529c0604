#pragma once
// One serializer per record type: a record struct lists its fields once, with their file
// offsets, in a template
//
//     template <class Io, class Self> static void mapFields(Io& io, Self& r) {
//         io.field(0, r.Active);          // int16_t, int32_t, uint8_t, float, double
//         io.text(2, 20, r.City);         // fixed-width Windows-1252 text
//         io.array(172, r.RosterPlayers); // std::array of numbers, back to back
//         io.texts(800, 15, r.Names);     // std::array<std::string, N>, back to back
//     }
//
// and keeps the whole record image in `raw`, so bytes that no field names (reserved,
// unknown, or written by a later edition) survive a read-modify-write unchanged.
//
//     struct TeamRecord {
//         static constexpr std::size_t kLength = 1500;   // slot length in the file
//         static constexpr std::size_t kWritten = 1480;  // bytes a save stores per slot
//         platform::Bytes raw;
//         ...fields...
//     };
//
// unpackRecord<R>(bytes) decodes; packRecord(r) returns the kWritten bytes to store.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/Bytes.h"

namespace platform {

// The record files store numbers little-endian, IEEE floating point included.
inline constexpr bool kHostKeepsFileNumbers = std::endian::native == std::endian::little;

class Unpacker {
public:
    explicit Unpacker(const std::uint8_t* p) : p_(p) {}
    void field(std::size_t off, std::uint8_t& v) const { v = getByte(p_, off); }
    void field(std::size_t off, std::int16_t& v) const { v = getI16(p_, off); }
    void field(std::size_t off, std::int32_t& v) const { v = getI32(p_, off); }
    void field(std::size_t off, float& v) const { v = getF32(p_, off); }
    void field(std::size_t off, double& v) const { v = getF64(p_, off); }
    void text(std::size_t off, std::size_t width, std::string& v) const {
        v.assign(getTextView(p_, off, width));
    }
    template <class T, std::size_t N>
    void array(std::size_t off, std::array<T, N>& a) const {
        // The host keeps numbers as the files do (little-endian): a table is its bytes.
        if constexpr (kHostKeepsFileNumbers && std::is_arithmetic_v<T>)
            std::memcpy(a.data(), p_ + off, N * sizeof(T));
        else
            for (std::size_t i = 0; i < N; ++i) field(off + i * sizeof(T), a[i]);
    }
    // `a`: a std::array of strings or a table like it (size(), operator[]). A text that is
    // blank in the image and in `a` is left alone, so a table that builds its strings only once
    // one is set (core::SoundNames) stays unbuilt for a blank record.
    template <class Texts>
    void texts(std::size_t off, std::size_t width, Texts& a) const {
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::string_view v = getTextView(p_, off + i * width, width);
            if (v.empty() && std::as_const(a)[i].empty()) continue;
            a[i].assign(v);
        }
    }

private:
    const std::uint8_t* p_;
};

class Packer {
public:
    explicit Packer(std::uint8_t* p) : p_(p) {}
    void field(std::size_t off, std::uint8_t v) const { putByte(p_, off, v); }
    void field(std::size_t off, std::int16_t v) const { putI16(p_, off, v); }
    void field(std::size_t off, std::int32_t v) const { putI32(p_, off, v); }
    void field(std::size_t off, float v) const { putF32(p_, off, v); }
    void field(std::size_t off, double v) const { putF64(p_, off, v); }
    // An unchanged text keeps its stored bytes, so a field that was never written (zeros)
    // or was stored with other padding reads back byte-identical.
    void text(std::size_t off, std::size_t width, const std::string& v) const {
        if (getTextView(p_, off, width) == v) return;
        putText(p_, off, width, v);
    }
    template <class T, std::size_t N>
    void array(std::size_t off, const std::array<T, N>& a) const {
        if constexpr (kHostKeepsFileNumbers && std::is_arithmetic_v<T>)
            std::memcpy(p_ + off, a.data(), N * sizeof(T));
        else
            for (std::size_t i = 0; i < N; ++i) field(off + i * sizeof(T), a[i]);
    }
    template <class Texts>
    void texts(std::size_t off, std::size_t width, const Texts& a) const {
        for (std::size_t i = 0; i < a.size(); ++i) text(off + i * width, width, a[i]);
    }

private:
    std::uint8_t* p_;
};

// Decodes a record from its stored bytes; a short image (a record past the end of its
// file) is zero-filled to the record length first.
template <class R>
R unpackRecord(const Bytes& bytes) {
    R r{};
    r.raw = bytes;
    r.raw.resize(R::kLength, 0);
    Unpacker in(r.raw.data());
    R::mapFields(in, r);
    return r;
}

// Encodes a record: its kept image with every named field written over it. Returns the
// first kWritten bytes, which is what a save stores in the record's slot.
template <class R>
Bytes packRecord(const R& r) {
    Bytes out = r.raw;
    out.resize(R::kLength, 0);
    Packer pk(out.data());
    R::mapFields(pk, r);
    out.resize(R::kWritten);
    return out;
}

}  // namespace platform
