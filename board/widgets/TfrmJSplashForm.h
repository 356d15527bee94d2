#pragma once
// The splash window: a borderless, transparent 480 x 480 window in the middle of the screen with the
// program's picture, shown from the program's entry until the main window's background is built.
#include <QImage>
#include <QWidget>

class TfrmJSplashForm : public QWidget {
    Q_OBJECT
public:
    // Shows the picture of fnSplashPicture (drawn here when none is given).
    explicit TfrmJSplashForm(QImage oPicture = QImage(), QWidget* parent = nullptr);
    // The picture the window shows; safe on any thread, so that it can be drawn while start-up loads.
    static QImage fnSplashPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_oPicture;
};
