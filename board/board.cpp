#include "board/board.h"

#include <QApplication>
#include <QLocale>
#include <optional>

#include "board/layout.h"
#include "controls/bgrcolour.h"
#include "controls/fonts.h"
#include "controls/graphiccontrol.h"
#include "controls/labelcontrol.h"
#include "controls/linecontrol.h"
#include "controls/movelist.h"
#include "controls/shapecontrol.h"
#include "controls/twips.h"
#include "desktop/contrast.h"
#include "engine/drawing.h"
#include "engine/numbers.h"
#include "program/translations.h"

namespace tovrek {

namespace {

QString indexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QString numberedName(const char* name, int number)
{
    return QLatin1String(name) + QString::number(number);
}

// A number as the engine writes it ("6.5"), as the user's language writes it ("6,5" in German);
// unchanged in English.
QString numberInLanguage(const std::string& number)
{
    static const QLocale locale = translationLocale();
    const std::optional<double> value = readNumber(number);
    if (locale.language() == QLocale::C || !value)
        return QString::fromStdString(number);
    return locale.toString(*value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

Board::Board(Canvas* canvas) : m_canvas(canvas)
{
    // The canvas fills its background from its own palette, which may not be the window's.
    canvas->setAutoFillBackground(true);
    m_palette = paletteFor(canvas->palette());
    canvas->setPalette(m_palette);
    // Made bottom to top: fills, the walk's mark, the marker, then lines, frame and labels over them.
    for (int i = 0; i < kSquareCount; ++i) {
        auto* fill = new ShapeControl(canvas, indexedName("Shape3", i), ShapeControl::Kind::Rectangle);
        fill->setFill(colourFromBgr(layout::kFillStartColourBgr));
        fill->setTwipsGeometry(layout::kFillDesignTwips, layout::kFillDesignTwips, layout::kFillSizeTwips,
                               layout::kFillSizeTwips);
        fill->hide();
        m_fills[i] = fill;
    }

    // Hidden until the user walks the board; under the marker, which it stays clear of but for
    // the marker's antialiased edge.
    m_walkMark = new ShapeControl(canvas, QStringLiteral("Shape4"), ShapeControl::Kind::Rectangle);
    m_walkMark->setBorder(colourFromBgr(layout::kWalkMarkLightColourBgr), layout::kWalkMarkRingPixels);
    m_walkMark->setTwipsGeometry(layout::kFillDesignTwips, layout::kFillDesignTwips, layout::kWalkMarkSizeTwips,
                                 layout::kWalkMarkSizeTwips);
    m_walkMark->hide();

    m_knightMarker = new ShapeControl(canvas, QStringLiteral("Shape1"), ShapeControl::Kind::Circle);
    m_knightMarker->setBorder(canvas->palette().color(QPalette::Active, QPalette::Highlight),
                              layout::kMarkerBorderPixels);
    m_knightMarker->setFill(colourFromBgr(layout::kMarkerFillColourBgr));
    m_knightMarker->setTwipsGeometry(layout::kMarkerDesignLeftTwips, layout::kMarkerDesignTopTwips,
                                     layout::kMarkerSizeTwips, layout::kMarkerSizeTwips);
    m_knightMarker->setAccessibleName(tr("Knight"));

    makeGrid(canvas);
    makeCoordinates(canvas);
    makeNumbers(canvas);

    // Drawn as disabled, in a grey dark enough to read on the Window colour.
    m_moveList = new MoveList(canvas, boardFont(layout::kMoveListPoints, true),
                              colourFromBgr(layout::kMoveListTextColourBgr));
    m_moveList->setGeometry(twipsRect(layout::kMoveListLeftTwips, layout::kMoveListTopTwips,
                                      layout::kMoveListWidthTwips, layout::kMoveListHeightTwips));
    canvas->installEventFilter(this);
    for (QWidget* child : canvas->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void Board::makeGrid(Canvas* canvas)
{
    const QColor colour = colourFromBgr(layout::kGridColourBgr);
    const double start = layout::kGridStartTwips;
    const double end = layout::kGridEndTwips;
    for (int k = 0; k < int(layout::kHorizontalLines.size()); ++k) {
        const double y = layout::squareEdgeTwips(k);
        new LineControl(canvas, numberedName("Line", layout::kHorizontalLines[k]), start, y, end, y, colour,
                        layout::kGridWidthPixels);
    }
    for (int k = 0; k < int(layout::kVerticalLines.size()); ++k) {
        const double x = layout::squareEdgeTwips(k);
        new LineControl(canvas, numberedName("Line", layout::kVerticalLines[k]), x, start, x, end, colour,
                        layout::kGridWidthPixels);
    }

    m_frame = new ShapeControl(canvas, QStringLiteral("Shape2"), ShapeControl::Kind::Rectangle);
    m_frame->setBorder(colourFromBgr(layout::kFrameColourBgr), layout::kFrameWidthPixels);
}

void Board::makeCoordinates(Canvas* canvas)
{
    const QFont font = boardFont(layout::kCoordinatePoints, true);
    const QColor colour(colourFromBgr(layout::kCoordinateColourBgr));
    const auto make = [&](int number, const QString& caption, double left, double top) {
        auto* label = new LabelControl(canvas, numberedName("Label", number), caption, font, colour, true);
        moveTwips(label, left, top);
        return label;
    };
    for (int k = 0; k < kBoardSize; ++k) {
        const QString letter = QString::fromStdString(fileLetter(k));
        const QString digit = QString::number(kBoardSize - k);
        m_coordinates.above[k] = make(layout::kTopLetterLabels[k], letter, 0, layout::kTopLettersTopTwips);
        m_coordinates.below[k] = make(layout::kBottomLetterLabels[k], letter, 0, layout::kBottomLettersTopTwips);
        m_coordinates.left[k] = make(layout::kLeftDigitLabels[k], digit, layout::kLeftDigitsLeftTwips, 0);
        m_coordinates.right[k] = make(layout::kRightDigitLabels[k], digit, layout::kRightDigitsLeftTwips, 0);
    }
}

void Board::makeNumbers(Canvas* canvas)
{
    // The numbers are digits and a point, which this font draws the same without text shaping;
    // skipping it makes painting the numbers cheaper.
    QFont font = boardFont(layout::kNumberPoints, false);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    const QColor colour = canvas->palette().color(QPalette::WindowText);  // follows the palette
    m_squares = new ControlTable(canvas, QStringLiteral("Board"), kBoardSize, kBoardSize);
    m_squares->setAccessibleName(tr("Board"));
    for (int i = 0; i < kSquareCount; ++i) {
        auto* label = new LabelControl(canvas, indexedName("Label1", i), QStringLiteral("0"), font, colour, false);
        moveTwips(label, layout::kNumberLabelDesignLeftTwips, layout::kNumberLabelDesignTopTwips);
        m_numbers[i] = label;
        m_squares->setCell(rowOf(i), colOf(i), label);
    }
    // Each rank's digit on the left heads its row, each file's letter above heads its column.
    for (int k = 0; k < kBoardSize; ++k) {
        m_squares->setRowHeader(k, m_coordinates.left[k]);
        m_squares->setColumnHeader(k, m_coordinates.above[k]);
    }
}

QPalette Board::paletteFor(const QPalette& desktop)
{
    return coloursReadOn(desktop) ? desktop : lightPalette();
}

bool Board::coloursReadOn(const QPalette& palette)
{
    const QColor background = palette.color(QPalette::Window);
    for (const std::uint32_t text : {layout::kCoordinateColourBgr, layout::kMoveListTextColourBgr})
        if (contrastRatio(colourFromBgr(text), background) < kTextContrast)
            return false;
    for (const std::uint32_t line : {layout::kGridColourBgr, layout::kFrameColourBgr})
        if (contrastRatio(colourFromBgr(line), background) < kGraphicContrast)
            return false;
    return contrastRatio(palette.color(QPalette::WindowText), background) >= kTextContrast &&
           contrastRatio(palette.color(QPalette::Active, QPalette::Highlight), background) >= kGraphicContrast;
}

void Board::followPalette(const QPalette& desktop)
{
    m_palette = paletteFor(desktop);
    applyPalette();
}

void Board::applyPalette()
{
    if (m_canvas->palette() != m_palette)
        m_canvas->setPalette(m_palette);
    QPalette list = m_palette;
    list.setColor(QPalette::Disabled, QPalette::Text, colourFromBgr(layout::kMoveListTextColourBgr));
    if (m_moveList->palette() != list)
        m_moveList->setPalette(list);
    // The move list's own parts (its viewport) take their colours from it.
    for (QWidget* part : m_moveList->findChildren<QWidget*>())
        if (part->testAttribute(Qt::WA_SetPalette))
            part->setPalette(QPalette());
    colourWalkMark();
    const QColor border = m_palette.color(QPalette::Active, QPalette::Highlight);
    if (m_knightMarker->borderColour() != border) {
        m_knightMarker->setBorder(border, layout::kMarkerBorderPixels);
        m_canvas->update();
    }
}

bool Board::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && watched->isWidgetType())
        applyPalette();
    return QObject::eventFilter(watched, event);
}

void Board::layOut()
{
    const double pitch = layout::kSquarePitchTwips;
    const double gridSize = layout::kGridEndTwips - layout::kGridStartTwips;
    for (int k = 0; k < kBoardSize; ++k) {
        LabelControl* above = m_coordinates.above[k];
        moveTwips(above, layout::squareEdgeTwips(k) + (pitch - widthTwips(above)) / 2, topTwips(above));
        LabelControl* left = m_coordinates.left[k];
        moveTwips(left, leftTwips(left), layout::squareEdgeTwips(k) + (pitch - heightTwips(left)) / 2);
    }
    for (int k = 0; k < kBoardSize; ++k) {
        LabelControl* right = m_coordinates.right[k];
        moveTwips(right, leftTwips(right), topTwips(m_coordinates.left[k]));
        LabelControl* below = m_coordinates.below[k];
        moveTwips(below, leftTwips(m_coordinates.above[k]), topTwips(below));
    }
    m_frame->setTwipsGeometry(layout::kGridStartTwips - layout::kFrameOutsideXTwips,
                              layout::kGridStartTwips - layout::kFrameOutsideYTwips,
                              gridSize + 2 * layout::kFrameOutsideXTwips, gridSize + 2 * layout::kFrameOutsideYTwips);
    for (int i = 0; i < kSquareCount; ++i) {
        LabelControl* label = m_numbers[i];
        moveTwips(label, layout::squareEdgeTwips(colOf(i)) + (pitch - widthTwips(label)) / 2,
                  layout::squareEdgeTwips(rowOf(i)) + (pitch - heightTwips(label)) / 2);
    }
}

void Board::showNumber(Square square, const std::string& number)
{
    // The caption is also the label's accessible text.
    m_numbers[square.index()]->setCaption(numberInLanguage(number));
}

void Board::clearMoveList()
{
    m_moveList->clear();
}

void Board::appendMove(Square to)
{
    m_moveList->addEntry(QString::fromStdString(moveEntry(to.row, to.col)));
}

void Board::markVisited(Square square, int move)
{
    ShapeControl* fill = m_fills[square.index()];
    fill->moveTwips(layout::squareEdgeTwips(square.col) + layout::kFillInsetTwips,
                    layout::squareEdgeTwips(square.row) + layout::kFillInsetTwips);
    fill->setFillColour(QColor(kFillRed, fillGreen(move), kFillBlue));
    fill->show();
    if (square.index() == m_walk)
        colourWalkMark();
}

void Board::showWalk(Square square)
{
    m_walk = square.index();
    m_walkMark->moveTwips(layout::squareEdgeTwips(square.col) + layout::kWalkMarkInsetTwips,
                          layout::squareEdgeTwips(square.row) + layout::kWalkMarkInsetTwips);
    colourWalkMark();
    m_walkMark->show();
}

void Board::endWalk()
{
    m_walk = -1;
    m_walkMark->hide();
}

void Board::colourWalkMark()
{
    if (m_walk < 0)
        return;
    // The outer ring contrasts with the grid; the inner one with what lies beneath, the Window colour
    // or a fill from cyan to blue, on which no one colour contrasts enough at both ends.
    const ShapeControl* fill = m_fills[m_walk];
    const QColor beneath = fill->isVisible() ? fill->fillColour() : m_palette.color(QPalette::Active, QPalette::Window);
    const QColor light = colourFromBgr(layout::kWalkMarkLightColourBgr);
    const QColor dark = colourFromBgr(layout::kWalkMarkDarkColourBgr);
    m_walkMark->setInnerBorder(contrastRatio(dark, beneath) >= contrastRatio(light, beneath) ? dark : light,
                               layout::kWalkMarkRingPixels);
}

QStringList Board::moves() const
{
    return m_moveList->toPlainText().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void Board::unmarkVisited(Square square)
{
    m_fills[square.index()]->hide();
    if (square.index() == m_walk)
        colourWalkMark();
}

void Board::moveKnight(Square to)
{
    const double pitch = layout::kSquarePitchTwips;
    const QRectF marker = m_knightMarker->twipsGeometry();
    m_knightMarker->moveTwips(layout::squareEdgeTwips(to.col) + (pitch - marker.width()) / 2,
                              layout::squareEdgeTwips(to.row) + (pitch - marker.height()) / 2);
}

}  // namespace tovrek
