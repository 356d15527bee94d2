/*
 * Talks to the user through modal boxes and dialogs, whose calls return once the window closes;
 * dismissing one counts as Cancel where offered, otherwise as No, false or an empty file name.
 */
#pragma once
#include "C_TMessages.h"

// Message boxes and file dialogs of the running program.
class C_TWidgetMessageService final : public C_TMessageService {
public:
    void Information(const QString& text) override;
    void Plain(const QString& text) override;
    Answer Question(const QString& text, bool withCancel) override;
    bool Confirm(const QString& text) override;
    bool ConfirmWithSign(const QString& text, Sign sign) override;
    void Beep() override;
    QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& caption, const QString& folder, const QString& filter) override;
};
