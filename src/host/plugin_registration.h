#pragma once

namespace orvo::host {

class MainWindow;

// Registers the 27 Linux plug-ins with the registry, in the fixed order.
void registerPlugins(MainWindow* window);

}  // namespace orvo::host
