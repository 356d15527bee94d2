#pragma once
// A fresh XDG data home for each test; start() brings up the configuration object on it.
#include "C_App_Config.h"
#include "C_TApplication.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class DataFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        C_TApplication::SetArguments({"/opt/Tessaline"});
    }
    void TearDown() override
    {
        fnAppDestroy();
        C_TApplication::SetArguments({});
        qputenv("XDG_DATA_HOME", m_savedHome);
    }
    static void start() { fnAppInitialize("Tessaline/", "Tessaline/Common", "", 2); }
    QString defaultFolder() const { return m_home.path() + "/Tessaline/"; }

    QTemporaryDir m_home;
    QByteArray m_savedHome;
};
