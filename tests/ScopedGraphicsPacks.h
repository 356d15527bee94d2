#pragma once
// A graphics-pack manager on a temporary folder of index files, installed in the configuration for
// the lifetime of the object.
#include "C_App_Config.h"
#include "TGraphicsPack.h"

#include <QByteArray>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

// Installs a pack manager on a folder of index files (volumes 1 and 2 of backgrounds and tiles, so
// the packs count as installed) for the lifetime of the object; no pack library is there.
class ScopedGraphicsPacks {
public:
    ScopedGraphicsPacks(const QString& sTileIndex, const QString& sBackgroundIndex)
    {
        if (!fnAppConfig())
            fnAppInitialize(QStringLiteral("Tessaline/"), QStringLiteral("Tessaline/Common"), QString(), 2);
        write(QStringLiteral("t01.dat"), sTileIndex);
        write(QStringLiteral("t02.dat"), QString());
        write(QStringLiteral("b01.dat"), sBackgroundIndex);
        write(QStringLiteral("b02.dat"), QString());
        auto packs = std::make_shared<TGraphicsPack>();
        packs->SetInstallationFolder(m_folder.path());
        m_saved = fnAppConfig()->GraphicsPack;
        fnAppConfig()->GraphicsPack = packs;
    }
    ~ScopedGraphicsPacks() { fnAppConfig()->GraphicsPack = m_saved; }

    // Where a pack's files go ("libb01.so" and so on).
    QString path(const QString& name) const { return m_folder.filePath(name); }

private:
    void write(const QString& name, const QString& text)
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QStringEncoder encode(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        file.write(encode(text));
    }
    QTemporaryDir m_folder;
    std::shared_ptr<TGraphicsPack> m_saved;
};
