#include "platform/workspace/Workspace.h"

#include "platform/workspace/linux/LinuxWorkspace.h"

#include <mutex>

namespace {

std::mutex mutex;
std::unique_ptr<Workspace> current;

}  // namespace

Workspace& Workspace::shared() {
    std::lock_guard lock(mutex);
    if (!current)
        current = std::make_unique<LinuxWorkspace>();
    return *current;
}

void Workspace::install(std::unique_ptr<Workspace> workspace) {
    std::lock_guard lock(mutex);
    current = std::move(workspace);
}
