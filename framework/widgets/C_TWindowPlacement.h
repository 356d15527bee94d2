#pragma once
// Every window of the program opens centred over the window it belongs to (its parent's window, or
// the main window when it has none), kept on that window's screen. A window that was placed before
// it first shows (a saved position) keeps its place. Qt leaves dialogs where the window manager
// puts them when the manager says it places windows itself; this places them explicitly.
#include <QObject>
#include <QRect>
#include <QSize>
#include <optional>

class QApplication;
class QWidget;

class C_TWindowPlacement : public QObject {
    Q_OBJECT
public:
    explicit C_TWindowPlacement(QObject* parent = nullptr);
    // Installs one placement on the application (owned by it); returns it.
    static C_TWindowPlacement* Install(QApplication& app);
    // Where the window opens: centred over oOver, inside the available area of oOver's screen.
    static void fnCentreOver(QWidget* oWindow, const QWidget* oOver);
    // The window a new window opens over: its parent's window, else the program's main window.
    static QWidget* fnReferenceWindow(const QWidget* oWindow);
    // The free area (without panels and docks) of the screen the window opens on.
    static QRect fnAvailableArea(const QWidget* oWindow);
    // What the window manager's frame adds to the window's size. Before a window first shows its
    // frame is not known: the frame of the window it opens over stands for it, or the last one seen.
    static QSize fnFrameSize(const QWidget* oWindow);
    // The window with a client size of (width, height), its frame's top-left at `topLeft` (centred on
    // the free area without one), brought wholly onto the free area and no smaller than its minimum:
    // the frame's top-left and the client size.
    static QRect fnClientOnScreen(const QWidget* oWindow, std::optional<QPoint> topLeft, qint64 width, qint64 height);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
