/*
 * Registers the text names of the axis options and converts between keys and their names. Both
 * conversions scan one shared table, so they cannot disagree about a name.
 */
#include "engine/input/InputTypes.h"

#include <array>
#include <utility>

#include "engine/scene/EnumTable.h"

namespace engine {

ENGINE_REGISTER_ENUM(AxisOptions, { "Both", AxisOptions::Both }, { "Horizontal", AxisOptions::Horizontal },
    { "Vertical", AxisOptions::Vertical });

namespace {
struct KeyNameEntry {
    Key key;
    std::string_view name;
};

// The array's size is deduced from its rows, so a new key needs only a new row. Keys and names
// must each stay unique, because the scans stop at the first match. Some names differ from their
// enumerators: Alpha0 is "0" and LeftArrow is "Left".
constexpr std::array kKeyNames {
    KeyNameEntry { Key::A, "A" }, KeyNameEntry { Key::B, "B" }, KeyNameEntry { Key::C, "C" },
    KeyNameEntry { Key::D, "D" }, KeyNameEntry { Key::E, "E" }, KeyNameEntry { Key::F, "F" },
    KeyNameEntry { Key::G, "G" }, KeyNameEntry { Key::H, "H" }, KeyNameEntry { Key::I, "I" },
    KeyNameEntry { Key::J, "J" }, KeyNameEntry { Key::K, "K" }, KeyNameEntry { Key::L, "L" },
    KeyNameEntry { Key::M, "M" }, KeyNameEntry { Key::N, "N" }, KeyNameEntry { Key::O, "O" },
    KeyNameEntry { Key::P, "P" }, KeyNameEntry { Key::Q, "Q" }, KeyNameEntry { Key::R, "R" },
    KeyNameEntry { Key::S, "S" }, KeyNameEntry { Key::T, "T" }, KeyNameEntry { Key::U, "U" },
    KeyNameEntry { Key::V, "V" }, KeyNameEntry { Key::W, "W" }, KeyNameEntry { Key::X, "X" },
    KeyNameEntry { Key::Y, "Y" }, KeyNameEntry { Key::Z, "Z" }, KeyNameEntry { Key::Alpha0, "0" },
    KeyNameEntry { Key::Alpha1, "1" }, KeyNameEntry { Key::Alpha2, "2" }, KeyNameEntry { Key::Alpha3, "3" },
    KeyNameEntry { Key::Alpha4, "4" }, KeyNameEntry { Key::Alpha5, "5" }, KeyNameEntry { Key::Alpha6, "6" },
    KeyNameEntry { Key::Alpha7, "7" }, KeyNameEntry { Key::Alpha8, "8" }, KeyNameEntry { Key::Alpha9, "9" },
    KeyNameEntry { Key::LeftArrow, "Left" }, KeyNameEntry { Key::RightArrow, "Right" },
    KeyNameEntry { Key::UpArrow, "Up" }, KeyNameEntry { Key::DownArrow, "Down" },
    KeyNameEntry { Key::Space, "Space" }, KeyNameEntry { Key::Return, "Return" },
    KeyNameEntry { Key::Escape, "Escape" }, KeyNameEntry { Key::Tab, "Tab" },
    KeyNameEntry { Key::Backspace, "Backspace" }, KeyNameEntry { Key::Delete, "Delete" },
    KeyNameEntry { Key::LeftShift, "LeftShift" }, KeyNameEntry { Key::RightShift, "RightShift" },
    KeyNameEntry { Key::LeftControl, "LeftControl" }, KeyNameEntry { Key::RightControl, "RightControl" },
    KeyNameEntry { Key::LeftAlt, "LeftAlt" }, KeyNameEntry { Key::RightAlt, "RightAlt" },
    KeyNameEntry { Key::F1, "F1" }, KeyNameEntry { Key::F2, "F2" }, KeyNameEntry { Key::F3, "F3" },
    KeyNameEntry { Key::F4, "F4" }, KeyNameEntry { Key::F5, "F5" }, KeyNameEntry { Key::F6, "F6" },
    KeyNameEntry { Key::F7, "F7" }, KeyNameEntry { Key::F8, "F8" }, KeyNameEntry { Key::F9, "F9" },
    KeyNameEntry { Key::F10, "F10" }, KeyNameEntry { Key::F11, "F11" }, KeyNameEntry { Key::F12, "F12" },
};
} // namespace

// The match is exact and case-sensitive: "A" gives Key::A, while "a" or "LeftArrow" gives
// Key::None.
Key KeyFromName(std::string_view name)
{
    for (const KeyNameEntry& e : kKeyNames) {
        if (e.name == name)
            return e.key;
    }
    return Key::None;
}

// The returned view refers to a string literal, so it stays valid for the whole run. A key without
// a row reads "None", and KeyFromName turns that text back into Key::None because no row uses it.
std::string_view KeyName(Key key)
{
    for (const KeyNameEntry& e : kKeyNames) {
        if (e.key == key)
            return e.name;
    }
    return "None";
}

} // namespace engine
