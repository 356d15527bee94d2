#pragma once
// The main screen as the program sees it.
class C_TScreen {
public:
    static int GetWidth();
    static int GetHeight();
    static int GetPixelsPerInch();
    // The cursor number long operations set to -11 (busy) and restore.
    static int FCursor;
};

// Window places read from the settings lie within this distance of the origin (far beyond any desktop),
// so sums of a place and a size cannot overflow.
constexpr int kScreenPlaceLimit = 100000;

inline int fnGetScreenWidth() { return C_TScreen::GetWidth(); }
inline int fnGetScreenHeight() { return C_TScreen::GetHeight(); }
int fnGetScreenCursor();
void fnSetScreenCursor(int cursor);

// Busy cursor for the lifetime of the object, restored on every path.
class C_TScreenBusy {
public:
    C_TScreenBusy();
    ~C_TScreenBusy();
    C_TScreenBusy(const C_TScreenBusy&) = delete;
    C_TScreenBusy& operator=(const C_TScreenBusy&) = delete;

private:
    int m_iSavedCursor;
    bool m_bOverride;
};
