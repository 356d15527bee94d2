#pragma once
// Records the messages the engine shows, so tests can check them and runs stay silent.
#include "C_TMessages.h"

#include <QStringList>
#include <memory>

class TMessageRecorder : public C_TMessageService {
public:
    QStringList messages;
    void Information(const QString& text) override { messages << text; }
    void Plain(const QString& text) override { messages << text; }
    Answer Question(const QString& text, bool) override
    {
        messages << text;
        return Answer::No;
    }
    bool Confirm(const QString& text) override
    {
        messages << text;
        return false;
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

// Installs a recorder for the lifetime of the object and restores the previous service after.
class TScopedMessageRecorder {
public:
    TScopedMessageRecorder()
        : m_recorder(std::make_shared<TMessageRecorder>())
        , m_previous(fnSetMessageService(m_recorder))
    {
    }
    ~TScopedMessageRecorder() { fnSetMessageService(m_previous); }
    const QStringList& messages() const { return m_recorder->messages; }
    void clear() { m_recorder->messages.clear(); }

private:
    std::shared_ptr<TMessageRecorder> m_recorder;
    std::shared_ptr<C_TMessageService> m_previous;
};
