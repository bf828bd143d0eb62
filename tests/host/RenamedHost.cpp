// A host that loads a copy of the library under a name of its own (dlopen) and shows a skin
// picture through it: the copy looks for its picture decoder beside itself, whatever its name,
// never in the tree it was built in. Run as "shown" (the decoder is beside the copy) or "refused"
// (it was taken away).

#include <dlfcn.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const bool expectShown = std::strcmp(argv[2], "shown") == 0;
    QApplication application(argc, argv);
    void* library = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::printf("renamed host: %s\n", ::dlerror());
        return 1;
    }
    // Kovrel::CLogicIcon::GetCameraIcon(), by its symbol: the host links no copy of the library.
    using Icon = QIcon (*)();
    const auto icon =
        reinterpret_cast<Icon>(::dlsym(library, "_ZN6Kovrel10CLogicIcon13GetCameraIconEv"));
    if (icon == nullptr) {
        std::printf("renamed host: %s\n", ::dlerror());
        return 1;
    }
    const bool shown = !icon().pixmap(16, 16).isNull();
    std::printf("renamed host: the picture is %s\n", shown ? "shown" : "refused");
    return shown == expectShown ? 0 : 1;
}
