// SPDX-License-Identifier: GPL-3.0-or-later
// How the desktop recognises Helixia's windows.
#pragma once

namespace helixia {

// Gives the application the Helixia icon (every window and the task bar show it) and the
// name of its installed desktop entry, by which Wayland desktops find that icon too.
void ApplyDesktopIdentity();

}  // namespace helixia
