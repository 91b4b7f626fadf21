#pragma once
// The main window: the drawn board, the move list, the menu of five commands, the keys and
// the auto-play timer. It owns the tour and shows what the tour tells it; closing it ends the
// program.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>

#include "aboutbox.h"
#include "messageboxes.h"
#include "optionsdialog.h"
#include "settings.h"
#include "squares.h"
#include "tour.h"
#include "tourview.h"

class QAction;

namespace tovrek {

class Canvas;
class ControlTable;
class LabelControl;
class LineControl;
class MoveList;
class ShapeControl;

class MainWindow : public QMainWindow, private TourView {
    Q_OBJECT
public:
    // The seams default to the clock and real modal boxes; a test hands in its own.
    explicit MainWindow(RandomSource* random = nullptr, MessageBoxes* boxes = nullptr);
    ~MainWindow() override;

    // The size of the board's area under the menu bar, in pixels at scale 1: the least that the
    // window takes on a screen.
    static QSize ClientAreaSize();

    Tour& tour() { return m_tour; }
    // The start square and the interval: read when a tour is set up and when auto-play starts,
    // written by the Options dialog.
    Settings& settings() { return m_settings; }
    // Whether OK in the Options dialog asked for a restart that the window has not carried out yet:
    // it is carried out when the window is next active.
    bool restartPending() const { return m_restartPending; }
    QTimer& autoPlayTimer() { return m_autoPlayTimer; }
    QAction* autoPlayCommand() const { return m_autoPlayCommand; }
    OptionsDialog* optionsDialog() const { return m_optionsDialog; }
    AboutBox* aboutBox() const { return m_aboutBox; }

    // The five commands of the menu bar.
    void oneStep();
    void toggleAutoPlay();
    void newTour();
    void showOptions();
    void showAbout();
    // One tick of the auto-play timer.
    void autoPlayTick();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // TourView
    void showNumber(Square square, const std::string& number, bool visited) override;
    void clearMoveList() override;
    void appendMove(Square to, int move) override;
    void markVisited(Square square, int move) override;
    void unmarkVisited(Square square) override;
    void moveKnight(Square to) override;

    void buildControls(Canvas* client);
    // Centres the coordinates on their columns and rows, the frame around them, and each number
    // label on its square, as its caption "0" stands before the first count.
    void layOutBoard();
    // One step of the tour, and what it leads to.
    void takeStep();
    // The tour has ended: auto-play stops and the message says how.
    void endTour(std::string_view message, MessageIcon icon);
    void stopAutoPlay();
    void describeSquare(int square, bool visited);
    // Where the tour stands, as a screen reader says it: the knight's square and the move.
    QString tourStatus() const;
    // Tells a listening screen reader where the tour stands, if anything changed since it was last
    // told: at once, or during auto-play no sooner than a listener can follow.
    void tellReader();
    void tellReaderPaced();
    void buildMenu();
    bool autoPlayRunning() const;
    void carryOutPendingRestart();
    void setTimerInterval(int ms);
    double boardLeftTwips() const;
    double boardTopTwips() const;

    std::unique_ptr<RandomSource> m_ownRandom;
    std::unique_ptr<MessageBoxes> m_ownBoxes;
    MessageBoxes& m_boxes;
    Settings m_settings;
    bool m_restartPending = false;
    Tour m_tour;

    MoveList* m_moveList = nullptr;
    // The grid's left and top edges, on which every drawing position hangs.
    LineControl* m_leftEdge = nullptr;
    LineControl* m_topEdge = nullptr;
    ShapeControl* m_knightMarker = nullptr;
    ShapeControl* m_frame = nullptr;
    // The coordinates: letters above and below the board by column, digits left and right by row.
    struct CoordinateLabels {
        std::array<LabelControl*, kBoardSize> above{}, below{}, left{}, right{};
    };
    CoordinateLabels m_coordinates;
    std::array<LabelControl*, kSquareCount> m_numbers{};
    std::array<ShapeControl*, kSquareCount> m_fills{};
    // What each square's accessible name was last built from: its number and whether it was visited.
    struct Described {
        QString number;
        bool visited = false;
        bool knight = false;
    };
    std::array<Described, kSquareCount> m_described{};
    ControlTable* m_board = nullptr;  // the squares, as a screen reader reads them
    // Where the tour stands, as the tour last drew it.
    Square m_knight;
    int m_moveCount = 0;
    int m_knightSquare = -1;  // the square whose name says where the tour stood when told
    QString m_toldStatus;
    bool m_tourOver = false;     // the tour has shown its end message since the last set-up
    bool m_readerBehind = true;  // the knight has moved since the reader was last told
    QElapsedTimer m_readerTold;
    QTimer m_readerPace;
    QTimer m_autoPlayTimer;

    QAction* m_oneStepCommand = nullptr;
    QAction* m_autoPlayCommand = nullptr;
    QAction* m_newCommand = nullptr;
    QAction* m_optionsCommand = nullptr;
    QAction* m_aboutCommand = nullptr;

    QPointer<OptionsDialog> m_optionsDialog;
    QPointer<AboutBox> m_aboutBox;
};

}  // namespace tovrek
