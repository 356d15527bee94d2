/*
 * Sets the frame and fixed size of a dialog, builds its buttons and header labels, and puts a hide
 * and a refresh ahead of the normal closing. Widgets made here belong to the parent passed in.
 */
#include "TDlgForm.h"

#include "C_AppHooks.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TDlgForm::TDlgForm(QWidget* parent, int clientWidth, int clientHeight) : QDialog(parent)
{
    // CustomizeWindowHint drops the default title-bar parts, so each wanted one is named.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(clientWidth, clientHeight);
    setModal(true);
}

QToolButton* TDlgForm::fnToolButton(const QString& caption, const QIcon& icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumWidth(64);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* TDlgForm::fnHeaderLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton* TDlgForm::fnDialogButton(const QString& caption, const char* sName, bool bDefault, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(sName));
    button->setDefault(bDefault);
    // In a QDialog, push buttons are auto-default unless told otherwise and would answer Enter on
    // gaining focus.
    button->setAutoDefault(bDefault);
    return button;
}

void TDlgForm::done(int result)
{
    // Hiding comes first so that the refresh runs with the dialog off the screen.
    hide();
    fnAppUpdateAllForms();
    QDialog::done(result);
}

void fnDialogStepAside(QDialog& dialog, const std::function<void()>& fnWhileAway)
{
    // The qualified call bypasses QDialog's override, which is what ends the loop.
    dialog.QWidget::setVisible(false);
    fnWhileAway();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}
