#pragma once
// The main window: the drawn board, the move list, the menu of five commands, the keys and the
// auto-play timer. It owns the tour, shows what the tour draws and what each step leads to, and
// announces it to screen readers; closing it ends the program.

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <string_view>

#include "board/commands.h"
#include "board/secondarywindows.h"
#include "desktop/messageboxes.h"
#include "engine/settings.h"
#include "engine/squares.h"
#include "engine/tour.h"
#include "engine/tourview.h"

class QAction;

namespace tovrek {

class Board;
class BoardWalk;
class Narration;

class MainWindow : public QMainWindow, private TourView, private CommandHandlers {
    Q_OBJECT
public:
    // The seams default to the clock and real modal boxes; a test hands in its own.
    explicit MainWindow(RandomSource* random = nullptr, MessageBoxes* boxes = nullptr);
    ~MainWindow() override;

    // The size of the board's area under the menu bar, in pixels at scale 1: the least that the
    // window takes on a screen.
    static QSize clientAreaSize();

    Tour& tour() { return m_tour; }
    // The start square and the interval: read when a tour is set up and when auto-play starts,
    // written by the Options dialog.
    Settings& settings() { return m_settings; }
    // Whether OK in the Options dialog asked for a restart that the window has not carried out yet:
    // it is carried out when the window is next active.
    bool restartPending() const { return m_restartPending; }
    QTimer& autoPlayTimer() { return m_autoPlayTimer; }
    QAction* autoPlayCommand() const { return m_autoPlayCommand; }
    OptionsDialog* optionsDialog() const { return m_secondaryWindows.optionsDialog(); }
    AboutBox* aboutBox() const { return m_secondaryWindows.aboutBox(); }

    // The five commands of the menu bar, and F4.
    void oneStep() override;
    void toggleAutoPlay() override;
    void newTour() override;
    void showOptions() override;
    void showAbout() override;
    void announceMoves() override;
    void autoPlayTick();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // TourView
    void showNumber(Square square, const std::string& number, bool visited) override;
    void clearMoveList() override;
    void appendMove(Square to, int move) override;
    void markVisited(Square square, int move) override;
    void unmarkVisited(Square square) override;
    void moveKnight(Square to) override;

    void buildMenu();
    // A command from the menu or a key: it ends a walk over the board first.
    void run(const Command& command);
    // One step of the tour, and what it leads to.
    void takeStep();
    // The tour has ended: auto-play stops and the message says how.
    void endTour(std::string_view message, MessageIcon icon);
    void stopAutoPlay();
    bool autoPlayRunning() const;
    void setTimerInterval(int ms);
    void carryOutPendingRestart();

    std::unique_ptr<RandomSource> m_ownRandom;
    std::unique_ptr<MessageBoxes> m_ownBoxes;
    MessageBoxes& m_boxes;
    Settings m_settings;
    bool m_restartPending = false;
    std::unique_ptr<Board> m_board;
    std::unique_ptr<Narration> m_narration;
    std::unique_ptr<BoardWalk> m_walk;
    Tour m_tour;
    QTimer m_autoPlayTimer;
    QAction* m_autoPlayCommand = nullptr;
    SecondaryWindows m_secondaryWindows;
};

}  // namespace tovrek
