/*
 * Exercises Md5Hex against known digests and the Device class against real files in temporary
 * directories. A Device built on a directory takes its id from the file device_id there, or makes
 * one and stores it, so building a second Device on the same path shows whether the id was kept.
 * The checks look at the id through DeviceId and at the raw file through TestDataDir.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Md5.h"

#include "tests/engine/platform/TestDataDir.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

    using test::TestDataDir;

    // Empty text passes too, because no offending character is found, so callers also check the
    // length of 16.
    bool IsLowerHex(const std::string& text)
    {
        return text.find_first_not_of("0123456789abcdef") == std::string::npos;
    }

    TEST(Md5Hex, DigestsOfKnownTexts)
    {
        struct Case {
            const char* text;
            const char* digest;
        };
        const Case cases[] = {
            { "", "d41d8cd98f00b204e9800998ecf8427e" },
            { "abc", "900150983cd24fb0d6963f7d28e17f72" },
            { "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
            { "The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6" },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(Md5Hex(c.text), c.digest);
        }
    }

    TEST(Device, KeepsOneDeviceIdPerDataDirectory)
    {
        TestDataDir dir;
        std::string first;
        {
            // The first Device is gone before the second is built, so the equal id can only have
            // come through the directory.
            Device device(dir.Path());
            first = device.DeviceId();
        }
        Device again(dir.Path());
        EXPECT_EQ(first.size(), 16u);
        EXPECT_TRUE(IsLowerHex(first)) << first;
        EXPECT_EQ(again.DeviceId(), first);
        EXPECT_EQ(TestDataDir::Read(dir.Path() / "device_id"), first + "\n");

        TestDataDir otherDir;
        EXPECT_NE(Device(otherDir.Path()).DeviceId(), first) << "another installation, another id";
        EXPECT_NE(Device().DeviceId(), Device().DeviceId()) << "without a directory each instance makes its own";
    }

    TEST(Device, ReplacesADamagedIdFileAndSaysSo)
    {
        TestDataDir dir;
        TestDataDir::Write(dir.Path() / "device_id", "not an id");
        // The capture has to start before the constructor runs, since the message about the
        // damaged file is printed during construction.
        testing::internal::CaptureStderr();
        Device device(dir.Path());
        const std::string printed = testing::internal::GetCapturedStderr();

        EXPECT_EQ(device.DeviceId().size(), 16u);
        EXPECT_TRUE(IsLowerHex(device.DeviceId()));
        EXPECT_NE(printed.find("device_id"), std::string::npos) << printed;
        EXPECT_EQ(Device(dir.Path()).DeviceId(), device.DeviceId()) << "the new id is kept";
    }

    TEST(Device, PresentsDesktopUnlessToldOtherwise)
    {
        Device desktop;
        EXPECT_EQ(desktop.PlatformName(), "desktop");
        EXPECT_FALSE(desktop.IsAndroid());
        Device phone({}, Device::kAndroid);
        EXPECT_EQ(phone.PlatformName(), "android");
        EXPECT_TRUE(phone.IsAndroid());
    }

} // namespace
} // namespace engine
