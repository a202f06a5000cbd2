#include "mcp/MCPServer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// The folder of the running executable, with a trailing slash.
std::string ownFolder() {
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    const std::string path(buffer, size_t(length));
    return path.substr(0, path.rfind('/') + 1);
}

// Loads the desktop application beside the executable (build tree) or in the
// program's library folder (installed) and runs it.
int runDesktop(int argc, char** argv) {
    const char* name = "libzorvane-prompts-desktop.so";
    const std::string folder = ownFolder();
    std::string tried;
    for (const std::string& candidate : {folder + name, folder + "../lib/zorvane-prompts/" + name}) {
        if (void* library = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            using Entry = int (*)(int, char**);
            if (auto entry = reinterpret_cast<Entry>(::dlsym(library, "zvDesktopMain")))
                return entry(argc, argv);
        }
        tried += std::string("\n  ") + ::dlerror();
    }
    std::fprintf(stderr, "zorvane-prompts: the desktop application can't be loaded:%s\n", tried.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // An AI client starts the program as its MCP server. That process must
    // come up fast and without a display, so the choice is made before
    // anything of the interface is even loaded.
    for (int i = 0; i < argc; ++i)
        if (std::strcmp(argv[i], "--mcp") == 0)
            MCPServer::run(argc, argv);
    return runDesktop(argc, argv);
}
