/*
 * Turns the argument strings into an Options record, or into a one-line reason why they were not
 * understood. ParseCommandLine walks the arguments once from left to right, handing numbers to the
 * strict parsers above it, and stops at the first error. The caller must look at the error before
 * the options, because whatever was set before a failure stays set. Nothing here prints or touches
 * the disk, and the usage text is returned as a string.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {
// Gives true only when the whole text is one finite number. "1.5x" stops the parse at the x and
// fails, yet leaves 1.5 in out, so out counts only after true.
bool ParseDouble(const std::string& text, double& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The finite check is needed because from_chars also reads "inf" and "nan"; a NaN would pass
    // both range comparisons in SecondsError.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A billion simulated seconds is about 32 years of play, far past any run anyone waits for, and its frame count
// (100 a second) stays well inside the runner's 64-bit step counter.
constexpr double kMaxSeconds = 1e9;

// A number of seconds within 0 .. kMaxSeconds, or the one line that says why not.
std::string SecondsError(const std::string& option, const std::string& text, double& out)
{
    if (!ParseDouble(text, out) || out < 0)
        return option + " wants a number of seconds, not '" + text + "'";
    if (out > kMaxSeconds)
        return option + " wants at most 1000000000 seconds, not '" + text + "'";
    return {};
}

// Takes decimal digits only: "-1" and "0x10" fail, and so does 18446744073709551616, one past the
// 64-bit range.
bool ParseUnsigned(const std::string& text, uint64_t& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}
} // namespace

// The default of 60 and the limit of 1000000000 are typed out here, so they must be changed
// together with Options and kMaxSeconds.
std::string UsageText()
{
    return "usage: tidytables [options]\n"
           "  --headless            run without a window (also the default when no display is available)\n"
           "  --seconds N           simulated seconds of a headless run (default 60, at most 1000000000)\n"
           "  --data-dir DIR        where the save lives (default $XDG_DATA_HOME/tidytables or\n"
           "                        ~/.local/share/tidytables)\n"
           "  --seed N              random seed\n"
           "  --scene NAME          start in this scene instead of the loader\n"
           "  --remote-values FILE  JSON object of remote tuning values\n"
           "  --screenshot FILE     write a PNG of the frame at --at seconds (default: the last frame)\n"
           "  --at SECONDS          when to take the screenshot (at most 1000000000)\n"
           "  --fetch-remote URL    fetch the remote configuration from https://HOST[:PORT] into the save,\n"
           "                        print what was stored and exit\n"
           "  --ca-file FILE        with --fetch-remote: also trust this PEM certificate (a local test server);\n"
           "                        certificates and host names are still verified\n"
           "  --help                this text\n";
}

// A repeated option keeps its last value. Parsing goes on after --help, so an unknown option
// behind it is still an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args)
{
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = a + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option. Whatever
            // follows is taken, even text that starts with dashes: "--scene --headless" names a
            // scene "--headless".
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seconds") {
            if (!value(v))
                break;
            double s = 0;
            result.error = SecondsError(a, v, s);
            if (!result.error.empty())
                break;
            o.seconds = s;
        } else if (a == "--at") {
            if (!value(v))
                break;
            double s = 0;
            result.error = SecondsError(a, v, s);
            if (!result.error.empty())
                break;
            // Not compared with --seconds here, since that limit matters only for a headless run,
            // which RunGame settles once it knows about the display.
            o.screenshotAt = s;
        } else if (a == "--seed") {
            if (!value(v))
                break;
            uint64_t s = 0;
            if (!ParseUnsigned(v, s)) {
                result.error = "--seed wants a whole number, not '" + v + "'";
                break;
            }
            o.seed = s;
        } else if (a == "--data-dir") {
            if (!value(v))
                break;
            if (v.empty()) {
                result.error = "--data-dir wants a directory";
                break;
            }
            o.dataDir = v;
        } else if (a == "--scene") {
            if (!value(v))
                break;
            o.scene = v;
        } else if (a == "--remote-values") {
            if (!value(v))
                break;
            o.remoteValues = v;
        } else if (a == "--fetch-remote") {
            if (!value(v))
                break;
            o.fetchRemote = v;
        } else if (a == "--ca-file") {
            if (!value(v))
                break;
            if (v.empty()) {
                result.error = "--ca-file wants a PEM file";
                break;
            }
            o.caFile = v;
        } else if (a == "--screenshot") {
            if (!value(v))
                break;
            o.screenshot = v;
        } else {
            result.error = "unknown option '" + a + "' (see --help)";
            break;
        }
    }
    // Waits until the loop is over so that the two options may come in either order, and keeps an
    // earlier error from being overwritten.
    if (result.error.empty() && o.caFile && !o.fetchRemote)
        result.error = "--ca-file goes with --fetch-remote";
    return result;
}

} // namespace app
