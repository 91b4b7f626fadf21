#pragma once
// The main window's own texts, written in English, the language of the sources. caption() gives one
// in the user's language; the translation tools find each by its mark.

#include <QString>
#include <QtGlobal>
#include <string_view>

#include "program/translations.h"

namespace tovrek::captions {

inline constexpr const char* kMainWindowTitle = QT_TRANSLATE_NOOP("Captions", "One Of Velnor's Programs ");
inline constexpr const char* kOneStep = QT_TRANSLATE_NOOP("Captions", "One Step");
inline constexpr const char* kAutoGoOn = QT_TRANSLATE_NOOP("Captions", "Auto Go On");
inline constexpr const char* kAutoGoOff = QT_TRANSLATE_NOOP("Captions", "Auto Go Off");
inline constexpr const char* kNew = QT_TRANSLATE_NOOP("Captions", "New");
inline constexpr const char* kOptions = QT_TRANSLATE_NOOP("Captions", "Options...");
inline constexpr const char* kAbout = QT_TRANSLATE_NOOP("Captions", "About...");
// F4, the command for screen reader users beside the menu's five.
inline constexpr const char* kMovesSoFar = QT_TRANSLATE_NOOP("Captions", "Moves so far");

inline QString caption(const char* text)
{
    return translated("Captions", text);
}

// The messages at the two ends of a tour, shown in a message box in the user's language.
inline constexpr std::string_view kCongratulations = QT_TRANSLATE_NOOP("Messages", "My Congratulations");
inline constexpr std::string_view kStuckMessage = QT_TRANSLATE_NOOP("Messages", "And What Will You Do Now");

}  // namespace tovrek::captions
