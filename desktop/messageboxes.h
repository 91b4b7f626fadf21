#pragma once
// Modal message boxes with the program's title. The program shows real boxes; a test hands in a
// recorder, so that nothing waits on a box nobody will close.

#include <QString>
#include <string>

#include "program/buildinfo.h"

class QWidget;

namespace tovrek {

// The title of every message box, and part of the About box's caption.
inline const QString kProgramTitle = QString::fromLatin1(build::kProgramName);

enum class MessageIcon { Information, Question, Exclamation };
enum class MessageButtons { Ok, OkCancel };

// The translation context of every text a box shows: the program's English texts, marked for
// lupdate as QT_TRANSLATE_NOOP("Messages", text) (board/captions.h) or TOVREK_TRANSLATABLE("Messages",
// text) (engine/options.h), where lupdate needs the context as a literal. message_boxes_test holds
// each marked text to this constant; the box shows them in the user's language.
inline constexpr char kMessagesContext[] = "Messages";

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the text and waits until the box is closed; the answer is never used.
    virtual void show(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons) = 0;
};

// The program's own: a real modal QMessageBox over the parent, which is the active window again
// when the box closes.
class ModalMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons) override;
};

}  // namespace tovrek
