/*
 * Passes the board's questions about graphics packs on to the pack manager held by the application
 * configuration. The manager is looked up anew on each call, and without one the answers are
 * false, an empty string or an empty reader.
 */
#include "C_GraphicsPackAccess.h"

#include "C_App_Config.h"
#include "TGraphicsPack.h"

namespace {
TGraphicsPack* packs()
{
    const TApplication_Config* config = fnAppConfig();
    return config ? config->GraphicsPack.get() : nullptr;
}
} // namespace

bool fnGraphicsPacksInstalled()
{
    return packs() && packs()->AreInstalled();
}

bool fnGraphicsPackKeyExists(int iKind, const QString& sKey)
{
    return packs() && packs()->IniKeyExists(iKind, sKey);
}

bool fnGraphicsPackLoadImage(int iKind, const QString& sKey, QImage& picture)
{
    return packs() && packs()->LoadImage(picture, sKey, iKind);
}

TGraphicsPackImageReader fnGraphicsPackImageReader(int iKind, const QString& sKey)
{
    const TApplication_Config* config = fnAppConfig();
    // A shared pointer, unlike in packs(): the lambda below holds a copy, so the manager lives as
    // long as the reader.
    std::shared_ptr<TGraphicsPack> manager = config ? config->GraphicsPack : nullptr;
    // Without a folder the manager would report it, which only this thread may do.
    if (!manager || manager->GetInstallationFolder().isEmpty())
        return {};
    // The folder is part of the name, so the same key in another installation folder counts as a
    // different picture.
    const QString sName = manager->GetInstallationFolder() + QLatin1Char('|') + sKey;
    return {sName, [manager, iKind, sKey] {
                QImage picture;
                return manager->LoadImage(picture, sKey, iKind) ? picture : QImage();
            }};
}

QString fnGraphicsPackNameToKey(int iKind, const QString& sName)
{
    return packs() ? packs()->NameToKey(iKind, sName) : QString();
}

QString fnGraphicsPackKeyToName(int iKind, const QString& sKey)
{
    return packs() ? packs()->KeyToName(iKind, sKey) : QString();
}
