#pragma once
// The main window's own texts.

#include <QString>

namespace tovrek::captions {

inline const QString kForm1Title = QStringLiteral("One Of Velnor's Programs ");
inline const QString kOneStep = QStringLiteral("One Step");
inline const QString kAutoGoOn = QStringLiteral("Auto Go On");
inline const QString kAutoGoOff = QStringLiteral("Auto Go Off");
inline const QString kNew = QStringLiteral("New");
inline const QString kOptions = QStringLiteral("Options...");
inline const QString kAbout = QStringLiteral("About...");

}  // namespace tovrek::captions
