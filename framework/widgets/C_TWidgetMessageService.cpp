#include "C_TWidgetMessageService.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>

namespace {
// A box belongs over the window the player works in: the modal window on top, else the active one.
QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QString title()
{
    return QApplication::applicationDisplayName();
}

// The program's own file dialog (in the program's look, not the desktop's), in the detailed view:
// every column wide enough for its heading and what it shows, the name taking the room left.
QString fileDialog(QFileDialog::AcceptMode mode, const QString& caption, const QString& folder, const QString& filter)
{
    QFileDialog dialog(dialogParent(), caption, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        // The caller asks about replacing an existing file itself, with its own answers.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(760, 480);
    if (auto* details = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        // Measured on the first rows only, so a folder of thousands of files opens as fast.
        header->setResizeContentsPrecision(200);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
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
    return ConfirmWithSign(text, Sign::Question);
}

bool C_TWidgetMessageService::ConfirmWithSign(const QString& text, Sign sign)
{
    const QMessageBox::Icon icon = sign == Sign::Information ? QMessageBox::Information
                                   : sign == Sign::Warning   ? QMessageBox::Warning
                                                             : QMessageBox::Question;
    QMessageBox box(icon, title(), text, QMessageBox::Ok | QMessageBox::Cancel, dialogParent());
    return box.exec() == QMessageBox::Ok;
}

void C_TWidgetMessageService::Beep()
{
    QApplication::beep();
}

QString C_TWidgetMessageService::OpenFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return fileDialog(QFileDialog::AcceptOpen, caption, folder, filter);
}

QString C_TWidgetMessageService::SaveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return fileDialog(QFileDialog::AcceptSave, caption, folder, filter);
}
