#include "C_GraphicsPackAccess.h"

TGraphicsPackAccess& fnGraphicsPackAccess()
{
    static TGraphicsPackAccess access;
    return access;
}

bool fnGraphicsPacksInstalled()
{
    const auto& hook = fnGraphicsPackAccess().AreInstalled;
    return hook && hook();
}

bool fnGraphicsPackKeyExists(int iKind, const QString& sKey)
{
    const auto& hook = fnGraphicsPackAccess().IniKeyExists;
    return hook && hook(iKind, sKey);
}

bool fnGraphicsPackLoadImage(int iKind, const QString& sKey, QImage& picture)
{
    const auto& hook = fnGraphicsPackAccess().LoadImage;
    return hook && hook(iKind, sKey, picture);
}

QString fnGraphicsPackNameToKey(int iKind, const QString& sName)
{
    const auto& hook = fnGraphicsPackAccess().NameToKey;
    return hook ? hook(iKind, sName) : QString();
}
