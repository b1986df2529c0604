#include "platform/Zip.h"

#include <zip.h>

#include <system_error>

namespace platform {

bool ZipSingleFile(const std::filesystem::path& archive, const std::filesystem::path& file,
                   std::string& error) {
    std::error_code ec;
    std::filesystem::remove(archive, ec);
    if (ec) {
        error = "The old archive " + archive.string() + " could not be removed: " + ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "The file " + file.string() + " does not exist.";
        return false;
    }
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        error = "The archive " + archive.string() + " could not be made: " + zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    // Length -1: to the end of the file.
    zip_source_t* source = zip_source_file(z, file.c_str(), 0, -1);
    if (!source || zip_file_add(z, file.filename().c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        error = "The file could not be added to " + archive.string() + ": " + zip_strerror(z);
        if (source) zip_source_free(source);
        zip_discard(z);
        return false;
    }
    if (zip_close(z) != 0) {
        error = "The archive " + archive.string() + " could not be written: " + zip_strerror(z);
        zip_discard(z);
        std::filesystem::remove(archive, ec);
        return false;
    }
    return true;
}

}  // namespace platform
