#pragma once
// A message service that shows nothing and asks nothing: every question is cancelled (or answered No)
// and every file dialog returns no file, so work done without a player (previews, fuzzing) never waits.
#include "C_TMessages.h"

class C_TSilentMessages final : public C_TMessageService {
public:
    void Information(const QString&) override {}
    void Plain(const QString&) override {}
    Answer Question(const QString&, bool withCancel) override { return withCancel ? Answer::Cancel : Answer::No; }
    bool Confirm(const QString&) override { return false; }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return QString(); }
};
