#pragma once
// The one pair of conversions between the core's Windows-1252 texts and Qt.
#include <QString>
#include <string>

namespace platform {

QString ToQString(const std::string& cp1252);
std::string FromQString(const QString& text);

}  // namespace platform
