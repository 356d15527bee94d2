#pragma once
// Every window of the program opens centred over the window it belongs to (its parent's window, or
// the main window when it has none), kept on that window's screen. A window that was placed before
// it first shows (a saved position) keeps its place. Qt leaves dialogs where the window manager
// puts them when the manager says it places windows itself; this places them explicitly.
#include <QObject>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
