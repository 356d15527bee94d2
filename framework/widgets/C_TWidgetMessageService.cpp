#include "C_TWidgetMessageService.h"

#include <QApplication>
#include <QFileDialog>
#include <QFont>
#include <QMessageBox>

namespace {
QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

QString title()
{
    return QApplication::applicationDisplayName();
}
}

void C_TWidgetMessageService::Information(const QString& text)
{
    QMessageBox box(QMessageBox::Information, title(), text, QMessageBox::Ok, dialogParent());
    box.exec();
}

void C_TWidgetMessageService::Plain(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok, dialogParent());
    box.exec();
}

C_TMessageService::Answer C_TWidgetMessageService::Question(const QString& text, bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, title(), text, buttons, dialogParent());
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return withCancel ? Answer::Cancel : Answer::No;
    }
}

bool C_TWidgetMessageService::Confirm(const QString& text)
{
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::Ok | QMessageBox::Cancel, dialogParent());
    return box.exec() == QMessageBox::Ok;
}

void C_TWidgetMessageService::Beep()
{
    QApplication::beep();
}

QString C_TWidgetMessageService::OpenFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter);
}

QString C_TWidgetMessageService::SaveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    // The caller asks about replacing an existing file itself, with its own answers.
    return QFileDialog::getSaveFileName(dialogParent(), caption, folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

void fnInstallFontSubstitutions()
{
    for (const char* name : {"Lucida Grande", "Lucida Sans Unicode", "Arial"})
        QFont::insertSubstitution(QString::fromLatin1(name), QStringLiteral("DejaVu Sans"));
}
