#include "platform/RecordFile.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

FileError::FileError(const fs::path& file, const std::string& what)
    : std::runtime_error("\"" + file.string() + "\": " + what), file_(file) {}

Bytes readWholeFile(const fs::path& path, bool* existed) {
    std::error_code ec;
    auto st = fs::status(path, ec);
    if (ec || !fs::exists(st)) {
        if (existed) *existed = false;
        return {};
    }
    if (existed) *existed = true;
    if (!fs::is_regular_file(st)) throw FileError(path, "is not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path, "cannot be opened for reading");
    in.seekg(0, std::ios::end);
    auto len = static_cast<std::streamoff>(in.tellg());
    if (len < 0) throw FileError(path, "cannot be read");
    in.seekg(0, std::ios::beg);
    Bytes out(static_cast<std::size_t>(len));
    if (len > 0 && !in.read(reinterpret_cast<char*>(out.data()), len))
        throw FileError(path, "could not be read completely");
    return out;
}

static void writeAtomic(const fs::path& path, const void* data, std::size_t size) {
    fs::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    // Temporary name in the same folder so the rename stays on one file system.
    static std::mt19937_64 nameGen{std::random_device{}()};
    fs::path tmp = dir / ("." + path.filename().string() + ".tmp" + std::to_string(nameGen() % 1000000));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(path, "cannot be written (the folder is not writable)");
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        ::unlink(tmp.c_str());
        throw FileError(path, "could not be saved (disk full?); the old file is unchanged");
    }
    // Keep the old file's permissions when replacing it.
    std::error_code ec;
    auto perms = fs::status(path, ec).permissions();
    if (!ec) fs::permissions(tmp, perms, ec);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        throw FileError(path, "could not be replaced; the old file is unchanged");
    }
}

void writeFileAtomic(const fs::path& path, const Bytes& bytes) { writeAtomic(path, bytes.data(), bytes.size()); }
void writeFileAtomic(const fs::path& path, const std::string& text) { writeAtomic(path, text.data(), text.size()); }

RecordFile::RecordFile(fs::path path, std::size_t recordLength, Bytes image)
    : path_(std::move(path)), recordLength_(recordLength ? recordLength : 1), image_(std::move(image)) {}

RecordFile RecordFile::open(const fs::path& path, std::size_t recordLength, bool createIfMissing) {
    bool existed = false;
    Bytes image = readWholeFile(path, &existed);
    if (!existed && createIfMissing) {
        std::ofstream touch(path, std::ios::binary | std::ios::app);
        if (!touch) throw FileError(path, "cannot be created");
    }
    return RecordFile(path, recordLength, std::move(image));
}

std::size_t RecordFile::recordCount(std::size_t roundingTerm) const {
    return (image_.size() + roundingTerm) / recordLength_;
}

Bytes RecordFile::read(std::size_t recordNumber) const {
    Bytes out(recordLength_, 0);
    if (recordNumber == 0) return out;
    std::size_t start = (recordNumber - 1) * recordLength_;
    if (start < image_.size()) {
        std::size_t n = std::min(recordLength_, image_.size() - start);
        std::memcpy(out.data(), image_.data() + start, n);
    }
    return out;
}

void RecordFile::write(std::size_t recordNumber, const Bytes& bytes) {
    if (recordNumber == 0) throw FileError(path_, "record number 0 is not a record");
    std::size_t n = std::min(bytes.size(), recordLength_);
    std::size_t start = (recordNumber - 1) * recordLength_;
    if (image_.size() < start + n) image_.resize(start + n, 0);
    std::memcpy(image_.data() + start, bytes.data(), n);
}

void RecordFile::save() const { writeFileAtomic(path_, image_); }

}  // namespace platform
