/*
 * Stands in for the program's message service during a test, so no dialog opens and the test can
 * read what was said. Texts shown or asked are appended to messages, and questions take their
 * reply from the front of answers, which the test fills beforehand. ScopedRecordingMessages
 * installs such a recorder and hands the former service back when it is destroyed.
 */
#pragma once
// Records every message the code under test shows and answers questions from a queue.
#include "C_TMessages.h"

#include <QStringList>
#include <deque>
#include <memory>

class RecordingMessageService : public C_TMessageService {
public:
    QStringList messages;
    std::deque<Answer> answers;
    QString fileName;
    int beeps = 0;

    void Information(const QString& text) override { messages << text; }
    void Plain(const QString& text) override { messages << text; }
    Answer Question(const QString& text, bool withCancel) override
    {
        messages << text;
        // With no reply queued the question is refused, so a test must push a reply for anything
        // it wants accepted.
        if (answers.empty())
            return withCancel ? Answer::Cancel : Answer::No;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool Confirm(const QString& text) override
    {
        messages << text;
        if (answers.empty())
            return false;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer == Answer::Ok || answer == Answer::Yes;
    }
    void Beep() override { ++beeps; }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return fileName; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return fileName; }
};

// Installs a recording service for the lifetime of the object.
class ScopedRecordingMessages {
public:
    ScopedRecordingMessages() : service(std::make_shared<RecordingMessageService>()), m_previous(fnSetMessageService(service)) {}
    ~ScopedRecordingMessages() { fnSetMessageService(m_previous); }
    RecordingMessageService* operator->() { return service.get(); }
    std::shared_ptr<RecordingMessageService> service;

private:
    // Declared after service: members are built in declaration order, and this initialiser
    // installs service.
    std::shared_ptr<C_TMessageService> m_previous;
};
