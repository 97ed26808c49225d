#include "engine/platform/Device.h"

#include "engine/platform/TextFile.h"

#include <sys/random.h>

#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

namespace engine {

namespace {

    constexpr size_t kIdDigits = 16;

    bool IsValidId(std::string_view text)
    {
        if (text.size() != kIdDigits)
            return false;
        for (char c : text) {
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return false;
        }
        return true;
    }

    std::string NewId()
    {
        unsigned char bytes[kIdDigits / 2] = {};
        // The kernel's generator: no library to start up for sixteen bytes.
        if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
            // The system's entropy source is the fallback; the id only needs to differ between installations.
            std::random_device device;
            for (unsigned char& b : bytes)
                b = static_cast<unsigned char>(device());
        }
        static constexpr char kHex[] = "0123456789abcdef";
        std::string id;
        for (unsigned char b : bytes) {
            id.push_back(kHex[b >> 4]);
            id.push_back(kHex[b & 0x0f]);
        }
        return id;
    }

    std::string_view Trimmed(std::string_view text)
    {
        const size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos)
            return {};
        const size_t last = text.find_last_not_of(" \t\r\n");
        return text.substr(first, last - first + 1);
    }

} // namespace

Device::Device(std::filesystem::path dataDirectoryIn, std::string_view platformNameIn)
    : dataDirectory(std::move(dataDirectoryIn))
    , platformName(platformNameIn)
{
    LoadOrCreateId();
}

void Device::LoadOrCreateId()
{
    if (dataDirectory.empty()) {
        deviceId = NewId();
        return;
    }
    const std::filesystem::path path = dataDirectory / kFileName;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        Result<std::string> text = ReadTextFile(path, 4096);
        if (!text) {
            // Unreadable is not the same as damaged: keep the file for a later run and use a new id for this one.
            std::fprintf(stderr, "device: %s; the device id lasts for this run only\n", text.ErrorText().c_str());
            deviceId = NewId();
            return;
        }
        if (IsValidId(Trimmed(text.Value()))) {
            deviceId = std::string(Trimmed(text.Value()));
            return;
        }
        // A damaged identifier cannot be repaired; a new one is the only way on, and it is said aloud.
        std::fprintf(stderr, "device: %s holds no valid device id; making a new one\n", path.c_str());
    }
    deviceId = NewId();
    const Status written = WriteTextFileAtomically(path, deviceId + "\n");
    if (!written)
        std::fprintf(stderr, "device: %s; the device id lasts for this run only\n", written.ErrorText().c_str());
}

} // namespace engine
