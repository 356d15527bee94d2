#pragma once
// The framework's one global object: data folder, settings file and the framework objects.
#include <QString>
#include <functional>
#include <cstdint>
#include <memory>

class C_TIni;
class TGraphicsPack;
class C_TSounds;
class TApplicationPlayers;

class C_TGui {
public:
    void SetTouchScreenEnabled(bool enabled) { FTouchScreenEnabled = enabled; }
    bool GetTouchScreenEnabled() const { return FTouchScreenEnabled; }

private:
    bool FTouchScreenEnabled = false;
};

class TApplication_Config {
public:
    TApplication_Config();
    ~TApplication_Config();
    TApplication_Config(const TApplication_Config&) = delete;
    TApplication_Config& operator=(const TApplication_Config&) = delete;

    void fnCreateVar();
    void SetSubFolderAppData(const QString& value) { FSubFolderAppData = value; }
    void SetSubFolderCommon(const QString& value) { FSubFolderCommon = value; }
    void SetSubFolderMaker(const QString& value) { FSubFolderMaker = value; }
    void SetProductType(int32_t value) { FProductType = value; }
    int32_t GetProductType() const { return FProductType; }
    QString GetDefaultDataFolder() const;
    QString GetFilenameFolderPath() const;
    QString GetDataFolder() const;
    QString fnPathCustomLayouts(const QString& subFolder) const;
    void ReadExeParameters();
    void CursorSet(int cursor);

    QString FSubFolderAppData;
    QString FSubFolderCommon;
    QString FSubFolderMaker;
    QString m_sDataFolder;
    QString m_sIniFileName;
    QString m_sIniFileName_Common;
    QString m_sIniFileName_Player;
    int32_t FProductType = 0;
    // Handle of the open resource library (0 = none).
    quint32 m_hDllHandle = 0;
    bool m_bFirstActivate = false;
    int m_iOldResizeWidth = -1;
    int m_iOldResizeHeight = -1;
    bool m_bMainFormKeyDownEventEnabled = true;
    int m_iCursorSelected = 0;
    // Set when a command-line switch asked the program to end before any window.
    bool m_bTerminateRequested = false;

    std::unique_ptr<C_TIni> Ini;
    std::unique_ptr<C_TGui> Gui;
    // Owned objects whose classes come with their own subsystems (shared_ptr keeps their deleters).
    std::shared_ptr<TApplicationPlayers> Player;
    std::shared_ptr<TGraphicsPack> GraphicsPack;
    std::shared_ptr<C_TSounds> Sounds;
};

// Creates the global configuration object and runs its start-up.
void fnAppInitialize(const QString& subFolderAppData, const QString& subFolderCommon, const QString& subFolderMaker, int32_t productType);
void fnAppDestroy();
// Work on other threads that reads the configuration (the preview builders) says how to end it;
// fnAppDestroy ends it before the configuration goes.
void fnAppSetStopBackgroundWork(std::function<void()> stop);
TApplication_Config* fnAppConfig();
