#pragma once
// The program set up as main() does (its style sheet, its message signs, its window placement), its
// main window not maximised and away from the screen's centre, a game running. The look belongs to
// the test only and is taken down after it.
#include "C_TMessages.h"
#include "C_TWidgetMessageService.h"
#include "C_TWindowPlacement.h"
#include "J_ProgramSetup.h"
#include "ProgramFixture.h"

#include <QStyle>
#include <functional>
#include <memory>

class ProgramLookFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        m_sName = QApplication::applicationName();
        m_sStyle = QApplication::style()->name();
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        qApp->setStyleSheet(QString());
        QApplication::setStyle(m_sStyle.isEmpty() ? QStringLiteral("Fusion") : m_sStyle);
        delete m_placement;
        QApplication::setApplicationName(m_sName);
    }

    void startLooking()
    {
        fnSetUpApplication(*qApp);
        m_placement = qApp->findChild<C_TWindowPlacement*>();
        writeSettings({{"Preference/MainWindowState_Left", "0"}, {"Preference/MainWindowState_Top", "0"},
                       {"Preference/MainWindowState_Width", "700"}, {"Preference/MainWindowState_Height", "600"}});
        startPlaying();
    }

    // Runs fn with the program's real message boxes and file dialogs in place of the recorded ones.
    static std::function<void()> withWidgetMessages(std::function<void()> fn)
    {
        return [fn = std::move(fn)] {
            const auto previous = fnSetMessageService(std::make_shared<C_TWidgetMessageService>());
            fn();
            fnSetMessageService(previous);
        };
    }

    C_TWindowPlacement* m_placement = nullptr;
    QString m_sName;
    QString m_sStyle;
};
