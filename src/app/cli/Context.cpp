#include "Context.h"

#include "platform/IniFile.h"

namespace cli {

// The file is read only on the first call and the result is kept in settings_; later calls return
// the same object.
const core::Settings& Context::settings() {
    if (!settings_) {
        const platform::IniFile ini(files, files.settingsDir() + core::SettingsFileName);
        settings_ = core::ReadSettings(ini, {});
    }
    return *settings_;
}

} // namespace cli
