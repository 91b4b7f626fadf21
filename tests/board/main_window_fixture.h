#pragma once
// The real main window with scripted random numbers and recorded message boxes.

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "board/mainwindow.h"
#include "controls/graphiccontrol.h"
#include "controls/labelcontrol.h"
#include "controls/shapecontrol.h"
#include "tests/support/board_controls.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/scripted_random.h"

namespace tovrek::testing {

struct MainWindowFixture {
    ScriptedRandom random;
    RecordingBoxes boxes;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(&random, &boxes);

    template <class T = QWidget>
    T* child(const QString& name) const
    {
        return window->findChild<T*>(name);
    }
    LabelControl* number(int square) const { return NumberLabel(window.get(), square); }
    ShapeControl* fill(int square) const { return SquareFill(window.get(), square); }
    ShapeControl* marker() const { return child<ShapeControl>(QStringLiteral("Shape1")); }
    ShapeControl* walkMark() const { return child<ShapeControl>(QStringLiteral("Shape4")); }
    ControlTable* squares() const { return window->findChild<ControlTable*>(QStringLiteral("Board")); }
    QString moveList() const { return child<QPlainTextEdit>(QStringLiteral("Text1"))->toPlainText(); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }

    // Opens the Options dialog, types the three boxes and presses OK: the restart is then pending.
    void chooseOptions(const char* row, const char* column, const char* interval) const
    {
        window->showOptions();
        OptionsDialog* dialog = window->optionsDialog();
        dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QLatin1String(row));
        dialog->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QLatin1String(column));
        dialog->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QLatin1String(interval));
        dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    }
};

}  // namespace tovrek::testing
