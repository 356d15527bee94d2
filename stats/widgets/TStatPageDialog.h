#pragma once
// A window of chart pages: a column of label buttons on the left, one page shown at a time on the
// right, and the window's buttons under it.
#include "TStatDialog.h"

#include <QList>

QT_BEGIN_NAMESPACE
class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;
QT_END_NAMESPACE

class TStatPageDialog : public TStatDialog {
    Q_OBJECT
public:
    explicit TStatPageDialog(QWidget* parent = nullptr);

    // The index of the page shown.
    int CurrentPage() const;
    QWidget* Page(int index) const;

protected:
    // A page and its label button (the caller connects the button: build the page, then SelectTab).
    QPushButton* fnAddPage(const QString& sText, const QString& sName, QWidget* page);
    // A page holding a chart, a button in the chart's top right corner and a widget under the chart
    // (either may be null).
    static QWidget* fnChartPage(QWidget* chart, QWidget* corner, QWidget* below);
    // A label button that opens another window, listed under the pages.
    QPushButton* fnAddCommand(const QString& sText, const QString& sName);
    // Shows the page and marks its button.
    void SelectTab(int index);
    // The row under the pages where the window's buttons go.
    QHBoxLayout* ButtonRow() const { return m_oButtons; }

private:
    QVBoxLayout* m_oList = nullptr;
    QStackedWidget* m_oStack = nullptr;
    QHBoxLayout* m_oButtons = nullptr;
    QList<QPushButton*> m_aPageButtons;
};
