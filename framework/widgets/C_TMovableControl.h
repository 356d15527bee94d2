#pragma once
// A control the player drags about its parent window (the main window's floating panels and the
// player's picture): a press outside its close area grabs it, the pointer drags it with the grabbed
// point kept under the pointer, a release lets it go; a press inside the close area hides it. It
// stays wholly inside its parent, also when the parent is resized. Positions and points are in
// whole pixels of the control (own coordinates) or of its parent.
#include <QMargins>
#include <QRect>
#include <QWidget>

class C_TMovableEffect;

class C_TMovableControl : public QWidget {
    Q_OBJECT
public:
    explicit C_TMovableControl(QWidget* parent = nullptr);

    // Shadow (and, where shown, reflection) of the control.
    C_TMovableEffect* fEffect = nullptr;
    bool fDragging = false;
    // Where the last press was, in own coordinates.
    float fClickX = 0;
    float fClickY = 0;
    // The close area in own coordinates, edges included; an empty rectangle is no close area.
    QRect fCloseButtonRect;

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float X, float Y);
    void MouseMove(Qt::KeyboardModifiers shift, float X, float Y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, float X, float Y);
    // The pointer at (FormX, FormY) of the parent while it may be outside the control: keeps a drag
    // going; a negative coordinate (the pointer left the parent) ends it.
    void SetNewPosition(float FormX, float FormY);
    // Whether the parent's point lies on the control, edges included.
    bool IsInRect(float X, float Y) const;
    // Hides the control when the last press lies in the close area; true then.
    bool CheckClickOnCloseButton();
    virtual void SetDragging(bool bDragging);
    // Moves the control to the place, kept inside the parent.
    void SetPosition(const QPoint& place);
    // How far what the control shows (its shadow, and a reflection below it) reaches past it.
    QMargins ShownReach() const;
    // Shown, whether or not the parent shows.
    bool Shown() const { return !isHidden(); }

    void setVisible(bool bVisible) override;

signals:
    // The control was shown or hidden.
    void ShownChanged(bool bShown);
    void DoubleClicked();

protected:
    // The rectangle comes to the front of its siblings when grabbed; the picture does not.
    virtual bool fl_RaiseOnPress() const { return false; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fl_KeepInsideParent();
};
