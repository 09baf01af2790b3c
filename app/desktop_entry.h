// The text of the calculator's desktop launcher (a freedesktop desktop entry).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// One argument of an Exec line, exactly as it goes into the file: quoted in double quotes
// when it holds a reserved character, with '"', '`', '$' and '\' escaped inside the quotes,
// then every backslash doubled by the file's string escaping, and '%' written "%%".
// "/opt/My Apps/zentally" gives "\"/opt/My Apps/zentally\"". nullopt when the argument
// cannot be written at all (malformed UTF-8 or a control character other than tab, line
// feed and carriage return).
std::optional<std::string> QuoteExecArgument(std::string_view argument);

// The whole launcher for the executable at executablePath with the icon file iconPath.
// nullopt when either path cannot be written into a desktop entry.
std::optional<std::string> DesktopEntryText(std::string_view executablePath, std::string_view iconPath);
