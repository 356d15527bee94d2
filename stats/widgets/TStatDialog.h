#pragma once
// The common base of the statistics windows: their look, and the repaint of the main window when one
// closes.
#include <QDialog>

QT_BEGIN_NAMESPACE
class QPushButton;
QT_END_NAMESPACE

class TStatDialog : public QDialog {
    Q_OBJECT
public:
    explicit TStatDialog(QWidget* parent = nullptr);

    // Closing hides the window and lets the main window repaint.
    void done(int result) override;

    // Out of sight while a window or question it opened is up; its own modal run goes on, and it
    // closes as usual from there. fnStepBack shows it again.
    void fnStepAside();
    void fnStepBack();

protected:
    // A client area of this size that the user cannot change.
    void fnFixSize(int width, int height);
    // A push button in the windows' style; `sName` is its object name.
    QPushButton* fnButton(const QString& sText, const QString& sName);
    // A label used as a button: a flat, checkable entry of a page list, or a link-like command.
    QPushButton* fnLabelButton(const QString& sText, const QString& sName, bool bCheckable);

private:
    bool m_bSteppedAside = false;
};

// fnStepAside and fnStepBack for a window that may be a statistics window; any other window just
// hides and shows. Null is left alone.
void fnStatStepAside(QWidget* window);
void fnStatStepBack(QWidget* window);

// The colours of the windows' frames and texts.
namespace StatWinColours {
inline constexpr const char* kText = "#2b1d14";
inline constexpr const char* kAccent = "#8a2c20";
inline constexpr const char* kBackground = "#f3ecdc";
// Notes and secondary lines.
inline constexpr const char* kNote = "#7d5a3a";
}
