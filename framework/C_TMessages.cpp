/*
 * Routes messages, questions and file dialogs to the service in force: the calling thread's own if
 * it has one, else the program's, which is a standard error fallback until another is installed.
 * Both setters hand back the previous service, so a caller can put it back when done.
 */
#include "C_TMessages.h"

#include <cstdio>

namespace {
// Used until the application installs its message boxes: never blocks.
class C_TStderrMessageService final : public C_TMessageService {
public:
    void Information(const QString& text) override { print(text); }
    void Plain(const QString& text) override { print(text); }
    Answer Question(const QString& text, bool withCancel) override
    {
        print(text);
        return withCancel ? Answer::Cancel : Answer::No;
    }
    bool Confirm(const QString& text) override
    {
        print(text);
        return false;
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return QString(); }

private:
    static void print(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }
};

// Built at first use, so it is ready even for a message sent during static initialisation.
std::shared_ptr<C_TMessageService>& currentService()
{
    static std::shared_ptr<C_TMessageService> service = std::make_shared<C_TStderrMessageService>();
    return service;
}
}

thread_local std::shared_ptr<C_TMessageService> t_threadService;

C_TMessageService& fnMessageService()
{
    return t_threadService ? *t_threadService : *currentService();
}

std::shared_ptr<C_TMessageService> fnSetThreadMessageService(std::shared_ptr<C_TMessageService> service)
{
    auto previous = std::move(t_threadService);
    t_threadService = std::move(service);
    return previous;
}

std::shared_ptr<C_TMessageService> fnSetMessageService(std::shared_ptr<C_TMessageService> service)
{
    auto previous = currentService();
    // Null is replaced here, so currentService does not end up empty and fnMessageService can
    // dereference it without a test.
    currentService() = service ? std::move(service) : std::make_shared<C_TStderrMessageService>();
    return previous;
}

void Util1::fnMsg(const QString& text)
{
    fnMessageService().Information(text);
}

void kvo_fm::fnMsg(const QString& text)
{
    fnMessageService().Plain(text);
}

void fnBeep()
{
    // Silent under the fallback service, which does not override the empty Beep of its base.
    fnMessageService().Beep();
}
