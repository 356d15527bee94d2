#pragma once
// The game-preview cache: one 320 x 208 picture per game in the common folder's "qxvp" folder,
// named "G01" + the 5-digit game number + ".jpg" and holding PNG data. Built at start-up when the last
// built-in game has none, rebuilt when a custom layout is saved, and built on demand by the game grid.
#include <QImage>
#include <QList>
#include <QString>
#include <memory>

class C_JGamePreviewEngine;

// The cache folder, ending with "/".
QString fnImagesPreview_GetPath();

class C_JCreateGamesPreview {
public:
    static constexpr int kBmpWidth_SaveDisk = 320;
    static constexpr int kBmpHeight_SaveDisk = 208;

    C_JCreateGamesPreview();
    ~C_JCreateGamesPreview();
    C_JCreateGamesPreview(const C_JCreateGamesPreview&) = delete;
    C_JCreateGamesPreview& operator=(const C_JCreateGamesPreview&) = delete;

    // Start-up: when the last built-in game has no preview, builds every missing one (built-in
    // games, then custom layouts).
    void CheckGamePreviews();
    // The games the start-up check builds when missing: none when the last built-in game has a
    // preview, else every built-in game and then every custom layout.
    static QList<int> fnGamesToCheck();
    // After a custom layout was saved: its preview drawn again and replaced.
    void RecreateGamePreview(int iGame);
    // Builds one preview; true when a file was written. An existing file is kept unless bForce.
    // A layout that cannot be drawn, or a file that cannot be written, leaves no file behind.
    bool Preview_Create(int iGame, bool bForce);
    QString GetFileNameAndPathPreview(int iGame) const;
    const QString& ImagesPreviewPath() const { return FImagesPreviewPath; }

    // The private engine that draws the previews exists only between these two.
    void Create_Vars();
    void Destroy_Vars();
    C_JGamePreviewEngine* Engine() const { return jO.get(); }

    // Reads a cached preview: a whole PNG picture of the preview's size, whatever the name says.
    // False for a missing, unreadable or other file.
    static bool fnLoadGamePreview(const QString& sPath, QImage& oPicture);
    // Writes a preview picture as the cache file sPath (PNG data; the folder made when missing).
    // False, the old file kept, when it cannot be written. Safe on any thread.
    static bool fnWritePreviewFile(const QString& sPath, const QImage& oPicture);

private:
    bool fl_WritePreview(const QString& sPath, const QImage& oPicture);

    std::unique_ptr<C_JGamePreviewEngine> jO;
    QString FImagesPreviewPath;
    // One failed write is reported; the rest of a run would only repeat it.
    bool m_bWriteErrorShown = false;
};
