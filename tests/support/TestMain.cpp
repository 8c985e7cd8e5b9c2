#include "platform/db/Database.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#ifdef TAVREK_TESTS_WITH_WIDGETS
#include "gui/Liaison.h"
#endif

// Qt needs an application object for timers, locale and, in widget tests, windows.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    db::setEcrituresDurables(false); // scratch databases: no need to wait for the disk
    // Tests of the shipped content read the databases the build laid beside the program.
    if (qEnvironmentVariableIsEmpty("TAVREK_DATA_DIR"))
        qputenv("TAVREK_DATA_DIR", TAVREK_DATA_BUILD_DIR);
#ifdef TAVREK_TESTS_WITH_WIDGETS
    gui::ApplicationQt app(argc, argv); // the program's own, which delivers keys as the binders expect
#else
    QCoreApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
