/*
 * Lays out a side list of buttons next to a stack of pages and keeps the two in step. The side
 * list runs from page buttons through an optional separator and commands to a stretch, and insert
 * positions are worked out from that order. A page's index is the same in m_aPageButtons and in
 * the stack, which is what lets SelectTab address both with one number.
 */
#include "TStatPageDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TStatPageDialog::TStatPageDialog(QWidget* parent) : TStatDialog(parent)
{
    auto* side = new QFrame(this);
    side->setObjectName(QStringLiteral("PageList"));
    side->setStyleSheet(QStringLiteral("#PageList { background: #eadcbd; border-radius: 8px; }"));
    side->setFixedWidth(190);
    m_oList = new QVBoxLayout(side);
    m_oList->setContentsMargins(8, 10, 8, 10);
    m_oList->setSpacing(4);
    m_oList->addStretch(1);

    m_oStack = new QStackedWidget(this);
    m_oButtons = new QHBoxLayout;
    m_oButtons->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(m_oStack, 1);
    right->addLayout(m_oButtons);

    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(12, 12, 12, 12);
    main->setSpacing(12);
    main->addWidget(side);
    main->addLayout(right, 1);
}

int TStatPageDialog::CurrentPage() const
{
    return m_oStack->currentIndex();
}

QWidget* TStatPageDialog::Page(int index) const
{
    return m_oStack->widget(index);
}

QPushButton* TStatPageDialog::fnAddPage(const QString& sText, const QString& sName, QWidget* page)
{
    QPushButton* button = fnLabelButton(sText, sName, true);
    // Pages go above the commands and the closing stretch.
    m_oList->insertWidget(int(m_aPageButtons.size()), button);
    // Button and page are appended together; adding one without the other would shift the shared
    // index.
    m_aPageButtons << button;
    m_oStack->addWidget(page);
    return button;
}

QWidget* TStatPageDialog::fnChartPage(QWidget* chart, QWidget* corner, QWidget* below)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(chart, 0, 0);
    // Placed in the chart's own grid cell and raised, so it floats over the chart.
    if (corner) {
        auto* holder = new QWidget(page);
        auto* inset = new QHBoxLayout(holder);
        inset->setContentsMargins(0, 10, 12, 0);
        inset->addWidget(corner);
        grid->addWidget(holder, 0, 0, Qt::AlignTop | Qt::AlignRight);
        holder->raise();
    }
    if (below)
        grid->addWidget(below, 1, 0);
    grid->setRowStretch(0, 1);
    return page;
}

QPushButton* TStatPageDialog::fnAddCommand(const QString& sText, const QString& sName)
{
    QPushButton* button = fnLabelButton(sText, sName, false);
    // With two pages and no command the list holds three items, the last being the stretch. That
    // count marks the first command, which brings the separator line.
    if (m_oList->count() == int(m_aPageButtons.size()) + 1) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(QStringLiteral("color: #d9c08c;"));
        m_oList->insertWidget(m_oList->count() - 1, line);
    }
    m_oList->insertWidget(m_oList->count() - 1, button);
    return button;
}

void TStatPageDialog::SelectTab(int index)
{
    m_oStack->setCurrentIndex(index);
    // The checked marks are set here for every button, since a click toggles the clicked one by
    // itself.
    for (int i = 0; i < m_aPageButtons.size(); ++i)
        m_aPageButtons[i]->setChecked(i == index);
}
