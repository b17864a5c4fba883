/* Host stand-in: environment, application number, stdio table and the
   call record. */
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/backend.h"
#include "platform/host_internal.h"
#include "platform/screen.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

KWVStdioTable* KWV_STDIO_FCT = nullptr;

/* Leak checking (sanitizer builds): the font and display libraries keep
   their caches until the process ends. */
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libcairo.so\nleak:libpixman-1.so\nleak:libfreetype.so\n"
           "leak:libSDL2\nleak:libX11.so\nleak:libdbus-1.so\n";
}

namespace {

std::vector<std::string> CALLS;
std::vector<kwvtest::MessageRecord> MESSAGES;

struct EnvOverride {
    bool missing;
    std::string value;
};
std::map<std::string, EnvOverride> ENV_OVERRIDES;

int APPLICATION_NUMBER = 152;

}

namespace kwv {

void Record_Call(const char* format, ...)
{
    char buffer[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buffer, sizeof buffer, format, ap);
    va_end(ap);
    if (CALLS.size() < 100000)       /* a long interactive run stays bounded */
        CALLS.emplace_back(buffer);
}

void Record_Message(const kwvtest::MessageRecord& box)
{
    MESSAGES.push_back(box);
}

}

namespace kwvtest {

void Reset()
{
    CALLS.clear();
    kwv::Reset_Draw_Calls();
    MESSAGES.clear();
    ENV_OVERRIDES.clear();
    APPLICATION_NUMBER = 152;
    kwv::Reset_Boxes();
    kwv::Reset_Fonts();
    kwv::Reset_Colours();
    kwv::Reset_Input();
    kwv::Reset_Bitmaps();
    kwv::Reset_File_Faults();
    kwv::Backend_Close();
    kwv::Screen_Destroy();
}

const std::vector<MessageRecord>& Messages() { return MESSAGES; }
const std::vector<std::string>& Calls() { return CALLS; }

void Set_Env(const char* name, const char* value)
{
    if (!name)
        return;
    EnvOverride o;
    o.missing = (value == nullptr);
    o.value = value ? value : "";
    ENV_OVERRIDES[name] = o;
}

void Set_Application_Number(int number) { APPLICATION_NUMBER = number; }

}

/* ---- Host queries ------------------------------------------------------- */

const char* KWVGetEnv(const char* name)
{
    if (!name || !*name)
        return nullptr;
    auto it = ENV_OVERRIDES.find(name);
    const char* value;
    if (it != ENV_OVERRIDES.end())
        value = it->second.missing ? nullptr : it->second.value.c_str();
    else
        value = std::getenv(name);
    if (!value || !*value)
        return nullptr;              /* an empty value counts as missing */
    return value;
}

int CurOb_Application_Number(void)
{
    return APPLICATION_NUMBER;
}

const char* CurOb_Privat_Datapath(void)
{
    const char* dir = KWVGetEnv("KWV_PRIVATE_DIR");
    if (dir)
        return dir;
    dir = KWVGetEnv("DATA");
    return dir ? dir : ".";
}

int KWVGetUserString(const char* key, char* buffer, int size)
{
    if (!key || !buffer || size < 1)
        return 0;
    char name[128];
    std::snprintf(name, sizeof name, "KWV_USER_%s", key);
    const char* value = KWVGetEnv(name);
    if (!value) {
        buffer[0] = '\0';
        return 0;
    }
    std::snprintf(buffer, size, "%s", value);
    return 1;
}

void KWVSetStdioFctPtr(KWVStdioTable* table)
{
    KWV_STDIO_FCT = table;
}
