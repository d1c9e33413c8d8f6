#pragma once

#include <QCoreApplication>
#include <QString>
#include <string_view>

namespace output::message {

inline constexpr char context[] = "output::message";

inline constexpr std::string_view templateMissing =
    QT_TRANSLATE_NOOP("output::message", "ADVISORY : Unable to find amortization report file.");
// Followed by the file, the place in it and what is wrong.
inline constexpr std::string_view templateUnreadable =
    QT_TRANSLATE_NOOP("output::message", "ADVISORY : Unable to load amortization report file ");
// Followed by the file and why it could not be written.
inline constexpr std::string_view templateUnsaved =
    QT_TRANSLATE_NOOP("output::message", "ADVISORY : Unable to save amortization report file ");

// One of the messages above in the user's language; English where no
// translation is installed, as in amortize.
inline QString translated(std::string_view message)
{
    return QCoreApplication::translate(context, message.data());
}

} // namespace output::message
