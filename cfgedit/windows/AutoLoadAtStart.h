#pragma once
// Whether the settings' auto-load config opens at start-up: not when the user
// named a config to open instead, which would only replace it.
enum class AutoLoadAtStart { Open, Skip };
