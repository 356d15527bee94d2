/*
 * Turns the engine's tile counts and final score into a breakdown of matches and misses, and shows
 * it in a modal dialog. The number of misses is not read from the engine but worked back from the
 * total. The engine is held by reference and read again at the first showing, so it must outlive
 * the dialog and still hold the finished game.
 */
#include "TfrmJMemoryShowTotals.h"

#include "Dlg_Icons.h"
#include "TMahJong_Base.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

TMemoryTotals TMemoryTotals::fnFromGame(const TMahJong_Base& engine)
{
    TMemoryTotals t;
    // The number of tiles in one match; it scales both point values and is a divisor below, so it
    // must not be zero.
    const int n = engine.fnMatchNumSafe();
    t.iTiles = engine.m_iTilesTotal;
    t.iPointsPerMatch = 50 * n;
    // Whole matches only: with 144 tiles, 100 left and n = 2 this gives 22, and with n = 3 the 44
    // removed tiles give 14.
    t.iMatches = (engine.m_iTilesTotal - engine.m_iTilesLeft) / n;
    t.iPointsPerMiss = -10 * n;
    t.iTotal = engine.m_iTotalScore;
    // What the matches alone would have earned is compared with the real total, and the gap is
    // divided by the cost of a miss. With n = 2, 72 matches and a total of 7000: (7000 - 7200) /
    // -20 = 10 misses. This holds only while the total is made up of nothing but match and miss
    // points; a gap that is not a multiple of the miss cost is cut toward zero.
    t.iMisses = (t.iTotal - t.iPointsPerMatch * t.iMatches) / t.iPointsPerMiss;
    t.iScoreToWin = engine.fnScoreMemoryToWin();
    t.bWon = engine.m_bGameWon;
    return t;
}

namespace {
QString number(int value)
{
    // The default locale groups the digits, so 7200 reads "7,200" in US English.
    return QLocale().toString(value);
}

QLabel* valueLabel(QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}
}

TfrmJMemoryShowTotals::TfrmJMemoryShowTotals(const TMahJong_Base& engine, QWidget* parent)
    : TDlgForm(parent, 285, 325), m_oEngine(engine)
{
    imgWon = new QLabel(this);
    imgWon->setPixmap(fnDlgPixmap(TDlgIcon::Trophy, 48));
    imgLost = new QLabel(this);
    imgLost->setPixmap(fnDlgPixmap(TDlgIcon::GameLost, 48));
    lblGameWonLost = fnHeaderLabel(QString(), this);
    // The picture that does not apply is hidden at once; the texts wait for the first showing.
    (engine.m_bGameWon ? imgLost : imgWon)->hide();

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(imgWon);
    header->addWidget(imgLost);
    header->addWidget(lblGameWonLost, 1);

    auto* group = new QGroupBox(QStringLiteral("Score Details"), this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(7);
    // The middle column takes the spare width, which keeps the captions at the left and the
    // results lined up at the right edge.
    grid->setColumnStretch(1, 1);
    lblTiles = valueLabel(group);
    lblMatches = valueLabel(group);
    lblMatchesTotal = valueLabel(group);
    lblMisses = valueLabel(group);
    lblMissesTotal = valueLabel(group);
    lblTotal = valueLabel(group, true);
    lblScoreToWin = new QLabel(group);
    lblScoreToWin->setAlignment(Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Tiles:"), group), 0, 0);
    grid->addWidget(lblTiles, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Matches:"), group), 1, 0);
    grid->addWidget(lblMatches, 1, 1);
    grid->addWidget(lblMatchesTotal, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Misses:"), group), 2, 0);
    grid->addWidget(lblMisses, 2, 1);
    grid->addWidget(lblMissesTotal, 2, 2);
    auto* rule = new QFrame(group);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The line spans all three columns to set the total apart from the rows that make it up.
    grid->addWidget(rule, 3, 0, 1, 3);
    auto* totalCaption = new QLabel(QStringLiteral("Total:"), group);
    QFont bold = totalCaption->font();
    bold.setBold(true);
    totalCaption->setFont(bold);
    grid->addWidget(totalCaption, 4, 0);
    grid->addWidget(lblTotal, 4, 2);
    grid->addWidget(lblScoreToWin, 5, 0, 1, 3);

    auto* totalRow = new QHBoxLayout;
    auto* totalCaption2 = fnHeaderLabel(QStringLiteral("Total:"), this);
    lblTotal2 = fnHeaderLabel(QString(), this);
    lblTotal2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalRow->addWidget(totalCaption2);
    totalRow->addStretch();
    totalRow->addWidget(lblTotal2);
    totalRow->setContentsMargins(10, 0, 10, 0);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnOK->setMinimumWidth(90);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addWidget(group);
    layout->addLayout(totalRow);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmJMemoryShowTotals::showEvent(QShowEvent* event)
{
    TDlgForm::showEvent(event);
    // Showing the dialog again keeps the first figures, even if the engine has changed since.
    if (FFirstDisplay) {
        FFirstDisplay = false;
        FillLabels();
    }
}

void TfrmJMemoryShowTotals::FillLabels()
{
    // One breakdown feeds all the labels, so the figures agree with each other.
    const TMemoryTotals t = TMemoryTotals::fnFromGame(m_oEngine);
    lblTiles->setText(number(t.iTiles));
    // Both values go in with one arg() call, so the text of the first is not searched for the
    // second placeholder. The result reads like "72 × 100 =".
    lblMatches->setText(QStringLiteral("%1 \u00d7 %2 =").arg(number(t.iMatches), number(t.iPointsPerMatch)));
    lblMatchesTotal->setText(number(t.iMatches * t.iPointsPerMatch));
    lblMisses->setText(QStringLiteral("%1 \u00d7 %2 =").arg(number(t.iMisses), number(t.iPointsPerMiss)));
    // iPointsPerMiss is negative, so 10 misses at -20 show as -200 and the column adds up to the
    // total.
    lblMissesTotal->setText(number(t.iMisses * t.iPointsPerMiss));
    lblTotal->setText(number(t.iTotal));
    lblTotal2->setText(number(t.iTotal));
    lblScoreToWin->setText(QStringLiteral("(Score to win: ") + number(t.iScoreToWin) + QStringLiteral(")"));
    // The same text serves as window title and heading.
    const QString result = t.bWon ? QStringLiteral("Game Won") : QStringLiteral("Game Lost");
    setWindowTitle(result);
    lblGameWonLost->setText(result);
}

void fnMemoryShowTotals_ShowForm(const TMahJong_Base& engine, QWidget* owner)
{
    // exec() returns only when the dialog is closed, so the reference to the engine need only hold
    // during this call.
    TfrmJMemoryShowTotals form(engine, owner);
    form.exec();
}
