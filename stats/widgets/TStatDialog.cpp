#include "TStatDialog.h"

#include "C_AppHooks.h"

#include <QPushButton>

namespace {
// The program's parchment and red; the windows' texts, group boxes and push buttons take the
// program's own look. Every rule names the buttons it styles by their role.
const char* kStyle = R"(
TStatDialog { background: #f3ecdc; }
QPushButton[statRole="button"] { padding: 4px 16px; min-width: 64px; }
QPushButton[statRole="page"] { color: #5e1610; background: transparent; border: none; border-radius: 5px; padding: 7px 10px; text-align: left; font-weight: bold; }
QPushButton[statRole="page"]:hover { background: #efe2c6; }
QPushButton[statRole="page"]:checked { color: #fff4de; background: #8a2c20; }
QPushButton[statRole="page"]:focus { text-decoration: underline; }
QPushButton[statRole="link"] { color: #8a2c20; background: transparent; border: none; padding: 4px 6px; text-align: left; text-decoration: underline; }
QPushButton[statRole="link"]:hover { color: #5e1610; }
QPushButton[statRole="link"]:focus { color: #5e1610; background: #efe2c6; }
QPushButton[statRole="tab"] { color: #5e1610; background: #fbf3e2; border: 1px solid #8a2c20; padding: 5px 18px; font-weight: bold; }
QPushButton[statRole="tab"]:hover { background: #efe2c6; }
QPushButton[statRole="tab"]:checked { color: #fff4de; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a2c20, stop:1 #5e1610); }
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
        setAttribute(Qt::WA_DontShowOnScreen, true);
        QWidget::setVisible(true);
        QDialog::done(result);
        setAttribute(Qt::WA_DontShowOnScreen, false);
    } else {
        QDialog::done(result);
    }
    fnAppUpdateAllForms();
}

void TStatDialog::fnStepAside()
{
    if (m_bSteppedAside || isHidden())
        return;
    m_bSteppedAside = true;
    // Not QDialog::hide, which would end the modal run the window is in.
    QWidget::setVisible(false);
}

void TStatDialog::fnStepBack()
{
    if (!m_bSteppedAside)
        return;
    m_bSteppedAside = false;
    show();
    raise();
    activateWindow();
}

void fnStatStepAside(QWidget* window)
{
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
    button->setAutoDefault(false);
    return button;
}

QPushButton* TStatDialog::fnLabelButton(const QString& sText, const QString& sName, bool bCheckable)
{
    auto* button = new QPushButton(sText, this);
    button->setObjectName(sName);
    button->setProperty("statRole", bCheckable ? QStringLiteral("page") : QStringLiteral("link"));
    button->setCheckable(bCheckable);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    return button;
}
