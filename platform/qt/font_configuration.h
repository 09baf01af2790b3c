// fontconfig's configuration, loaded in a thread of its own while the window system comes up.
// Only platform/qt/ includes this header.
#pragma once

#include <functional>

namespace plat::qt {

// Starts loading the configuration and the faces every window needs, unless the faces are
// remembered from an earlier run. Called once, before the application object is created.
void StartFontConfiguration();

// Runs the job in the font thread once the configuration is loaded there, after any job
// before it has ended.
void RunFontJob(std::function<void()> job);

// Returns once the configuration is loaded; called before any use of fontconfig. Without a
// start it returns at once, and fontconfig loads itself on first use.
void WaitForFontConfiguration();

}  // namespace plat::qt
