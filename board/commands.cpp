#include "board/commands.h"

#include "board/captions.h"
#include "program/translations.h"

namespace tovrek {

namespace {

// Sized by its rows, so that none can be left empty.
const Command kCommands[] = {
    {"One_Step",
     captions::kOneStep,
     nullptr,
     "Space",
     {Qt::Key_Space, Qt::Key_Space},
     QT_TRANSLATE_NOOP("Keys", "the knight makes one move"),
     &CommandHandlers::oneStep},
    {"Goo",
     captions::kAutoGoOn,
     captions::kAutoGoOff,
     "Enter",
     {Qt::Key_Return, Qt::Key_Enter},
     QT_TRANSLATE_NOOP("Keys", "the knight moves by itself on a timer, or stops"),
     &CommandHandlers::toggleAutoPlay},
    {"New",
     captions::kNew,
     nullptr,
     "F2",
     {Qt::Key_F2, Qt::Key_F2},
     QT_TRANSLATE_NOOP("Keys", "starts the tour again"),
     &CommandHandlers::newTour},
    {"Options",
     captions::kOptions,
     nullptr,
     "F3",
     {Qt::Key_F3, Qt::Key_F3},
     QT_TRANSLATE_NOOP("Keys", "the start square and the timer's interval"),
     &CommandHandlers::showOptions},
    {"About",
     captions::kAbout,
     nullptr,
     "F1",
     {Qt::Key_F1, Qt::Key_F1},
     QT_TRANSLATE_NOOP("Keys", "the About box"),
     &CommandHandlers::showAbout},
    // For screen reader users: announces the squares the knight has visited, in order, wherever the
    // focus is.
    {nullptr,
     captions::kMovesSoFar,
     nullptr,
     "F4",
     {Qt::Key_F4, Qt::Key_F4},
     QT_TRANSLATE_NOOP("Keys", "a screen reader says the squares visited, in order"),
     &CommandHandlers::announceMoves},
};

}  // namespace

std::span<const Command> commands()
{
    return kCommands;
}

QString keyName(const Command& command)
{
    // Qt's own translations name the keys as its shortcuts do.
    return qtText("QShortcut", command.keyName);
}

std::vector<std::pair<QString, QString>> keysHelp()
{
    std::vector<std::pair<QString, QString>> rows;
    for (const Command& command : kCommands) {
        QString captions = captions::caption(command.caption);
        if (command.otherCaption)
            //: between a command's two menu captions, in --help
            captions = translated("Keys", "%1 / %2").arg(captions, captions::caption(command.otherCaption));
        //: a command's menu caption and what it does, in --help
        const QString help = translated("Keys", "%1: %2");
        rows.emplace_back(keyName(command), help.arg(captions, translated("Keys", command.help)));
    }
    return rows;
}

}  // namespace tovrek
