#pragma once
// A small turning ring shown while a window is busy building its contents.
#include <QTimer>
#include <QWidget>

class C_TBusyIndicator : public QWidget {
public:
    explicit C_TBusyIndicator(QWidget* parent = nullptr);

    // Shows the ring and turns it, or stops and hides it.
    void SetEnabled(bool bRunning);
    bool Running() const { return m_bRunning; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_oTimer;
    int m_iAngle = 0;
    bool m_bRunning = false;
};
