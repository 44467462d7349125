// Every test binary runs on Qt's offscreen platform with one application object, the
// program's resource script, and the screen driver standing in for the operator.
#include <QApplication>
#include <gtest/gtest.h>

#include "afxres.h"
#include "screen_driver.h"

namespace {

// Each test starts with nothing queued and no message boxes seen.
class ResetDriver : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ResetScreenDriver(); }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName("kestrovan");
    try {
        AfxLoadResources();
    } catch (CException* e) {
        fprintf(stderr, "%s\n", static_cast<LPCTSTR>(e->GetErrorText()));
        e->Delete();
        return 1;
    }
    InstallScreenDriver();
    testing::UnitTest::GetInstance()->listeners().Append(new ResetDriver);
    return RUN_ALL_TESTS();
}
