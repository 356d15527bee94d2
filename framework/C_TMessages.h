#pragma once
// Every message box, question and file dialog of the program goes through one replaceable service,
// so tests can answer them and preview engines stay silent.
#include <QString>
#include <QStringList>
#include <memory>

class C_TMessageService {
public:
    enum class Answer { Ok, Cancel, Yes, No };
    virtual ~C_TMessageService() = default;
    // Modal information box with one OK button.
    virtual void Information(const QString& text) = 0;
    // The plain platform message box with an OK button.
    virtual void Plain(const QString& text) = 0;
    // A question with Yes and No (and Cancel when asked for).
    virtual Answer Question(const QString& text, bool withCancel) = 0;
    // A confirmation with OK and Cancel, under the question's sign; true for OK.
    virtual bool Confirm(const QString& text) = 0;
    // The signs a confirmation can carry.
    enum class Sign { Question, Information, Warning };
    // A confirmation with OK and Cancel under the given sign; true for OK. Where the sign cannot be
    // shown, it is Confirm.
    virtual bool ConfirmWithSign(const QString& text, Sign /*sign*/) { return Confirm(text); }
    // The system's alert sound.
    virtual void Beep() {}
    // File dialogs: an empty result means cancelled.
    virtual QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString SaveFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
};

// The service in use; without one installed, messages go to standard error and questions answer Cancel/No.
C_TMessageService& fnMessageService();
// Installs a service (nullptr restores the default); returns the previous one.
std::shared_ptr<C_TMessageService> fnSetMessageService(std::shared_ptr<C_TMessageService> service);
// Installs a service for the calling thread only, in front of the program's (nullptr: the thread
// uses the program's again); returns the thread's previous one. Preview engines silence their own
// thread with it, whichever thread they draw on.
std::shared_ptr<C_TMessageService> fnSetThreadMessageService(std::shared_ptr<C_TMessageService> service);

void fnBeep();

namespace Util1 {
void fnMsg(const QString& text);
}
namespace kvo_fm {
void fnMsg(const QString& text);
}
