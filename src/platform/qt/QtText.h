#pragma once
// Text across the border between the model (UTF-8 std::string) and Qt (QString).

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

} // namespace platform::qt
