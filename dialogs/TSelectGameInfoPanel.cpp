/*
 * Shows a small card with a title and six rows of caption and value. The constructor builds the
 * labels in a grid and leaves the panel hidden with its values empty; the labels are public, for
 * the owner to fill. paintEvent draws the card behind them and takes the place of the title rule
 * from the title's geometry. A left press on the card runs OnMouseDown when one is set.
 */
#include "TSelectGameInfoPanel.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kMinWidth = 300;
constexpr qreal kRadius = 12.0;

QFont fl_PanelFont(int iPixelSize, bool bBold)
{
    QFont font(QStringLiteral("Lucida Sans Unicode"));
    font.setPixelSize(iPixelSize);
    font.setBold(bBold);
    return font;
}

QLabel* fl_Label(QWidget* parent, const QString& sText, bool bCaption)
{
    auto* label = new QLabel(sText, parent);
    label->setFont(fl_PanelFont(13, false));
    label->setStyleSheet(bCaption ? QStringLiteral("color: #7A5A48;") : QStringLiteral("color: #3A0A06;"));
    // Mouse events pass the label by and reach the panel itself, so the text is as clickable as
    // the card around it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

TSelectGameInfoPanel::TSelectGameInfoPanel(QWidget* parent) : QWidget(parent)
{
    setMinimumWidth(kMinWidth);
    setCursor(Qt::PointingHandCursor);
    // The effect works from what the panel paints, so the shadow follows the rounded corners; the
    // panel takes ownership of it.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(22);
    shadow->setOffset(0, 5);
    shadow->setColor(QColor(40, 10, 0, 150));
    setGraphicsEffect(shadow);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 14, 20, 16);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(5);

    lblGameName = new QLabel(this);
    lblGameName->setFont(fl_PanelFont(17, true));
    lblGameName->setStyleSheet(QStringLiteral("color: #5A0E08;"));
    lblGameName->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->addWidget(lblGameName, 0, 0, 1, 2);
    grid->addItem(new QSpacerItem(1, 6), 1, 0);

    const QString captions[] = {QStringLiteral("Won:"),          QStringLiteral("Lost:"),
                                QStringLiteral("Chance of Winning:"), QStringLiteral("Game Time:"),
                                QStringLiteral("Tiles Number:"), QStringLiteral("Levels:")};
    // Captions and value labels are paired by index: "Won:" and lblWon go to grid row 2, "Levels:"
    // and lblLevels to row 7. A new entry needs the same place in both arrays and a higher loop
    // bound.
    QLabel** values[] = {&lblWon, &lblLost, &lblDiffWin, &lblGameTime, &lblTilesNumber, &lblLevels};
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(fl_Label(this, captions[i], true), i + 2, 0);
        *values[i] = fl_Label(this, QString(), false);
        (*values[i])->setFont(fl_PanelFont(13, true));
        grid->addWidget(*values[i], i + 2, 1);
    }
    grid->setColumnStretch(1, 1);
    hide();
}

void TSelectGameInfoPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border is 1.5 wide and centred on the path, so it reaches 0.75 outwards; the inset of 1
    // keeps it from being cut off.
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(card, kRadius, kRadius);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0.0, QColor(0xFF, 0xFB, 0xF2));
    fill.setColorAt(1.0, QColor(0xEF, 0xE0, 0xC6));
    painter.fillPath(path, fill);
    painter.setPen(QPen(QColor(0xB8, 0x8A, 0x3C), 1.5));
    painter.drawPath(path);
    // A thin rule under the title.
    painter.setPen(QPen(QColor(0xC9, 0xA8, 0x6A, 160), 1));
    const int y = lblGameName->geometry().bottom() + 5;
    painter.drawLine(QPointF(20, y), QPointF(width() - 20, y));
}

void TSelectGameInfoPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown();
}
