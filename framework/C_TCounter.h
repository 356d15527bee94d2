#pragma once
// Millisecond stopwatch on the monotonic clock, and the busy waits built on it.
#include <QElapsedTimer>
#include <cstdint>

class C_TCounter {
public:
    void Start();
    // Elapsed milliseconds x 1000.
    int64_t ReadInteger() const;
    // Spins, without processing messages, until the counter reaches the value.
    void WaitUntil(int64_t value) const;

private:
    QElapsedTimer m_oTimer;
};

// Monotonic up-time in milliseconds.
int64_t fnGetTickCount();

namespace Util1 {
// Waits while processing the user interface's pending messages.
void fnAttesa(int milliseconds);
void fnAttesaNoMessages(int milliseconds);
}
namespace kvo_fm {
// Waits while processing messages, at least once.
void fnWait(int milliseconds);
void fnAttesa(int milliseconds);
}
