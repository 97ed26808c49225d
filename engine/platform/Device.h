#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The device the game runs on: the platform's name and a stable device identifier. The identifier stands in for a
// phone's secure device id: 16 random lower-case hexadecimal digits made on the first run and kept in the file
// "device_id" of the data directory, so every later run on that directory reads the same one. Without a data
// directory it lives in memory for the run only.
class Device final {
public:
    static constexpr std::string_view kDesktop = "desktop";
    static constexpr std::string_view kAndroid = "android";
    static constexpr std::string_view kFileName = "device_id";

    // An empty dataDirectory keeps the identifier in memory only.
    explicit Device(std::filesystem::path dataDirectory = {}, std::string_view platformName = kDesktop);

    // "desktop" unless a test presents another platform, such as "android".
    const std::string& PlatformName() const { return platformName; }
    void SetPlatformName(std::string_view name) { platformName = name; }
    bool IsAndroid() const { return platformName == kAndroid; }

    // 16 lower-case hexadecimal digits, the same for every instance on one data directory.
    const std::string& DeviceId() const { return deviceId; }

private:
    void LoadOrCreateId();

    std::filesystem::path dataDirectory;
    std::string platformName;
    std::string deviceId;
};

} // namespace engine
