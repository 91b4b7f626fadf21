#pragma once
// The main window's own texts.

#include <QString>
#include <string_view>

namespace tovrek::captions {

inline const QString kMainWindowTitle = QStringLiteral("One Of Velnor's Programs ");
inline const QString kOneStep = QStringLiteral("One Step");
inline const QString kAutoGoOn = QStringLiteral("Auto Go On");
inline const QString kAutoGoOff = QStringLiteral("Auto Go Off");
inline const QString kNew = QStringLiteral("New");
inline const QString kOptions = QStringLiteral("Options...");
inline const QString kAbout = QStringLiteral("About...");
// The key that a screen reader's user has beside the menu's five.
inline const QString kMovesSoFar = QStringLiteral("Moves so far");

// The messages at the two ends of a tour.
inline constexpr std::string_view kCongratulations = "My Congratulations";
inline constexpr std::string_view kStuckMessage = "And What Will You Do Now";

}  // namespace tovrek::captions
