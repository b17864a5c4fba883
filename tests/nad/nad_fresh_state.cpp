/* Every annex test starts as a fresh program would: no current annex, no
   list read (nor the legacy list), no display filter, and the folders of the environment the
   test program was started with. */
#include "nad/nad.h"
#include "nad/nad_infile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const char* const FOLDERS[] = { "DATA", "DRAM", "EXEC", "TEMP" };

class FreshAnnexState : public ::testing::EmptyTestEventListener {
public:
    FreshAnnexState()
    {
        for (int i = 0; i < 4; i++) {
            const char* v = getenv(FOLDERS[i]);
            set_[i] = v != nullptr;
            value_[i] = v ? v : "";
        }
    }
    void OnTestStart(const ::testing::TestInfo&) override
    {
        for (int i = 0; i < 4; i++) {
            if (set_[i])
                setenv(FOLDERS[i], value_[i].c_str(), 1);
            else
                unsetenv(FOLDERS[i]);
        }
        Reset_Current_NAD();
        Reset_Legacy_NAD_List();
    }

private:
    bool set_[4];
    std::string value_[4];
};

const bool REGISTERED =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshAnnexState), true);

}
