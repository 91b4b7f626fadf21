#pragma once
// The main window's commands, the menu bar's five and F4, each defined once: the menu bar, the
// window's keys, the menu items' accessible key names and the program's --help all read this table.

#include <QString>
#include <Qt>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace tovrek {

// What the commands run: the main window's handlers.
class CommandHandlers {
public:
    virtual void oneStep() = 0;
    virtual void toggleAutoPlay() = 0;
    virtual void newTour() = 0;
    virtual void showOptions() = 0;
    virtual void showAbout() = 0;
    // F4: announces the squares visited so far.
    virtual void announceMoves() = 0;

protected:
    ~CommandHandlers() = default;
};

struct Command {
    const char* objectName;  // the menu item's; null for a key of the window alone
    // The texts are the sources' English; caption(), keyName() and keysHelp() translate them.
    const char* caption;          // as the menu first shows it
    const char* otherCaption;     // the caption it takes while its state is on; null if it has none
    const char* keyName;          // the key's name, as QKeySequence writes it
    std::array<Qt::Key, 2> keys;  // the keys of the window that run it; a single key stands twice
    const char* help;             // what it does, as --help says it
    void (CommandHandlers::*run)();
};

// In the order of the menu bar, and then the keys that have no menu item.
std::span<const Command> commands();

// The command's key name in the user's language, from Qt's own translations of key names.
QString keyName(const Command& command);

// The keys and their commands as --help shows them: each key's name and its command's caption and
// what it does.
std::vector<std::pair<QString, QString>> keysHelp();

}  // namespace tovrek
