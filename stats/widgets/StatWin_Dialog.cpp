/*
 * Gives the statistics dialogs a common look and their buttons, and lets a window leave the screen
 * during its modal run and come back. One flag, m_bSteppedAside, ties this together: fnStepAside
 * sets it, and fnStepBack or done clears it. The two free functions do the same for a widget of
 * any kind, falling back to plain hiding and showing.
 */
#include "StatWin_Dialog.h"

#include "C_AppHooks.h"

#include <QPushButton>

namespace {
// The button rules select by the statRole property, so its values in fnButton and fnLabelButton
// must match the names here exactly.
const char* kStyle = R"(
TStatDialog { background: #f6f4ee; }
QLabel { color: #212121; }
QGroupBox { color: #212121; border: 1px solid #cfc9bb; border-radius: 6px; margin-top: 10px; padding: 8px 6px 6px 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QPushButton[statRole="button"] { color: #212121; background: #ffffff; border: 1px solid #b9b2a2; border-radius: 5px; padding: 5px 16px; min-width: 64px; }
QPushButton[statRole="button"]:hover { background: #eef5f1; border-color: #2e6b57; }
QPushButton[statRole="button"]:pressed { background: #d9eae2; }
QPushButton[statRole="button"]:default { border: 2px solid #2e6b57; }
QPushButton[statRole="button"]:disabled { color: #9a9a9a; background: #f1efe9; border-color: #d6d1c5; }
QPushButton[statRole="page"] { color: #2e6b57; background: transparent; border: none; border-radius: 5px; padding: 7px 10px; text-align: left; font-weight: bold; }
QPushButton[statRole="page"]:hover { background: #e4eee9; }
QPushButton[statRole="page"]:checked { color: #ffffff; background: #2e6b57; }
QPushButton[statRole="link"] { color: #2e6b57; background: transparent; border: none; padding: 4px 6px; text-align: left; text-decoration: underline; }
QPushButton[statRole="link"]:hover { color: #1b4a3b; }
QPushButton[statRole="tab"] { color: #2e6b57; background: #ffffff; border: 1px solid #2e6b57; padding: 5px 18px; font-weight: bold; }
QPushButton[statRole="tab"]:checked { color: #ffffff; background: #2e6b57; }
)";
}

TStatDialog::TStatDialog(QWidget* parent) : QDialog(parent)
{
    setStyleSheet(QString::fromLatin1(kStyle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TStatDialog::done(int result)
{
    if (m_bSteppedAside) {
        // A modal run ends only when a shown dialog hides: out of sight, the window is shown again
        // where nothing is drawn and closed from there.
        m_bSteppedAside = false;
        // Must be set before the window is shown, or it would flash up. It is taken off again
        // after closing, since a later run of the same dialog would otherwise stay invisible.
        setAttribute(Qt::WA_DontShowOnScreen, true);
        QWidget::setVisible(true);
        QDialog::done(result);
        setAttribute(Qt::WA_DontShowOnScreen, false);
    } else {
        QDialog::done(result);
    }
    // Comes last on both paths, when the dialog is already hidden.
    fnAppUpdateAllForms();
}

void TStatDialog::fnStepAside()
{
    // A window that is already hidden must not be marked, or fnStepBack would later show one that
    // nobody had open.
    if (m_bSteppedAside || isHidden())
        return;
    m_bSteppedAside = true;
    // Not QDialog::hide, which would end the modal run the window is in.
    QWidget::setVisible(false);
}

void TStatDialog::fnStepBack()
{
    // done clears the flag, so a step back that arrives after the window was closed does not open
    // it again.
    if (!m_bSteppedAside)
        return;
    m_bSteppedAside = false;
    show();
    raise();
    activateWindow();
}

void fnStatStepAside(QWidget* window)
{
    // The cast gives null for a null pointer and for other widgets alike, so the second test is
    // what keeps a null window from being used.
    if (auto* dialog = qobject_cast<TStatDialog*>(window))
        dialog->fnStepAside();
    else if (window)
        window->hide();
}

void fnStatStepBack(QWidget* window)
{
    if (auto* dialog = qobject_cast<TStatDialog*>(window))
        dialog->fnStepBack();
    else if (window)
        window->show();
}

void TStatDialog::fnFixSize(int width, int height)
{
    setFixedSize(width, height);
}

QPushButton* TStatDialog::fnButton(const QString& sText, const QString& sName)
{
    auto* button = new QPushButton(sText, this);
    button->setObjectName(sName);
    button->setProperty("statRole", QStringLiteral("button"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then press
    // it.
    button->setAutoDefault(false);
    return button;
}

QPushButton* TStatDialog::fnLabelButton(const QString& sText, const QString& sName, bool bCheckable)
{
    auto* button = new QPushButton(sText, this);
    button->setObjectName(sName);
    // A checkable button gets the page look, which has a rule for the checked state; the others
    // look like links.
    button->setProperty("statRole", bCheckable ? QStringLiteral("page") : QStringLiteral("link"));
    button->setCheckable(bCheckable);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    return button;
}
