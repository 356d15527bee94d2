#pragma once
// Base of the small modal dialogs: a fixed client area, a title bar with only its close box, and
// on closing the window hides itself and the game's windows repaint.
#include <QDialog>
#include <functional>

class QToolButton;
class QLabel;
class QPushButton;

class TDlgForm : public QDialog {
    Q_OBJECT
public:
    explicit TDlgForm(QWidget* parent, int clientWidth, int clientHeight);

    // A tool-bar button: picture over caption.
    static QToolButton* fnToolButton(const QString& caption, const QIcon& icon, QWidget* parent);
    // A label in the header style (larger, bold).
    static QLabel* fnHeaderLabel(const QString& text, QWidget* parent);
    // A push button named sName; the default button answers the Enter key, the others never do.
    static QPushButton* fnDialogButton(const QString& caption, const char* sName, bool bDefault, QWidget* parent);

public slots:
    void done(int result) override;
};

// Hides a dialog that runs modally while fnWhileAway runs, then shows it again. Its modal loop goes
// on meanwhile (hiding it the usual way would end that loop).
void fnDialogStepAside(QDialog& dialog, const std::function<void()>& fnWhileAway);
