/*
 * Holds one constant table that ties each key to its captions, help text and the main window's
 * method. Commands lends the table out for reading, and KeysHelp turns the same rows into text.
 * The rows store the captions' addresses, not copies, so the strings are read only when a caller
 * follows the pointer.
 */
#include "board/commands.h"

#include "board/captions.h"
#include "board/mainwindow.h"

namespace tovrek {

namespace {

// Sized by its rows, so that none can be left empty.
const Command kCommands[] = {
    {"One_Step",
     &captions::kOneStep,
     nullptr,
     "Space",
     {Qt::Key_Space, Qt::Key_Space},
     "the knight makes one move",
     &MainWindow::oneStep},
    {"Goo",
     &captions::kAutoGoOn,
     &captions::kAutoGoOff,
     "Enter",
     {Qt::Key_Return, Qt::Key_Enter},
     "the knight moves by itself on a timer, or stops",
     &MainWindow::toggleAutoPlay},
    {"New", &captions::kNew, nullptr, "F2", {Qt::Key_F2, Qt::Key_F2}, "starts the tour again", &MainWindow::newTour},
    {"Options",
     &captions::kOptions,
     nullptr,
     "F3",
     {Qt::Key_F3, Qt::Key_F3},
     "the start square and the timer's interval",
     &MainWindow::showOptions},
    {"About", &captions::kAbout, nullptr, "F1", {Qt::Key_F1, Qt::Key_F1}, "the About box", &MainWindow::showAbout},
    // For a screen reader: the squares the knight has visited, said in order, from anywhere.
    {nullptr,
     &captions::kMovesSoFar,
     nullptr,
     "F4",
     {Qt::Key_F4, Qt::Key_F4},
     "a screen reader says the squares visited, in order",
     &MainWindow::sayMoves},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const Command> Commands()
{
    return kCommands;
}

QString KeysHelp()
{
    QString text;
    for (const Command& command : kCommands) {
        QString captions = *command.caption;
        if (command.otherCaption)
            captions += QStringLiteral(" / ") + *command.otherCaption;
        // The key name is padded on the right to six characters, so "F2" and "Enter" leave the
        // captions aligned. The row for Enter reads "Auto Go On / Auto Go Off" after the key.
        text += QStringLiteral("  %1 %2: %3\n")
                    .arg(QLatin1String(command.keyName), -6)
                    .arg(captions, QLatin1String(command.help));
    }
    return text;
}

}  // namespace tovrek
